// The game executable: opens the window, loads "mainScene" and runs the frame loop at the target
// frame rate until the window is closed or the game quits.
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Window.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiSystem.h"

// Startup runs in dependency order: window, engine, renderer, UI, scene. A failure at any checked
// stage prints to stderr and returns 1; 0 means the frame loop ended normally.
int main() {
    using Clock = std::chrono::steady_clock;
    // The window outlives the engine, whose renderer draws into it.
    engine::Window::Failure failure = engine::Window::Failure::None;
    std::unique_ptr<engine::Window> window = engine::Window::open({}, &failure);
    // Tested ahead of the null check so that a missing display gets its own advice; other failures
    // fall through to the general message below.
    if (failure == engine::Window::Failure::NoDisplay) {
        std::fprintf(stderr,
                     "宗门：没有可用的显示器，无法打开游戏窗口。\n"
                     "zongmen: no display to open the game window on; start it from a desktop session "
                     "(DISPLAY or WAYLAND_DISPLAY), or set %s=1 to run it without one.\n",
                     engine::Window::kAllowHeadless);
        return 1;
    }
    if (!window) {
        std::fprintf(stderr, "zongmen: the game window could not be opened\n");
        return 1;
    }
    engine::Engine engine;
    auto renderer = engine::SdlRenderer::create(*window);
    if (!renderer) {
        std::fprintf(stderr, "zongmen: no renderer for the game window\n");
        return 1;
    }
    // Ownership passes to the engine here, so the local pointer is empty from now on.
    engine.setRenderer(std::move(renderer));
    window->attach(engine::ui::UiSystem::ensure());
    ZM_LOG_INFO("app", "assets from " + engine::Paths::assetRoot());
    if (!engine.loadSceneNow("mainScene")) {
        std::fprintf(stderr, "zongmen: the main scene could not be loaded from %s\n",
                     engine::Paths::assetRoot().c_str());
        return 1;
    }
    Clock::time_point last = Clock::now();
    bool first = true;
    // Both conditions are read only between frames: a quit requested inside step still lets that
    // frame finish, its sleep included.
    while (!window->closeRequested() && !engine::Application::quitRequested()) {
        // Read again on every pass, so a changed target rate applies from the next frame.
        const int fps = engine::Application::targetFrameRate();
        const Clock::time_point start = Clock::now();
        // The first frame has no predecessor to measure from, so it takes the nominal length: 0.02
        // s at 50 fps, or 1/60 s when no positive rate is set. Later frames use the real time from
        // start to start, which includes the sleep.
        const float frameTime = first ? 1.0f / static_cast<float>(fps > 0 ? fps : 60)
                                      : std::chrono::duration<float>(start - last).count();
        first = false;
        last = start;
        engine.step(frameTime);
        if (fps > 0) {
            // At 50 fps the budget is 20 ms: a step of 12 ms sleeps about 8 ms, one of 25 ms not
            // at all. The overrun is not made up; it shows as a longer next frameTime.
            const auto budget = std::chrono::duration<double>(1.0 / fps);
            const auto spent = Clock::now() - start;
            if (spent < budget)
                std::this_thread::sleep_for(budget - spent);
        }
    }
    ZM_LOG_INFO("app", "ran " + std::to_string(engine.clock().frameCount()) + " frames");
    return 0;
}
