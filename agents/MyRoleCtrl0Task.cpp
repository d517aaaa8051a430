// Tasks: routing to the target by the kind of target object, and on arrival the expiry of a
// computer site's task and the handler of the dispatch table.
#include <string>

#include "agents/BattleLinks.h"
#include "agents/MyRoleCtrl0.h"
#include "agents/RosterNotice.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/MyTime.h"
#include "records/TipNotice.h"
#include "world/INodeCtrl.h"
#include "world/RouteCtrl.h"

namespace {

// The door of a site's interior in the map area, or null.
engine::Object* siteEntrance(const ZongMenCtrl& site) {
    const ZmNeiBuCtrl* inner = site.zmnbc.get();
    const auto* area = inner ? inner->object().getComponent<AreaNodeCtrl>() : nullptr;
    return area ? area->entrance.get() : nullptr;
}

int siteKindOf(const MyRoleCtrl0& mrc) {
    if (const ZongMenCtrl* c = mrc.zmCtrl.get(); c != nullptr && c->zm() != nullptr)
        return c->zm()->zmType;
    const MyRole* r = mrc.person();
    const auto zm = r ? r->getZongMen() : nullptr;
    return zm ? zm->zmType : -1;
}

// The target as a battle; none before the battles install their links.
BattleLinks::Target battleAt(const engine::Object& target) {
    const auto& at = BattleLinks::installed().battleAt;
    return at ? at(target) : BattleLinks::Target{};
}

}  // namespace

engine::Object* MyRoleCtrl0::liveTaskTarget() const {
    const MyRole* r = person();
    engine::Object* target = r && r->roleTask ? r->roleTask->taskTarget.get() : nullptr;
    // An object on its way out (a point removed in this frame) is gone already.
    if (target == nullptr || target->destroyRequested())
        return nullptr;
    // A figure whose person left the world, and the icon of an ended site (it stays, hidden), are
    // gone as targets.
    if (const auto* person = target->getComponent<MyRoleCtrl0>())
        return person->person() != nullptr && !person->person()->isDead ? target : nullptr;
    if (const auto* site = target->getComponent<ZongMenCtrl>())
        return site->zm() != nullptr && !site->zm()->isDestroy ? target : nullptr;
    return target;
}

void MyRoleCtrl0::stopTask(const std::string& tip) {
    clearWorkAndTask(this);
    routeHome();
    if (!tip.empty() && isPlayers())
        TipNotice::show("任务终止", tip);
}

void MyRoleCtrl0::setTaskTarget() {
    MyRole* r = person();
    if (r == nullptr || !r->roleTask)
        return;
    engine::Object* target = liveTaskTarget();
    RouteCtrl* route = routeCtrl.get();
    if (target == nullptr)
        return;
    const RoleTask& task = *r->roleTask;
    // Setting the current target again keeps the route, so every branch may set it each step.
    auto routeTo = [route](engine::Object* o) {
        if (route != nullptr && o != nullptr)
            route->setTarget(o);
    };
    if (auto* ta = target->getComponent<MyRoleCtrl0>()) {
        const MyRole* tr = ta->person();
        if (task.type == 43 && tr->fuLuState != 0) {
            ZongMenCtrl* captor = ta->getZmOfFuLu();
            if (captor == nullptr) {
                clearWorkAndTask(this);
                return;
            }
            routeTo(siteEntrance(*captor));
        } else if (siteKindOf(*ta) == ZongMen::kCave) {
            routeTo(target);
        } else if (checkIsInZmOfTargetRole(ta)) {
            stopTask(r->userName + "不小心进入了别的宗门，结果被赶出来了");
        } else if (!tr->isInFight) {
            routeTo(target);
        } else if (task.type == 2) {
            // A fighter's battle marker; without a battle any more, the fighter itself.
            const auto& markerOf = BattleLinks::installed().markerOfBattle;
            engine::Object* marker = markerOf ? markerOf(*ta) : nullptr;
            routeTo(marker ? marker : target);
        } else {
            stopTask("目标正在战斗中");
        }
    } else if (auto* site = target->getComponent<ZongMenCtrl>()) {
        if (task.type != 50)
            routeTo(siteEntrance(*site));
    } else if (const BattleLinks::Target battle = battleAt(*target); battle.isBattle) {
        if (battle.stopped)
            stopTask("");
        else
            routeTo(battle.marker);
    } else if (auto* point = target->getComponent<ZiYuanCtrl>()) {
        if (point->zy && point->zy->type == 1) {
            routeTo(point->icon.get());
        } else {
            engine::Object* nearby = point->mb_rolesFuJin.get();
            routeTo(nearby ? nearby->find("roles") : nullptr);
        }
    } else {
        routeTo(target);
    }
}

void MyRoleCtrl0::toDoTask() {
    MyRole* r = person();
    if (r == nullptr)
        return;
    if (!r->roleTask || r->roleTask->type == 0 || liveTaskTarget() == nullptr) {
        stopTask("");
        return;
    }
    if (isPlayers()) {
        refreshRoster();
    } else if (r->roleTask->shiXiaoTime < MyTime::scaledNow()) {
        // The player's disciples keep their tasks; a computer site's lapse quietly.
        ZM_LOG_INFO("agents", r->userName + "任务失效了");
        stopTask("");
        return;
    }
    const int targetType = r->roleTask->targetType;
    const TaskHandler handler = taskHandler(targetType, r->roleTask->type);
    // A combination without a handler leaves the task for the next step.
    if (handler == nullptr)
        return;
    if (targetType == 2)
        showWorkUi(false);
    (this->*handler)();
}
