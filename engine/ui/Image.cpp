#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(Image, "Image");

void Image::setFillAmount(float amount) {
    fillAmount_ = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;
}

}  // namespace engine::ui
