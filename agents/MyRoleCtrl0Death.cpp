// The resets every part of the game uses to end a person's business: clearing, the end of battle
// state and death; and the two questions about where a person stands: its captor, and whether it
// has strayed into another site.
#include <algorithm>
#include <string>

#include "agents/BattleLinks.h"
#include "agents/MyRoleCtrl0.h"
#include "agents/RosterNotice.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "records/MyWork.h"
#include "records/TipNotice.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"
#include "world/RouteCtrl.h"

namespace {

// Takes `who` off a list of agents, and any entry that has gone meanwhile.
void removeFrom(std::vector<engine::Ref<MyRoleCtrl0>>& list, const MyRoleCtrl0* who) {
    std::erase_if(list, [who](const engine::Ref<MyRoleCtrl0>& ref) {
        const MyRoleCtrl0* m = ref.get();
        return m == nullptr || m == who;
    });
}

// Garrison duty ends for `r0`: it leaves the list of the sect it guards.
void endGarrison(MyRoleCtrl0& r0) {
    if (ZongMenCtrl* guarded = r0.zhuShouZm.get())
        removeFrom(guarded->zhuShouRoles, &r0);
    r0.zhuShouZm = nullptr;
}

void hideChild(engine::Object& figure, const char* path) {
    if (engine::Object* o = figure.find(path))
        o->setActive(false);
}

}  // namespace

void MyRoleCtrl0::endFighter() {
    if (const auto& clear = BattleLinks::installed().clearSwordsAndAura)
        clear(object());
}

void MyRoleCtrl0::disableFighter() {
    if (const auto& off = BattleLinks::installed().switchOffFighter)
        off(object());
}

void MyRoleCtrl0::routeHome() {
    RouteCtrl* route = routeCtrl.get();
    const ZongMenCtrl* site = zmCtrl.get();
    const ZmNeiBuCtrl* home = site ? site->zmnbc.get() : nullptr;
    if (route != nullptr && home != nullptr)
        route->setTarget(&home->object());
}

void MyRoleCtrl0::clearWorkAndTask(MyRoleCtrl0* r0) {
    if (r0 == nullptr)
        return;
    // Only r0's own entry leaves the garrison list: an attacker clearing a guard must not take
    // itself off a list it was never on, nor leave the guard's entry behind.
    endGarrison(*r0);
    r0->autoZdCtrl = nullptr;
    MyRole* r = r0->person();
    if (r == nullptr)
        return;
    r->roleTask.reset();
    r->isInJiaoYi = false;
    r->isInFight = false;
    r->isStop = false;
    r0->showWorkUi(false);
    if (r0->isPlayers())
        RosterNotice::changeIcon(*r0);
    if (!r->myWork || r->myWork->workType == 9)
        return;
    MyWork& work = *r->myWork;
    const int oldType = work.workType;
    work.gongXus = {};
    work.currentGongZuoLiang = 0;
    work.gongZuoLiangMax = MyWork::gongZuoLiangMax_default;
    work.pinZhiJiaCheng = 1;
    work.shuLiangJiaChneg = 1;
    r0->routeHome();
    if (ZongMen* zm = r0->zmCtrl ? r0->zmCtrl->zm() : nullptr) {
        for (MyWork& slot : zm->workPlan.wpList) {
            if (slot.workType == oldType)
                slot.workerNums = std::max(0, slot.workerNums - 1);
            if (slot.workType == 9)
                slot.workerNums = slot.workerNums + (slot.workerNums < INT32_MAX ? 1 : 0);
        }
    }
    work.workType = 9;
    work.workName = MyWork::getName(9);
    work.status = 0;
}

void MyRoleCtrl0::setToNormal() {
    endFighter();
    MyRole* r = person();
    if (RouteCtrl* route = routeCtrl.get()) {
        route->minDistanceToTarget = kArrival;
        if (r != nullptr)
            route->moveSpeed =
                static_cast<float>(r->moveSpeed) * static_cast<float>(moveSpeedXiShu) * MapCtrl::suofang;
    }
    autoZdCtrl = nullptr;
    engine::Object& figure = object();
    for (const char* part : {"xue", "lingli", "nuqi", "buffs", "shentiui/wuqi"})
        hideChild(figure, part);
    if (r != nullptr)
        r->isInFight = false;
    if (engine::Object* portal = figure.find("chuansongzhen"))
        portal->destroy();
    hideChild(figure, "yc_xuanyun");
    hideChild(figure, "yc_bingdong");
    disableFighter();
}

void MyRoleCtrl0::die() {
    if (gone_)
        return;
    gone_ = true;
    setToNormal();
    MyRole* r = person();
    const bool players = isPlayers();
    if (r != nullptr) {
        r->isDead = true;
        r->currentHealth = 0;
    }
    if (engine::Object* bag = myBag.get())
        bag->setActive(false);
    if (players && r != nullptr)
        TipNotice::show("道消身陨", r->userName + "没了");
    ZongMenCtrl* site = zmCtrl.get();
    if (site != nullptr)
        removeFrom(site->roleCtrlList, this);
    // A dead guard guards nothing: leaving it listed would let a call-up reach a destroyed figure.
    endGarrison(*this);
    if (players)
        RosterNotice::removePlayerFromList(*this);
    if (site != nullptr)
        site->tryDestroy();
    destroyPanels();
    object().setActive(false);
    object().destroy();
}

ZongMenCtrl* MyRoleCtrl0::getZmOfFuLu() const {
    const MyRole* r = person();
    if (r == nullptr || r->fuLuState == 0)
        return nullptr;
    for (const engine::Ref<ZongMenCtrl>& ref : ZongMenCtrl::zmCtrlList) {
        ZongMenCtrl* c = ref.get();
        if (c != nullptr && c->zm() != nullptr && c->zm()->zmId == r->zmId_FuLu)
            return c;
    }
    return nullptr;
}

bool MyRoleCtrl0::checkIsInZmOfTargetRole(MyRoleCtrl0*) const {
    const auto* node = object().getComponent<AliveNodeCtrl>();
    const AreaNodeCtrl* area = node ? node->getParentNode() : nullptr;
    for (int i = 0; i < 5 && area != nullptr; ++i) {
        if (const auto* interior = area->object().getComponent<ZmNeiBuCtrl>())
            return interior->zmc.get() != zmCtrl.get();
        area = area->getParentNode();
    }
    return false;
}
