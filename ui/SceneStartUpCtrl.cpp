#include "ui/SceneStartUpCtrl.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/items/ItemIconCtrl.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/ZmCkCtrl.h"

ZM_REGISTER_COMPONENT(SceneStartUpCtrl);

namespace {

void (*const kInitialisers[])() = {
    &ItemIconCtrl::initData,
    &MyItemTipCtrl::initData,
    &ZmCkCtrl::initStaticData,
};

}  // namespace

void SceneStartUpCtrl::runInitialisers() {
    for (void (*init)() : kInitialisers)
        init();
}

void SceneStartUpCtrl::start() {
    runInitialisers();
}
