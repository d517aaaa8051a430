#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "engine/ui/WindowOrder.h"

namespace engine::ui {

namespace {

// The engine's hooks own the system, so it dies with the engine; this only finds it.
struct Current {
    Engine* engine = nullptr;
    std::weak_ptr<UiSystem> system;
};
Current g_current;

}  // namespace

UiSystem::UiSystem(Engine* engine) : engine_(engine), events_(input_) {
    Input::setCurrent(&input_);
}

UiSystem::~UiSystem() {
    if (Input::current() == &input_)
        Input::setCurrent(nullptr);
    if (textSink_ && textInput_)
        textSink_(false, {});
    Screen::reset();
}

std::shared_ptr<UiSystem> UiSystem::make(Engine* engine) {
    std::shared_ptr<UiSystem> system(new UiSystem(engine));
    engine->addHook(Phase::Input, [system] {
        system->input_.beginFrame();
        system->layoutNow();
        if (system->pump_)
            system->pump_();
        system->events_.refreshHover();
    });
    engine->addHook(Phase::BeforeRender, [system] {
        system->layoutNow();
        system->draw_.run(system->engine_->scene(), system->engine_->service<DrawList>());
        system->input_.endFrame();
    });
    return system;
}

UiSystem& UiSystem::ensure() {
    if (UiSystem* s = current())
        return *s;
    Engine* engine = Engine::current();
    if (!engine) {
        // Interface code used with no engine: a system nobody steps, so nothing crashes.
        ZM_LOG_ERROR("ui", "the interface layer was used with no engine running");
        static std::shared_ptr<UiSystem> orphan(new UiSystem(nullptr));
        return *orphan;
    }
    std::shared_ptr<UiSystem> system = make(engine);
    g_current.engine = engine;
    g_current.system = system;
    return *system;
}

UiSystem* UiSystem::current() {
    Engine* engine = Engine::current();
    if (!engine || engine != g_current.engine)
        return nullptr;
    auto s = g_current.system.lock();
    return s.get();
}

void UiSystem::layoutNow() {
    if (!engine_)
        return;
    Window::applyRaises();
    Layout::run(engine_->scene());
}

void UiSystem::requestTextInput(bool on, const Rect& area) {
    textInput_ = on;
    if (textSink_)
        textSink_(on, area);
}

}  // namespace engine::ui
