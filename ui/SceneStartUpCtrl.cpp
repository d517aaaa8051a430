/*
 * Calls a fixed list of static set-up functions one after another when the scene's start-up
 * component starts, then has GameCtrl do its own lookup. The list holds no null entry, so the loop
 * calls each without a test, and a function may rely on the ones listed before it.
 */
#include "ui/SceneStartUpCtrl.h"

#include "agents/MyRoleCtrl0.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/items/CangJingGeCtrl.h"
#include "ui/items/ItemIconCtrl.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/ZmCkCtrl.h"
#include "ui/panels/MsgTipCtrl.h"
#include "ui/panels/MyMsgCtrl.h"
#include "ui/panels/RoleTaskCtrlPicker.h"
#include "ui/panels/ZmClickCtrl.h"
#include "world/GameCtrl.h"
#include "world/MapCtrl.h"
#include "world/RoleUiCtrl.h"
#include "world/ZiYuanCtrl.h"
#include "world/ZmNeiBuCtrl.h"
#include "world/ZongMenCtrl.h"

ZM_REGISTER_COMPONENT(SceneStartUpCtrl);

namespace {

// In the game controller's fixed order; the initialisers of panels still to come take their
// places in it as they arrive.
void (*const kInitialisers[])() = {
    &CangJingGeCtrl::initData,    &ItemIconCtrl::initData,
    &MapCtrl::initData,           &MsgTipCtrl::init,
    &MyRoleCtrl0::initStaticData, &MyMsgCtrl::initData,
    &MyItemTipCtrl::initData,     &RoleTaskCtrlPicker::initStaticData,
    &RoleUiCtrl::initData,        &ZmNeiBuCtrl::initData,
    &ZongMenCtrl::initData,       &ZiYuanCtrl::initData,
    &ZmCkCtrl::initStaticData,    &ZmClickCtrl::initData,
};

}  // namespace

void SceneStartUpCtrl::runInitialisers() {
    for (void (*init)() : kInitialisers)
        init();
    // Kept after the loop, so that all the panels' set-up is finished when it runs.
    GameCtrl::findLaJiTong();
}

void SceneStartUpCtrl::start() {
    runInitialisers();
}
