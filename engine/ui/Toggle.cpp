/*
 * Keeps an on/off state and matches its graphic object's active flag to it; a permitted primary
 * click goes through setIsOn, like a call from code.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(Toggle, "Toggle");

void Toggle::setIsOn(bool on) {
    if (on == on_)
        return;
    on_ = on;
    showGraphic();
    // Runs after the state and graphic are updated, so listeners see both as new.
    onValueChanged.invoke(on_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    on_ = on;
    showGraphic();
}

void Toggle::onPointerClick(PointerEvent& e) {
    if (e.button != 0 || !interactable_ || !isActiveAndEnabled() || !CanvasGroup::allowsInteraction(object()))
        return;
    setIsOn(!on_);
}

void Toggle::showGraphic() {
    if (Object* g = graphic_.get(); g && g->activeSelf() != on_)
        g->setActive(on_);
}

}  // namespace engine::ui
