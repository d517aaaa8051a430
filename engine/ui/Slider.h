#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider (left to
// right, or bottom to top). Changes call "onValueChanged" with the new value; whole-number sliders
// round to the nearest integer. The fill object's rectangle spans from the start to the value and
// the handle object sits at the value.
//
// Asset settings: "min" (0), "max" (1), "value", "wholeNumbers" (false), "direction"
// (leftToRight, bottomToTop), "fillRect", "handleRect" (object paths), "interactable".
#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Handle.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {

inline constexpr std::pair<const char*, bool> kSliderDirectionNames[] = {{"leftToRight", false},
                                                                         {"bottomToTop", true}};

class Slider : public Component,
               public PointerDownHandler,
               public BeginDragHandler,
               public DragHandler,
               public EndDragHandler {
public:
    Listeners<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded for whole numbers); listeners run only when the value changes.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool on);
    // 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    void setNormalizedValue(float n);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }

    void onPointerDown(PointerEvent& e) override;
    void onBeginDrag(PointerEvent& e) override;
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent&) override {}

    // A value absent from the settings is the minimum; a given one is clamped (and rounded).
    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("min", self.min_, [&self](const auto& s, const char* key, auto& out) {
            s.read(key, out);
            self.value_ = out;
        });
        v("max", self.max_);
        v("wholeNumbers", self.whole_);
        v("interactable", self.interactable_);
        v("direction", self.vertical_, choice(kSliderDirectionNames));
        v("fillRect", self.fill_);
        v("handleRect", self.handle_);
        v("value", self.value_);
    }
    // Once min, max and wholeNumbers are all known.
    void settingsRead() { value_ = constrain(value_); }

protected:
    void onEnable() override { updateVisuals(); }

private:
    float constrain(float v) const;
    void set(float v, bool notify);
    void setFromPointer(Vec2 position);
    void updateVisuals();
    bool usable() const;

    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool whole_ = false;
    bool vertical_ = false;
    bool interactable_ = true;
    ObjectHandle fill_;
    ObjectHandle handle_;
};

}  // namespace engine::ui
