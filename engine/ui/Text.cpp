#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(Text, "Text");

void Text::setFontSize(int size) {
    fontSize_ = std::clamp(size, 1, 400);
}

}  // namespace engine::ui
