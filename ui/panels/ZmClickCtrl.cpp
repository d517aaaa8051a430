/*
 * Keeps the site whose icon was clicked last in a class-wide reference, which initData empties.
 */
#include "ui/panels/ZmClickCtrl.h"

#include "agents/ZongMenCtrl.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "records/WorldState.h"

ZM_REGISTER_COMPONENT(ZmClickCtrl);

engine::Ref<ZongMenCtrl> ZmClickCtrl::zmc;
engine::ObjectHandle ZmClickCtrl::mb1;
ZM_WORLD_STATE(ZmClickCtrl::zmc, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZmClickCtrl::mb1, Scene, WorldState::kNotSaved);

void ZmClickCtrl::initData() {
    zmc = nullptr;
}

void ZmClickCtrl::onPointerClick(engine::ui::PointerEvent&) {
    if (!isActiveAndEnabled())
        return;
    // The site component sits on the picture's parent. If it has none, the site clicked before
    // stays chosen.
    const engine::Object* icon = object().parent();
    if (auto* site = icon ? icon->getComponent<ZongMenCtrl>() : nullptr)
        zmc = engine::Ref<ZongMenCtrl>(site);
}
