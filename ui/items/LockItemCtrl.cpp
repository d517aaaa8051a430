/*
 * Keeps the isLocking flag, the image's enabled state and per-frame processing in step, and moves
 * the object to the pointer while the flag is on.
 */
#include "ui/items/LockItemCtrl.h"

#include "engine/assets/FieldReader.h"

#include "engine/core/Object.h"
#include "engine/ui/UiSystem.h"
#include "records/WorldState.h"

ZM_REGISTER_COMPONENT(LockItemCtrl);

engine::Ref<LockItemCtrl> LockItemCtrl::Instance;
ZM_WORLD_STATE(LockItemCtrl::Instance, Scene, WorldState::kNotSaved);

void LockItemCtrl::awake() {
    Instance = engine::Ref<LockItemCtrl>(this);
    if (!image)
        image = engine::Ref<engine::ui::Image>(object().getComponent<engine::ui::Image>());
    // Applies the starting flag to the image and to processing, so the two agree from the start.
    setLocking(isLocking);
}

void LockItemCtrl::setLocking(bool isLocking0) {
    isLocking = isLocking0;
    if (engine::ui::Image* i = image.get())
        i->setEnabled(isLocking);
    // Nothing to follow while lock mode is off.
    setProcess(isLocking);
    // Moved at once, so the image doesn't first appear where the pointer last left it.
    if (isLocking)
        update();
}

void LockItemCtrl::update() {
    if (!isLocking)
        return;
    const engine::Vec2 p = engine::ui::UiSystem::ensure().events().pointerPosition();
    const engine::Vec3 at = object().position();
    object().setPosition({p.x, p.y, at.z});
}
