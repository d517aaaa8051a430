// Work choice by weight, the carry pick, the start of each work type, the random work point at the
// map's edge, rest and the automatic level rise.
#include <gtest/gtest.h>

#include <vector>

#include "agents/AgentWorld.h"
#include "agents/ZiYuanCtrl.h"
#include "engine/ui/RectTransform.h"
#include "records/ZiYuan.h"
#include "support/ScopedDraws.h"

namespace {

using agent_test::AgentWorld;
using testing_support::GameDraws;

// Follows a person from the choice of its work to its progress, one stage at a time. getWork rolls
// over the weights in worksYouXianJi and starts what the roll hits, a carry pick becoming a task
// on a pile; setWorkTo gives a type its steps and its route; toWork22 carries the work on, with
// rest and cultivation; tuPo raises the level. addPerson leaves every weight at 0, so a case
// raises just those it needs. The methods are called directly, so the outcome does not hang on the
// frame in which an agent's step falls.
class AgentWork : public AgentWorld {
protected:
    static void weigh(MyRoleCtrl0* mrc, int type, int weight) {
        for (MyWork& w : mrc->role->worksYouXianJi) {
            if (w.workType == type)
                w.youXianJi = weight;
        }
    }
    ZiYuanCtrl* addPile(engine::Vec2 at, bool open = true, int type = ZiYuan::kZhanLiPin) {
        engine::Object* o = child(roles, "zlp_" + std::to_string(++piles_), at);
        o->addComponent<FixedNodeCtrl>()->parent = roles->getComponent<AreaNodeCtrl>();
        auto* c = o->addComponent<ZiYuanCtrl>();
        c->zy = RecordRef<ZiYuan>::make();
        c->zy->type = type;
        c->zy->zhanLiPinIsAbled = open;
        // Piles are listed in the order they are made, and the carry test relies on that order
        // when it expects the last one in reach.
        ZiYuanCtrl::zycList.emplace_back(c);
        return c;
    }
    int piles_ = 0;
};

TEST_F(AgentWork, TheRollFallsOnTheWeightsInListOrderAndTheCombatShareGivesNothing) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(sect);
    EXPECT_FALSE(mrc->getWork()) << "all weights 0";
    weigh(mrc, 8, 3);
    {
        // A roll that lands on type 8 gives no work, so getWork can return false even with a
        // weight above 0.
        GameDraws draws{3};
        EXPECT_FALSE(mrc->getWork()) << "only combat";
    }
    weigh(mrc, 1, 1);
    weigh(mrc, 7, 1);
    weigh(mrc, 8, 2);
    // The weights 1, 1 and 2 for types 1, 7 and 8 add up to 4: roll 1 falls on type 1, roll 2 on
    // type 7, and rolls 3 and 4 on type 8.
    const struct {
        int roll;
        bool picked;
        int type;
    } rows[] = {{1, true, 1}, {2, true, 7}, {3, false, 9}, {4, false, 9}};
    for (const auto& row : rows) {
        // A fresh record is idle, type 9; without it the pick of an earlier row would still show
        // in the rows that pick nothing.
        mrc->role->myWork = RecordRef<MyWork>::make();
        GameDraws draws{row.roll};
        EXPECT_EQ(mrc->getWork(), row.picked) << row.roll;
        EXPECT_EQ(mrc->role->myWork->workType, row.type) << row.roll;
    }
}

TEST_F(AgentWork, WorkIsChosenWhateverTheSectsWorkerLimits) {
    Site sect = addSite(ZongMen::kSect, false);
    for (MyWork& w : sect.zm().workPlan.wpList)
        w.maxWorkerNums = 0;
    MyRoleCtrl0* mrc = addPerson(sect);
    weigh(mrc, 7, 1);
    EXPECT_TRUE(mrc->getWork());
    EXPECT_EQ(mrc->role->myWork->workType, 7);
}

TEST_F(AgentWork, TheCarryPickTakesTheLastOpenPileInReach) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(sect);
    weigh(mrc, 22, 1);
    addPile({100, 0});
    // Wins over the pile at 100 although it is farther off: list order counts, not distance. Of
    // the piles added after it, one is not open, one is of another type and one, 400 away, is out
    // of a computer sect's reach.
    ZiYuanCtrl* later = addPile({0, 200});
    addPile({50, 50}, false);
    addPile({60, 60}, true, ZiYuan::kLingQuan);
    ZiYuanCtrl* far = addPile({400, 0});
    EXPECT_TRUE(mrc->getWork());
    ASSERT_TRUE(mrc->role->roleTask);
    EXPECT_EQ(mrc->role->roleTask->taskTarget.get(), &later->object());
    EXPECT_EQ(mrc->role->roleTask->type, 22);
    EXPECT_EQ(mrc->role->roleTask->taskName, "搬运");
    EXPECT_EQ(mrc->role->roleTask->targetType, 4);

    Site player = addSite(ZongMen::kSect, true, {0, 0});
    MyRoleCtrl0* disciple = addPerson(player);
    weigh(disciple, 22, 1);
    EXPECT_TRUE(disciple->getWork());
    EXPECT_EQ(disciple->role->roleTask->taskTarget.get(), &far->object())
        << "the player's reach the whole map";
}

TEST_F(AgentWork, ACarryPickWithNoPileInReachStillCountsButLeavesThePersonIdle) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(sect);
    weigh(mrc, 22, 1);
    addPile({301, 0});
    // True means that the roll hit a work, not that the person has one: with the pile 301 away it
    // gets no task and stays idle.
    EXPECT_TRUE(mrc->getWork());
    EXPECT_FALSE(mrc->role->roleTask);
    EXPECT_EQ(mrc->role->myWork->workType, 9);
}

TEST_F(AgentWork, EachWorkStartsWithItsStepsAndItsBuilding) {
    Site sect = addSite(ZongMen::kSect, false);
    const struct {
        int type;
        std::vector<int> steps;
        engine::Ref<engine::ui::CanvasGroup> ZmNeiBuCtrl::*room;
    } rows[] = {
        {1, {52, 1}, &ZmNeiBuCtrl::zm_cangku},       {2, {53, 1}, &ZmNeiBuCtrl::zm_cangku},
        {6, {6}, &ZmNeiBuCtrl::zm_dazuoshi},         {7, {7}, &ZmNeiBuCtrl::zm_cangjingge},
        {10, {54, 10}, &ZmNeiBuCtrl::zm_cangjingge},
    };
    for (const auto& row : rows) {
        MyRoleCtrl0* mrc = addPerson(sect);
        mrc->setWorkTo(row.type);
        EXPECT_EQ(mrc->role->myWork->workType, row.type);
        EXPECT_EQ(mrc->role->myWork->workName, MyWork::getName(row.type));
        EXPECT_EQ(mrc->role->myWork->gongXus, row.steps) << row.type;
        EXPECT_EQ(routeTarget(mrc), sect.room(row.room)) << row.type;
    }
}

TEST_F(AgentWork, StartsThatKeepTheStepsOrLeaveThePersonIdle) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* studying = addPerson(sect);
    // With a manual already in the slot the person is sent to zm_liangongfang; with the slot
    // empty, as in the table above, work 10 starts at zm_cangjingge.
    studying->role->lingWuSlot.put(0, AnyItem(FightSkill2()));
    studying->role->myWork->gongXus = {54};
    studying->setWorkTo(10);
    EXPECT_EQ(studying->role->myWork->gongXus, (std::vector<int>{54, 10}));
    EXPECT_EQ(routeTarget(studying), sect.room(&ZmNeiBuCtrl::zm_liangongfang));

    MyRoleCtrl0* unloading = addPerson(sect);
    unloading->role->myWork->gongXus = {3};
    unloading->setWorkTo(51);
    EXPECT_EQ(unloading->role->myWork->gongXus, std::vector<int>{3});
    EXPECT_EQ(routeTarget(unloading), sect.room(&ZmNeiBuCtrl::zm_cangku));

    MyRoleCtrl0* full = addPerson(sect);
    full->role->currentXiuWei = full->role->xiuWeiMax;
    full->setWorkTo(6);
    EXPECT_EQ(full->role->myWork->workType, 9);

    MyRoleCtrl0* other = addPerson(sect);
    other->setWorkTo(5);
    EXPECT_EQ(other->role->myWork->workName, "经商");
    EXPECT_EQ(routeTarget(other), nullptr);
}

TEST_F(AgentWork, GatheringWalksToANewPointNearTheSectAndTheMapEdgePullsItIn) {
    const engine::Vec2 size = MapCtrl::ditu->getComponent<engine::ui::RectTransform>()->size();
    const float w = size.x / 2;
    const float h = size.y / 2;
    ASSERT_GT(w, 200);
    Site sect = addSite(ZongMen::kSect, false, {-w + 50, h - 30});
    MyRoleCtrl0* mrc = addPerson(sect);
    {
        // Two distances, then two directions, 1 for minus and 2 for plus: x is -w + 50 - 100 = -w
        // - 50 and y is h - 30 + 50 = h + 20. Both lie past an edge and are put 100 inside it.
        GameDraws draws{100, 50, 1, 2};
        mrc->setWorkTo(3);
    }
    engine::Object* node = routeTarget(mrc);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->name(), "TempNodeCtrl_" + std::to_string(mrc->role->userId));
    EXPECT_EQ(node->parent(), roles);
    EXPECT_NE(node->getComponent<TempNodeCtrl>(), nullptr);
    EXPECT_FLOAT_EQ(node->localPosition().x, -w + 100) << "50 beyond the left edge";
    EXPECT_FLOAT_EQ(node->localPosition().y, h - 100) << "20 beyond the top";
    EXPECT_EQ(mrc->role->myWork->gongXus, std::vector<int>{3});
    {
        GameDraws draws{50, 50, 1, 1};
        // x comes to exactly -w and y to h - 80; neither is past its edge, so neither moves.
        const MuBiaoDian in = mrc->getRandomMuBiaoDianOfZongMen();
        EXPECT_FLOAT_EQ(static_cast<float>(in.x), -w) << "on the edge stays";
        EXPECT_FLOAT_EQ(static_cast<float>(in.y), h - 80) << "within 100 of it too";
    }
    {
        GameDraws draws{50, 50, 2, 2};
        // Far outside the map, to show that this variant adds its offsets without any bound.
        sect.zm().zmXy = MuBiaoDian(5 * w, 5 * h);
        const MuBiaoDian unbounded = mrc->getRandomMuBiaoDianOfZongMen2();
        EXPECT_FLOAT_EQ(static_cast<float>(unbounded.x), 5 * w + 50);
        EXPECT_FLOAT_EQ(static_cast<float>(unbounded.y), 5 * h + 50);
    }
}

TEST_F(AgentWork, AFreshlyClearedWorkerRestsUpToItsComfortBeforeWorking) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(sect);
    MyRole& r = *mrc->role;
    r.myWork->workType = 7;
    r.myWork->status = 1;
    r.xg->xinQing = 59;
    r.xg->bengKui = 60;
    r.xg->shuShi = 875;
    // 59 is below the threshold of 60, so this call turns the status to 0 and adds nothing. Each
    // later call adds 1, and 875 - 59 = 816 calls reach the comfort at which work starts again.
    mrc->toWork22();
    EXPECT_EQ(r.myWork->status, 0) << "below the breakdown threshold it stops";
    int steps = 0;
    while (r.myWork->status == 0 && steps < 2000) {
        mrc->toWork22();
        ++steps;
    }
    EXPECT_EQ(steps, 816);
    EXPECT_EQ(r.xg->xinQing, 875);
}

TEST_F(AgentWork, CultivationWorkRunsItsOwnHalfDayTimer) {
    Site sect = addSite(ZongMen::kSect, true);
    MyRoleCtrl0* mrc = addPerson(sect);
    MyRole& r = *mrc->role;
    r.myWork->workType = 6;
    r.myWork->status = 1;
    r.xiuLianSd = 3;
    r.xiuWeiMax = 1000;
    r.level = 2;
    // Nearly run out, while xiuLian1 keeps its full start, so the gain comes from this timer
    // alone.
    mrc->xiuLian2 = 0.01f;
    engine.step(kFrame);
    mrc->toWork22();
    EXPECT_EQ(mrc->xiuLian2, 10);
    EXPECT_EQ(r.currentXiuWei, 2) << "3 × 0.5 = 1.5 rounds to 2";
}

TEST_F(AgentWork, TheLevelRisesWithFullCultivationExceptAtABreakthroughGateOrInACity) {
    const struct {
        int kind;
        int level;
        int after;
    } rows[] = {
        {ZongMen::kSect, 5, 5}, {ZongMen::kSect, 6, 7}, {ZongMen::kSect, 21, 21}, {ZongMen::kCity, 6, 6}};
    for (const auto& row : rows) {
        Site site = addSite(row.kind, false);
        MyRoleCtrl0* mrc = addPerson(site);
        mrc->role->level = row.level;
        // Cultivation is full in all rows, so only the level or the kind of site can hold a person
        // back: 5 and 21 stay, and 6 rises in a sect but not in a city.
        mrc->role->currentXiuWei = mrc->role->xiuWeiMax;
        mrc->tuPo();
        EXPECT_EQ(mrc->role->level, row.after) << row.level;
        if (row.after != row.level) {
            EXPECT_EQ(mrc->role->currentXiuWei, 0);
        }
    }
}

}  // namespace
