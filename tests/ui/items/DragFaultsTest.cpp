// Drags that meet a changed world: a save or a load mid-drag, an origin panel that goes away, a
// target that filled up; and random drag sequences that must never lose or double an item.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/ui/UiSystem.h"
#include "tests/ui/items/DragFixture.h"

namespace {

using drag_test::stack;
using drag_test::sword;
using engine::Object;
using engine::ui::Pointer;

// Splits a drag into its start and its release, so that a test can save, load, destroy or fill
// something while the widget is in flight.
class DragFaults : public drag_test::TwoDisciples {
protected:
    // Presses on the widget in `slot` and moves far enough for the drag to begin.
    void beginDrag(Object* slot) {
        Object* w = widgetIn(slot);
        ASSERT_NE(w, nullptr);
        auto at = Pointer::centerOf(w->path());
        ASSERT_TRUE(at);
        Pointer::moveTo(*at);
        Pointer::press();
        // The pointer ends 40 and 30 units off the centre, 50 in a straight line. The check below
        // proves that this is enough to begin a drag, so that a test can't pass without one in
        // progress.
        Pointer::moveTo(engine::Vec2{at->x + 40.0f, at->y - 30.0f});
        ASSERT_NE(DragItemCtrl::draggedWidget(), nullptr);
    }
    void releaseOver(Object* o) {
        Pointer::moveTo(o->path());
        Pointer::release();
        engine.step(1.0f / 60.0f);
    }
    void releaseOverNothing() {
        Pointer::moveTo(engine::Vec2{5.0f, 5.0f});
        Pointer::release();
        engine.step(1.0f / 60.0f);
    }

    // Every slot object of the fixture.
    std::vector<Object*> slotObjects() {
        std::vector<Object*> out;
        for (Person* p : {&a, &b}) {
            for (int i = 0; i < p->bagSlots().size(); ++i)
                out.push_back(bagSlot(*p, i));
            for (int i = 0; i < p->equipSlots().size(); ++i)
                out.push_back(equipSlot(*p, i));
        }
        for (int i = 0; i < player.store().size(); ++i)
            out.push_back(warehouseSlot(player, i));
        for (int i = 0; i < giftSlots.size(); ++i)
            out.push_back(giftSlot(i));
        return out;
    }

    // One widget per slot at most, no placeholder left in a slot, the placeholder home, and every
    // widget showing its slot's item.
    void checkTidy(const std::string& when) {
        for (Object* slot : slotObjects()) {
            ASSERT_NE(slot, nullptr) << when;
            int widgets = 0;
            for (int i = 0; i < slot->childCount(); ++i) {
                widgets += slot->child(i)->compareTag("myitem") ? 1 : 0;
                EXPECT_NE(slot->child(i)->name(), "gzlock") << when << ": " << slot->path();
            }
            EXPECT_LE(widgets, 1) << when << ": " << slot->path();
            // Compares the item the widget shows with the container's record by address. For an
            // empty slot both must be null, so a widget that still shows an item there fails too.
            SlotGridView* view = SlotGridView::of(slot);
            const MyItem* record = view->contents(view->indexOf(slot));
            EXPECT_EQ(SlotStore::itemIn(slot), record) << when << ": " << slot->path();
        }
        ASSERT_TRUE(DragItemCtrl::drag.gzLock) << when;
        EXPECT_EQ(DragItemCtrl::drag.gzLock->parent(), engine::find("dragcanvas")) << when;
        EXPECT_EQ(DragItemCtrl::draggedWidget(), nullptr) << when;
    }
};

TEST_F(DragFaults, ASaveMidDragCountsTheItemWhereItCameFromAndNeverThePlaceholder) {
    ASSERT_TRUE(a.bagSlots().put(2, stack(5)));
    ASSERT_TRUE(a.bagSlots().put(3, sword()));
    engine.step(1.0f / 60.0f);
    const int dragged = serialAt(a.bagSlots(), 2);
    beginDrag(bagSlot(a, 2));
    EXPECT_EQ(DragItemCtrl::draggedFrom(), bagSlot(a, 2));
    ASSERT_TRUE(DragItemCtrl::draggedPlace());
    EXPECT_EQ(DragItemCtrl::draggedPlace()->slots, &a.bagSlots());
    EXPECT_EQ(DragItemCtrl::draggedPlace()->index, 2);
    // The origin is occupied, yet holds no item for the scans.
    EXPECT_EQ(bagSlot(a, 2)->child(0)->name(), "gzlock");
    EXPECT_EQ(SlotStore::itemIn(bagSlot(a, 2)), nullptr);
    EXPECT_NE(SlotStore::firstEmptySlot(a.bag->find("m1/gzs")), bagSlot(a, 2));
    EXPECT_NE(a.bagSlots().firstEmpty(), 2);

    // The save runs while slot 2 shows only the placeholder. The stack must still be written once,
    // with its serial and its count of 5, to dyList, the sword to wqList, and nothing to list.
    a.role->bag.saveSlots();
    ASSERT_EQ(a.role->bag.dyList.size(), 1u);
    EXPECT_EQ(a.role->bag.dyList[0].id0, dragged);
    EXPECT_EQ(a.role->bag.dyList[0].nums, 5);
    EXPECT_EQ(a.role->bag.wqList.size(), 1u);
    EXPECT_TRUE(a.role->bag.list.empty()) << "the placeholder is no item";

    releaseOver(bagSlot(b, 0));
    EXPECT_EQ(serialAt(b.bagSlots(), 0), dragged);
    checkTidy("after the drop");
}

TEST_F(DragFaults, ALoadMidDragLeavesTheReloadedSlotsAsTheyAre) {
    ASSERT_TRUE(a.bagSlots().put(0, stack(5)));
    engine.step(1.0f / 60.0f);
    a.role->bag.saveSlots();
    beginDrag(bagSlot(a, 0));
    // A load refills the bag under the drag.
    EXPECT_TRUE(a.role->bag.loadSlots().empty());
    // Taken after the load, so the comparison covers only what the release does. The widget in
    // flight belongs to the state before the load and must neither land in b's slot nor come back
    // as a second stack.
    const auto before = census();
    releaseOver(bagSlot(b, 1));
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(census(), before) << "nothing moved after the load";
    EXPECT_EQ(serialAt(b.bagSlots(), 1), 0);
    EXPECT_NE(SlotStore::itemIn(bagSlot(a, 0)), nullptr) << "the bag shows its reloaded item";
    checkTidy("after the load");
}

TEST_F(DragFaults, AnOriginPanelGoneSendsTheItemToThePlayersWarehouse) {
    // Fills every warehouse slot, so that the homeless sword finds no room and the warehouse has
    // to grow from 20 slots to 21, with the sword in the new slot at index 20.
    for (int i = 0; i < player.store().size(); ++i)
        ASSERT_TRUE(player.store().put(i, stack(1, 1, 1001)));
    ASSERT_TRUE(b.bagSlots().put(4, sword()));
    engine.step(1.0f / 60.0f);
    const auto before = census();
    const int dragged = serialAt(b.bagSlots(), 4);
    beginDrag(bagSlot(b, 4));
    engine.destroyImmediate(b.bag);
    // The person's record outlives the panel, so its slots can still be read below. checkTidy
    // can't be used from here on, as it looks up slots under both bag panels.
    b.bag = nullptr;
    releaseOverNothing();
    ASSERT_EQ(player.store().size(), 21) << "a full warehouse grows by one slot";
    EXPECT_EQ(player.zm->zongMenStore.maxSize, 21);
    EXPECT_EQ(serialAt(player.store(), 20), dragged);
    EXPECT_EQ(serialAt(b.bagSlots(), 4), 0);
    EXPECT_EQ(census(), before) << "nothing lost";
    EXPECT_NE(SlotStore::itemIn(warehouseSlot(player, 20)), nullptr) << "the warehouse shows it";
    ASSERT_TRUE(DragItemCtrl::drag.gzLock);
    EXPECT_EQ(DragItemCtrl::drag.gzLock->parent(), engine::find("dragcanvas"));

    // With room, the first empty slot takes it.
    ASSERT_TRUE(a.bagSlots().put(0, stack(2)));
    // Slot 7 is now the only empty one of the 21, so the second stack must land there and the size
    // must stay. The item taken out is gone for good, so the earlier census no longer applies.
    ASSERT_TRUE(player.store().take(7));
    engine.step(1.0f / 60.0f);
    const int second = serialAt(a.bagSlots(), 0);
    beginDrag(bagSlot(a, 0));
    engine.destroyImmediate(a.bag);
    a.bag = nullptr;
    releaseOverNothing();
    EXPECT_EQ(serialAt(player.store(), 7), second);
    EXPECT_EQ(player.store().size(), 21);
}

TEST_F(DragFaults, AnotherSectsOriginPanelGoneKeepsTheItemInItsOwnBag) {
    Sect& other = addSect("落霞派", false);
    // The fixture keeps sects and persons in deques, so adding one at the end leaves the
    // references player, a and b valid.
    Person& c = addPerson(other, "丙", 350);
    ASSERT_TRUE(c.bagSlots().put(1, sword()));
    engine.step(1.0f / 60.0f);
    const auto before = census();
    const int dragged = serialAt(c.bagSlots(), 1);
    const int warehouseSize = player.store().size();
    beginDrag(bagSlot(c, 1));
    engine.destroyImmediate(c.bag);
    c.bag = nullptr;
    releaseOverNothing();
    // The sect isn't the player's, so unlike in the test before, the item must not end up in the
    // player's warehouse. It stays in c's slot 1, as a real item again and no longer as a
    // placeholder.
    EXPECT_EQ(serialAt(c.bagSlots(), 1), dragged) << "the item stays where it was";
    EXPECT_FALSE(c.bagSlots().isPlaceholder(1));
    EXPECT_EQ(player.store().size(), warehouseSize);
    EXPECT_EQ(census(), before) << "nothing lost";
    ASSERT_TRUE(DragItemCtrl::drag.gzLock);
    EXPECT_EQ(DragItemCtrl::drag.gzLock->parent(), engine::find("dragcanvas"));
}

TEST_F(DragFaults, AWidgetDestroyedInFlightIsShownAnewInItsSlot) {
    ASSERT_TRUE(a.bagSlots().put(2, stack(4)));
    engine.step(1.0f / 60.0f);
    const int dragged = serialAt(a.bagSlots(), 2);
    beginDrag(bagSlot(a, 2));
    // Only the widget goes; the record stays in a's container. After the next step the slot must
    // have a new widget that shows that same record.
    engine.destroyImmediate(DragItemCtrl::draggedWidget());
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(serialAt(a.bagSlots(), 2), dragged);
    Object* shown = widgetIn(bagSlot(a, 2));
    ASSERT_NE(shown, nullptr) << "the slot shows its item again";
    EXPECT_EQ(SlotStore::itemIn(bagSlot(a, 2)), a.bagSlots().itemAt(2));
    checkTidy("after the widget went");
}

TEST_F(DragFaults, ADropOntoASlotThatFilledUpPutsTheWidgetBack) {
    ASSERT_TRUE(a.bagSlots().put(0, stack(3)));
    engine.step(1.0f / 60.0f);
    const int dragged = serialAt(a.bagSlots(), 0);
    beginDrag(bagSlot(a, 0));
    // Meanwhile the target slot fills, and its widget does not (yet) catch the pointer.
    ASSERT_TRUE(b.bagSlots().put(2, sword()));
    const int other = serialAt(b.bagSlots(), 2);
    // With its widget inactive, the pointer hits the slot itself, as if it were empty. The drop
    // must therefore go by what the container holds: the sword stays and the stack goes back to
    // slot 0.
    widgetIn(bagSlot(b, 2))->setActive(false);
    releaseOver(bagSlot(b, 2));
    EXPECT_EQ(serialAt(a.bagSlots(), 0), dragged);
    EXPECT_EQ(serialAt(b.bagSlots(), 2), other);
    widgetIn(bagSlot(b, 2))->setActive(true);
    checkTidy("after the refused drop");
}

TEST_F(DragFaults, AReleaseLostWithTheWindowFocusPutsBack) {
    ASSERT_TRUE(a.bagSlots().put(1, stack(3)));
    engine.step(1.0f / 60.0f);
    const int dragged = serialAt(a.bagSlots(), 1);
    beginDrag(bagSlot(a, 1));
    // The press ends with no release over a target, so the drag must end by putting the stack
    // back.
    engine::ui::UiSystem::ensure().events().releaseAll();
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(serialAt(a.bagSlots(), 1), dragged);
    checkTidy("after the focus loss");
}

TEST_F(DragFaults, OnlyTheMainButtonDrags) {
    ASSERT_TRUE(a.bagSlots().put(1, stack(3)));
    engine.step(1.0f / 60.0f);
    const int dragged = serialAt(a.bagSlots(), 1);
    Pointer::moveTo(widgetIn(bagSlot(a, 1))->path());
    Pointer::press(1);
    Pointer::moveTo(bagSlot(b, 0)->path());
    EXPECT_EQ(DragItemCtrl::draggedWidget(), nullptr);
    Pointer::release(1);
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(serialAt(a.bagSlots(), 1), dragged);
    EXPECT_EQ(serialAt(b.bagSlots(), 0), 0);
    checkTidy("after a drag with the other button");
}

TEST_F(DragFaults, RandomDragSequencesNeitherLoseNorDoubleAnItem) {
    // Fixed seeds give the same mt19937 numbers on each run, so a failing seed and step can be
    // repeated. Each step draws a mode, an origin and a target in that order; one draw more or
    // less changes the sequence from there on.
    for (const unsigned seed : {1u, 7u, 20261229u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        emptyAll();
        // Makes five swords, at i = 0, 3, 6, 9 and 12, and nine pill stacks: i = 1 gives 2 pills
        // of id 1001, i = 13 gives 14 of the same id.
        for (int i = 0; i < 14; ++i)
            ASSERT_GE(player.store().putFirstEmpty(i % 3 == 0 ? sword(50) : stack(1 + i, 10, 1000 + i % 4)),
                      0);
        for (int i = 0; i < 4; ++i) {
            ASSERT_GE(a.bagSlots().putFirstEmpty(stack(2 + i)), 0);
            ASSERT_GE(b.bagSlots().putFirstEmpty(sword()), 0);
        }
        ASSERT_TRUE(a.equipSlots().put(0, sword()));
        for (Person* p : {&a, &b})
            p->role->bag.lingShi = 1000000000;
        player.zm->zongMenStore.lingShi = 1000000000;
        engine.step(1.0f / 60.0f);
        const auto before = census();
        const std::vector<Object*> slots = slotObjects();
        // Lists the serial in each slot of each container, 0 for an empty one. A move changes this
        // list and leaves the census alone.
        auto layout = [&] {
            std::vector<int> out;
            for (ItemSlots* c : containers())
                for (int i = 0; i < c->size(); ++i)
                    out.push_back(serialAt(*c, i));
            return out;
        };
        int moved = 0;
        for (int step = 0; step < 120; ++step) {
            const auto was = layout();
            // 0 to 3 mean a normal drag, 4 sets isInJiaoYi and 5 sets isInSongLi, so about two
            // thirds of the steps run with both flags off.
            const int mode = static_cast<int>(rng() % 6);
            JiaoYiCtrl::isInJiaoYi = mode == 4;
            SongLiCtrl::isInSongLi = mode == 5;
            std::vector<Object*> from;
            for (Object* s : slots) {
                Object* w = widgetIn(s);
                auto* d = w ? w->getComponent<DragItemCtrl>() : nullptr;
                if (d && d->enabled())
                    from.push_back(s);
            }
            ASSERT_FALSE(from.empty());
            Object* origin = from[rng() % from.size()];
            // Three values past the last slot mean a release over nothing. The origin itself may
            // come up as the target as well.
            const unsigned pick = rng() % (slots.size() + 3);
            const std::string when = "step " + std::to_string(step);
            if (pick >= slots.size()) {
                dragAway(origin);
            } else {
                drag(origin, slots[pick]);
            }
            checkTidy(when);
            ASSERT_EQ(census(), before) << when;
            moved += layout() != was ? 1 : 0;
        }
        // Guards against a run in which the drags are refused and the checks above pass for
        // nothing: more than 30 of the 120 steps must change the layout.
        EXPECT_GT(moved, 30) << "most drags land somewhere";
        // The flags are static, so the last step's mode would otherwise still hold while the next
        // seed sets up.
        JiaoYiCtrl::isInJiaoYi = false;
        SongLiCtrl::isInSongLi = false;
    }
}

}  // namespace
