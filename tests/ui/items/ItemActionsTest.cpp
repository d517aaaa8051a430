// Lock toggle and lock mode, the split dialog and its confirm, destroy.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/ItemScene.h"
#include "ui/items/LockItemCtrl.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/MyItemTipMb.h"
#include "ui/items/MySliderCtrl.h"
#include "ui/items/SlotStore.h"

namespace {

using engine::ui::Pointer;

// Drives the item panels the way a player does, by clicking object paths, and checks each result
// twice: in the slot records and on the widgets. A click on a widget stores it in the static
// MyItemTipCtrl::currentItemObject, and the tooltip's buttons act on that, so a test clicks the
// widget first and the button after.
class ItemActions : public item_test::ItemScene {
protected:
    static std::string widget(const std::string& slot) { return slot + "/myItem"; }
    static bool tipShown() { return MyItemTipCtrl::myitemtip->activeInHierarchy(); }
    static bool dialogShown() { return MyItemTipCtrl::chaiFenMb->activeInHierarchy(); }
    bool button(const char* name) {
        return Pointer::click("itemtipcanvas/itemtipmb/itemclickmb/btns/" + std::string(name));
    }
    // Reads the mark's own flag, so a hidden parent doesn't matter. The slot must hold a widget,
    // since the result of find is used without a null check.
    bool suoShown(const std::string& slot) { return find(widget(slot))->find("suo")->activeSelf(); }
    std::string nums(const std::string& slot) {
        engine::Object* w = find(widget(slot));
        return w ? w->find("nums")->getComponent<engine::ui::Text>()->text() : "<none>";
    }
    // Opens the split dialog of the widget in `slot` and confirms `n`.
    void split(const std::string& slot, float n) {
        // A fatal assertion in this helper returns from split only; the calling test goes on to
        // its own expectations.
        ASSERT_TRUE(Pointer::click(widget(slot)));
        ASSERT_TRUE(button("btn_chaiFen"));
        ASSERT_TRUE(dialogShown());
        // Opening the dialog puts the slider at 0, so the amount has to be set after it is shown.
        MyItemTipMb::instance->slider->setValue(n);
        ASSERT_TRUE(Pointer::click("itemtipcanvas/chaiFenmb/queding"));
    }
    static LockItemCtrl& lock() { return *LockItemCtrl::Instance; }
};

// Three equal pill stacks lie in the player's bag, another sect's bag and the player's warehouse,
// so only the owner and the kind of container can make the clicks differ.
TEST_F(ItemActions, LockModeLocksOnlyThePlayersOwnItems) {
    Sect player = addSect("云宵宗", true);
    Sect other = addSect("天魔宗", false, {500, 300, 0});
    Person own = addPerson(player, "张三");
    Person stranger = addPerson(other, "李四", {-560, 150, 0});
    ASSERT_TRUE(own.slots().put(0, pill(1000, 5)));
    ASSERT_TRUE(stranger.slots().put(0, pill(1000, 5)));
    ASSERT_TRUE(player.store().put(0, pill(1000, 5)));
    ASSERT_TRUE(LockItemCtrl::Instance);

    lock().setLocking(true);
    ASSERT_TRUE(Pointer::click(widget(own.slot(0))));
    EXPECT_TRUE(own.slots().itemAt(0)->isLocked);
    EXPECT_TRUE(suoShown(own.slot(0)));
    EXPECT_FALSE(tipShown()) << "in lock mode a click on an own item only locks it";
    ASSERT_TRUE(Pointer::click(widget(own.slot(0))));
    EXPECT_FALSE(own.slots().itemAt(0)->isLocked) << "and a second click unlocks it";
    EXPECT_FALSE(suoShown(own.slot(0)));

    // Another sect's bag: a plain click, the lock untouched.
    stranger.slots().itemAt(0)->isLocked = true;
    // The stack already counts 5, so no amount changes here.
    stranger.slots().setCount(0, 5);
    ASSERT_TRUE(Pointer::click(widget(stranger.slot(0))));
    EXPECT_TRUE(tipShown());
    EXPECT_TRUE(stranger.slots().itemAt(0)->isLocked) << "lock mode never unlocks another's item";
    // Hidden again so that the next tipShown can be true only through the next click.
    MyItemTipCtrl::hideTip();
    // The warehouse is no bag: lock mode does not apply.
    ASSERT_TRUE(Pointer::click(widget(player.slot(0))));
    EXPECT_TRUE(tipShown());
    EXPECT_FALSE(player.store().itemAt(0)->isLocked);

    lock().setLocking(false);
    MyItemTipCtrl::hideTip();
    ASSERT_TRUE(Pointer::click(widget(own.slot(0))));
    EXPECT_TRUE(tipShown()) << "without lock mode the tooltip opens";
    EXPECT_FALSE(own.slots().itemAt(0)->isLocked);
}

TEST_F(ItemActions, TheLockCursorShowsWhileLockModeIsOnAndFollowsThePointer) {
    auto* image = lock().image.get();
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(image->raycastTarget()) << "the cursor never takes a click";
    lock().setLocking(true);
    EXPECT_TRUE(image->enabled());
    Pointer::moveTo({300, 200});
    // The cursor is placed during a frame, so each pointer move needs a step before the position
    // is read.
    engine.step(kFrame);
    EXPECT_FLOAT_EQ(lock().object().position().x, 300.0f);
    EXPECT_FLOAT_EQ(lock().object().position().y, 200.0f);
    Pointer::moveTo({1500, 900});
    engine.step(kFrame);
    EXPECT_FLOAT_EQ(lock().object().position().x, 1500.0f);
    lock().setLocking(false);
    EXPECT_FALSE(image->enabled());
    Pointer::moveTo({10, 10});
    engine.step(kFrame);
    // The pointer went to 10, but the cursor keeps the 1500 it reached before the mode was
    // switched off.
    EXPECT_FLOAT_EQ(lock().object().position().x, 1500.0f) << "the cursor rests while lock mode is off";
}

TEST_F(ItemActions, LockItemAndUnlockFollowTheRecord) {
    Sect player = addSect("云宵宗", true);
    ASSERT_TRUE(player.store().put(0, pill(1000, 5)));
    auto* tip = find(widget(player.slot(0)))->getComponent<MyItemTipCtrl>();
    tip->lockItem();
    EXPECT_TRUE(player.store().itemAt(0)->isLocked);
    EXPECT_TRUE(suoShown(player.slot(0)));
    // A second lockItem leaves the item locked: unlike a click in lock mode, it doesn't toggle.
    tip->lockItem();
    EXPECT_TRUE(player.store().itemAt(0)->isLocked);
    tip->unLock();
    EXPECT_FALSE(player.store().itemAt(0)->isLocked);
    EXPECT_FALSE(suoShown(player.slot(0)));
    tip->setLock();
    EXPECT_TRUE(player.store().itemAt(0)->isLocked);
    // A widget placed anew for a locked record shows the lock.
    ASSERT_TRUE(ItemSlots::move(player.store(), 0, player.store(), 7));
    EXPECT_TRUE(suoShown(player.slot(7)));
}

TEST_F(ItemActions, SplitMovesPartOfTheStackIntoTheFirstEmptySlot) {
    Sect player = addSect("云宵宗", true);
    ItemSlots& store = player.store();
    ASSERT_TRUE(store.put(1, pill(1000, 10)));
    ASSERT_TRUE(store.put(0, weapon(5, 2)));
    // Taken before the split, to tell the source, which keeps its serial number, from the new
    // stack, which gets another.
    const int sourceId = store.itemAt(1)->id0;
    // 3 of 10 leaves 7 in slot 1. Slots 0 and 1 are taken, so the part lands in slot 2.
    split(player.slot(1), 3);
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(nums(player.slot(1)), "7");
    EXPECT_EQ(nums(player.slot(2)), "3") << "the first empty slot";
    EXPECT_EQ(store.count(1), 7);
    EXPECT_EQ(store.itemAt(1)->id0, sourceId);
    EXPECT_NE(store.itemAt(2)->id0, sourceId) << "the new stack is a new item";
    EXPECT_NE(dynamic_cast<DanYao*>(store.itemAt(2)), nullptr) << "a pill's part is a pill";
    // Reads the count back from the widget, which has to agree with the record.
    EXPECT_EQ(SlotStore::readCount(find(widget(player.slot(2)))), 3);

    // The edges: nothing for 0 or the whole stack, the dialog closes anyway.
    for (float n : {0.0f, 7.0f}) {
        // Slot 1 holds 7 after the first split, so 0 and 7 lie just outside the amounts that can
        // be split off, 1 to 6.
        split(player.slot(1), n);
        EXPECT_FALSE(dialogShown());
        EXPECT_EQ(nums(player.slot(1)), "7") << n;
        EXPECT_TRUE(store.isEmpty(3)) << n;
    }
    // The largest part allowed: 6 of 7 leaves 1. Slot 2 still holds the earlier 3, so slot 3 takes
    // it.
    split(player.slot(1), 6);
    EXPECT_EQ(nums(player.slot(1)), "1");
    EXPECT_EQ(nums(player.slot(3)), "6");
}

TEST_F(ItemActions, ALockedStackSplitsIntoTwoLockedStacks) {
    Sect player = addSect("云宵宗", true);
    Person own = addPerson(player, "张三");
    ASSERT_TRUE(own.slots().put(0, material(MyItem::kHerb, 9)));
    find(widget(own.slot(0)))->getComponent<MyItemTipCtrl>()->lockItem();
    // 4 of 9 leaves 5. The new stack must take over the lock and the item kind from the source,
    // and its widget must show the lock too.
    split(own.slot(0), 4);
    EXPECT_EQ(nums(own.slot(0)), "5");
    EXPECT_EQ(nums(own.slot(1)), "4");
    EXPECT_TRUE(own.slots().itemAt(1)->isLocked);
    EXPECT_TRUE(suoShown(own.slot(1)));
    EXPECT_EQ(own.slots().itemAt(1)->itemType, MyItem::kMaterial);
}

TEST_F(ItemActions, TheSplitButtonDoesNothingWhereNoSplitCanBe) {
    Sect player = addSect("云宵宗", true);
    Sect other = addSect("天魔宗", false, {500, 200, 0});
    Person own = addPerson(player, "张三");
    ItemSlots& store = player.store();
    ASSERT_TRUE(store.put(0, pill(1000, 1)));
    ASSERT_TRUE(other.store().put(0, pill(1000, 4)));
    ASSERT_TRUE(own.role().zbSlots.put(0, weapon(5, 3)));
    struct Row {
        std::string slot;
        bool opens;
    };
    // The player's single pill can't be divided, while the other sect's stack of 4 opens the
    // dialog: ownership is no bar to splitting.
    for (const Row& r : {Row{player.slot(0), false}, Row{other.slot(0), true}}) {
        ASSERT_TRUE(Pointer::click(widget(r.slot)));
        // Shown by hand, so that a refusal comes from the button's handler and not from a hidden
        // button.
        MyItemTipCtrl::chaiFenBtn->setActive(true);
        ASSERT_TRUE(button("btn_chaiFen"));
        EXPECT_EQ(dialogShown(), r.opens) << r.slot;
        EXPECT_EQ(tipShown(), !r.opens) << "a refused split leaves the tooltip open";
        // Closes the dialog the second row opened, so that it can't be taken for the result of a
        // later click.
        MyItemTipCtrl::chaiFenMb->setActive(false);
    }
    // A full container has no target.
    for (int i = 1; i < other.store().size(); ++i)
        ASSERT_TRUE(other.store().put(i, weapon(1, 1)));
    // These are the same 4 pills that opened the dialog in the loop above; only the now filled
    // slots from 1 up make the difference.
    ASSERT_TRUE(Pointer::click(widget(other.slot(0))));
    ASSERT_TRUE(button("btn_chaiFen"));
    EXPECT_FALSE(dialogShown());
    // A weapon is no stack, wherever it is.
    ASSERT_TRUE(Pointer::click(widget(own.zbSlot(0))));
    MyItemTipCtrl::chaiFenBtn->setActive(true);
    ASSERT_TRUE(button("btn_chaiFen"));
    EXPECT_FALSE(dialogShown());
}

// Each block opens the dialog, changes the store behind it and then confirms, so what was known at
// opening is out of date. The blocks build on each other: slot 0 goes from 10 to 4, 1, 8 and 6,
// and the split parts stay in slots 1 and 3.
TEST_F(ItemActions, TheSplitConfirmLooksAgainAtWhatChanged) {
    Sect player = addSect("云宵宗", true);
    ItemSlots& store = player.store();
    ASSERT_TRUE(store.put(0, pill(1000, 10)));

    // The stack shrank while the dialog was open: 6 of 4 is refused, 3 of 4 leaves 1.
    ASSERT_TRUE(Pointer::click(widget(player.slot(0))));
    ASSERT_TRUE(button("btn_chaiFen"));
    // The dialog opened on 10 pills, so its slider still accepts 6 although only 4 are left. The
    // confirm has to compare with the present count.
    store.setCount(0, 4);
    MyItemTipMb::instance->slider->setValue(6);
    ASSERT_TRUE(Pointer::click("itemtipcanvas/chaiFenmb/queding"));
    EXPECT_EQ(nums(player.slot(0)), "4");
    EXPECT_TRUE(store.isEmpty(1));
    ASSERT_TRUE(Pointer::click(widget(player.slot(0))));
    ASSERT_TRUE(button("btn_chaiFen"));
    // The refused split left 4, so the count stays as it is. 3 is less than the whole stack and
    // goes through.
    store.setCount(0, 4);
    MyItemTipMb::instance->slider->setValue(3);
    ASSERT_TRUE(Pointer::click("itemtipcanvas/chaiFenmb/queding"));
    EXPECT_EQ(nums(player.slot(0)), "1") << "the source shows what it holds now less the part";
    EXPECT_EQ(nums(player.slot(1)), "3");

    // The target filled meanwhile: the next empty slot takes the part.
    store.setCount(0, 8);
    ASSERT_TRUE(Pointer::click(widget(player.slot(0))));
    ASSERT_TRUE(button("btn_chaiFen"));
    // Slot 2 was the first empty one when the dialog opened. With it filled, the part of 2 goes to
    // slot 3 and slot 0 keeps 8 - 2 = 6.
    ASSERT_TRUE(store.put(2, weapon(2, 2)));
    MyItemTipMb::instance->slider->setValue(2);
    ASSERT_TRUE(Pointer::click("itemtipcanvas/chaiFenmb/queding"));
    EXPECT_EQ(nums(player.slot(0)), "6");
    EXPECT_EQ(nums(player.slot(3)), "2");

    // The source went away: nothing happens and nothing is lost.
    ASSERT_TRUE(Pointer::click(widget(player.slot(0))));
    ASSERT_TRUE(button("btn_chaiFen"));
    // The record with its 6 pills now belongs to the local variable, which keeps it alive while
    // the slot is empty.
    AnyItem gone = store.take(0);
    MyItemTipMb::instance->slider->setValue(2);
    ASSERT_TRUE(Pointer::click("itemtipcanvas/chaiFenmb/queding"));
    EXPECT_FALSE(dialogShown());
    EXPECT_TRUE(store.isEmpty(0));
    // Slots 1 to 3 are filled, so a part made by mistake would turn up in slot 0 or 4.
    EXPECT_TRUE(store.isEmpty(4));
    EXPECT_EQ(gone->nums, 6);

    // The source is being dragged: it is not split.
    ASSERT_TRUE(store.put(0, std::move(gone)));
    ASSERT_TRUE(Pointer::click(widget(player.slot(0))));
    ASSERT_TRUE(button("btn_chaiFen"));
    // The drag starts after the dialog has opened, so only the confirm can notice it.
    ASSERT_TRUE(store.beginDrag(0));
    MyItemTipMb::instance->slider->setValue(2);
    ASSERT_TRUE(Pointer::click("itemtipcanvas/chaiFenmb/queding"));
    // The drag is ended before the count is read; all 6 pills are still there.
    store.cancelDrag(0);
    EXPECT_EQ(store.count(0), 6);
    EXPECT_TRUE(store.isEmpty(4));
}

TEST_F(ItemActions, TheSliderShowsItsCount) {
    Sect player = addSect("云宵宗", true);
    ASSERT_TRUE(player.store().put(0, pill(1000, 10)));
    ASSERT_TRUE(Pointer::click(widget(player.slot(0))));
    ASSERT_TRUE(button("btn_chaiFen"));
    engine::ui::Slider& slider = *MyItemTipMb::instance->slider;
    EXPECT_EQ(slider.minValue(), 0.0f);
    EXPECT_EQ(slider.maxValue(), 10.0f);
    EXPECT_EQ(slider.value(), 0.0f);
    EXPECT_TRUE(slider.wholeNumbers());
    EXPECT_EQ(MyItemTipMb::instance->chaiFencount->text(), "0");
    // Pressed at the far end by the pointer: the whole stack.
    layout();
    const auto* rt = slider.object().getComponent<engine::ui::RectTransform>();
    // Valid only after the layout pass above, since the click position is worked out from this
    // rectangle.
    const engine::ui::Rect r = rt->worldRect();
    // One unit inside the right edge, because the edge itself is the limit of the rectangle. The
    // slider takes whole numbers, so a value just under 10 becomes 10.
    Pointer::clickAt({r.x + r.w - 1, r.y + r.h / 2});
    EXPECT_EQ(slider.value(), 10.0f);
    // The slider's value changes with the click, but the text follows only in the next frame.
    engine.step(kFrame);
    EXPECT_EQ(MyItemTipMb::instance->chaiFencount->text(), "10") << "the mirror writes the count each frame";
    slider.setValue(4);
    engine.step(kFrame);
    EXPECT_EQ(MyItemTipMb::instance->chaiFencount->text(), "4");
    EXPECT_EQ(MySliderCtrl::targetText.get(), MyItemTipMb::instance->chaiFencount.get());
    EXPECT_FALSE(MySliderCtrl::targetText2) << "no second text";
    EXPECT_EQ(slider.object().getComponents<MySliderCtrl>().size(), 1u);
    // Opened again, the slider keeps its one mirror.
    ASSERT_TRUE(Pointer::click("itemtipcanvas/chaiFenmb/queding"));
    ASSERT_TRUE(Pointer::click(widget(player.slot(0))));
    ASSERT_TRUE(button("btn_chaiFen"));
    // The slider object is reused between openings, so adding a MySliderCtrl each time would pile
    // them up.
    EXPECT_EQ(slider.object().getComponents<MySliderCtrl>().size(), 1u);
    // The text last showed 4 and no frame has run since the click, so opening the dialog itself
    // must reset it.
    EXPECT_EQ(MyItemTipMb::instance->chaiFencount->text(), "0");
}

TEST_F(ItemActions, DestroyTakesTheWholeStack) {
    Sect player = addSect("云宵宗", true);
    ItemSlots& store = player.store();
    ASSERT_TRUE(store.put(0, pill(1000, 10)));
    ASSERT_TRUE(store.put(1, pill(1001, 2)));
    ASSERT_TRUE(Pointer::click(widget(player.slot(0))));
    // A copy of the handle, kept to see the widget disappear and to put the dead handle back
    // further down.
    engine::ObjectHandle w = MyItemTipCtrl::currentItemObject;
    ASSERT_TRUE(button("btn_xiaohui"));
    EXPECT_TRUE(store.isEmpty(0)) << "without asking, the whole stack";
    EXPECT_TRUE(SlotStore::isEmpty(find(player.slot(0))));
    EXPECT_FALSE(tipShown());
    engine.step(kFrame);
    EXPECT_FALSE(w) << "the widget is gone";
    // The neighbouring stack shows that only the clicked one was destroyed.
    EXPECT_EQ(store.count(1), 2);
    // A second destroy of a widget that is gone only hides the tooltip.
    MyItemTipCtrl::currentItemObject = w;
    // Shown by hand, or the tooltip would be hidden already and the check after xiaoHui would
    // prove nothing.
    MyItemTipCtrl::myitemtip->setActive(true);
    MyItemTipCtrl::xiaoHui();
    EXPECT_FALSE(tipShown());
    EXPECT_EQ(store.count(1), 2);

    ASSERT_TRUE(Pointer::click(widget(player.slot(1))));
    ASSERT_TRUE(button("btn_gb"));
    EXPECT_FALSE(tipShown()) << "the close button closes";
    EXPECT_EQ(store.count(1), 2);
}

}  // namespace
