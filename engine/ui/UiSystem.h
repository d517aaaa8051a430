#pragma once
// The interface layer of the running engine: the input state, the pointer and keyboard
// dispatch and the layout pass, hooked into the engine's frame. Made on first use (the first
// interface object that wakes, or a test driving the pointer) and gone with its engine.
//
// Each frame: in the input phase the input frame begins, the layout pass runs, the window's
// event pump (when there is a window) delivers its events, and the hover state is refreshed;
// before drawing the layout pass runs again, the draw pass brings the engine's draw list up to
// date and the input frame closes. The hover state is looked at again only when the pointer moved
// or what the hit test could answer changed (DrawPass::pickVersion).
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/platform/Input.h"
#include "engine/ui/DrawPass.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Rect.h"

namespace engine {
class Engine;
}

namespace engine::ui {

class UiSystem {
public:
    // The running engine's; made and hooked in on first use.
    static UiSystem& ensure();
    // The running engine's, or null when none was made yet.
    static UiSystem* current();

    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    Input& input() { return input_; }
    EventSystem& events() { return events_; }
    DrawPass& drawPass() { return draw_; }

    // Lays out the whole active tree now (tests and scripted input call it before aiming).
    void layoutNow();

    // The window's event pump, run in the input phase after the frame has begun.
    void setEventPump(std::function<void()> pump) { pump_ = std::move(pump); }
    // The window's switch for platform text input (IME); `area` is the focused field in design
    // units, where the IME shows its candidates.
    void setTextInputSink(std::function<void(bool on, const Rect& area)> sink) {
        textSink_ = std::move(sink);
    }
    void requestTextInput(bool on, const Rect& area);
    bool textInputActive() const { return textInput_; }

private:
    explicit UiSystem(Engine* engine);
    static std::shared_ptr<UiSystem> make(Engine* engine);

    // The engine's word of moves and new parents, for the draw list and the group switches.
    struct Placements : PlacementListener {
        DrawPass* draw = nullptr;
        void placementChanged(Object& object) override;
        void parentChanged(Object& object) override;
    };

    Engine* engine_;
    Input input_;
    EventSystem events_;
    DrawPass draw_;
    Placements placements_;
    std::function<void()> pump_;
    std::function<void(bool, const Rect&)> textSink_;
    bool textInput_ = false;
};

}  // namespace engine::ui
