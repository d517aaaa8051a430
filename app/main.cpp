// The game executable: opens the window, loads "mainScene" and runs the frame loop at the target
// frame rate until the window is closed or the game quits.
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiSystem.h"

int main() {
    using Clock = std::chrono::steady_clock;
    // The window outlives the engine, whose renderer draws into it.
    std::unique_ptr<engine::Window> window = engine::Window::open();
    if (!window) {
        std::fprintf(stderr, "zongmen: the game window could not be opened (is there a display?)\n");
        return 1;
    }
    engine::Engine engine;
    auto renderer = engine::SdlRenderer::create(*window);
    if (!renderer) {
        std::fprintf(stderr, "zongmen: no renderer for the game window\n");
        return 1;
    }
    engine.setRenderer(std::move(renderer));
    window->attach(engine::ui::UiSystem::ensure());
    if (!engine.loadSceneNow("mainScene")) {
        std::fprintf(stderr, "zongmen: the main scene could not be loaded\n");
        return 1;
    }
    Clock::time_point last = Clock::now();
    bool first = true;
    while (!window->closeRequested() && !engine::Application::quitRequested()) {
        const int fps = engine::Application::targetFrameRate();
        const Clock::time_point start = Clock::now();
        const float frameTime = first ? 1.0f / static_cast<float>(fps > 0 ? fps : 60)
                                      : std::chrono::duration<float>(start - last).count();
        first = false;
        last = start;
        engine.step(frameTime);
        if (fps > 0) {
            const auto budget = std::chrono::duration<double>(1.0 / fps);
            const auto spent = Clock::now() - start;
            if (spent < budget)
                std::this_thread::sleep_for(budget - spent);
        }
    }
    ZM_LOG_INFO("app", "ran " + std::to_string(engine.clock().frameCount()) + " frames");
    return 0;
}
