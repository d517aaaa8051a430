// The drag protocol on its own, through a second handler class with state of its own, as the
// manual and skill drags use it: each class keeps its placeholder and its drag in flight.
#include "ui/items/DragProtocol.h"

#include <gtest/gtest.h>

#include "tests/ui/items/DragFixture.h"

namespace {

using drag_test::stack;
using engine::Object;
using engine::ui::Pointer;

// Drops anywhere into an empty slot of a container; sends a lost item nowhere.
class TestDrag : public DragProtocol {
public:
    // Static, so one drag state belongs to the class and all its widgets reach it through
    // shared(). It outlives a test, which is why the fixture resets it.
    static inline DragShared drag;
    // Counts calls of drop(), refused ones included, so a test can tell a single drop from a
    // repeated one.
    static inline int drops = 0;

protected:
    DragShared& shared() const override { return drag; }
    std::string placeholderTemplate() const override { return "prefabs/myItem"; }
    void dressPlaceholder(Object& p) const override { p.setTag("testlock"); }
    std::optional<SlotPlace> locate(Object& slot) const override {
        SlotGridView* view = SlotGridView::of(&slot);
        // A slot counts as a place only with a view, a store behind that view and an index of zero
        // or more; an object that is no slot falls out here, which lets drop() try each ancestor
        // in turn.
        if (view == nullptr || view->store() == nullptr || view->indexOf(&slot) < 0)
            return std::nullopt;
        return SlotPlace{view->keepAlive(), view->store(), view->indexOf(&slot)};
    }
    // Climbs from the object under the pointer to the first ancestor that is an empty slot. An
    // occupied slot does not end the climb, and a null target skips the loop and returns false.
    // The move reads drag.origin, so the origin must be recorded before this is called.
    bool drop(Object* target) override {
        ++drops;
        for (Object* o = target; o; o = o->parent()) {
            if (auto place = locate(*o); place && place->slots->isEmpty(place->index)) {
                placeInto(*o);
                return ItemSlots::move(*drag.origin.slots, drag.origin.index, *place->slots, place->index);
            }
        }
        return false;
    }
    std::optional<SlotPlace> shelter() const override { return std::nullopt; }
};

class Protocol : public drag_test::DragScene {
protected:
    // The player's sect is declared before the person, and so initialised first, because addPerson
    // needs it.
    Protocol() : player(addSect("云宵宗", true)), a(addPerson(player, "甲", -690)) {
        // Clears what an earlier test left behind, so the next widget of the class has to make a
        // new placeholder.
        TestDrag::drag = {};
        TestDrag::drops = 0;
        engine.step(1.0f / 60.0f);
    }
    // A widget of the bag whose item drag is replaced by the test's.
    Object* testWidget(int i) {
        // Slot i must already show its widget, so callers put the item and step the engine first.
        // The item handler is destroyed at once rather than deferred, leaving TestDrag as the
        // widget's handler before the first press.
        Object* w = widgetIn(bagSlot(a, i));
        for (auto* d : w->getComponents<DragItemCtrl>())
            engine.destroyImmediate(d);
        w->addComponent<TestDrag>();
        return w;
    }
    Sect& player;
    Person& a;
};

TEST_F(Protocol, EachHandlerClassKeepsItsOwnPlaceholderAndDrag) {
    ASSERT_TRUE(a.bagSlots().put(0, stack(3)));
    ASSERT_TRUE(a.bagSlots().put(1, stack(4)));
    engine.step(1.0f / 60.0f);
    Object* w = testWidget(0);
    ASSERT_TRUE(TestDrag::drag.gzLock) << "made when the first widget of the class woke";
    EXPECT_EQ(TestDrag::drag.gzLock->tag(), "testlock");
    EXPECT_NE(TestDrag::drag.gzLock, DragItemCtrl::drag.gzLock);
    EXPECT_EQ(TestDrag::drag.gzLock->parent(), engine::find("dragcanvas"));
    EXPECT_FALSE(TestDrag::drag.gzLock->activeSelf());
    EXPECT_EQ(TestDrag::drag.dragParent.get(), engine::find("dragcanvas/dragtemp"));

    // Mid-drag: the widget rides under dragtemp at the pointer, its placeholder holds the slot.
    auto at = Pointer::centerOf(w->path());
    Pointer::moveTo(*at);
    Pointer::press();
    Pointer::moveTo(engine::Vec2{at->x + 60.0f, at->y - 20.0f});
    EXPECT_EQ(w->parent(), engine::find("dragcanvas/dragtemp"));
    EXPECT_FLOAT_EQ(w->position().x, at->x + 60.0f);
    EXPECT_FLOAT_EQ(w->position().y, at->y - 20.0f);
    EXPECT_EQ(bagSlot(a, 0)->child(0), TestDrag::drag.gzLock.get());
    EXPECT_TRUE(a.bagSlots().isPlaceholder(0));
    EXPECT_EQ(TestDrag::drag.begainParent.get(), bagSlot(a, 0));
    EXPECT_EQ(DragItemCtrl::draggedWidget(), nullptr) << "the item drag knows nothing of it";
    EXPECT_EQ(Pointer::objectAt(*at), bagSlot(a, 0)) << "the dragged widget lets the pointer through";

    // Slot 6 is free, as just slots 0 and 1 were filled, so the stack of 3 lands there whole.
    Pointer::moveTo(bagSlot(a, 6)->path());
    Pointer::release();
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(TestDrag::drops, 1);
    EXPECT_EQ(a.bagSlots().count(6), 3);
    EXPECT_TRUE(a.bagSlots().isEmpty(0));
    EXPECT_EQ(TestDrag::drag.gzLock->parent(), engine::find("dragcanvas"));
    EXPECT_FALSE(TestDrag::drag.begainParent);
}

TEST_F(Protocol, AWidgetDestroyedMidDragLeavesItsItemWhereItWas) {
    ASSERT_TRUE(a.bagSlots().put(0, stack(3)));
    engine.step(1.0f / 60.0f);
    Object* w = testWidget(0);
    auto at = Pointer::centerOf(w->path());
    Pointer::moveTo(*at);
    Pointer::press();
    Pointer::moveTo(engine::Vec2{at->x + 60.0f, at->y});
    ASSERT_TRUE(a.bagSlots().isPlaceholder(0));
    // The button is still down here. The checks that follow run before any step, so the
    // destruction itself has to give the slot back its item and the canvas its placeholder.
    engine.destroyImmediate(w);
    EXPECT_FALSE(a.bagSlots().isPlaceholder(0));
    EXPECT_EQ(a.bagSlots().count(0), 3);
    EXPECT_EQ(TestDrag::drag.gzLock->parent(), engine::find("dragcanvas"));
    // The late release finds no drag in flight and must leave the stack of 3 alone.
    Pointer::release();
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(a.bagSlots().count(0), 3);
    EXPECT_FALSE(TestDrag::drag.dragged);
}

}  // namespace
