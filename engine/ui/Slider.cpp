/*
 * Holds a number between two bounds and shows it by setting the anchors of a fill and a handle.
 * Setters, bound changes and pointer input all end in set, which constrains the value, updates the
 * visuals and then notifies if asked to and if the value changed. Presses and drags place the
 * value from the pointer's position in the slider's own rectangle.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(Slider, "Slider");

float Slider::constrain(float v) const {
    // A NaN would pass through the clamp, and it compares unequal even to itself, so set would see
    // a change on every call.
    if (std::isnan(v))
        v = min_;
    // The bounds may be given in reverse, and std::clamp requires the lower one first.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    // Halves go to the even neighbour, as the game's own rounding of slider amounts does.
    if (whole_)
        v = std::nearbyint(v);
    return v;
}

void Slider::set(float v, bool notify) {
    v = constrain(v);
    const bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, since a moved bound alters its normalized position. It
    // also precedes the event, so listeners find value and visuals already up to date.
    updateVisuals();
    if (changed && notify)
        onValueChanged.invoke(value_);
}

void Slider::setValue(float v) {
    set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

void Slider::setMinValue(float v) {
    // The stored value is constrained again: 5 under a new minimum of 8 becomes 8 and listeners
    // are told.
    min_ = v;
    set(value_, true);
}
void Slider::setMaxValue(float v) {
    max_ = v;
    set(value_, true);
}
void Slider::setWholeNumbers(bool on) {
    whole_ = on;
    set(value_, true);
}

float Slider::normalizedValue() const {
    // Equal bounds would divide by zero below. Reversed ones work: 7.5 between 10 and 0 gives -2.5
    // / -10 = 0.25.
    if (max_ == min_)
        return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float n) {
    setValue(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f));
}

bool Slider::usable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::allowsInteraction(object());
}

void Slider::setFromPointer(Vec2 p) {
    auto* rt = object().getComponent<RectTransform>();
    if (!rt)
        return;
    const Rect r = rt->worldRect();
    // A pointer at y 150 over a rectangle starting at 100 and 200 high gives 0.25. Positions
    // beyond the ends are clamped by setNormalizedValue.
    const float n = vertical_ ? (r.h > 0 ? (p.y - r.y) / r.h : 0) : (r.w > 0 ? (p.x - r.x) / r.w : 0);
    setNormalizedValue(n);
}

void Slider::onPointerDown(PointerEvent& e) {
    if (e.button == 0 && usable())
        setFromPointer(e.position);
}
void Slider::onBeginDrag(PointerEvent& e) {
    if (e.button == 0 && usable())
        setFromPointer(e.position);
}
void Slider::onDrag(PointerEvent& e) {
    if (e.button == 0 && usable())
        setFromPointer(e.position);
}

// At 0.25 a horizontal fill spans anchors 0 to 0.25, while the handle has both x anchors at 0.25,
// so its width comes from its size delta alone.
void Slider::updateVisuals() {
    const float n = normalizedValue();
    if (Object* f = fill_.get()) {
        if (auto* rt = f->getComponent<RectTransform>())
            rt->setAnchors({0, 0}, vertical_ ? Vec2{1, n} : Vec2{n, 1});
    }
    if (Object* h = handle_.get()) {
        if (auto* rt = h->getComponent<RectTransform>())
            rt->setAnchors(vertical_ ? Vec2{0, n} : Vec2{n, 0}, vertical_ ? Vec2{1, n} : Vec2{n, 1});
    }
}

}  // namespace engine::ui
