// Work at resource points and war-spoils piles: carrying a pile off, cultivating at a spirit
// spring, gathering herbs at a garden and ore at a vein, mining a spirit-stone vein.
#include "agents/MyRoleCtrl0.h"
#include "agents/ZiYuanCtrl.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "records/MyBasicData.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/Numbers.h"

namespace {

// Units a garden or ore vein gives per finished action.
constexpr int kTake = 10;
constexpr int kOreStonesMin = 1;
constexpr int kOreStonesMax = 10;
constexpr int kVeinStonesMin = 500;
constexpr int kVeinStonesMax = 1500;

// The point the task works at, or null once the person has left: the task and work cleared and
// the way home taken. A point that `mustHoldSome` and is exhausted is then offered for removal
// (with the person still inside it stays, and goes with the daily sweep).
ZiYuanCtrl* pointOrLeave(MyRoleCtrl0& mrc, bool mustHoldSome) {
    engine::Object* target = mrc.liveTaskTarget();
    ZiYuanCtrl* point = target ? target->getComponent<ZiYuanCtrl>() : nullptr;
    if (point == nullptr || point->zy.get() == nullptr) {
        mrc.stopTask("");
        return nullptr;
    }
    if (mustHoldSome && point->zy->ziYuanCount <= 0) {
        mrc.stopTask("");
        point->tryDelThis();
        return nullptr;
    }
    return point;
}

void addTaskProgress(RoleTask& task, double bonus) {
    task.currentGongZuoLiang =
        numbers::satAdd(task.currentGongZuoLiang, MyRoleCtrl0::stepProgress(task.speed, bonus));
}

// One step toward the amount (progress, life skill, and the icon before or after them); false once
// the amount is reached.
bool working(MyRoleCtrl0& mrc, MyRole& r, int taskType, int workType, double bonus, bool iconFirst) {
    RoleTask& task = *r.roleTask;
    if (task.currentGongZuoLiang >= task.maxGongZuoLiang)
        return false;
    if (iconFirst)
        mrc.showTaskIcon(taskType);
    addTaskProgress(task, bonus);
    r.incLiveSkill0(workType, 2);
    if (!iconFirst)
        mrc.showTaskIcon(taskType);
    return true;
}

}  // namespace

void MyRoleCtrl0::toBanYun() {
    MyRole* r = person();
    ZiYuanCtrl* pile = r ? pointOrLeave(*this, false) : nullptr;
    if (pile == nullptr)
        return;
    showWorkIcon(52);
    RoleTask& task = *r->roleTask;
    addTaskProgress(task, 0);
    if (task.currentGongZuoLiang < task.maxGongZuoLiang)
        return;
    showWorkUi(false);
    // What does not fit stays in the pile, which then stays on the map.
    pile->banYun(this);
    goUnload();
}

void MyRoleCtrl0::toXiuLianInLingQuan() {
    MyRole* r = person();
    if (r == nullptr || pointOrLeave(*this, true) == nullptr)
        return;
    if (r->atBreakthrough()) {
        // Only a breakthrough pill lifts a person at a gate; the spring stays as it is.
        stopTask("");
        return;
    }
    xiuLian3 -= engine::Time::deltaTime();
    if (xiuLian3 >= 0)
        return;
    xiuLian3 = MyTime::oneDay;
    xiulian2(1);
    // A computer sect's person may have been called off by the day's cultivation.
    if (!hasTask())
        return;
    // The task's bar shows the cultivation.
    r->roleTask->currentGongZuoLiang = r->currentXiuWei;
    r->roleTask->maxGongZuoLiang = r->xiuWeiMax;
    showTaskIcon(24);
}

namespace {

// The garden's and the ore vein's finished action.
void gatherAtPoint(MyRoleCtrl0& mrc, bool ore) {
    MyRole* r = mrc.person();
    ZiYuanCtrl* point = r ? pointOrLeave(mrc, true) : nullptr;
    const int taskType = ore ? 26 : 25;
    const int workType = ore ? 4 : 3;
    if (point == nullptr ||
        working(mrc, *r, taskType, workType, ore ? r->caiKuangSdPer : r->caiYaoSdPer, true))
        return;
    mrc.showWorkUi(false);
    r->roleTask->currentGongZuoLiang = 0;
    // The bag is looked at before anything leaves the point: a yield without room would be lost.
    const MyRoleCtrl0::BagRoom room = mrc.bagRoom();
    if (room == MyRoleCtrl0::kNoRoom) {
        mrc.goUnload();
        return;
    }
    // The point may remove itself here; it is not read again.
    const int taken = point->changeCount(&mrc, kTake);
    if (taken <= 0) {
        mrc.goUnload();
        return;
    }
    MyItem got = ore ? MyBasicData::getKuangShiRandom() : MyBasicData::getCaoYaoRandom();
    if (ore) {
        r->bag.addLingShi(MyUtils::getRandom(kOreStonesMin, kOreStonesMax));
        mrc.refreshBagLingShi();
    }
    // A draw that yields nothing costs the units taken; the work goes on.
    if (got.nums < 1)
        return;
    got.nums = taken;
    mrc.putItemToBag(AnyItem(std::move(got)));
    if (room == MyRoleCtrl0::kRoomAfterTidy && !mrc.isPlayers() && MyUtils::getRandom(1, 5) == 3)
        mrc.goUnload();
}

}  // namespace

void MyRoleCtrl0::toCaiYaoInYaoYuan() {
    gatherAtPoint(*this, false);
}

void MyRoleCtrl0::toCaiKuangInKuangMai() {
    gatherAtPoint(*this, true);
}

void MyRoleCtrl0::toCaiLingShiInLingMai() {
    MyRole* r = person();
    ZiYuanCtrl* vein = r ? pointOrLeave(*this, true) : nullptr;
    if (vein == nullptr || working(*this, *r, 27, 4, r->caiKuangSdPer, false))
        return;
    showWorkUi(false);
    r->roleTask->currentGongZuoLiang = 0;
    // Only what the bag can count leaves the vein; a bag that can count no more unloads.
    const int wanted = numbers::roomFor(r->bag.lingShi, MyUtils::getRandom(kVeinStonesMin, kVeinStonesMax));
    const int taken = vein->changeCount(this, wanted);
    if (taken <= 0) {
        goUnload();
        return;
    }
    r->bag.addLingShi(taken);
    refreshBagLingShi();
}
