/*
 * Registers RectMask under its asset name; the class adds no members itself.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(RectMask, "RectMask");

}  // namespace engine::ui
