#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(Image, "Image");

void Image::setFillAmount(float amount) {
    fillAmount_ = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;
}

void Image::loadSettings(const Settings& s) {
    checkKeys(
        s, {"sprite", "color", "raycastTarget", "fillAmount", "fillMethod", "fillOrigin", "preserveAspect"});
    readGraphicSettings(s);
    readSprite(s, "sprite", sprite_);
    float fill = fillAmount_;
    s.read("fillAmount", fill);
    setFillAmount(fill);
    readChoice(s, "fillMethod", {{"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}},
               fillMethod_);
    readChoice(s, "fillOrigin", {{"start", FillOrigin::Start}, {"end", FillOrigin::End}}, fillOrigin_);
    s.read("preserveAspect", preserveAspect_);
}

}  // namespace engine::ui
