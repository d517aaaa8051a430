#include "engine/ui/RectMask.h"

#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(RectMask, "RectMask");

void RectMask::loadSettings(const Settings& s) {
    checkKeys(s, {});
}

}  // namespace engine::ui
