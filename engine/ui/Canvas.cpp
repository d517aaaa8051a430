/*
 * Gives a waking canvas object a RectTransform if it has none, then calls UiSystem::ensure for the
 * system behind it.
 */
#include "engine/ui/Canvas.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSettings.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(Canvas, "Canvas");

void Canvas::awake() {
    if (!object().getComponent<RectTransform>())
        object().addComponent<RectTransform>();
    UiSystem::ensure();
}

}  // namespace engine::ui
