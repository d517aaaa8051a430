// The task-kind table's refusals and resource-point row, routing to a task's target, the lapse of a
// computer site's task on arrival, and the plunder of a warehouse.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "agents/AgentWorld.h"
#include "agents/RoleTaskCtrl.h"
#include "engine/EngineTestSupport.h"
#include "records/MyTime.h"
#include "support/ScopedDraws.h"

namespace {

using agent_test::AgentWorld;
using testing_support::GameDraws;

class AgentTask : public AgentWorld {
protected:
    // A war-spoils pile whose map icon is the point itself.
    engine::Object* point(engine::Vec2 at) {
        engine::Object* o = child(roles, "point", at);
        o->addComponent<FixedNodeCtrl>()->parent = roles->getComponent<AreaNodeCtrl>();
        return makePile(o);
    }
};

TEST_F(AgentTask, TheTableRefusesBusyPersonsMissingTargetsAndKindsOutsideItsRow) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(sect);
    engine::Object* tar = point({100, 0});
    EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(4, 22, nullptr, tar));
    EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(4, 22, mrc, nullptr));
    // Each flag is raised alone and lowered again, so that a refusal here has a single cause.
    for (bool MyRole::*flag : {&MyRole::isInJiaoYi, &MyRole::isStop, &MyRole::isInFight}) {
        mrc->role.get()->*flag = true;
        EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(4, 22, mrc, tar));
        mrc->role.get()->*flag = false;
    }
    mrc->role->fuLuState = 1;
    EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(4, 22, mrc, tar));
    mrc->role->fuLuState = 0;
    // Target kind and task type must fit together: 23 is not in the row of kind 4, and 22, which
    // kind 4 takes, is refused under kind 1.
    EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(4, 23, mrc, tar));
    EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(1, 22, mrc, tar));
    EXPECT_FALSE(mrc->role->roleTask) << "a refusal changes nothing";

    const std::pair<int, const char*> row[] = {{20, "抢夺资源"}, {22, "搬运"},     {24, "灵泉修炼"},
                                               {25, "药园采药"}, {26, "矿脉采矿"}, {27, "采集灵石"}};
    for (const auto& [type, name] : row) {
        const double now = MyTime::scaledNow();
        // From the second pass on the person still has the previous task, so an assignment
        // replaces a task instead of being refused because of it.
        ASSERT_TRUE(RoleTaskCtrl::anPaiRenWu(4, type, mrc, tar)) << type;
        const RoleTask& t = *mrc->role->roleTask;
        EXPECT_EQ(t.type, type);
        EXPECT_EQ(t.taskName, name);
        EXPECT_EQ(t.targetType, 4);
        EXPECT_EQ(t.taskTarget.get(), tar);
        // No frame runs between the reading of the clock and the assignment, so the term is
        // exactly 300 seconds, ten to a game day.
        EXPECT_DOUBLE_EQ(t.shiXiaoTime, now + 300) << "30 game days";
        EXPECT_GT(t.id, 0);
    }
}

TEST_F(AgentTask, AComputerSitesLapsedTaskIsDroppedOnArrivalAndThePlayersIsKept) {
    Site computer = addSite(ZongMen::kSect, false);
    Site player = addSite(ZongMen::kSect, true, {300, 0});
    MyRoleCtrl0* a = addPerson(computer, "甲");
    MyRoleCtrl0* b = addPerson(player, "乙");
    engine::Object* tar = point({100, 0});
    // Something left to gather, so that the player's disciple goes on working there.
    tar->getComponent<ZiYuanCtrl>()->zy->ziYuanCount = 100;
    for (MyRoleCtrl0* m : {a, b}) {
        ASSERT_TRUE(RoleTaskCtrl::anPaiRenWu(4, 25, m, tar));
        m->role->roleTask->shiXiaoTime = MyTime::scaledNow() - 1;
        m->setTaskTarget();
        EXPECT_EQ(routeTarget(m), tar);
    }
    const std::vector<std::string> lines = logged([&] {
        a->toDoTask();
        b->toDoTask();
    });
    EXPECT_NE(std::find(lines.begin(), lines.end(), "甲任务失效了"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "乙任务失效了"), lines.end());
    EXPECT_FALSE(a->role->roleTask);
    EXPECT_EQ(routeTarget(a), &computer.nb->object()) << "routed home";
    ASSERT_TRUE(b->role->roleTask) << "the player's disciple keeps it";
    EXPECT_EQ(b->role->roleTask->type, 25);

    b->role->roleTask->type = 0;
    b->toDoTask();
    EXPECT_FALSE(b->role->roleTask) << "a task of kind 0 is none";
}

TEST_F(AgentTask, ATaskWithAnIdButNoKindLeadsASectMemberToWork) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(sect);
    // Only work 7 has a weight, so it is certain to be picked once the empty task is dropped, all
    // within one step.
    for (MyWork& w : mrc->role->worksYouXianJi)
        w.youXianJi = w.workType == 7 ? 1 : 0;
    mrc->role->roleTask = RecordRef<RoleTask>::make();
    runSteps(mrc);
    EXPECT_FALSE(mrc->role->roleTask);
    EXPECT_EQ(mrc->role->myWork->workType, 7);
}

TEST_F(AgentTask, APlunderDrawsSlotsUntilTheBagIsFullThenTakesStones) {
    Site victim = addSite(ZongMen::kSect, false);
    Site home = addSite(ZongMen::kSect, false, {300, 0});
    MyRoleCtrl0* mrc = addPerson(home);
    ItemSlots& store = victim.zm().zongMenStore.slots;
    ItemSlots& bag = mrc->role->bag.slots;
    // Eight of the ten slots are taken, so two stolen items fill the bag long before the count of
    // 10 is used up.
    for (int i = 0; i < 8; ++i)
        bag.put(i, AnyItem(MyItem()));
    for (int i : {3, 5, 9})
        store.put(i, AnyItem(MyItem()));
    victim.zm().zongMenStore.lingShi = 1500;
    {
        // Slot 3 twice (the second time empty), slot 0 empty, slot 5, then the bag is full.
        GameDraws draws{3, 3, 0, 5, 9000};
        // The last draw asks for 9000 stones, but the store has 1500, so the amount is capped
        // there.
        mrc->LveDuo(victim.ctrl, 10);
    }
    EXPECT_TRUE(store.isEmpty(3));
    EXPECT_TRUE(store.isEmpty(5));
    EXPECT_FALSE(store.isEmpty(9));
    EXPECT_EQ(bag.firstEmpty(), -1);
    EXPECT_EQ(mrc->role->bag.lingShi, 1500) << "all the store had";
    EXPECT_EQ(victim.zm().zongMenStore.lingShi, 0);
}

}  // namespace
