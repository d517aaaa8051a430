/*
 * Runs whole drags, one per table row, between bags, a warehouse, equipment and a gift box, and
 * checks which drops move an item, swap two or leave both where they were. A row empties the
 * containers, places its items, notes their serials, marks A's weapon list, drags, and then
 * compares the containers with the expected outcome. The mark shows whether the drop rebuilt that
 * list from the equipment. After a normal drop the widgets must also match the containers. Gift
 * mode, switched on by a static flag, has a table of its own with other rules.
 */
#include "ui/items/DragItemCtrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/ScopedDraws.h"
#include "tests/ui/items/DragFixture.h"

namespace {

using drag_test::stack;
using drag_test::sword;
using engine::Object;

// A shown in the detail panel.
class DragItem : public drag_test::TwoDisciples {
protected:
    // The recompute after an equipment change needs a shown disciple, so the tests start with A as
    // that one.
    DragItem() { RoleDetailCtrl2::currentMrc0 = engine::Ref<MyRoleCtrl0>(a.agent); }

    enum class Where { BagA, BagB, EquipA, Warehouse, Gift };
    // Names a slot by container and index, so that the tables can be written once and the
    // container and the scene object be looked up when a row runs.
    struct Spot {
        Where where;
        int index;
    };
    ItemSlots& slotsOf(Where w) {
        switch (w) {
            case Where::BagA:
                return a.bagSlots();
            case Where::BagB:
                return b.bagSlots();
            case Where::EquipA:
                return a.equipSlots();
            case Where::Warehouse:
                return player.store();
            case Where::Gift:
                return giftSlots;
        }
        return giftSlots;
    }
    Object* objectOf(Spot s) {
        switch (s.where) {
            case Where::BagA:
                return bagSlot(a, s.index);
            case Where::BagB:
                return bagSlot(b, s.index);
            case Where::EquipA:
                return equipSlot(a, s.index);
            case Where::Warehouse:
                return warehouseSlot(player, s.index);
            case Where::Gift:
                return giftSlot(s.index);
        }
        return nullptr;
    }
    void putAt(Spot s, AnyItem item) { ASSERT_TRUE(slotsOf(s.where).put(s.index, std::move(item))); }
    int serial(Spot s) { return serialAt(slotsOf(s.where), s.index); }

    // A's weapon list holds a marker that only a recompute (a rebuild from the equipment) clears.
    void markShown() {
        // One entry with an itemId of -99 takes the place of the whole list. A rebuild leaves
        // either an empty list or real weapons, such as sword() with itemId 1, so recomputed()
        // tests for empty before it reads entry 0.
        a.role->wqList.assign(1, MyWuQi{});
        a.role->wqList[0]->itemId = -99;
    }
    bool recomputed() const { return a.role->wqList.empty() || a.role->wqList[0]->itemId != -99; }
};

// Back leaves both slots as they were, Moves empties the origin and fills the target, and Swaps
// exchanges the two items.
enum class Then { Back, Moves, Swaps };

struct DropRow {
    const char* what;
    bool weaponDragged;
    // What the target holds: nothing, a pill, a weapon; and how.
    enum Other { None, Pill, Weapon, LockedPill, LockedPillDragOn } other;
    Then then;
    bool recompute;
};

TEST_F(DragItem, NormalDropTableWithTheMarkedRecomputes) {
    using W = Where;
    struct Row {
        DropRow r;
        Spot from;
        std::optional<Spot> to;  // none: released over nothing
        std::function<void(DragItem&)> before;
    };
    const Spot bagA{W::BagA, 0};
    const Spot bagA2{W::BagA, 3};
    const Spot bagB{W::BagB, 1};
    const Spot equip{W::EquipA, 0};
    const Spot equip2{W::EquipA, 1};
    const Spot ware{W::Warehouse, 2};
    const Spot gift{W::Gift, 0};
    // Puts a child named suoding into A's equipment slot 1. Active, it must make the slot refuse a
    // weapon; inactive, it must make no difference. The inner function keeps its own copy of
    // active, since it runs long after this call has returned.
    auto suoding = [](bool active) {
        return [active](DragItem& t) {
            Object* slot = t.equipSlot(t.a, 1);
            Object* lock = engine::createObject("suoding", slot);
            lock->setActive(active);
        };
    };
    // In these rows a drop that goes through recomputes when either end is an equipment slot, with
    // one exception: a swap of two equipped weapons. Equipment takes weapons only, and a swap
    // counts in both directions: an equipped weapon dropped on a bag pill goes back, because the
    // pill would land in the equipment. The gift box refuses drops outside gift mode.
    const std::vector<Row> rows = {
        {{"pill to an empty slot of the same bag", false, DropRow::None, Then::Moves, false},
         bagA,
         bagA2,
         {}},
        {{"pill to another person's bag", false, DropRow::None, Then::Moves, false}, bagA, bagB, {}},
        {{"pill to the warehouse", false, DropRow::None, Then::Moves, false}, bagA, ware, {}},
        {{"warehouse weapon to a bag", true, DropRow::None, Then::Moves, false}, ware, bagB, {}},
        {{"equipped weapon to the bag", true, DropRow::None, Then::Moves, true}, equip, bagA2, {}},
        {{"equipped weapon to the warehouse", true, DropRow::None, Then::Moves, true}, equip, ware, {}},
        {{"weapon to an empty equipment slot", true, DropRow::None, Then::Moves, true}, bagA, equip, {}},
        {{"warehouse weapon to an equipment slot", true, DropRow::None, Then::Moves, true}, ware, equip, {}},
        {{"pill to an equipment slot", false, DropRow::None, Then::Back, false}, bagA, equip, {}},
        {{"weapon to a locked equipment slot", true, DropRow::None, Then::Back, false},
         bagA,
         equip2,
         suoding(true)},
        {{"weapon to a slot whose lock is off", true, DropRow::None, Then::Moves, true},
         bagA,
         equip2,
         suoding(false)},
        {{"equipped weapon to another equipment slot", true, DropRow::None, Then::Moves, true},
         equip,
         equip2,
         {}},
        {{"pill to a gift box slot", false, DropRow::None, Then::Back, false}, bagA, gift, {}},
        {{"pill released over nothing", false, DropRow::None, Then::Back, false}, bagA, std::nullopt, {}},
        {{"onto a locked widget", false, DropRow::LockedPill, Then::Back, false}, bagA, bagA2, {}},
        {{"onto a locked record whose drag is on", false, DropRow::LockedPillDragOn, Then::Back, false},
         bagA,
         bagA2,
         {}},
        {{"equipped onto equipped", true, DropRow::Weapon, Then::Swaps, false}, equip, equip2, {}},
        {{"bag weapon onto equipped", true, DropRow::Weapon, Then::Swaps, true}, bagA, equip, {}},
        {{"bag pill onto equipped", false, DropRow::Weapon, Then::Back, false}, bagA, equip, {}},
        {{"equipped onto a bag weapon", true, DropRow::Weapon, Then::Swaps, true}, equip, bagB, {}},
        {{"equipped onto a bag pill", true, DropRow::Pill, Then::Back, false}, equip, bagA2, {}},
        {{"equipped onto a warehouse weapon", true, DropRow::Weapon, Then::Swaps, true}, equip, ware, {}},
        {{"bag pill onto a warehouse weapon", false, DropRow::Weapon, Then::Swaps, false}, bagA, ware, {}},
        {{"warehouse pill onto a bag pill", false, DropRow::Pill, Then::Swaps, false}, ware, bagB, {}},
        {{"bag pill onto a gift box pill", false, DropRow::Pill, Then::Back, false}, bagA, gift, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.r.what);
        emptyAll();
        // emptyAll clears items and not scene objects, so a lock from the row before is still
        // there and would refuse the next weapon.
        for (int i = 0; i < 4; ++i) {
            if (Object* s = equipSlot(a, i); s->find("suoding"))
                engine.destroyImmediate(s->find("suoding"));
        }
        if (row.before)
            row.before(*this);
        putAt(row.from, row.r.weaponDragged ? sword() : stack(3));
        if (row.to && row.r.other != DropRow::None) {
            AnyItem other = row.r.other == DropRow::Weapon ? sword() : stack(2);
            // Both locked kinds lock the record. LockedPillDragOn then switches the widget's
            // dragging back on, so that the record's lock alone has to refuse the drop.
            other->isLocked = row.r.other == DropRow::LockedPill || row.r.other == DropRow::LockedPillDragOn;
            putAt(*row.to, std::move(other));
            if (row.r.other == DropRow::LockedPillDragOn)
                SlotStore::setDragEnabled(widgetIn(objectOf(*row.to)), true);
        }
        engine.step(1.0f / 60.0f);
        const int dragged = serial(row.from);
        const int other = row.to ? serial(*row.to) : 0;
        // Set after the items are placed, so that filling an equipment slot can't clear the mark
        // and only the drag can.
        markShown();
        if (row.to)
            drag(objectOf(row.from), objectOf(*row.to));
        else
            dragAway(objectOf(row.from));
        switch (row.r.then) {
            case Then::Back:
                EXPECT_EQ(serial(row.from), dragged);
                if (row.to) {
                    EXPECT_EQ(serial(*row.to), other);
                }
                break;
            // The one row without a target is released over nothing and expects Back, so Moves and
            // Swaps can read the target without a test.
            case Then::Moves:
                EXPECT_EQ(serial(row.from), 0);
                EXPECT_EQ(serial(*row.to), dragged);
                break;
            case Then::Swaps:
                EXPECT_EQ(serial(row.from), other);
                EXPECT_EQ(serial(*row.to), dragged);
                break;
        }
        EXPECT_EQ(recomputed(), row.r.recompute);
        // The widgets follow: each slot shows its item, the placeholder is home.
        EXPECT_EQ(SlotStore::itemIn(objectOf(row.from)), slotsOf(row.from.where).contents(row.from.index));
        if (row.to) {
            EXPECT_EQ(SlotStore::itemIn(objectOf(*row.to)), slotsOf(row.to->where).contents(row.to->index));
        }
        ASSERT_TRUE(DragItemCtrl::drag.gzLock);
        EXPECT_EQ(DragItemCtrl::drag.gzLock->parent(), engine::find("dragcanvas"));
        EXPECT_EQ(DragItemCtrl::draggedWidget(), nullptr);
    }
}

TEST_F(DragItem, ARecomputeNeedsAShownDisciple) {
    // With nobody shown, the drop must still equip the sword; only the rebuild of the weapon list
    // is left out.
    RoleDetailCtrl2::currentMrc0 = {};
    putAt({Where::BagA, 0}, sword());
    engine.step(1.0f / 60.0f);
    markShown();
    drag(bagSlot(a, 0), equipSlot(a, 0));
    EXPECT_NE(serialAt(a.equipSlots(), 0), 0) << "equipped";
    EXPECT_FALSE(recomputed()) << "nobody is shown in the detail panel";
}

TEST_F(DragItem, GiftModeTable) {
    // The flag is static and stays on to the end of the test; the fixture's constructor turns it
    // off for the next one.
    SongLiCtrl::isInSongLi = true;
    using W = Where;
    struct Row {
        const char* what;
        Spot from;
        bool weaponDragged;
        Spot to;
        DropRow::Other other;
        Then then;
    };
    // In these rows a drop goes through when both ends are a bag or the gift box, and goes back
    // when either is the warehouse or equipment. The lock that refuses a swap in normal mode
    // doesn't refuse it here.
    const std::vector<Row> rows = {
        {"bag to an empty gift box slot", {W::BagA, 0}, false, {W::Gift, 1}, DropRow::None, Then::Moves},
        {"gift box to an empty bag slot", {W::Gift, 0}, false, {W::BagA, 2}, DropRow::None, Then::Moves},
        {"bag to bag", {W::BagA, 0}, true, {W::BagB, 2}, DropRow::None, Then::Moves},
        {"warehouse to an empty gift box slot",
         {W::Warehouse, 0},
         false,
         {W::Gift, 1},
         DropRow::None,
         Then::Back},
        {"bag to the warehouse", {W::BagA, 0}, false, {W::Warehouse, 1}, DropRow::None, Then::Back},
        {"equipment to the bag", {W::EquipA, 0}, true, {W::BagA, 1}, DropRow::None, Then::Back},
        {"bag to equipment", {W::BagA, 0}, true, {W::EquipA, 1}, DropRow::None, Then::Back},
        {"bag onto a gift box item", {W::BagA, 0}, false, {W::Gift, 1}, DropRow::Pill, Then::Swaps},
        {"gift box onto a bag weapon", {W::Gift, 0}, false, {W::BagA, 1}, DropRow::Weapon, Then::Swaps},
        {"bag onto a locked bag item", {W::BagA, 0}, false, {W::BagA, 1}, DropRow::LockedPill, Then::Swaps},
        {"warehouse onto a gift box item", {W::Warehouse, 0}, false, {W::Gift, 1}, DropRow::Pill, Then::Back},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        emptyAll();
        putAt(row.from, row.weaponDragged ? sword() : stack(3));
        if (row.other != DropRow::None) {
            AnyItem other = row.other == DropRow::Weapon ? sword() : stack(2);
            other->isLocked = row.other == DropRow::LockedPill;
            putAt(row.to, std::move(other));
        }
        engine.step(1.0f / 60.0f);
        const int dragged = serial(row.from);
        const int other = serial(row.to);
        const int stones = a.role->bag.lingShi;
        markShown();
        drag(objectOf(row.from), objectOf(row.to));
        // If serial 7 is dragged onto serial 8, Back wants 7 and 8 in origin and target, and Swaps
        // wants 8 and 7. If the target is empty, Moves wants 0 and 7.
        const int wantFrom = row.then == Then::Back ? dragged : row.then == Then::Swaps ? other : 0;
        const int wantTo = row.then == Then::Back ? other : dragged;
        EXPECT_EQ(serial(row.from), wantFrom);
        EXPECT_EQ(serial(row.to), wantTo);
        EXPECT_FALSE(recomputed());
        EXPECT_EQ(a.role->bag.lingShi, stones) << "no prices in gift mode";
    }
}

TEST_F(DragItem, ThePlaceholderIsAnInactiveItemWidgetOfNoItemUnderTheDragCanvas) {
    EXPECT_FALSE(DragItemCtrl::drag.gzLock) << "no item widget has woken yet";
    // Two item widgets wake, one in each bag, yet only one placeholder may be made: the drag
    // canvas must end with two children, dragtemp and gzlock.
    putAt({Where::BagA, 0}, stack(1));
    putAt({Where::BagB, 0}, stack(1));
    Object* lock = DragItemCtrl::drag.gzLock.get();
    ASSERT_NE(lock, nullptr) << "made when the first item widget woke";
    EXPECT_EQ(lock->name(), "gzlock");
    EXPECT_EQ(lock->parent(), engine::find("dragcanvas"));
    EXPECT_FALSE(lock->activeSelf());
    // The placeholder carries a record with -1 for id and type rather than none at all, and its
    // dragging is off so that it can't be picked up itself.
    const MyItem* none = SlotStore::itemOf(lock);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->itemId, -1);
    EXPECT_EQ(none->itemType, -1);
    EXPECT_FALSE(lock->getComponent<DragItemCtrl>()->enabled());
    EXPECT_EQ(DragItemCtrl::drag.dragParent.get(), engine::find("dragcanvas/dragtemp"));
    EXPECT_EQ(engine::find("dragcanvas")->childCount(), 2) << "dragtemp and one placeholder";
}

}  // namespace
