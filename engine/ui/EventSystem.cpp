/*
 * Handlers run inside the call that brought the input, and may change the scene or call back in
 * here. Every pointer call hit tests at the stored position, then walks up from the hit object to
 * the nearest one that handles the event. The state kept between calls is the hover chain, the
 * selection and one Press per button, which lives from button down to button up. It refers to
 * objects by handle, and send ignores a null object. State is written before handlers hear of it,
 * so a handler that asks sees the new state.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/WindowOrder.h"

namespace engine::ui {

namespace {

// Null for a component that is missing, disabled, about to be destroyed, or not an H. The search
// for an owner and the sending both ask here, so they agree on who counts as a handler.
template <class H>
H* asHandler(Component* c) {
    if (!c || !c->isActiveAndEnabled() || c->destroyRequested())
        return nullptr;
    return dynamic_cast<H*>(c);
}

template <class H>
bool handles(const Object& o) {
    for (int i = 0; i < o.componentCount(); ++i) {
        if (asHandler<H>(o.component(i)))
            return true;
    }
    return false;
}

// The nearest object, from `start` up, with an enabled component of handler type H.
template <class H>
Object* owner(Object* start) {
    for (Object* o = start; o; o = o->parent()) {
        if (handles<H>(*o))
            return o;
    }
    return nullptr;
}

// One of the three drag interfaces is enough, and the nearest such object takes the whole drag. An
// object with only an end handler therefore keeps the drag from a parent that has all three.
Object* dragOwner(Object* start) {
    for (Object* o = start; o; o = o->parent()) {
        if (handles<DragHandler>(*o) || handles<BeginDragHandler>(*o) || handles<EndDragHandler>(*o))
            return o;
    }
    return nullptr;
}

// Calls `fn` on every enabled H of `o`; a throwing handler is logged and the others still run.
template <class H, class F>
void send(Object* o, const char* what, F&& fn) {
    if (!o)
        return;
    Object::BusyGuard busy(o);
    // The targets are gathered before the first call, as a handler may add or remove components
    // and shift the indices.
    std::vector<Ref<Component>> targets;
    for (int i = 0; i < o->componentCount(); ++i) {
        if (asHandler<H>(o->component(i)))
            targets.emplace_back(o->component(i));
    }
    for (const Ref<Component>& ref : targets) {
        // Asked again because a handler called earlier in this loop may have disabled or destroyed
        // this one.
        H* h = asHandler<H>(ref.get());
        if (!h)
            continue;
        try {
            fn(*h);
        } catch (const std::exception& e) {
            ZM_LOG_ERROR("ui", std::string(what) + " handler on '" + o->path() + "' failed: " + e.what());
        }
    }
}

}  // namespace

Object* EventSystem::raycast() const {
    Engine* engine = Engine::current();
    return engine ? Raycaster::hit(engine->scene(), position_) : nullptr;
}

Object* EventSystem::hovered() const {
    return hovered_.get();
}

bool EventSystem::dragging(int button) const {
    return button >= 0 && button < Input::kMouseButtons && presses_[button].dragging;
}

bool EventSystem::pressed(int button) const {
    return button >= 0 && button < Input::kMouseButtons && presses_[button].down;
}

// The delta is that of the last pointerMove, also in events for presses, releases and the wheel.
PointerEvent EventSystem::makeEvent(int button, Object* hovered, const Press* press) const {
    PointerEvent e;
    e.position = position_;
    e.delta = delta_;
    e.button = button;
    e.hovered = ObjectHandle(hovered);
    if (press) {
        e.pressPosition = press->pressPosition;
        e.pressed = press->pressTarget;
        e.dragged = press->dragTarget;
        e.dragging = press->dragging;
    }
    return e;
}

// Compares the chains from object to root. Moving from button A to button B in the same panel
// sends exit to A and enter to B; the panel is in both chains and hears nothing. Exits go
// innermost first.
void EventSystem::updateHover(Object* hit, PointerEvent& e) {
    std::vector<ObjectHandle> chain;
    for (Object* o = hit; o; o = o->parent())
        chain.emplace_back(o);
    auto contains = [](const std::vector<ObjectHandle>& v, const ObjectHandle& h) {
        return std::find(v.begin(), v.end(), h) != v.end();
    };
    const std::vector<ObjectHandle> old = std::move(hoverChain_);
    hoverChain_ = chain;
    hovered_ = ObjectHandle(hit);
    for (const ObjectHandle& h : old) {
        if (!contains(chain, h))
            send<PointerExitHandler>(h.get(), "exit", [&](auto& x) { x.onPointerExit(e); });
    }
    // Walked backwards, so that parents are entered before their children.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!contains(old, *it))
            send<PointerEnterHandler>(it->get(), "enter", [&](auto& x) { x.onPointerEnter(e); });
    }
}

void EventSystem::refreshHover() {
    Object* hit = raycast();
    if (hit == hovered_.get()) {
        // Same object; its chain may still have changed (an ancestor moved away or destroyed).
        size_t n = 0;
        bool same = true;
        for (Object* o = hit; o && same; o = o->parent(), ++n)
            same = n < hoverChain_.size() && hoverChain_[n].get() == o;
        // The length matters too: with an old chain of A, P, R and P now a root, the walk matches
        // twice and ends at 2 of 3, so R still gets its exit.
        if (same && n == hoverChain_.size())
            return;
    }
    PointerEvent e = makeEvent(0, hit, &presses_[0]);
    updateHover(hit, e);
}

void EventSystem::pointerMove(Vec2 position) {
    // Taken before position_ is overwritten, or it would be zero.
    delta_ = position - position_;
    position_ = position;
    input_.setMousePosition(position);
    Object* hit = raycast();
    // Only the hit object is compared here; a changed chain above the same object is left to
    // refreshHover.
    if (hit != hovered_.get()) {
        PointerEvent e = makeEvent(0, hit, &presses_[0]);
        updateHover(hit, e);
    }
    for (int b = 0; b < Input::kMouseButtons; ++b) {
        Press& p = presses_[b];
        // Without a drag target a press never becomes a drag, so it can still click however far
        // the pointer travels.
        if (!p.down || !p.dragTarget)
            continue;
        // From a press at (100, 100), a move to (106, 105) is 7.8 units and starts nothing; (106,
        // 106) is 8.5 and does. That move sends begin drag and then drag, and the press can no
        // longer click, even if it returns to where it began.
        if (!p.dragging && (position - p.pressPosition).length() >= kDragThreshold) {
            p.dragging = true;
            p.eligibleForClick = false;
            // Start where the press was, so that a handler keeping an offset keeps it exactly.
            PointerEvent e = makeEvent(b, hit, &p);
            e.position = p.pressPosition;
            send<BeginDragHandler>(p.dragTarget.get(), "begin drag", [&](auto& x) { x.onBeginDrag(e); });
        }
        if (p.dragging) {
            PointerEvent e = makeEvent(b, hit, &p);
            send<DragHandler>(p.dragTarget.get(), "drag", [&](auto& x) { x.onDrag(e); });
        }
    }
}

void EventSystem::pointerButton(int button, bool down) {
    if (button < 0 || button >= Input::kMouseButtons)
        return;
    input_.setMouseButton(button, down);
    Press& p = presses_[button];
    Object* hit = raycast();
    if (down) {
        // A repeated down without a release keeps the first press and its targets.
        if (p.down)
            return;
        p = Press{};
        p.down = true;
        p.eligibleForClick = true;
        p.pressPosition = position_;
        // Only button 0 moves the focus. Pressing where nothing takes selection passes null and so
        // clears it.
        if (button == 0) {
            select(owner<SelectHandler>(hit));
            if (Object* w = Window::windowOf(hit))
                Window::raise(*w);
        }
        // The nearest press handler takes the press even past a nearer click handler, and the
        // click can only be its own: a tap on a slider inside a button is no click on the button.
        Object* pressed = owner<PointerDownHandler>(hit);
        p.pressTarget = ObjectHandle(pressed ? pressed : owner<PointerClickHandler>(hit));
        p.dragTarget = ObjectHandle(dragOwner(hit));
        PointerEvent e = makeEvent(button, hit, &p);
        send<PointerDownHandler>(p.pressTarget.get(), "pointer down", [&](auto& x) { x.onPointerDown(e); });
        return;
    }
    if (!p.down)
        return;
    // Copied and cleared first, so handlers see the button as up, while the event still carries
    // the press and its dragging flag.
    const Press was = p;
    p = Press{};
    PointerEvent e = makeEvent(button, hit, &was);
    send<PointerUpHandler>(was.pressTarget.get(), "pointer up", [&](auto& x) { x.onPointerUp(e); });
    // The owner is looked up after pointer up was sent, so a click handler disabled there gets no
    // click.
    if (was.eligibleForClick && was.pressTarget && owner<PointerClickHandler>(hit) == was.pressTarget.get())
        send<PointerClickHandler>(was.pressTarget.get(), "click", [&](auto& x) { x.onPointerClick(e); });
    // Drop comes before end drag, so the receiver acts while the drag's source has not yet been
    // told to finish.
    if (was.dragging) {
        if (Object* target = owner<DropHandler>(hit))
            send<DropHandler>(target, "drop", [&](auto& x) { x.onDrop(e); });
        send<EndDragHandler>(was.dragTarget.get(), "end drag", [&](auto& x) { x.onEndDrag(e); });
    }
}

// Each press is cleared before its handlers run, as in pointerButton. No click is sent, and the
// selection stays.
void EventSystem::releaseAll() {
    input_.releaseAll();
    for (int b = 0; b < Input::kMouseButtons; ++b) {
        if (!presses_[b].down)
            continue;
        const Press was = presses_[b];
        presses_[b] = Press{};
        PointerEvent e = makeEvent(b, nullptr, &was);
        send<PointerUpHandler>(was.pressTarget.get(), "pointer up", [&](auto& x) { x.onPointerUp(e); });
        if (was.dragging)
            send<EndDragHandler>(was.dragTarget.get(), "end drag", [&](auto& x) { x.onEndDrag(e); });
    }
}

void EventSystem::wheel(Vec2 notches) {
    input_.addWheel(notches);
    Object* hit = raycast();
    PointerEvent e = makeEvent(0, hit, &presses_[0]);
    e.scroll = notches;
    send<ScrollHandler>(owner<ScrollHandler>(hit), "scroll", [&](auto& x) { x.onScroll(e); });
}

// Only the key going down reaches the selected object; the release is recorded in input_ alone.
void EventSystem::key(Key key, bool down) {
    input_.setKey(key, down);
    if (down)
        send<KeyboardHandler>(selected_.get(), "key", [&](auto& x) { x.onKeyDown(key); });
}

void EventSystem::text(const std::string& utf8) {
    input_.addText(utf8);
    send<KeyboardHandler>(selected_.get(), "text input", [&](auto& x) { x.onTextInput(utf8); });
}

void EventSystem::composition(const std::string& utf8) {
    send<KeyboardHandler>(selected_.get(), "composition", [&](auto& x) { x.onComposition(utf8); });
}

void EventSystem::select(Object* object) {
    if (object == selected_.get())
        return;
    // Kept aside because onDeselect runs after selected_ already names the new object.
    ObjectHandle old = selected_;
    selected_ = ObjectHandle(object);
    send<SelectHandler>(old.get(), "deselect", [](auto& x) { x.onDeselect(); });
    send<SelectHandler>(object, "select", [](auto& x) { x.onSelect(); });
}

}  // namespace engine::ui
