#include "ui/SceneStartUpCtrl.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/items/ItemIconCtrl.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/ZmCkCtrl.h"
#include "ui/panels/MsgTipCtrl.h"
#include "ui/panels/MyMsgCtrl.h"

ZM_REGISTER_COMPONENT(SceneStartUpCtrl);

namespace {

void (*const kInitialisers[])() = {
    &ItemIconCtrl::initData, &MyItemTipCtrl::initData, &ZmCkCtrl::initStaticData,
    &MsgTipCtrl::init,       &MyMsgCtrl::initData,
};

}  // namespace

void SceneStartUpCtrl::runInitialisers() {
    for (void (*init)() : kInitialisers)
        init();
}

void SceneStartUpCtrl::start() {
    runInitialisers();
}
