// Herb and ore work, research at the three game speeds, and the unload into the warehouse with
// its stones, locked items, sort and the free growth of computer sects' warehouses.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "agents/AgentCraftFixture.h"
#include "records/FightSkill2.h"
#include "records/MyBag.h"
#include "support/ScopedDraws.h"
#include "ui/items/SlotGridView.h"
#include "ui/items/ZmCkCtrl.h"

namespace {

using agent_test::CraftWorld;
using testing_support::GameDraws;

// Covers gathering, research and the unload that empties the bag again. A gathering or research
// step adds to currentGongZuoLiang, and at the full amount it puts a product in the worker's bag;
// a bag without room turns the work into 51. The unload then counts to its own hundred before it
// moves stones and unlocked items to the warehouse. The tests call the steps directly and set the
// counter by hand to reach the step that matters, and fillBag blocks the bag with weapons, which a
// tidy cannot merge.
class AgentGather : public CraftWorld {
protected:
    static void fillBag(MyRole& r) {
        for (int i = 0; i < r.bag.slots.size(); ++i)
            r.bag.slots.put(i, weapon());
    }
};

// Three bags are tried in turn: one with room, one the tidy cannot help, and one where the tidy
// frees a slot. Only the first lets the gatherer carry on.
TEST_F(AgentGather, HerbWorkAddsOneHerbPerHundredAndAFullBagSendsTheGathererToUnload) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addWorker(sect);
    MyRole& r = *mrc->role;
    startWork(mrc, 3);
    r.caiYaoSdPer = 0.25;
    engine.step(kFrame);
    mrc->caiyao2();
    EXPECT_EQ(r.myWork->currentGongZuoLiang, 5) << "4 × 1.25";
    r.myWork->currentGongZuoLiang = 100;
    mrc->caiyao2();
    // Gathering starts again from 0 after each herb, unlike pills and manuals, whose counter stays
    // at the amount.
    EXPECT_EQ(r.myWork->currentGongZuoLiang, 0);
    ASSERT_NE(r.bag.slots.itemAt(0), nullptr);
    EXPECT_EQ(r.bag.slots.itemAt(0)->sonType, MyItem::kHerb);
    EXPECT_EQ(r.bag.slots.count(0), 1);
    EXPECT_EQ(r.myWork->workType, 3) << "the work goes on";

    r.bag.slots.take(0);
    fillBag(r);
    r.myWork->currentGongZuoLiang = 100;
    {
        GameDraws none{};  // no herb is drawn into a bag without room
        mrc->caiyao2();
    }
    EXPECT_EQ(r.myWork->workType, 51);
    EXPECT_EQ(routeTarget(mrc), sect.room(&ZmNeiBuCtrl::zm_cangku));

    // A full bag whose tidy frees a slot: the herb goes in, then the person unloads all the same.
    r.bag.slots.take(8);
    r.bag.slots.take(9);
    // Both herb stacks have quality 3, so the tidy merges them in slot 8 as 2 + 4 = 6 and leaves
    // slot 9 for the new herb.
    r.bag.slots.put(8, material(2, 3));
    r.bag.slots.put(9, material(4, 3));
    // The step before left the person on work type 51, so the herb work has to be started again.
    startWork(mrc, 3);
    r.myWork->currentGongZuoLiang = 100;
    mrc->caiyao2();
    EXPECT_EQ(r.bag.slots.count(8), 6);
    ASSERT_NE(r.bag.slots.itemAt(9), nullptr);
    EXPECT_EQ(r.bag.slots.itemAt(9)->sonType, MyItem::kHerb);
    EXPECT_EQ(r.myWork->workType, 51);
}

TEST_F(AgentGather, OreWorkPaysItsStonesAlsoWhenTheOreFindsNoRoom) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addWorker(sect);
    MyRole& r = *mrc->role;
    startWork(mrc, 4);
    engine.step(kFrame);
    r.myWork->currentGongZuoLiang = 100;
    mrc->caikuang2();
    ASSERT_NE(r.bag.slots.itemAt(0), nullptr);
    EXPECT_EQ(r.bag.slots.itemAt(0)->sonType, MyItem::kOre);
    // No draw is scripted for this first ore, so only the range of the stones can be checked.
    EXPECT_GE(r.bag.lingShi, 10);
    EXPECT_LE(r.bag.lingShi, 100);

    r.bag.slots.take(0);
    fillBag(r);
    // Cleared so that the 37 below can come only from the step with the full bag.
    r.bag.lingShi = 0;
    r.myWork->currentGongZuoLiang = 100;
    {
        GameDraws stones{37};  // the stones only: no ore is drawn
        mrc->caikuang2();
    }
    EXPECT_EQ(r.bag.lingShi, 37);
    // The bag panel has to show the new total at once, not just the record.
    EXPECT_EQ(mrc->myBag->find(MyRoleCtrl0::kLingShiText)->getComponent<engine::ui::Text>()->text(), "37");
    EXPECT_EQ(r.myWork->workType, 51);
}

// The gain is 4 × scaled frame time × 6 × (1 + bonus), rounded to a whole number. At normal speed
// 4 × 1/60 × 6 = 0.4 gives 0, at triple speed 1.2 gives 1, and at fivefold 2.0 gives 2.
TEST_F(AgentGather, ResearchStandsAtNormalSpeedAndMovesAtTripleAndFivefold) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addWorker(sect);
    MyRole& r = *mrc->role;
    const struct {
        float scale;
        double bonus;
        int gain;
    } rows[] = {{1, 0, 0}, {1, 0.24, 0}, {1, 0.25, 1}, {3, 0, 1}, {5, 0, 2}};
    // 4 × 1/60 × 6 × 1.25 is a hair above the half in single precision, so 0.25 is the edge.
    for (const auto& row : rows) {
        startWork(mrc, 7);
        r.yanJiuSdPer = row.bonus;
        // The scale is set before the frame runs, because the step works with that frame's time.
        engine::Time::setTimeScale(row.scale);
        engine.step(kFrame);
        mrc->yanJiu();
        EXPECT_EQ(r.myWork->gongZuoLiangMax, 2000);
        EXPECT_EQ(r.myWork->currentGongZuoLiang, row.gain) << row.scale << " " << row.bonus;
        // Drops the work so that the next row counts from 0 and its gain can be read directly from
        // the counter.
        mrc->clearWorkAndTask(mrc);
    }
    // Over frames at fivefold speed, in the pavilion: 2 a step.
    engine::Time::setTimeScale(5);
    r.yanJiuSdPer = 0;
    startWork(mrc, 7);
    ASSERT_TRUE(walkThere(mrc));
    EXPECT_EQ(routeTarget(mrc), sect.room(&ZmNeiBuCtrl::zm_cangjingge));
    // Read after the arrival, so that only the ten steps that follow are measured.
    const int before = r.myWork->currentGongZuoLiang;
    ASSERT_TRUE(runSteps(mrc, 10));
    EXPECT_EQ(r.myWork->currentGongZuoLiang, before + 20);
}

// The amount is done from the start, so every call tries to make a manual. No draws are scripted:
// a step may miss, and the test collects notices until ten slots are filled.
TEST_F(AgentGather, AFinishedResearchMakesAManualAStepUntilTenFillTheBag) {
    Site sect = addSite(ZongMen::kSect, true);
    MyRoleCtrl0* mrc = addWorker(sect, "王五");
    MyRole& r = *mrc->role;
    startWork(mrc, 7);
    r.myWork->gongZuoLiangMax = 2000;
    r.myWork->currentGongZuoLiang = 2000;
    engine.step(kFrame);
    std::vector<std::string> said;
    int steps = 0;
    // Misses make the number of steps uncertain, so the cap of 200 ends the loop if the bag never
    // fills.
    while (itemsIn(r.bag.slots) < 10 && steps < 200) {
        const std::vector<std::string> one = notices([&] { mrc->yanJiu(); });
        said.insert(said.end(), one.begin(), one.end());
        ++steps;
    }
    ASSERT_EQ(itemsIn(r.bag.slots), 10);
    ASSERT_EQ(said.size(), 10u) << "a step whose draw missed the table made nothing and said nothing";
    for (int i = 0; i < 10; ++i) {
        const MyItem* m = r.bag.slots.itemAt(i);
        EXPECT_EQ(m->itemType, MyItem::kSkill);
        // Notices and slots can be matched by index because each manual goes into the next free
        // slot of a bag that began empty.
        EXPECT_EQ(said[static_cast<size_t>(i)],
                  "王五研究出了一本" + m->itemName + "的" + std::to_string(m->pinZhi) + "阶功法");
    }
    EXPECT_EQ(r.myWork->currentGongZuoLiang, 2000) << "never reset";
    {
        GameDraws none{};  // manuals never merge: no room, no manual
        said = notices([&] { mrc->yanJiu(); });
    }
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(r.myWork->workType, 51);
    EXPECT_EQ(itemsIn(r.bag.slots), 10);
}

// The amount moved is the smaller of half the bag's stones and the room left in the store. 7
// stones move 3 and keep 4; 100 would move 50, but a store 10 short of the int limit takes only
// 10, so 90 stay.
TEST_F(AgentGather, UnloadingMovesHalfTheStonesRoundedDownAndNothingPastTheStoresLimit) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addWorker(sect);
    MyBag& store = sect.zm().zongMenStore;
    const int top = std::numeric_limits<int>::max();
    const struct {
        int bag;
        int store;
        int bagAfter;
        int storeAfter;
    } rows[] = {{1, 0, 1, 0}, {2, 0, 1, 1}, {7, 5, 4, 8}, {100, top - 10, 90, top}};
    for (const auto& row : rows) {
        mrc->role->bag.lingShi = row.bag;
        store.lingShi = row.store;
        mrc->putLingShiToCangKu();
        EXPECT_EQ(mrc->role->bag.lingShi, row.bagAfter) << row.bag;
        EXPECT_EQ(store.lingShi, row.storeAfter) << row.bag;
    }
    EXPECT_EQ(sect.ctrl->zmCkCtrl->lingShi->text(), std::to_string(top)) << "the warehouse header follows";
}

TEST_F(AgentGather, AnUnloadAfterItsHundredMovesUnlockedGoodsAndLeavesLockedOnesAndASortedWarehouse) {
    Site sect = addSite(ZongMen::kSect, true);
    MyRoleCtrl0* mrc = addWorker(sect);
    MyRole& r = *mrc->role;
    ItemSlots& ck = sect.zm().zongMenStore.slots;
    // An ore stack away from the first slots shows whether the sort ran: without it, this stack
    // would still be in slot 5.
    ck.put(5, material(3, 1, MyItem::kOre));
    r.bag.slots.put(0, material(2));
    r.bag.slots.put(3, material(4, 1, MyItem::kOre));
    r.bag.slots.put(4, material(1, 2, MyItem::kHerb, true));
    r.bag.lingShi = 7;
    mrc->setWorkTo(51);
    r.myWork->status = 1;
    engine.step(kFrame);
    // 25 steps of 4 only fill the counter to 100. The goods move on the step after that.
    for (int i = 0; i < 25; ++i)
        mrc->toPutItemToCangKu();
    EXPECT_EQ(r.myWork->currentGongZuoLiang, 100);
    EXPECT_EQ(itemsIn(r.bag.slots), 3) << "nothing moves before the amount is done";
    mrc->toPutItemToCangKu();
    EXPECT_EQ(r.myWork->workType, 9);
    // Half of 7 rounded down is 3, so 4 stones stay with the person.
    EXPECT_EQ(r.bag.lingShi, 4);
    EXPECT_EQ(sect.zm().zongMenStore.lingShi, 3);
    EXPECT_EQ(itemsIn(r.bag.slots), 1);
    EXPECT_TRUE(r.bag.slots.itemAt(4)->isLocked) << "the locked herb stays";
    // The goods went into the first free slots; the sort ran because something stayed, so the
    // ore merged with the stack already there.
    EXPECT_EQ(ck.itemAt(0)->sonType, MyItem::kHerb);
    EXPECT_EQ(ck.count(0), 2);
    EXPECT_EQ(ck.itemAt(1)->sonType, MyItem::kOre);
    EXPECT_EQ(ck.count(1), 7);
    EXPECT_TRUE(ck.isEmpty(5));
    EXPECT_EQ(itemsIn(ck), 2);
    EXPECT_EQ(ck.size(), 20) << "the player's warehouse never grows here";
}

// Growth needs a full warehouse and at least 10000 stones, and stops at 1000 slots: 20 becomes 30,
// 995 becomes 1000 instead of 1005, and 1000 stays.
TEST_F(AgentGather, AFullWarehouseOfARichComputerSectGrowsByTenUpToTheBound) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addWorker(sect);
    MyRole& r = *mrc->role;
    MyBag& store = sect.zm().zongMenStore;
    auto* grid = sect.ctrl->zmCkCtrl->gzs->getComponent<SlotGridView>();
    const struct {
        int size;
        int stones;
        int after;
    } rows[] = {{20, 9999, 20}, {20, 10000, 30}, {995, 20000, 1000}, {1000, 20000, 1000}};
    for (const auto& row : rows) {
        // The slot list and maxSize are set together because the checks below expect them to stay
        // equal after the growth.
        store.slots.resize(row.size);
        store.maxSize = row.size;
        for (int i = 0; i < row.size; ++i) {
            if (store.slots.isEmpty(i))
                store.slots.put(i, weapon());
        }
        store.lingShi = row.stones;
        // A weapon cannot join a stack, so in a full warehouse it finds no place and triggers the
        // growth check.
        r.bag.slots.put(0, weapon());
        mrc->putAllItemToCangKu2();
        EXPECT_EQ(store.slots.size(), row.after) << row.size << " " << row.stones;
        EXPECT_EQ(store.maxSize, row.after);
        EXPECT_EQ(grid->size(), row.after) << "the panel has a slot for each";
        EXPECT_EQ(grid->slotObject(row.after - 1)->tag(), "ckgz");
        EXPECT_NE(r.bag.slots.itemAt(0), nullptr) << "the item waits for the next unload";
        r.bag.slots.take(0);
        for (int i = 0; i < store.slots.size(); ++i)
            store.slots.take(i);
    }
    // The next unload finds the new room.
    store.slots.resize(20);
    for (int i = 0; i < 20; ++i)
        store.slots.put(i, weapon());
    store.lingShi = 10000;
    r.bag.slots.put(0, weapon());
    // The first call finds the warehouse full and only enlarges it from 20 to 30; the second moves
    // the weapon into the new room.
    mrc->putAllItemToCangKu2();
    mrc->putAllItemToCangKu2();
    EXPECT_EQ(itemsIn(r.bag.slots), 0);
    EXPECT_EQ(store.slots.size(), 30) << "no growth once everything fits";
}

}  // namespace
