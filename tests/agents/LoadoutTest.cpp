// The loadout tasks on the real scene: equip and re-equip from the sect warehouse, the skill
// adjustment (a swap: the replaced skill goes back into the list), the pill breakthrough with its
// cases, the bag weapon move, and the three tasks run by the dispatcher over frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agents/AgentWorld.h"
#include "agents/RoleTaskCtrl.h"
#include "engine/ui/Text.h"
#include "records/DanYao.h"
#include "records/MyWuQi.h"

namespace {

using agent_test::AgentWorld;

// Runs a member's loadout methods on hand-filled slots and compares the slots afterwards, telling
// items apart by price. The makers build single items, and prices() flattens slots into a vector
// that can be compared with a table row. The fixture's member() creates a new sect each time and
// store() refers to the warehouse of the latest one, so a member must be made before the warehouse
// is filled. Most tests call the task method directly; the last one assigns tasks 40, 41 and 42
// through RoleTaskCtrl and lets the frames run until they are cleared.
AnyItem weapon(int price) {
    MyWuQi w = MyWuQi::createWuQiRandom(1);
    w.newSerial();
    w.itemPrice = price;
    return AnyItem(std::move(w));
}

AnyItem skill(int id, int price) {
    // Works on a copy, so the price set below does not reach the table row. The row is
    // dereferenced unchecked, so the id must exist in the table.
    FightSkill2 f = *FightSkill2::getRow(id);
    f.newSerial();
    f.itemPrice = price;
    return AnyItem(std::move(f));
}

// The count is taken as given, including 0 and negative stacks, which the breakthrough rows use.
// The id must have a row of quality 1.
AnyItem pill(int id, int n) {
    DanYao d = *DanYao::getByItemId(id, 1);
    d.newSerial();
    d.nums = n;
    return AnyItem(std::move(d));
}

// An item's price; 0 for a pill, -1 for nothing.
int priceAt(const ItemSlots& s, int i) {
    const MyItem* item = s.contents(i);
    // Null is tested before the type is read. A pill gives 0 whatever its price, so weapons and
    // skills need prices above 0 to be told from pills and empty slots.
    return item == nullptr ? -1 : item->itemType == MyItem::kPill ? 0 : item->itemPrice;
}

// Exactly n slots are read, so the length of the expected vector decides how far a comparison
// reaches; later slots go unchecked.
std::vector<int> prices(const ItemSlots& s, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        out.push_back(priceAt(s, i));
    return out;
}

class Loadout : public AgentWorld {
protected:
    // A computer sect's member with `weaponSlots` usable weapon slots.
    MyRoleCtrl0* member(int weaponSlots, int skillSlots = 3) {
        // Replaces the sect of an earlier call, so every table row starts with its own member and
        // warehouse.
        sect_ = addSite(ZongMen::kSect, false);
        MyRoleCtrl0* m = addPerson(sect_);
        // The limits are set after the person is built, so both slot bars are reset afterwards to
        // take them over.
        m->role->wuqiMaxCount = weaponSlots;
        m->role->maxFightSkillCount = skillSlots;
        m->resetWuQiLan();
        m->resetJiNengLan();
        return m;
    }
    ItemSlots& store() { return sect_.zm().zongMenStore.slots; }
    Site sect_;
};

// The limit counts weapons seen in the warehouse, not weapons equipped. In the first row 10 goes
// into the free slot, 20 is the second one seen and finds no room, and the walk ends before 30.
// The pill in the second row does not raise the count, so 10 and 20 both go in.
TEST_F(Loadout, EquipFillsFreeSlotsUntilAsManyWeaponsAsSlotsWereSeen) {
    const struct {
        const char* what;
        int slots;
        std::vector<int> equipped;  // weapon slots before, -1 empty
        std::vector<int> store;     // warehouse before, -1 empty, 0 a pill
        std::vector<int> zbAfter;
        std::vector<int> storeAfter;
    } rows[] = {
        {"two slots, one free: the first goes in, the second counts and stays, the walk stops",
         2,
         {-1, 40},
         {10, -1, 20, 30},
         {10, 40},
         {-1, -1, 20, 30}},
        {"a pill between weapons counts for nothing",
         2,
         {-1, -1},
         {0, 10, 0, 20, 30},
         {10, 20},
         {0, -1, 0, -1, 30}},
        {"no weapon in the warehouse", 2, {-1, -1}, {0, -1}, {-1, -1}, {0, -1}},
        {"locked slots receive nothing", 1, {-1, -1, -1}, {10, 20}, {10, -1, -1}, {-1, 20}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        MyRoleCtrl0* m = member(row.slots);
        MyRole& r = *m->role;
        for (size_t i = 0; i < row.equipped.size(); ++i) {
            // -1 leaves the slot as it is. The put is asserted because a refused weapon would turn
            // the row into a different case.
            if (row.equipped[i] > 0) {
                ASSERT_TRUE(r.zbSlots.put(static_cast<int>(i), weapon(row.equipped[i])));
            }
        }
        for (size_t i = 0; i < row.store.size(); ++i) {
            // Three cases: -1 skips the slot, 0 puts a pill there, and a positive number becomes a
            // weapon of that price.
            if (row.store[i] >= 0)
                store().put(static_cast<int>(i), row.store[i] > 0 ? weapon(row.store[i]) : pill(1000, 1));
        }
        m->toChuanZhuangBei();
        EXPECT_EQ(prices(r.zbSlots, static_cast<int>(row.zbAfter.size())), row.zbAfter);
        EXPECT_EQ(prices(store(), static_cast<int>(row.storeAfter.size())), row.storeAfter);
    }
}

// In the second row 80 meets 60 in slot 0 and swaps with it. Then 70 starts at slot 0 again,
// passes the 80 and swaps with the 50 in slot 1, so the warehouse ends as 60, 50. The replaced
// weapon takes the very slot the new one came from, so no free warehouse slot is needed.
TEST_F(Loadout, ReEquipReplacesTheFirstCheaperWeaponAndSwapsItIntoTheWarehouse) {
    const struct {
        const char* what;
        std::vector<int> equipped;
        std::vector<int> store;
        std::vector<int> zbAfter;
        std::vector<int> storeAfter;
    } rows[] = {
        {"60 and 50 equipped, 80 comes: the 60 goes, into the 80's slot",
         {60, 50},
         {-1, 80},
         {80, 50},
         {-1, 60}},
        {"80 then 70: each searches from the first slot again", {60, 50}, {80, 70}, {80, 70}, {60, 50}},
        {"an empty weapon slot is not filled", {-1, 50}, {40, 30}, {-1, 50}, {40, 30}},
        {"nothing cheaper", {60, 50}, {45}, {60, 50}, {45}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        MyRoleCtrl0* m = member(2);
        MyRole& r = *m->role;
        for (size_t i = 0; i < row.equipped.size(); ++i) {
            if (row.equipped[i] > 0)
                r.zbSlots.put(static_cast<int>(i), weapon(row.equipped[i]));
        }
        for (size_t i = 0; i < row.store.size(); ++i) {
            if (row.store[i] > 0)
                store().put(static_cast<int>(i), weapon(row.store[i]));
        }
        m->toHuanZhuangBei();
        EXPECT_EQ(prices(r.zbSlots, 2), row.zbAfter);
        EXPECT_EQ(prices(store(), static_cast<int>(row.storeAfter.size())), row.storeAfter);
    }
}

// One call makes at most one swap. In the first row 20 is below 50, 30 and 90 and stays; 100 beats
// the 50 in slot 0 and takes its place; 200 would beat all three but is left alone because the
// swap is done.
TEST_F(Loadout, TheSkillAdjustmentSwapsOneSkillAndLosesNone) {
    const struct {
        const char* what;
        std::vector<int> active;
        std::vector<int> list;
        std::vector<int> activeAfter;
        std::vector<int> listAfter;
    } rows[] = {
        {"the first list skill dearer than an active one takes the first cheaper slot; the replaced "
         "skill goes into the list slot it left",
         {50, 30, 90},
         {-1, 20, 100, 200},
         {100, 30, 90},
         {-1, 20, 50, 200}},
        {"every active skill dearer: nothing changes", {50, 60, -1}, {40, 10}, {50, 60, -1}, {40, 10}},
        {"an empty active slot is skipped, not filled", {-1, 30, -1}, {100}, {-1, 100, -1}, {30}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        MyRoleCtrl0* m = member(1, 3);
        MyRole& r = *m->role;
        // The ids run on through both loops, so no two skills of a row share one. The first row
        // uses 2001 to 2006, since empty entries take no id, and each of these needs a table row.
        int id = 2001;
        for (size_t i = 0; i < row.active.size(); ++i) {
            if (row.active[i] > 0)
                r.jnSlots.put(static_cast<int>(i), skill(id++, row.active[i]));
        }
        for (size_t i = 0; i < row.list.size(); ++i) {
            if (row.list[i] > 0)
                r.allJnSlots.put(static_cast<int>(i), skill(id++, row.list[i]));
        }
        m->toTiaoZhengGongFa();
        EXPECT_EQ(prices(r.jnSlots, 3), row.activeAfter);
        EXPECT_EQ(prices(r.allJnSlots, static_cast<int>(row.listAfter.size())), row.listAfter);
    }
}

// Levels 1, 5, 9 and 13 are gates, taking pills 1020, 1021, 1022 and 1024. A breakthrough needs
// the gate level, full cultivation and a stack of at least one matching pill; if one is lacking,
// level and stack stay as they were. The task is cleared either way, except for a captive who
// meets the conditions.
TEST_F(Loadout, TheBreakthroughTaskByLevelCultivationAndPill) {
    const struct {
        const char* what;
        int level;
        bool full;
        int fuLu;
        int pillId;
        int stack;
        int levelAfter;
        int stackAfter;  // -1: the slot is empty
        bool cleared;
        int behind = 0;  // a stack of the same pill in the next slot; 0: none
        int behindAfter = 0;
    } rows[] = {
        {"level 1, stack of 1: eaten and gone", 1, true, 0, 1020, 1, 2, -1, true},
        {"level 5, stack of 3: two left", 5, true, 0, 1021, 3, 6, 2, true},
        {"level 9", 9, true, 0, 1022, 1, 10, -1, true},
        {"level 13 takes 1024", 13, true, 0, 1024, 1, 14, -1, true},
        {"level 13 with a 1023 finds nothing", 13, true, 0, 1023, 1, 13, 1, true},
        {"level 17 gets no pill", 17, true, 0, 1024, 1, 17, 1, true},
        {"cultivation not full", 5, false, 0, 1021, 1, 5, 1, true},
        {"not a gate level", 6, true, 0, 1021, 1, 6, 1, true},
        {"a captive keeps its task", 5, true, 1, 1021, 1, 5, 1, false},
        {"an ineligible captive is cleared at once", 6, true, 1, 1021, 1, 6, 1, true},
        {"a stack of 0 gives nothing", 5, true, 0, 1021, 0, 5, 0, true},
        {"a stack of -2 gives nothing", 1, true, 0, 1020, -2, 1, -2, true},
        {"an empty stack is passed over for the next", 5, true, 0, 1021, 0, 6, 0, true, 2, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        MyRoleCtrl0* m = member(1);
        MyRole& r = *m->role;
        r.level = row.level;
        r.resetShuXingByLevel000();
        // One point below the maximum is enough to count as not full. The maximum is read after
        // the recalculation, so that it belongs to the row's level.
        r.currentXiuWei = row.full ? r.xiuWeiMax : r.xiuWeiMax - 1;
        // A weapon in slot 0 and an empty slot 1 come before the pill, so the search must pass
        // both.
        store().put(0, weapon(10));
        store().put(2, pill(row.pillId, row.stack));
        if (row.behind != 0)
            store().put(3, pill(row.pillId, row.behind));
        ASSERT_TRUE(RoleTaskCtrl::anPaiRenWu(5, 42, m, sect_.room(&ZmNeiBuCtrl::zm_cangku)));
        // The captive state is set after the task has been assigned, so the row tests how the task
        // runs and not whether it can be given.
        r.fuLuState = row.fuLu;
        // The progress is put at its end, so the single call below goes straight to the pill; the
        // filling has a test of its own.
        r.roleTask->currentGongZuoLiang = r.roleTask->maxGongZuoLiang;
        // Only the growth of the list is compared, so entries the member was built with do not
        // matter.
        const size_t eaten = r.kyx.kangYaoList.size();
        m->autoFindDyToToPoInCk_AI();
        EXPECT_EQ(r.level, row.levelAfter);
        // -1 stands for an empty slot, which keeps a used-up stack apart from stacks that remain
        // with 0 or -2 pills.
        EXPECT_EQ(store().contents(2) ? store().contents(2)->nums : -1, row.stackAfter);
        if (row.behind != 0) {
            // With 0 pills in slot 2 and 2 in slot 3, the member rises from 5 to 6 and slot 3 is
            // left with 1.
            EXPECT_EQ(store().count(3), row.behindAfter);
        }
        EXPECT_EQ(r.roleTask == nullptr, row.cleared);
        EXPECT_EQ(r.kyx.kangYaoList.size() - eaten, row.levelAfter > row.level ? 1u : 0u);
        // The slot limits follow the new level.
        for (int i = 0; row.levelAfter > row.level && i < r.jnSlots.size(); ++i)
            EXPECT_EQ(r.jnSlots.isLocked(i), i >= r.maxFightSkillCount) << i;
        for (int i = 0; row.levelAfter > row.level && i < r.zbSlots.size(); ++i)
            EXPECT_EQ(r.zbSlots.isLocked(i), i >= r.wuqiMaxCount) << i;
    }
}

// Filling the bar and eating the pill are separate calls: the 50th call brings the progress to 100
// with the level still 1, and the 51st takes one pill of three and clears the task.
TEST_F(Loadout, TheBreakthroughProgressFillsBeforeThePill) {
    MyRoleCtrl0* m = member(1);
    MyRole& r = *m->role;
    r.level = 1;
    r.resetShuXingByLevel000();
    r.currentXiuWei = r.xiuWeiMax;
    store().put(0, pill(1020, 3));
    ASSERT_TRUE(RoleTaskCtrl::anPaiRenWu(5, 42, m, sect_.room(&ZmNeiBuCtrl::zm_cangku)));
    r.roleTask->speed = 2;
    // 1/60 x 60 x 2 = 2 a step, up to 100.
    for (int i = 1; i <= 50; ++i) {
        m->autoFindDyToToPoInCk_AI();
        // Asserted, so the loop ends at the first wrong step and does not repeat the failure up to
        // fifty times.
        ASSERT_EQ(r.roleTask->currentGongZuoLiang, 2 * i);
        EXPECT_EQ(r.level, 1);
    }
    m->autoFindDyToToPoInCk_AI();
    EXPECT_EQ(r.level, 2);
    EXPECT_EQ(store().count(0), 2);
    EXPECT_EQ(r.roleTask, nullptr);
    // No task at all: just cleared.
    m->autoFindDyToToPoInCk_AI();
    EXPECT_EQ(r.level, 2);
}

// The pill in bag slot 0 is passed over, and the 30 from slot 2 goes to weapon slot 1 because the
// 99 holds slot 0. One call moves one weapon; the 40 then finds both slots taken and stays in the
// bag.
TEST_F(Loadout, TheBagWeaponMovesIntoTheFirstFreeWeaponSlot) {
    MyRoleCtrl0* m = member(2);
    MyRole& r = *m->role;
    EXPECT_FALSE(m->toChuanZhuangBeiFromBag()) << "no weapon in the bag";
    r.bag.slots.put(0, pill(1000, 2));
    r.bag.slots.put(2, weapon(30));
    r.bag.slots.put(4, weapon(40));
    r.zbSlots.put(0, weapon(99));
    EXPECT_TRUE(m->toChuanZhuangBeiFromBag());
    EXPECT_EQ(prices(r.zbSlots, 2), (std::vector<int>{99, 30}));
    EXPECT_FALSE(m->toChuanZhuangBeiFromBag()) << "no free weapon slot";
    EXPECT_EQ(priceAt(r.bag.slots, 4), 40);
}

TEST_F(Loadout, TheDispatcherRunsTheThreeTasksOnArrival) {
    {
        SCOPED_TRACE("40: equip, rebuild, cleared");
        MyRoleCtrl0* m = member(2);
        store().put(1, weapon(70));
        ASSERT_TRUE(RoleTaskCtrl::anPaiRenWu(5, 40, m, sect_.room(&ZmNeiBuCtrl::zm_cangku)));
        EXPECT_EQ(m->role->roleTask->taskName, "装备武器");
        ASSERT_TRUE(runSteps(m, 200));
        EXPECT_EQ(m->role->roleTask, nullptr);
        // The list is checked here, not the slots: the equip task has to rebuild wqList from the
        // weapon slots before it clears itself.
        ASSERT_EQ(m->role->wqList.size(), 1u);
        EXPECT_EQ(m->role->wqList[0]->itemPrice, 70);
    }
    {
        SCOPED_TRACE("41: re-equip and the skill adjustment, rebuild, cleared");
        // One task does both exchanges: weapon 10 against 70 from the warehouse, and skill 2001 of
        // price 5 against 2002 of price 500 from the skill list. The replaced items are looked for
        // in the slots the new ones left.
        MyRoleCtrl0* m = member(2);
        m->role->zbSlots.put(0, weapon(10));
        store().put(0, weapon(70));
        m->role->jnSlots.put(0, skill(2001, 5));
        m->role->allJnSlots.put(0, skill(2002, 500));
        ASSERT_TRUE(RoleTaskCtrl::anPaiRenWu(5, 41, m, sect_.room(&ZmNeiBuCtrl::zm_cangku)));
        EXPECT_EQ(m->role->roleTask->taskName, "更换武器");
        ASSERT_TRUE(runSteps(m, 200));
        EXPECT_EQ(m->role->roleTask, nullptr);
        ASSERT_EQ(m->role->wqList.size(), 1u);
        EXPECT_EQ(m->role->wqList[0]->itemPrice, 70);
        ASSERT_EQ(m->role->fightSkillList.size(), 1u);
        EXPECT_EQ(m->role->fightSkillList[0]->itemId, 2002);
        EXPECT_EQ(priceAt(m->role->allJnSlots, 0), 5);
        EXPECT_EQ(priceAt(store(), 0), 10);
    }
    {
        SCOPED_TRACE("42: the breakthrough at the warehouse, with its progress");
        MyRoleCtrl0* m = member(1);
        MyRole& r = *m->role;
        r.level = 5;
        r.resetShuXingByLevel000();
        // Full cultivation at gate level 5 is needed, or the task would end without a
        // breakthrough. The progress is left at its start, so here it has to fill over the frames.
        r.currentXiuWei = r.xiuWeiMax;
        store().put(4, pill(1021, 1));
        ASSERT_TRUE(RoleTaskCtrl::anPaiRenWu(5, 42, m, sect_.room(&ZmNeiBuCtrl::zm_cangku)));
        EXPECT_EQ(r.roleTask->taskName, "突破");
        ASSERT_TRUE(runSteps(m, 300));
        EXPECT_EQ(r.roleTask, nullptr);
        EXPECT_EQ(r.level, 6);
        EXPECT_TRUE(store().isEmpty(4));
    }
}

}  // namespace
