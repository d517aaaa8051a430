#pragma once
// Turns raw pointer and keyboard input into widget events. The window's event pump and the test
// driver (see TestInput.h) call the same entry points, and each call dispatches at once:
//   press    focus (select handler); the pressed object is the nearest with a press handler,
//            else the nearest with a click handler; pointer down to it; the choice of drag handler
//   move     enter and exit along the hovered chain; past the drag threshold the drag begins
//            (begin drag, then drag on every move)
//   release  pointer up to the pressed object; click when, with no drag, the nearest click
//            handler over the release is the pressed object; drop on the object under the
//            pointer, then end drag
// Handlers are found from the topmost object under the pointer upwards (see PointerEvent.h). A
// handler that throws is logged with its object's path and the dispatch goes on.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/platform/Input.h"
#include "engine/ui/PointerEvent.h"

namespace engine {
class Object;
}

namespace engine::ui {

class EventSystem {
public:
    // Design units the pointer must travel from the press before a drag begins.
    static constexpr float kDragThreshold = 8.0f;

    explicit EventSystem(Input& input) : input_(input) {}

    void pointerMove(Vec2 position);
    void pointerButton(int button, bool down);
    void wheel(Vec2 notches);
    void key(Key key, bool down);
    void text(const std::string& utf8);
    void composition(const std::string& utf8);
    // Enter and exit for a pointer that stood still while the objects under it changed.
    void refreshHover();
    // The window lost the focus: keys and buttons go up, and every press ends where it is (pointer
    // up; a drag ends over nothing, without a drop), as its release may never come.
    void releaseAll();

    Vec2 pointerPosition() const { return position_; }
    Object* hovered() const;
    bool dragging(int button = 0) const;
    bool pressed(int button = 0) const;

    // Keyboard focus; null clears it.
    Object* selected() const { return selected_.get(); }
    void select(Object* object);

private:
    struct Press {
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Vec2 pressPosition;
        // The nearest press handler up from the hit, else the nearest click handler; the click
        // goes to it alone.
        ObjectHandle pressTarget;
        ObjectHandle dragTarget;
    };
    PointerEvent makeEvent(int button, Object* hovered, const Press* press) const;
    Object* raycast() const;
    void updateHover(Object* hit, PointerEvent& e);
    // True when neither the pointer nor anything the hit test sees moved since it last looked;
    // notes where it looks now.
    bool hoverStands();

    Input& input_;
    Vec2 position_;
    Vec2 delta_;
    ObjectHandle hovered_;
    std::vector<ObjectHandle> hoverChain_;
    std::array<Press, Input::kMouseButtons> presses_;
    ObjectHandle selected_;
    Vec2 hoverAt_;
    uint64_t hoverPick_ = 0;
    bool hoverKnown_ = false;
};

}  // namespace engine::ui
