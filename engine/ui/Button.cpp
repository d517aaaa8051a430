/*
 * Handles a button's click, hover and press, and keeps its graphic's tint in step. Pointer events,
 * the flag and enabling store their state and then call applyTint, which works out the colour from
 * the whole state, so the handlers need no knowledge of each other.
 */
#include "engine/ui/Button.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(Button, "Button");

void Button::setInteractable(bool on) {
    interactable_ = on;
    applyTint();
}

bool Button::isInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::allowsInteraction(object());
}

void Button::onPointerClick(PointerEvent& e) {
    if (e.button != 0 || !isInteractable())
        return;
    onClick.invoke();
}

void Button::onPointerEnter(PointerEvent&) {
    hovered_ = true;
    applyTint();
}
void Button::onPointerExit(PointerEvent&) {
    hovered_ = false;
    applyTint();
}
// Other mouse buttons leave pressed_ alone.
void Button::onPointerDown(PointerEvent& e) {
    if (e.button == 0)
        pressed_ = true;
    applyTint();
}
void Button::onPointerUp(PointerEvent& e) {
    if (e.button == 0)
        pressed_ = false;
    applyTint();
}

// Forgets hover and press, so that a button disabled while held does not come back pressed. The
// graphic is left white.
void Button::onDisable() {
    hovered_ = pressed_ = false;
    if (Graphic* g = target(); g && tint_)
        g->setTint(Color::white());
}

Graphic* Button::target() const {
    if (Object* o = target_.get())
        return o->getComponent<Graphic>();
    return object().getComponent<Graphic>();
}

void Button::applyTint() {
    if (!tint_)
        return;
    Graphic* g = target();
    if (!g)
        return;
    // The first match wins: a button both pressed and hovered shows pressedColor_.
    const Color c = !isInteractable() ? disabled_
                    : pressed_        ? pressedColor_
                    : hovered_        ? highlighted_
                                      : normal_;
    if (!(g->tint() == c))
        g->setTint(c);
}

}  // namespace engine::ui
