/*
 * Checks that the slot objects of a sect's warehouse and a person's bag stay in step with the item
 * records behind them. Each test builds its sects through the scene fixture, changes the ItemSlots
 * store, and then looks at the slot's tag, child widget or count text through the static helpers
 * of SlotStore. The checks mostly follow the store call directly with no frame in between, so they
 * pin that record and widget change within the same call. A slot has three states here: empty,
 * holding an item's widget, or occupied by the drag's placeholder.
 */
#include "ui/items/SlotStore.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/ItemScene.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/SlotGridView.h"

namespace {

class SlotStoreTest : public item_test::ItemScene {
protected:
    std::string numsOf(const std::string& slot) {
        engine::Object* w = SlotStore::widgetIn(find(slot));
        return w ? w->find("nums")->getComponent<engine::ui::Text>()->text() : "<none>";
    }
    // Call it on a slot that holds a widget: the result of widgetIn is used without a null check,
    // unlike in numsOf.
    bool numsShown(const std::string& slot) {
        return SlotStore::widgetIn(find(slot))->find("nums")->activeSelf();
    }
};

TEST_F(SlotStoreTest, SlotsAreNamedAndTaggedAndTheirOwnersFound) {
    Sect player = addSect("云宵宗", true);
    Sect other = addSect("天魔宗", false, {450, 300, 0});
    Person p = addPerson(player, "张三");
    EXPECT_EQ(player.window->find("m1/m2/gzs")->childCount(), MyBag::kWarehouseSize);
    EXPECT_EQ(p.bag->find("m1/gzs")->childCount(), MyBag::kBagSize);
    for (int i : {0, 19}) {
        engine::Object* slot = find(player.slot(i));
        ASSERT_NE(slot, nullptr) << player.slot(i);
        EXPECT_EQ(slot->tag(), "ckgz");
        EXPECT_EQ(SlotStore::warehouseOwner(slot), player.ctrl);
        EXPECT_EQ(SlotStore::warehouseOf(slot), player.ck);
        EXPECT_EQ(SlotStore::bagOwner(slot), nullptr);
    }
    EXPECT_EQ(SlotStore::warehouseOwner(find(other.slot(0))), other.ctrl);
    EXPECT_EQ(find(p.slot(9))->tag(), "baggz");
    EXPECT_EQ(find(p.zbSlot(0))->tag(), "zhuangbeigz");
    EXPECT_EQ(SlotStore::warehouseOwner(find(p.slot(0))), nullptr);

    // The amount is written straight to the record, so the header has to be refreshed before its
    // text is read.
    player.zm().zongMenStore.lingShi = 100000;
    player.ck->refreshLingShi();
    EXPECT_EQ(player.ck->lingShi->text(), "100000");
}

TEST_F(SlotStoreTest, WidgetsFollowTheRecordAndCountsFollowTheText) {
    Sect player = addSect("云宵宗", true);
    ItemSlots& store = player.store();
    ASSERT_TRUE(store.put(0, pill(1000, 10)));
    // The count of 5 differs from the template's "1" on purpose: with a count of 1 the loop below
    // could not tell the two sources apart.
    ASSERT_TRUE(store.put(1, weapon(5, 3, /*nums=*/5)));
    ASSERT_TRUE(store.put(2, material(MyItem::kBeastPart, 4)));
    ASSERT_TRUE(store.put(3, manual(2001)));
    ASSERT_TRUE(store.put(4, furnace()));

    // This pointer is used to the end of the test. It stays good because slot 0 is split from and
    // merged into, but never emptied.
    engine::Object* w0 = SlotStore::widgetIn(find(player.slot(0)));
    ASSERT_NE(w0, nullptr);
    EXPECT_EQ(w0->tag(), "myitem");
    EXPECT_EQ(SlotStore::itemOf(w0), store.itemAt(0)) << "the widget shows the slot's own record";
    EXPECT_EQ(numsOf(player.slot(0)), "10");
    EXPECT_EQ(numsOf(player.slot(2)), "4") << "beast parts get their count from whoever places them";
    // Weapons, manuals and the furnace keep the template's "1", whatever their record says.
    for (int i : {1, 3, 4}) {
        EXPECT_EQ(numsOf(player.slot(i)), "1") << i;
        EXPECT_FALSE(numsShown(player.slot(i))) << i;
        EXPECT_EQ(SlotStore::readCount(SlotStore::widgetIn(find(player.slot(i)))), 1) << i;
    }

    // Writing a count goes through the record, and the text follows; a reading is the text.
    ASSERT_TRUE(SlotStore::writeCount(w0, 7));
    EXPECT_EQ(store.count(0), 7);
    EXPECT_EQ(numsOf(player.slot(0)), "7");
    EXPECT_EQ(SlotStore::readCount(w0), 7);
    // A refused zero leaves the stack as it was. The split below still starts from 7 units.
    EXPECT_FALSE(SlotStore::writeCount(w0, 0));
    EXPECT_FALSE(SlotStore::writeCount(SlotStore::widgetIn(find(player.slot(1))), 3))
        << "weapons do not stack";

    // Split and merge keep record and text in step.
    ASSERT_TRUE(ItemSlots::split(store, 0, store, 5, 3));
    // Three of the seven units went to slot 5, so 7 - 3 = 4 stay here; the merge then brings them
    // back to 7.
    EXPECT_EQ(numsOf(player.slot(0)), "4");
    EXPECT_EQ(numsOf(player.slot(5)), "3");
    ASSERT_TRUE(ItemSlots::merge(store, 5, store, 0));
    EXPECT_EQ(numsOf(player.slot(0)), "7");
    EXPECT_TRUE(SlotStore::isEmpty(find(player.slot(5)))) << "the merged-away stack left its slot at once";

    // Text that is no whole number reads as 0; huge numbers saturate.
    auto* text = w0->find("nums")->getComponent<engine::ui::Text>();
    // The label is set directly while the record stays at 7, so a matching result shows that
    // readCount parses the text and does not ask the record.
    for (auto [shown, read] : {std::pair<const char*, int>{"12", 12},
                               {"x", 0},
                               {"", 0},
                               {"3.5", 0},
                               {"99999999999", 2147483647},
                               {"-99999999999", -2147483648}}) {
        text->setText(shown);
        EXPECT_EQ(SlotStore::readCount(w0), read) << shown;
    }
}

// Both slots are occupied, so the swap leaves each widget in place and gives it the other item.
// Whatever the new item does not set must go back to the template, or the old item's picture would
// stay.
TEST_F(SlotStoreTest, AWidgetReusedForAnotherItemStartsFromTheTemplate) {
    Sect player = addSect("云宵宗", true);
    ItemSlots& store = player.store();
    ASSERT_TRUE(store.put(0, weapon(5, 3)));
    ASSERT_TRUE(store.put(1, manual(2030)));
    engine::Object* w0 = SlotStore::widgetIn(find(player.slot(0)));
    // The sword must have a picture first, otherwise the null sprite after the swap would prove
    // nothing.
    EXPECT_NE(w0->find("icon")->getComponent<engine::ui::Image>()->sprite(), nullptr);
    ASSERT_TRUE(ItemSlots::swap(store, 0, store, 1));
    EXPECT_EQ(SlotStore::widgetIn(find(player.slot(0))), w0) << "the slot keeps its widget";
    EXPECT_EQ(w0->find("icon")->getComponent<engine::ui::Image>()->sprite(), nullptr)
        << "manual 2030 has no icon: the template's picture, not the sword's";
}

TEST_F(SlotStoreTest, ThePlaceholderKeepsASlotOccupiedWithoutAnItem) {
    Sect player = addSect("云宵宗", true);
    ItemSlots& store = player.store();
    ASSERT_TRUE(store.put(0, pill(1000, 5)));
    engine::Object* slot0 = find(player.slot(0));
    engine::Object* widget = SlotStore::widgetIn(slot0);

    // What the drag does: the slot is marked, the widget leaves, the placeholder takes its place.
    ASSERT_TRUE(store.beginDrag(0));
    widget->setParent(canvas, false);
    engine::Object* gzlock = engine.createObject("gzlock", slot0);
    EXPECT_TRUE(SlotStore::holdsPlaceholder(slot0));
    // A placeholder slot is neither empty nor holding an item: isEmpty is false while itemIn is
    // null. Code looking for room must therefore ask isEmpty and not infer it from a null item.
    EXPECT_FALSE(SlotStore::isEmpty(slot0));
    EXPECT_EQ(SlotStore::itemIn(slot0), nullptr);
    EXPECT_EQ(SlotStore::firstEmptySlot(slot0->parent()), find(player.slot(1)));
    EXPECT_EQ(SlotStore::itemOf(widget), store.contents(0)) << "the widget in flight still shows its item";

    // A grid shown by no container is scanned by its objects, with the same rule.
    player.window->find("m1/m2/gzs")->getComponent<SlotGridView>()->detach();
    // Slot 0 still has its gzlock child and slot 1 has none, so the scan over objects gives the
    // same answer as the container did.
    EXPECT_EQ(SlotStore::firstEmptySlot(slot0->parent()), find(player.slot(1)));
    (void)gzlock;
}

TEST_F(SlotStoreTest, TakingAnItemEmptiesItsSlotAtOnce) {
    Sect player = addSect("云宵宗", true);
    ItemSlots& store = player.store();
    ASSERT_TRUE(store.put(0, pill(1000, 5)));
    // With slot 1 filled, a search that still counted slot 0 as taken would return slot 2, so the
    // check below cannot pass by accident.
    ASSERT_TRUE(store.put(1, pill(1001, 5)));
    engine::Object* widget = SlotStore::widgetIn(find(player.slot(0)));
    store.take(0);
    EXPECT_TRUE(SlotStore::isEmpty(find(player.slot(0))));
    EXPECT_EQ(SlotStore::firstEmptySlot(find(player.slot(0))->parent()), find(player.slot(0)));
    EXPECT_EQ(widget->parent(), SlotStore::laJiTong()) << "parked under the discard holder";
    EXPECT_FALSE(widget->activeSelf());
    // A frame later the slot still has no child: nothing puts the parked widget back.
    engine.step(kFrame);
    EXPECT_EQ(find(player.slot(0))->childCount(), 0);
}

}  // namespace
