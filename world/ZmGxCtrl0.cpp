/*
 * Publishes the awakened component through Instance; initData separately takes gxs from ZmGuanXi2.
 */
#include "world/ZmGxCtrl0.h"

#include "engine/core/Object.h"

ZM_REGISTER_COMPONENT(ZmGxCtrl0);

engine::Ref<ZmGxCtrl0> ZmGxCtrl0::Instance;

void ZmGxCtrl0::awake() {
    Instance = engine::Ref<ZmGxCtrl0>(this);
}

void ZmGxCtrl0::initData() {
    gxs = ZmGuanXi2::gxs;
}
