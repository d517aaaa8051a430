/*
 * Copies a slider's value, and what is left up to its maximum, into two texts. mirror stores the
 * targets in statics shared by all instances and puts the component on the slider's object; its
 * update then calls refresh, which reads those statics.
 */
#include "ui/items/MySliderCtrl.h"

#include <charconv>

#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "records/WorldState.h"

ZM_REGISTER_COMPONENT(MySliderCtrl);

engine::Ref<engine::ui::Slider> MySliderCtrl::targetSlider;
engine::Ref<engine::ui::Text> MySliderCtrl::targetText;
engine::Ref<engine::ui::Text> MySliderCtrl::targetText2;
ZM_WORLD_STATE(MySliderCtrl::targetSlider, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MySliderCtrl::targetText, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MySliderCtrl::targetText2, Scene, WorldState::kNotSaved);

void MySliderCtrl::mirror(engine::ui::Slider& slider, engine::ui::Text* valueText,
                          engine::ui::Text* restText) {
    targetSlider = engine::Ref<engine::ui::Slider>(&slider);
    targetText = engine::Ref<engine::ui::Text>(valueText);
    targetText2 = engine::Ref<engine::ui::Text>(restText);
    if (!slider.object().getComponent<MySliderCtrl>())
        slider.object().addComponent<MySliderCtrl>();
}

std::string MySliderCtrl::number(float value) {
    char buf[32];
    // to_chars writes no terminator, so the string is cut at the returned end. A float in shortest
    // form takes far fewer than 32 characters.
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

void MySliderCtrl::refresh() {
    const engine::ui::Slider* slider = targetSlider.get();
    if (!slider)
        return;
    if (engine::ui::Text* t = targetText.get())
        t->setText(number(slider->value()));
    // With a maximum of 10 and a value of 3 this writes "7".
    if (engine::ui::Text* t = targetText2.get())
        t->setText(number(slider->maxValue() - slider->value()));
}
