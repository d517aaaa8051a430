/*
 * Drives the slot container through filling, dragging, dropping and saving. A drag marks the
 * origin slot but leaves the item in it, and move, swap, merge or split then ends the drag, or
 * cancelDrag lifts the mark. A refused call reports false or -1 and leaves the items where they
 * were. The last tests go through the bag and the pavilion, where saveSlots sorts the slots into
 * typed lists and loadSlots fills slots from those lists, handing back whatever found no room.
 */
#include "records/ItemSlots.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/JsonRecord.h"
#include "records/CangJingGe.h"
#include "records/Equipment.h"
#include "records/MyBag.h"

namespace {

// The item id is fixed, so two herbs differ only in serial, quality and count. A refused merge
// between two of them can therefore be traced to the quality or to the count.
AnyItem herb(int nums, int q = 1) {
    MyItem m;
    m.newSerial();
    m.itemId = 1;
    m.itemType = MyItem::kMaterial;
    m.sonType = MyItem::kHerb;
    m.pinZhi = q;
    m.nums = nums;
    return AnyItem(m);
}

// Leaves nums at the default of MyWuQi; the first test relies on a weapon counting as 1.
AnyItem weapon(int itemId = 601) {
    MyWuQi w;
    w.newSerial();
    w.itemId = itemId;
    return AnyItem(w);
}

// Returns the concrete class and not AnyItem, so the caller wraps it. The item type is set by hand
// here, unlike in weapon.
FightSkill2 manual(int itemId) {
    FightSkill2 s;
    s.newSerial();
    s.itemId = itemId;
    s.itemType = MyItem::kSkill;
    return s;
}

// Records what a panel would be told.
struct Recorder : SlotView {
    // Indexes are kept in the order they arrive, repeats included, so a test can check the order
    // of notifications as well as their number.
    std::vector<int> changed;
    std::vector<int> counts;
    void slotChanged(int index) override { changed.push_back(index); }
    void slotCountChanged(int count) override { counts.push_back(count); }
};

TEST(ItemSlots, EmptyPlaceholderAndCount) {
    ItemSlots s(3);
    EXPECT_EQ(s.firstEmpty(), 0);
    ASSERT_TRUE(s.put(0, herb(4)));
    // Slot 1 stays free between two occupied ones, so firstEmpty has to find a gap and not just
    // the end of the filled part.
    ASSERT_TRUE(s.put(2, weapon()));
    EXPECT_FALSE(s.put(0, herb(1))) << "an occupied slot takes nothing";
    EXPECT_EQ(s.firstEmpty(), 1);
    EXPECT_EQ(s.count(0), 4);
    EXPECT_EQ(s.count(1), 0);
    EXPECT_EQ(s.count(2), 1);

    // The origin of a drag is occupied but hands out no item.
    ASSERT_TRUE(s.beginDrag(0));
    EXPECT_FALSE(s.isEmpty(0));
    EXPECT_TRUE(s.isPlaceholder(0));
    EXPECT_EQ(s.itemAt(0), nullptr);
    EXPECT_EQ(s.count(0), 0);
    // contents looks through the drag mark where itemAt and count do not. Saving and counting need
    // it, or an item in flight would be missed.
    ASSERT_NE(s.contents(0), nullptr);
    EXPECT_EQ(s.contents(0)->nums, 4);
    EXPECT_FALSE(s.beginDrag(0)) << "one drag per slot";
    EXPECT_FALSE(s.take(0)) << "a slot in flight gives nothing away";
    // The item never left its slot, so cancelling has nothing to put back: the count of 4 simply
    // becomes visible again.
    s.cancelDrag(0);
    EXPECT_FALSE(s.isPlaceholder(0));
    EXPECT_EQ(s.count(0), 4);

    // Counts are written for stacks only, and never below 1.
    const struct {
        int index, n;
        bool ok;
    } cases[] = {{0, 9, true},  {0, 1, true},  {0, 0, false}, {0, -3, false},
                 {2, 5, false}, {1, 2, false}, {3, 2, false}};
    for (const auto& c : cases)
        EXPECT_EQ(s.setCount(c.index, c.n), c.ok) << c.index << " " << c.n;
    EXPECT_EQ(s.count(0), 1);

    // Out of range is never empty nor an item.
    for (int bad : {-1, 3}) {
        // A caller that looks for a free slot with isEmpty must not be sent to an index outside
        // the container, so the answer there is false.
        EXPECT_FALSE(s.isEmpty(bad));
        EXPECT_EQ(s.itemAt(bad), nullptr);
        EXPECT_FALSE(s.beginDrag(bad));
    }
}

TEST(ItemSlots, FullContainerLeavesTheItemWithTheCaller) {
    ItemSlots s(1);
    EXPECT_EQ(s.putFirstEmpty(herb(1)), 0);
    AnyItem more = weapon();
    // std::move only offers the item. The container may take it only once a free slot is found,
    // because the same variable is stored again after the resize below.
    EXPECT_EQ(s.putFirstEmpty(std::move(more)), -1);
    EXPECT_TRUE(more) << "a refused item is not lost";
    EXPECT_FALSE(s.resize(0)) << "an occupied slot is not removed";
    EXPECT_TRUE(s.resize(2));
    EXPECT_EQ(s.putFirstEmpty(std::move(more)), 1);
}

TEST(ItemSlots, DropOperationsEndTheDrag) {
    ItemSlots bag(3);
    ItemSlots store(3);
    bag.put(0, herb(5));
    bag.put(1, weapon(601));
    store.put(0, herb(2));
    store.put(1, weapon(602));

    // Move into an empty slot of another container.
    ASSERT_TRUE(bag.beginDrag(1));
    // After this refusal the weapon is still in bag slot 1, so the same drop can go to slot 2
    // next.
    EXPECT_FALSE(ItemSlots::move(bag, 1, store, 0)) << "onto an occupied slot";
    ASSERT_TRUE(ItemSlots::move(bag, 1, store, 2));
    EXPECT_TRUE(bag.isEmpty(1));
    EXPECT_EQ(store.itemAt(2)->itemId, 601);

    // Swap: the origin takes the other item, unmarked.
    ASSERT_TRUE(store.beginDrag(2));
    ASSERT_TRUE(ItemSlots::swap(store, 2, store, 1));
    EXPECT_EQ(store.itemAt(1)->itemId, 601);
    EXPECT_EQ(store.itemAt(2)->itemId, 602);
    // The mark belongs to the drag and not to the item. If it stayed, weapon 602 would sit in slot
    // 2 but itemAt would return null for it.
    EXPECT_FALSE(store.isPlaceholder(2));

    // Merge of equal stacks; a different quality is refused.
    ASSERT_TRUE(bag.beginDrag(0));
    ASSERT_TRUE(ItemSlots::merge(bag, 0, store, 0));
    EXPECT_TRUE(bag.isEmpty(0));
    // 5 from the bag and 2 in the store make 7, and the origin slot is emptied.
    EXPECT_EQ(store.count(0), 7);
    bag.put(0, herb(1, 2));
    EXPECT_FALSE(ItemSlots::merge(bag, 0, store, 0));
    EXPECT_FALSE(ItemSlots::merge(store, 1, store, 2)) << "weapons never stack";
    EXPECT_FALSE(ItemSlots::merge(store, 0, store, 0)) << "a stack does not join itself";

    // A target in flight is never a drop target.
    ASSERT_TRUE(store.beginDrag(0));
    EXPECT_FALSE(ItemSlots::merge(bag, 0, store, 0));
    EXPECT_FALSE(ItemSlots::swap(bag, 0, store, 0));
    store.cancelDrag(0);
}

TEST(ItemSlots, MergeNeverPassesTheIntRange) {
    ItemSlots s(2);
    s.put(0, herb(std::numeric_limits<int>::max() - 1));
    s.put(1, herb(1));
    // No drag was begun here: the drop operations also work on slots that are not in flight.
    EXPECT_TRUE(ItemSlots::merge(s, 1, s, 0));
    EXPECT_EQ(s.count(0), std::numeric_limits<int>::max());
    s.put(1, herb(1));
    // The target is exactly at the limit, so one more unit is refused as a whole and the origin
    // keeps its 1.
    EXPECT_FALSE(ItemSlots::merge(s, 1, s, 0));
    EXPECT_EQ(s.count(1), 1);
}

TEST(ItemSlots, SplitMakesANewItem) {
    ItemSlots s(3);
    s.put(0, herb(5));
    const int serial = s.itemAt(0)->id0;
    // A split must leave at least one unit on both sides, so 1 to 4 are valid for a stack of 5.
    // The accepted row comes last, so the refused ones are tried against the full stack.
    const struct {
        int n;
        bool ok;
    } cases[] = {{0, false}, {5, false}, {-1, false}, {6, false}, {4, true}};
    for (const auto& c : cases)
        EXPECT_EQ(ItemSlots::split(s, 0, s, 1, c.n), c.ok) << c.n;
    EXPECT_EQ(s.count(0), 1);
    EXPECT_EQ(s.count(1), 4);
    EXPECT_EQ(s.itemAt(0)->id0, serial);
    // idStart holds the serial handed out last, so right after the split it equals the serial of
    // the new part. The part that stays keeps the old one.
    EXPECT_EQ(s.itemAt(1)->id0, MyItem::idStart) << "the split part takes the next serial";
    // One unit out of 4 would be a valid amount, so the refusal comes from the occupied target
    // alone.
    EXPECT_FALSE(ItemSlots::split(s, 1, s, 0, 1)) << "into an occupied slot";
}

TEST(ItemSlots, TheViewIsToldEveryChange) {
    ItemSlots s(2);
    Recorder view;
    s.setView(&view);
    s.put(0, herb(3));
    s.beginDrag(0);
    ItemSlots::split(s, 0, s, 1, 1);
    s.setCount(0, 5);
    s.take(1);
    s.resize(4);
    // In order: put 0, beginDrag 0, split 0 then 1 (origin before target), setCount 0, take 1. The
    // resize reports through counts and adds no index.
    EXPECT_EQ(view.changed, (std::vector<int>{0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(view.counts, (std::vector<int>{4}));
    // A copy shows nothing: the view belongs to the original.
    ItemSlots copy = s;
    copy.put(1, herb(1));
    EXPECT_EQ(view.changed.size(), 6u);
    s.setView(nullptr);
    s.take(0);
    EXPECT_EQ(view.changed.size(), 6u);
}

// Random drags between two containers: an item is never gained or lost, never in two slots.
TEST(ItemSlots, RandomDragsKeepEveryItem) {
    ItemSlots a(6);
    ItemSlots b(4);
    // The herbs add up to 1 + 2 + 3 + 4 = 10 units. Units are compared and not stacks, because
    // merge and split change the number of stacks.
    int units = 0;
    for (int i = 0; i < 4; ++i) {
        a.put(i, herb(i + 1));
        units += i + 1;
    }
    a.put(4, weapon());
    b.put(0, weapon(602));
    // The fixed seed makes the generator give the same sequence on each run, so a failing step can
    // be repeated.
    std::mt19937 rng(7);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // Returns the herb units and writes the number of weapons to its argument. It reads contents,
    // so the item being dragged is counted too.
    auto tally = [&](int& weapons) {
        int u = 0;
        weapons = 0;
        for (ItemSlots* s : {&a, &b}) {
            for (int i = 0; i < s->size(); ++i) {
                if (const MyItem* m = s->contents(i)) {
                    if (m->itemType == MyItem::kWeapon)
                        ++weapons;
                    else
                        u += m->nums;
                }
            }
        }
        return u;
    };
    for (int step = 0; step < 2000; ++step) {
        // Both picks may give the same container, and i may equal j, so drops of a slot onto
        // itself are covered as well.
        ItemSlots& from = pick(2) ? a : b;
        ItemSlots& to = pick(2) ? a : b;
        const int i = pick(from.size());
        const int j = pick(to.size());
        if (!from.beginDrag(i))
            continue;
        int weapons = 0;
        ASSERT_EQ(tally(weapons), units) << "a save during the drag counts the item where it came from";
        bool dropped = false;
        switch (pick(4)) {
            case 0:
                dropped = ItemSlots::move(from, i, to, j);
                break;
            case 1:
                dropped = ItemSlots::swap(from, i, to, j);
                break;
            case 2:
                dropped = ItemSlots::merge(from, i, to, j);
                break;
            default:
                dropped = ItemSlots::split(from, i, to, j, 1);
                break;
        }
        // A refused drop can leave the origin marked. Without the cancel a later beginDrag on that
        // slot would fail and its item would stay hidden.
        if (!dropped)
            from.cancelDrag(i);
        EXPECT_FALSE(from.isPlaceholder(i));
        ASSERT_EQ(tally(weapons), units);
        ASSERT_EQ(weapons, 2);
    }
}

TEST(ItemSlots, BagSaveRoundTrip) {
    MyBag bag(MyBag::kBagSize);
    bag.slots.put(0, herb(3));
    bag.slots.put(2, weapon(603));
    bag.slots.put(3, AnyItem(*DanYao::getByItemId(1002, 3)));
    bag.slots.put(5, AnyItem(manual(2010)));
    bag.slots.put(6, AnyItem(Equipment::createDanLu()));
    bag.slots.put(7, herb(2, 4));
    ASSERT_TRUE(bag.slots.beginDrag(7));  // saved during a drag
    bag.saveSlots();
    // Weapons, pills and manuals go to lists of their own; the two herbs and the furnace share the
    // plain list, in slot order 0, 6, 7.
    ASSERT_EQ(bag.list.size(), 3u);
    EXPECT_EQ(bag.list[0]->nums, 3);
    EXPECT_EQ(bag.list[1]->itemType, MyItem::kFurnace);
    EXPECT_EQ(bag.list[2]->pinZhi, 4) << "the item in flight is saved where it came from";
    ASSERT_EQ(bag.wqList.size(), 1u);
    ASSERT_EQ(bag.dyList.size(), 1u);
    ASSERT_EQ(bag.fsList.size(), 1u);
    EXPECT_EQ(bag.fsList[0].itemId, 2010);

    const std::string text = engine::json::dump(engine::json::toJson(bag));
    MyBag back(MyBag::kBagSize);
    engine::json::fromJson(engine::json::parse(text), back);
    EXPECT_TRUE(back.loadSlots().empty());
    // Refilled compacted, in list order: list, weapons, pills, manuals.
    const int expected[] = {1, 15001, 1, 603, 1002, 2010};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(back.slots.itemAt(i)->itemId, expected[i]) << i;
    EXPECT_TRUE(back.slots.isEmpty(6));
    ASSERT_NE(back.slots.itemAt(4)->itemType, 0);
    EXPECT_NE(itemCast<DanYao>(back.slots.itemAt(4)), nullptr) << "a pill comes back as a pill";
    back.saveSlots();
    // Slot positions are not saved, but the order inside each list is, so saving the compacted bag
    // again gives the same text.
    EXPECT_EQ(engine::json::dump(engine::json::toJson(back)), text);
}

TEST(ItemSlots, LoadIntoTooFewSlotsLosesNothing) {
    MyBag bag(MyBag::kBagSize);
    bag.slots.resize(1);
    bag.list.push_back(herb(2));
    bag.wqList.push_back(*MyWuQi::getRow(601));
    // The plain list is loaded before the weapons, so the herb gets the one slot and the weapon is
    // returned, still as a MyWuQi.
    const auto left = bag.loadSlots();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(left[0].as<MyWuQi>(), nullptr);
    EXPECT_EQ(bag.slots.count(0), 2);
}

TEST(ItemSlots, PavilionSaveRoundTrip) {
    CangJingGe c;
    c.slots.resize(4);
    c.slots.put(1, AnyItem(manual(2003)));
    c.slots.put(3, AnyItem(manual(2007)));
    c.saveSlots();
    ASSERT_EQ(c.list.size(), 2u);
    EXPECT_EQ(c.list[0].itemId, 2003);
    EXPECT_EQ(c.list[1].id0, c.slots.itemAt(3)->id0);
    const std::string text = engine::json::dump(engine::json::toJson(c));
    CangJingGe back;
    engine::json::fromJson(engine::json::parse(text), back);
    // With one slot for two manuals, the first in list order is placed at index 0, although it was
    // saved from slot 1, and the second is handed back.
    back.slots.resize(1);
    const auto left = back.loadSlots();
    EXPECT_EQ(back.slots.itemAt(0)->itemId, 2003);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].itemId, 2007);
}

}  // namespace
