#include "agents/RoleTaskCtrl.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "agents/BattleLinks.h"
#include "agents/MyRoleCtrl0.h"
#include "agents/RosterNotice.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/WorldState.h"
#include "records/ZongMen.h"
#include "world/INodeCtrl.h"

RecordRef<RoleTask> RoleTaskCtrl::roleTaskSelect;
bool RoleTaskCtrl::roleTaskSelectRefreshes = true;
std::vector<engine::Ref<MyRoleCtrl0>> RoleTaskCtrl::roleList;
ZM_WORLD_STATE(RoleTaskCtrl::roleTaskSelect, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleTaskCtrl::roleTaskSelectRefreshes, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleTaskCtrl::roleList, Scene, WorldState::kNotSaved);

namespace {

struct Named {
    int targetType;
    int type;
    const char* name;
};

// Every combination the table accepts. Resource-point types outside 20 to 27 and own-area types
// outside 40 to 42 are refused like every other unnamed combination: a task of type 0 would only
// be dropped again by the agent, after it had replaced the person's task.
constexpr Named kNamed[] = {
    {1, 2, "攻击"},      {1, 7, "俘虏"},      {1, 9, "招募"},      {1, 10, "掠夺"},     {1, 11, "废除"},
    {1, 12, "夺舍"},     {1, 15, "被俘"},     {1, 43, "解救"},     {2, 1, "交易"},      {2, 2, "攻击"},
    {2, 3, "离间"},      {2, 4, "交好"},      {2, 30, "请求加入"}, {3, 13, "支援"},     {3, 14, "支援"},
    {4, 20, "抢夺资源"}, {4, 22, "搬运"},     {4, 24, "灵泉修炼"}, {4, 25, "药园采药"}, {4, 26, "矿脉采矿"},
    {4, 27, "采集灵石"}, {5, 40, "装备武器"}, {5, 41, "更换武器"}, {5, 42, "突破"},
};

// The component the target of a kind must carry.
bool targetFits(int targetType, const engine::Object& tar) {
    switch (targetType) {
        case 1:
            return tar.getComponent<MyRoleCtrl0>() != nullptr;
        case 2:
            return tar.getComponent<ZongMenCtrl>() != nullptr;
        case 3:
            return BattleLinks::installed().battleAt && BattleLinks::installed().battleAt(tar).isBattle;
        case 4:
            return tar.getComponent<ZiYuanCtrl>() != nullptr;
        case 5:
            return tar.getComponent<AreaNodeCtrl>() != nullptr;
        default:
            return false;
    }
}

ZongMen* siteOf(const MyRoleCtrl0& mrc) {
    if (const ZongMenCtrl* c = mrc.zmCtrl.get())
        return c->zm();
    return nullptr;
}

RoleTaskCtrl::Window& window() {
    static RoleTaskCtrl::Window w;
    return w;
}

}  // namespace

std::string RoleTaskCtrl::taskName(int targetType, int taskType) {
    for (const Named& n : kNamed) {
        if (n.targetType == targetType && n.type == taskType)
            return n.name;
    }
    return "";
}

bool RoleTaskCtrl::anPaiRenWu(int targetType, int taskType, MyRoleCtrl0* myDizi, engine::Object* tar) {
    MyRole* r = myDizi ? myDizi->person() : nullptr;
    if (r == nullptr || r->isDead || myDizi->isDeadAndGone())
        return false;
    if (r->fuLuState > 0 || r->isInJiaoYi || r->isStop || r->isInFight || tar == nullptr)
        return false;
    // The serial is taken even when the call is refused below.
    RoleTask task;
    const double now = MyTime::scaledNow();
    task.shiXiaoTime = now + 30.0 * MyTime::oneDay;
    if (!targetFits(targetType, *tar))
        return false;
    task.taskTarget = tar->handle();
    task.targetType = targetType;
    const std::string name = taskName(targetType, taskType);
    if (name.empty())
        return false;
    task.type = taskType;
    task.taskName = name;
    if (targetType == 1 && taskType == 2)
        task.shiXiaoTime = now + 5.0 * MyTime::oneDay;
    else if (targetType == 1 && taskType == 7)
        task.shiXiaoTime = now + 10.0 * MyTime::oneDay;

    if (targetType == 2 && taskType == 1) {
        int moved = 0;
        myDizi->getItemForJiaoYi(&moved);
        if (moved == 0)
            return false;
        myDizi->getLingShiForJiaoYi();
    } else if (targetType == 2 && taskType == 4) {
        const int gift = MyUtils::getRandom(1, 5) * 1000;
        ZongMen* zm = siteOf(*myDizi);
        // The envoy carries the gift (its arrival hands it over): a bag that cannot hold it all
        // would lose stones, so that refuses too.
        if (zm == nullptr || r->bag.lingShi > std::numeric_limits<int>::max() - gift ||
            !zm->zongMenStore.getLingShi(gift))
            return false;
        r->bag.lingShi += gift;
        myDizi->refreshBagLingShi();
    }
    r->roleTask = RecordRef<RoleTask>(std::move(task));
    return true;
}

// ---- The disciple picker ----

RoleTaskCtrl::Window RoleTaskCtrl::installWindow(Window w) {
    return std::exchange(window(), std::move(w));
}

void RoleTaskCtrl::openPicker(const RoleTask& task, bool refreshRoster) {
    // A copy keeps the template's serial: the opener took it when it built the task.
    roleTaskSelect = RecordRef<RoleTask>(RoleTask(task));
    roleTaskSelectRefreshes = refreshRoster;
    if (window().open)
        window().open();
}

bool RoleTaskCtrl::canTakePickedTask(const MyRoleCtrl0* mrc) {
    const MyRole* r = mrc ? mrc->person() : nullptr;
    return r != nullptr && !mrc->isDeadAndGone() && !r->isDead && mrc->isPlayers() && r->fuLuState == 0 &&
           !r->isInFight;
}

int RoleTaskCtrl::confirmPicker() {
    const std::vector<engine::Ref<MyRoleCtrl0>> picked = std::exchange(roleList, {});
    const RecordRef<RoleTask> tmpl = std::exchange(roleTaskSelect, {});
    const bool refresh = std::exchange(roleTaskSelectRefreshes, true);
    int given = 0;
    // A target gone since the panel built the task: nobody gets it, nobody's work is cleared.
    // A target whose removal is under way (it goes at the end of this frame) counts as gone.
    const engine::Object* target = tmpl ? tmpl->taskTarget.get() : nullptr;
    if (target != nullptr && !target->destroyRequested()) {
        std::vector<const MyRoleCtrl0*> done;
        for (const engine::Ref<MyRoleCtrl0>& ref : picked) {
            MyRoleCtrl0* m = ref.get();
            if (!canTakePickedTask(m) || std::find(done.begin(), done.end(), m) != done.end())
                continue;
            done.push_back(m);
            m->clearWorkAndTask(m);
            // Its own record: one disciple's progress leaves the others' alone; the serial, which
            // the messages name, is the template's.
            m->person()->roleTask = RecordRef<RoleTask>(RoleTask(*tmpl));
            if (refresh)
                RosterNotice::changeIcon(*m);
            ++given;
        }
    }
    if (window().hide)
        window().hide();
    return given;
}

void RoleTaskCtrl::cancelPicker() {
    roleList.clear();
    roleTaskSelect.reset();
    roleTaskSelectRefreshes = true;
    if (window().hide)
        window().hide();
}
