// Clearing, the end of battle state and death.
#include <gtest/gtest.h>

#include "agents/AgentWorld.h"
#include "agents/RoleTaskCtrl.h"
#include "battles/AutoZhanDouCtrl.h"
#include "support/CapturedTips.h"

namespace {

using agent_test::AgentWorld;
using testing_support::CapturedTips;

class AgentClear : public AgentWorld {
protected:
    // Looks the work up by its type, not its place in the list. The -1 for a missing work keeps it
    // from passing as a work with 0 workers.
    static int workers(const Site& s, int type) {
        for (const MyWork& w : s.zm().workPlan.wpList) {
            if (w.workType == type)
                return w.workerNums;
        }
        return -1;
    }
};

// The person keeps the work type addPerson gave it, so clearing has no job to release. The test
// sets every link and flag that must go, and beside them values that must stay.
TEST_F(AgentClear, AnIdlePersonLosesItsTaskBattleTradeStopAndGarrisonButKeepsItsWorkAndRoute) {
    Site sect = addSite(ZongMen::kSect, false);
    Site guarded = addSite(ZongMen::kSect, false, {400, 0});
    MyRoleCtrl0* mrc = addPerson(sect);
    MyRole& r = *mrc->role;
    engine::Object* battle = engine.createObject("battle");
    mrc->autoZdCtrl = engine::Ref<AutoZhanDouCtrl>(battle->addComponent<AutoZhanDouCtrl>());
    mrc->zhuShouZm = engine::Ref<ZongMenCtrl>(guarded.ctrl);
    // A garrison is linked from both sides, the guard's zhuShouZm and the site's zhuShouRoles, so
    // the test sets both and expects both undone.
    guarded.ctrl->zhuShouRoles.emplace_back(mrc);
    r.roleTask = RecordRef<RoleTask>::make();
    r.isInJiaoYi = r.isInFight = r.isStop = true;
    r.myWork->currentGongZuoLiang = 42;
    sect.zm().workPlan.wpList[0].workerNums = 3;
    // A target away from the person's own site, so being sent home would show as a changed route.
    engine::Object* before = child(roles, "somewhere", {0, 0});
    before->addComponent<FixedNodeCtrl>()->parent = roles->getComponent<AreaNodeCtrl>();
    mrc->routeCtrl->setTarget(before);

    mrc->clearWorkAndTask(mrc);
    EXPECT_EQ(r.roleTask.get(), nullptr);
    EXPECT_FALSE(r.isInJiaoYi || r.isInFight || r.isStop);
    EXPECT_FALSE(mrc->autoZdCtrl);
    EXPECT_FALSE(mrc->zhuShouZm);
    EXPECT_TRUE(guarded.ctrl->zhuShouRoles.empty());
    // The amount of 42, the route and the count of 3 together show that the steps for a working
    // person did not run.
    EXPECT_EQ(r.myWork->currentGongZuoLiang, 42);
    EXPECT_EQ(routeTarget(mrc), before);
    EXPECT_EQ(sect.zm().workPlan.wpList[0].workerNums, 3);
}

TEST_F(AgentClear, AWorkerGoesHomeIdleAndItsWorkLosesOneWorkerNeverBelowNone) {
    Site sect = addSite(ZongMen::kSect, true);
    MyRoleCtrl0* a = addPerson(sect);
    MyRoleCtrl0* b = addPerson(sect);
    for (MyRoleCtrl0* m : {a, b}) {
        // Each value differs from the idle one expected below, so a field that clearing forgot
        // would show.
        m->role->myWork->workType = 1;
        m->role->myWork->gongXus = {52, 1};
        m->role->myWork->currentGongZuoLiang = 70;
        m->role->myWork->gongZuoLiangMax = 300;
        m->role->myWork->pinZhiJiaCheng = 2;
        m->role->myWork->status = 1;
    }
    // The count says 1 although two people do this work: the first clear takes it to 0 and the
    // second must leave it there. The other work's 4 shows that no wrong entry is counted down.
    sect.zm().workPlan.wpList[0].workerNums = 1;
    sect.zm().workPlan.wpList[1].workerNums = 4;
    a->clearWorkAndTask(a);
    b->clearWorkAndTask(b);
    EXPECT_EQ(workers(sect, 1), 0) << "floored at 0, not -1";
    EXPECT_EQ(workers(sect, 2), 4);
    const MyWork& w = *a->role->myWork;
    EXPECT_EQ(w.workType, 9);
    EXPECT_EQ(w.workName, "空闲");
    EXPECT_EQ(w.status, 0);
    EXPECT_TRUE(w.gongXus.empty());
    EXPECT_EQ(w.currentGongZuoLiang, 0);
    // Idle work does not mean all zeros: the maximum goes from 300 to 100 and the quality bonus
    // from 2 to 1.
    EXPECT_EQ(w.gongZuoLiangMax, 100);
    EXPECT_EQ(w.pinZhiJiaCheng, 1);
    EXPECT_EQ(routeTarget(a), &sect.nb->object());
}

TEST_F(AgentClear, AnAttackerClearingAGuardEndsTheGuardsDutyAndTakesOnlyItsEntryOff) {
    Site home = addSite(ZongMen::kSect, false);
    Site guarded = addSite(ZongMen::kSect, false, {400, 0});
    MyRoleCtrl0* guard = addPerson(home, "守卫");
    MyRoleCtrl0* other = addPerson(home, "另一个");
    MyRoleCtrl0* attacker = addPerson(guarded, "攻击者");
    for (MyRoleCtrl0* g : {guard, other}) {
        g->zhuShouZm = engine::Ref<ZongMenCtrl>(guarded.ctrl);
        guarded.ctrl->zhuShouRoles.emplace_back(g);
    }
    // The attacker is put in the list without a zhuShouZm of its own, so a clear that removed the
    // caller instead of the cleared guard would be caught.
    guarded.ctrl->zhuShouRoles.emplace_back(attacker);
    attacker->clearWorkAndTask(guard);
    EXPECT_FALSE(guard->zhuShouZm);
    // Three entries less the guard's own leave two, in their old order. ASSERT, because the next
    // lines index the list.
    ASSERT_EQ(guarded.ctrl->zhuShouRoles.size(), 2u);
    EXPECT_EQ(guarded.ctrl->zhuShouRoles[0].get(), other);
    EXPECT_EQ(guarded.ctrl->zhuShouRoles[1].get(), attacker) << "the caller's own entry stays";

    // A guard whose figure went leaves a gone handle; the next walk drops it.
    other->object().destroy();
    engine.step(kFrame);
    // The attacker now gets the duty itself, so that its own clear walks the list. Two entries are
    // left, its own and the gone one, and both must be off afterwards.
    attacker->zhuShouZm = engine::Ref<ZongMenCtrl>(guarded.ctrl);
    attacker->clearWorkAndTask(attacker);
    EXPECT_TRUE(guarded.ctrl->zhuShouRoles.empty());
}

TEST_F(AgentClear, TheBattleIsHeldWeaklyAndReadsAsNoneOnceItHasGone) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(sect);
    engine::Object* battle = engine.createObject("battle");
    mrc->autoZdCtrl = engine::Ref<AutoZhanDouCtrl>(battle->addComponent<AutoZhanDouCtrl>());
    // Checked while the battle lives, so the false below can come from its removal alone.
    EXPECT_TRUE(mrc->autoZdCtrl);
    battle->destroy();
    engine.step(kFrame);
    EXPECT_FALSE(mrc->autoZdCtrl);
}

TEST_F(AgentClear, OutOfBattleTheBarsAndMarksHideAndTheFigureWalksAtMapSpeed) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(sect);
    engine::Object& f = mrc->object();
    auto* fighter = f.getComponent<RoleFightCtrl>();
    fighter->setEnabled(true);
    engine::Object* sword1 = engine.createObject("jian1");
    engine::Object* sword2 = engine.createObject("jian2");
    fighter->feiJianList = {sword1->handle(), sword2->handle()};
    // Made here as a child of the figure so that setToNormal has something to remove.
    engine.createObject("chuansongzhen", &f);
    mrc->role->isInFight = true;
    mrc->role->moveSpeed = 4;
    // Starts at 200, so the 30 expected below must have been set by setToNormal. The role speed of
    // 4 and the scale of 0.5 likewise belong to the expected route speed of 100.
    mrc->routeCtrl->minDistanceToTarget = 200;
    MapCtrl::suofang = 0.5f;
    mrc->setToNormal();
    engine.step(kFrame);
    // These parts are hidden, not destroyed: find must still return them. The chuansongzhen and
    // the swords, by contrast, must be gone.
    for (const char* part : {"xue", "lingli", "nuqi", "buffs", "shentiui/wuqi", "yc_xuanyun", "yc_bingdong"})
        EXPECT_FALSE(f.find(part)->activeSelf()) << part;
    EXPECT_EQ(f.find("chuansongzhen"), nullptr);
    EXPECT_TRUE(fighter->feiJianList.empty());
    EXPECT_EQ(engine::find("jian1", true), nullptr);
    EXPECT_FALSE(fighter->enabled());
    EXPECT_FALSE(mrc->role->isInFight);
    EXPECT_EQ(mrc->routeCtrl->moveSpeed, 100.0f);
    EXPECT_EQ(mrc->routeCtrl->minDistanceToTarget, 30.0f);
    EXPECT_TRUE(f.activeSelf()) << "otherwise unchanged";
}

TEST_F(AgentClear, DeathKeepsTheRecordEndsTheGarrisonAndRemovesFigureAndPanels) {
    CapturedTips tips;
    Site player = addSite(ZongMen::kSect, true);
    Site guarded = addSite(ZongMen::kSect, false, {400, 0});
    MyRoleCtrl0* keeper = addPerson(player);
    MyRoleCtrl0* mrc = addPerson(player, "王五");
    // The handles are taken before die, because mrc must not be used once its figure is gone.
    const engine::ObjectHandle bag = mrc->myBag;
    const engine::ObjectHandle skills = mrc->jiNengs;
    ASSERT_TRUE(bag.get() && skills.get() && mrc->zbgzs.get());
    // zbgzs lies inside the equipment panel, so the panel itself is reached through its parent.
    const engine::ObjectHandle equipment = mrc->zbgzs->parent()->handle();
    mrc->zhuShouZm = engine::Ref<ZongMenCtrl>(guarded.ctrl);
    guarded.ctrl->zhuShouRoles.emplace_back(mrc);
    // This reference keeps the record readable after the figure has been destroyed.
    const RecordRef<MyRole> record = mrc->role;
    const engine::ObjectHandle figure = mrc->object().handle();
    mrc->die();
    // Death has two stages: the figure is inactive as soon as die returns, and its handle reads
    // empty after the next step.
    EXPECT_FALSE(figure->activeSelf()) << "hidden at once";
    engine.step(kFrame);
    EXPECT_EQ(figure.get(), nullptr);
    EXPECT_EQ(bag.get(), nullptr) << "its three panels go with it";
    EXPECT_EQ(skills.get(), nullptr);
    EXPECT_EQ(equipment.get(), nullptr);
    EXPECT_TRUE(record->isDead);
    EXPECT_EQ(record->currentHealth, 0);
    EXPECT_TRUE(guarded.ctrl->zhuShouRoles.empty());
    ASSERT_EQ(player.ctrl->roleCtrlList.size(), 1u);
    EXPECT_EQ(player.ctrl->roleCtrlList[0].get(), keeper);
    // The dead member leaves the controllers but not the records: one controller is left against
    // two records.
    EXPECT_EQ(player.zm().roleList.size(), 2u);
    EXPECT_FALSE(player.zm().isDestroy);
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0], std::make_pair(std::string("道消身陨"), std::string("王五没了")));

    // The first death left one controller and the site standing; this one takes the last.
    keeper->die();
    EXPECT_TRUE(player.zm().isDestroy) << "the last member's death ends the site in the same call";

    Site lair = addSite(ZongMen::kMonsterLair, false, {-300, 0});
    MyRoleCtrl0* monster = addPerson(lair, "妖兽");
    monster->die();
    EXPECT_TRUE(lair.zm().isDestroy);
    EXPECT_TRUE(ZongMenCtrl::guaiWuCtrlList.empty()) << "a lair leaves its list";
    // The two are one for each of the player's members; the monster's death and the two site ends
    // add none.
    EXPECT_EQ(tips.tips.size(), 2u) << "no tip for the player's sect's end, nor for a monster";
}

TEST_F(AgentClear, AComputerMemberDiesWithoutATipAndAPersonInItsOwnInteriorIsNotInAnotherSite) {
    CapturedTips tips;
    Site sect = addSite(ZongMen::kSect, false);
    Site other = addSite(ZongMen::kSect, false, {400, 0});
    MyRoleCtrl0* mrc = addPerson(sect);
    // The argument stays null throughout and the parent alone changes: no interior, its own room,
    // another site's room, then outside again. Just the third gives true.
    EXPECT_FALSE(mrc->checkIsInZmOfTargetRole(nullptr));
    mrc->object().setParent(sect.room(&ZmNeiBuCtrl::zm_cangku), false);
    EXPECT_FALSE(mrc->checkIsInZmOfTargetRole(nullptr));
    mrc->object().setParent(other.room(&ZmNeiBuCtrl::zm_cangku), false);
    EXPECT_TRUE(mrc->checkIsInZmOfTargetRole(nullptr));
    mrc->object().setParent(roles, false);
    EXPECT_FALSE(mrc->checkIsInZmOfTargetRole(nullptr));
    // Dies as the one member added to a computer sect, so neither its death nor the end of its
    // site may raise a tip.
    mrc->die();
    EXPECT_TRUE(tips.tips.empty());
}

}  // namespace
