// Alchemy and smithing: the fetch, the material draw with its stack cases, the crafting amount and
// quality bonus, products until the bag is full, the unload that follows, and the assignment of a
// city person who has no material.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agents/AgentCraftFixture.h"
#include "records/MyTime.h"
#include "support/ScopedDraws.h"

namespace {

using agent_test::CraftWorld;
using testing_support::GameDraws;

// Puts a worker in a fresh site and calls its alchemy and smithing steps by hand, with GameDraws
// scripting the rolls where a result depends on them. The outcome is read from the worker's
// MyWork, its bag and the sect's warehouse. An alchemist has gongXus {52, 1} while herbs are still
// sought and {1} once they are drawn; after that, steps at the full amount make pills. Work type
// 51 carries the bag to the warehouse, and 9 is what a person falls back to when the work ends.
// The last test runs the whole path over frames.
class AgentCraft : public CraftWorld {};

// The amount taken is the smaller of the stack and the need: 7 herbs against a need of 5 give 5
// and leave 2, while 3 against 5 give just 3 although the next slot holds 9.
TEST_F(AgentCraft, TheDrawTakesUpToTheNeedFromTheFirstUsableStackOnly) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addWorker(sect);
    ItemSlots& ck = sect.zm().zongMenStore.slots;
    const struct {
        int count;
        int need;
        int taken;
        int left;  // 0: the stack is gone
    } rows[] = {{7, 5, 5, 2}, {5, 5, 5, 0}, {3, 5, 3, 0}};
    for (const auto& row : rows) {
        ck.put(2, material(row.count, 2));
        ck.put(3, material(9, 2));
        // The serial is read before the draw, because in two of the three rows the stack no longer
        // exists afterwards.
        const int serial = ck.itemAt(2)->id0;
        AnyItem m = mrc->getRandomForLianDan(row.need);
        ASSERT_TRUE(m) << row.count;
        EXPECT_EQ(m->nums, row.taken) << row.count;
        EXPECT_EQ(m->pinZhi, 2);
        EXPECT_NE(m->id0, serial) << "a new record";
        EXPECT_EQ(ck.count(2), row.left) << row.count;
        EXPECT_EQ(ck.isEmpty(2), row.left == 0) << row.count;
        EXPECT_EQ(ck.count(3), 9) << "no second stack is looked at";
        // The first row leaves 2 herbs in slot 2 and each row leaves 9 in slot 3. Clearing both
        // lets the next row start with its own two stacks only.
        ck.take(2);
        ck.take(3);
    }
}

// Slot order carries the meaning here: four unusable stacks lie before the first usable herbs in
// slot 4, so the draw has to pass by each of them to get there.
TEST_F(AgentCraft, EachDrawTakesItsOwnMaterialLockedOrNotAndPassesByStacksThatHoldNothing) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addWorker(sect);
    ItemSlots& ck = sect.zm().zongMenStore.slots;
    ck.put(0, material(4, 1, MyItem::kOre));
    ck.put(1, weapon());
    ck.put(2, material(0, 1, MyItem::kHerb));
    ck.put(3, material(-3, 1, MyItem::kHerb));
    ck.put(4, material(6, 3, MyItem::kHerb, true));
    ck.put(5, material(2, 1, MyItem::kBeastPart));
    // Herbs: the ore and the weapon are not herbs, the stacks of 0 and -3 give nothing and stay.
    AnyItem herbs = mrc->getRandomForLianDan(4);
    ASSERT_TRUE(herbs);
    EXPECT_EQ(herbs->nums, 4);
    EXPECT_EQ(herbs->pinZhi, 3) << "the locked stack is taken like any other";
    EXPECT_EQ(ck.count(4), 2);
    EXPECT_EQ(ck.contents(2)->nums, 0);
    EXPECT_EQ(ck.contents(3)->nums, -3);
    // Smithing: ores first, then beast parts; herbs never.
    EXPECT_EQ(mrc->getRandomForLianQi(5)->nums, 4);
    // The previous draw asked for 5 and took the whole ore stack of 4, so no ore is left and this
    // call reaches the beast parts in slot 5.
    EXPECT_EQ(mrc->getRandomForLianQi(5)->sonType, MyItem::kBeastPart);
    EXPECT_FALSE(mrc->getRandomForLianQi(5)) << "only herbs are left";
    EXPECT_EQ(ck.count(4), 2);
}

// Follows one alchemist through the three stages in order: fetching, crafting and the first pill.
// Each stage uses the state the one before it left in MyWork.
TEST_F(AgentCraft, AFinishedFetchSetsAmountAndBonusFromTheMaterialAndWalksOn) {
    Site sect = addSite(ZongMen::kSect, true);
    MyRoleCtrl0* mrc = addWorker(sect);
    MyWork& w = *mrc->role->myWork;
    sect.zm().zongMenStore.slots.put(0, material(5, 2));
    startWork(mrc, 1);
    // One short of the fetch amount of 1000. The first step adds 4 and only reaches 1003; the draw
    // happens on the step after, which finds the amount already done.
    w.currentGongZuoLiang = 999;
    engine.step(kFrame);
    mrc->liandan2();
    EXPECT_EQ(w.gongZuoLiangMax, 1000) << "the fetch amount";
    EXPECT_EQ(w.currentGongZuoLiang, 1003) << "4 a step at normal speed, no bonus";
    {
        // The scripted 5 is the need. It equals the stack, so slot 0 ends up empty.
        GameDraws draws{5};
        mrc->liandan2();
    }
    EXPECT_EQ(w.gongXus, std::vector<int>{1});
    // The amount is herbs × quality × 100, here 5 × 2 × 100. It replaces the fetch amount, and the
    // counter starts again from 0.
    EXPECT_EQ(w.gongZuoLiangMax, 1000) << "5 herbs of quality 2";
    EXPECT_DOUBLE_EQ(w.pinZhiJiaCheng, 0.5);
    EXPECT_EQ(w.currentGongZuoLiang, 0);
    EXPECT_TRUE(sect.zm().zongMenStore.slots.isEmpty(0));
    EXPECT_EQ(routeTarget(mrc), sect.room(&ZmNeiBuCtrl::zm_liandanfang));
    // The crafting step uses the alchemy speed; at the amount the pill's quality argument is 1.5:
    // a quality draw of 7 gives quality 4 (7 ≤ 5 × 1.5).
    mrc->role->lianDanSdPer = 0.5;
    mrc->liandan2();
    // 4 a step × (1 + 0.5) = 6.
    EXPECT_EQ(w.currentGongZuoLiang, 6);
    w.currentGongZuoLiang = 1000;
    std::vector<std::string> said = notices([&] {
        // Three rolls in this order: which pill, whether it succeeds, and its quality.
        GameDraws draws{1, 0, 7};
        mrc->liandan2();
    });
    const MyItem* pill = mrc->role->bag.slots.itemAt(0);
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(pill->itemType, MyItem::kPill);
    EXPECT_EQ(pill->pinZhi, 4);
    EXPECT_EQ(said, std::vector<std::string>{"本门弟子【张三】炼制了一颗" + pill->itemName});
    EXPECT_EQ(w.currentGongZuoLiang, 1000) << "not reset: every next step makes one more";
}

// Two kinds of full bag are tried: one the tidy can shrink, where the finished pill still goes in,
// and one it cannot, where the step gives up before any roll.
TEST_F(AgentCraft, PillsComeUntilTheBagIsFullThenTheWorkerUnloadsAndNoPillIsLost) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addWorker(sect);
    MyRole& r = *mrc->role;
    // Puts the worker straight into the crafting stage with the amount done, so the fetch is
    // skipped and the very next step makes a pill.
    auto crafting = [&] {
        startWork(mrc, 1);
        r.myWork->gongXus = {1};
        r.myWork->gongZuoLiangMax = 100;
        r.myWork->currentGongZuoLiang = 100;
    };
    crafting();
    engine.step(kFrame);
    for (int i = 0; i < 10; ++i) {
        GameDraws pill{1, 0, 100};  // pill 1000, made, quality 2
        mrc->liandan2();
    }
    // itemsIn counts occupied slots, not pills, so 10 shows that equal pills stay in separate
    // slots until a tidy runs.
    EXPECT_EQ(itemsIn(r.bag.slots), 10) << "one product a step into an empty bag of 10";
    EXPECT_EQ(r.myWork->workType, 1);
    EXPECT_EQ(r.myWork->currentGongZuoLiang, 100);
    // Full: the tidy merges the ten equal pills, the eleventh goes in, and the person unloads.
    {
        GameDraws pill{1, 0, 100};
        mrc->liandan2();
    }
    EXPECT_EQ(r.myWork->workType, 51);
    EXPECT_EQ(routeTarget(mrc), sect.room(&ZmNeiBuCtrl::zm_cangku));
    EXPECT_EQ(r.bag.slots.count(0), 10);
    // The eleventh pill gets a slot of its own; it is not added to the merged stack of 10.
    EXPECT_EQ(r.bag.slots.count(1), 1);
    EXPECT_EQ(itemsIn(r.bag.slots), 2);

    // A bag that no tidy can free: no pill is made at all.
    for (int i = 0; i < r.bag.slots.size(); ++i) {
        // Weapons do not merge, so a tidy leaves all ten slots occupied.
        r.bag.slots.take(i);
        r.bag.slots.put(i, weapon());
    }
    // The worker was left on work type 51 above and has to be put back to crafting first.
    crafting();
    {
        GameDraws none{};
        mrc->liandan2();
    }
    EXPECT_EQ(r.myWork->workType, 51);
    EXPECT_EQ(itemsIn(r.bag.slots), 10);
}

TEST_F(AgentCraft, SmithingEndsAtAFailedRollAndAFullBagSendsTheSmithToUnload) {
    Site sect = addSite(ZongMen::kSect, true);
    MyRoleCtrl0* mrc = addWorker(sect);
    MyRole& r = *mrc->role;
    startWork(mrc, 2);
    r.myWork->gongXus = {1};
    r.myWork->currentGongZuoLiang = 100;
    engine.step(kFrame);
    std::vector<std::string> said = notices([&] {
        GameDraws draws{100};  // above 20 in 100: the roll fails
        mrc->lianqi2();
    });
    EXPECT_EQ(said, std::vector<std::string>{"本门弟子【张三】炼器失败了"});
    // A failed roll ends the smith's work, so no second attempt follows from the same material.
    EXPECT_EQ(r.myWork->workType, 9);

    for (int i = 0; i < 10; ++i)
        r.bag.slots.put(i, weapon());
    startWork(mrc, 2);
    r.myWork->gongXus = {1};
    r.myWork->currentGongZuoLiang = 100;
    said = notices([&] { mrc->lianqi2(); });
    EXPECT_TRUE(said.empty()) << "no roll, no weapon made into a full bag";
    EXPECT_EQ(r.myWork->workType, 51);
}

// The same empty warehouse is met by three workers: the player's alchemist stops with a notice,
// the computer sect's alchemist stays at the fetch, and the computer sect's smith stops.
TEST_F(AgentCraft, WithoutHerbsThePlayersAlchemistStopsAndAComputerOneKeepsTrying) {
    Site player = addSite(ZongMen::kSect, true);
    MyRoleCtrl0* mine = addWorker(player, "李四");
    startWork(mine, 1);
    mine->role->myWork->currentGongZuoLiang = 1000;
    engine.step(kFrame);
    std::vector<std::string> said = notices([&] {
        // The need is rolled before the warehouse is searched, so this roll is used up even though
        // there are no herbs.
        GameDraws draws{3};
        mine->liandan2();
    });
    EXPECT_EQ(said, std::vector<std::string>{"本门弟子【李四】炼丹时，发现没有药材了"});
    EXPECT_EQ(mine->role->myWork->workType, 9);

    Site rival = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* theirs = addWorker(rival);
    startWork(theirs, 1);
    theirs->role->myWork->currentGongZuoLiang = 1000;
    // The counter stays at the fetch amount after a miss, so each call goes straight to another
    // draw and uses one roll.
    for (int roll : {2, 4, 1}) {
        GameDraws draws{roll};
        theirs->liandan2();
        EXPECT_EQ(theirs->role->myWork->gongXus, (std::vector<int>{52, 1})) << "a new need each step";
    }
    rival.zm().zongMenStore.slots.put(7, material(2));
    {
        GameDraws draws{5};
        theirs->liandan2();
    }
    EXPECT_EQ(theirs->role->myWork->gongXus, std::vector<int>{1});
    // The need of 5 gets only the 2 herbs there are, and 2 × quality 1 × 100 = 200.
    EXPECT_EQ(theirs->role->myWork->gongZuoLiangMax, 200);

    startWork(theirs, 2);
    theirs->role->myWork->currentGongZuoLiang = 2000;
    {
        GameDraws draws{1};
        theirs->lianqi2();
    }
    EXPECT_EQ(theirs->role->myWork->workType, 9) << "a smith without ore stops";
}

TEST_F(AgentCraft, ACityPersonWithNothingInItsBagWaitsAndIsSentToGather) {
    Site city = addSite(ZongMen::kCity, false);
    MyRoleCtrl0* mrc = addWorker(city);
    MyRole& r = *mrc->role;
    // Every entry is filled to its limit, so the person can be sent to gather only if the limit
    // itself moves.
    for (MyWork& e : city.zm().workPlan.wpList) {
        e.workerNums = 2;
        e.maxWorkerNums = 2;
    }
    // Ore in the bag does not help an alchemist, so the herb draw still fails; the smithing draw
    // below then uses this same stack.
    r.bag.slots.put(0, material(3, 1, MyItem::kOre));
    EXPECT_FALSE(mrc->getRandomForLianDan(2));
    EXPECT_TRUE(r.isStop);
    EXPECT_DOUBLE_EQ(r.stopEndTime, MyTime::scaledNow() + 500);
    EXPECT_EQ(r.myWork->workType, 3);
    const MyWork* herbs = nullptr;
    for (const MyWork& e : city.zm().workPlan.wpList)
        herbs = herbs == nullptr && e.workType == 3 ? &e : herbs;
    // The limit rises with the count: 2 of 2 becomes 3 of 3.
    EXPECT_EQ(herbs->workerNums, 3);
    EXPECT_EQ(herbs->maxWorkerNums, 3) << "the full plan's limit is raised";
    AnyItem ore = mrc->getRandomForLianQi(2);
    ASSERT_TRUE(ore) << "its own bag is a city person's store";
    EXPECT_EQ(r.bag.slots.count(0), 1);
}

TEST_F(AgentCraft, TheWorkAssignmentFollowsThePlansRoom) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addWorker(sect);
    std::vector<MyWork>& plan = sect.zm().workPlan.wpList;
    // Returns a reference, so the assignments below change the plan itself. A type the plan lacks
    // would give its first entry.
    auto entry = [&plan](int type) -> MyWork& {
        for (MyWork& e : plan) {
            if (e.workType == type)
                return e;
        }
        return plan.front();
    };
    entry(4).workerNums = 1;
    entry(4).maxWorkerNums = 2;
    EXPECT_TRUE(mrc->anPaiGongZuo(4, false));
    EXPECT_EQ(entry(4).workerNums, 2);
    EXPECT_EQ(mrc->role->myWork->workType, 4);
    EXPECT_FALSE(mrc->anPaiGongZuo(4, false)) << "full";
    EXPECT_EQ(entry(4).workerNums, 2);
    // A copy, so that the counts are compared with the earlier state and not with themselves.
    const std::vector<MyWork> before = plan;
    EXPECT_FALSE(mrc->anPaiGongZuo(77, true)) << "a type the plan lacks";
    EXPECT_EQ(plan.size(), before.size());
    for (size_t i = 0; i < plan.size(); ++i)
        EXPECT_EQ(plan[i].workerNums, before[i].workerNums);
}

TEST_F(AgentCraft, OverFramesAnAlchemistFetchesCraftsAndCarriesItsPillsIn) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addWorker(sect);
    MyRole& r = *mrc->role;
    r.lianDanCglPer = 100;
    sect.zm().zongMenStore.slots.put(0, material(1));
    startWork(mrc, 1);
    ASSERT_TRUE(walkThere(mrc));
    // Three steps of 4 lead from 990 to 1002, past the fetch amount of 1000, and the fourth step
    // does the draw.
    r.myWork->currentGongZuoLiang = 990;
    ASSERT_TRUE(runSteps(mrc, 3));
    EXPECT_EQ(r.myWork->currentGongZuoLiang, 1002);
    ASSERT_TRUE(runSteps(mrc, 1));
    ASSERT_EQ(r.myWork->gongXus, std::vector<int>{1}) << "one herb drawn";
    EXPECT_EQ(r.myWork->gongZuoLiangMax, 100);
    ASSERT_TRUE(walkThere(mrc));
    int steps = 0;
    // The loop ends when a full bag changes the work to 51; the cap of 400 keeps a worker that
    // never fills its bag from hanging the test.
    while (r.myWork->workType == 1 && steps < 400 && runSteps(mrc))
        ++steps;
    ASSERT_EQ(r.myWork->workType, 51);
    // Counts stacks, not pills. The total can be compared with the warehouse at the end because
    // the only herb there was drawn, which left it empty.
    const int made = itemsIn(r.bag.slots);
    EXPECT_GE(made, 1);
    ASSERT_TRUE(walkThere(mrc));
    r.myWork->status = 1;
    steps = 0;
    while (r.myWork->workType == 51 && steps < 100 && runSteps(mrc))
        ++steps;
    EXPECT_EQ(steps, 26) << "25 steps of 4 to reach 100, then the unload";
    EXPECT_EQ(r.myWork->workType, 9);
    EXPECT_EQ(itemsIn(r.bag.slots), 0);
    EXPECT_EQ(itemsIn(sect.zm().zongMenStore.slots), made) << "every pill is in the warehouse";
}

}  // namespace
