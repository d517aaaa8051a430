// The game executable: loads "mainScene" and runs the frame loop. Until the game has a window it
// runs a few frames headless and exits.
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

int main() {
    engine::Engine engine;
    if (!engine.loadSceneNow("mainScene")) {
        std::fprintf(stderr, "zongmen: the main scene could not be loaded\n");
        return 1;
    }
    const float frameTime = 1.0f / static_cast<float>(engine::Application::targetFrameRate());
    for (int frame = 0; frame < 10 && !engine::Application::quitRequested(); ++frame)
        engine.step(frameTime);
    ZM_LOG_INFO("app", "ran " + std::to_string(engine.clock().frameCount()) + " frames of '" +
                           engine.scene().name() + "'");
    return 0;
}
