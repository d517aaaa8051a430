/*
 * Publishes itself in awake and copies two class-wide lists on request, so entries added to either
 * source later show only after another initData.
 */
#include "agents/ZmGxCtrl0.h"

#include "agents/ZiYuanCtrl.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "records/WorldState.h"

ZM_REGISTER_COMPONENT(ZmGxCtrl0);

engine::Ref<ZmGxCtrl0> ZmGxCtrl0::Instance;
ZM_WORLD_STATE(ZmGxCtrl0::Instance, Scene, WorldState::kNotSaved);

void ZmGxCtrl0::awake() {
    Instance = engine::Ref<ZmGxCtrl0>(this);
}

void ZmGxCtrl0::initData() {
    gxs = ZmGuanXi2::gxs;
    zycList = ZiYuanCtrl::zycList;
}
