#pragma once
// What a pointer or keyboard event tells its receiver, and the handler interfaces a component
// implements to receive them. A pointer event goes to the topmost object that catches the pointer;
// if none of that object's enabled components handles it, it goes up to the nearest ancestor that
// does (so a click on a button's label reaches the button). Enter and exit go to every object on
// the hovered chain that starts or stops being under the pointer.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/platform/Input.h"

namespace engine::ui {

struct PointerEvent {
    // Design units, y up.
    Vec2 position;
    // Movement since the previous pointer event.
    Vec2 delta;
    Vec2 pressPosition;
    int button = 0;
    // The topmost object catching the pointer now (at a drag's end: the object it was dropped on;
    // none when it was released over nothing).
    ObjectHandle hovered;
    // The object that got the press (the nearest with a press handler, else with a click handler),
    // and the one being dragged.
    ObjectHandle pressed;
    ObjectHandle dragged;
    // Wheel notches, for scroll handlers; y > 0 is away from the player.
    Vec2 scroll;
    bool dragging = false;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEvent& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(PointerEvent& e) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEvent& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEvent& e) = 0;
};
// A press and a release on the same object, with no drag in between; an object that handles
// presses takes them from the click handlers below it.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEvent& e) = 0;
};
// The drag handler is chosen at the press; the drag begins once the pointer has moved past the
// drag threshold and ends at the release, after the drop.
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEvent& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEvent& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEvent& e) = 0;
};
// The object a drag was released over (not called when it was released over nothing).
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void onDrop(PointerEvent& e) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(PointerEvent& e) = 0;
};

// Keyboard focus: a press on an object with a select handler gives it the focus; a press
// anywhere else takes it away.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void onSelect() = 0;
    virtual void onDeselect() = 0;
};
// Keys and text go to the focused object.
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;
    virtual void onKeyDown(Key key) = 0;
    // Committed text (a typed character or an IME commit).
    virtual void onTextInput(const std::string& utf8) = 0;
    // The IME's uncommitted composition; empty when it ends.
    virtual void onComposition(const std::string& utf8) = 0;
};

}  // namespace engine::ui
