#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/DrawPass.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSettings.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
    return object().getComponent<RectTransform>();
}

void Graphic::setRaycastTarget(bool on) {
    raycastTarget_ = on;
    object().touch();  // the hit test may have passed over this subtree as catching nothing
}

void Graphic::awake() {
    if (!object().getComponent<RectTransform>())
        object().addComponent<RectTransform>();
    UiSystem::ensure();
}

void Graphic::onEnable() {
    UiSystem::ensure().drawPass().join(*this);
}

void Graphic::onDisable() {
    if (UiSystem* ui = UiSystem::current())
        ui->drawPass().leave(*this);
}

void Graphic::changed() const {
    if (drawSlot_.index < 0)
        return;  // drawn with its subtree once it joins
    if (UiSystem* ui = UiSystem::current())
        ui->drawPass().lookChanged(*this);
}

}  // namespace engine::ui
