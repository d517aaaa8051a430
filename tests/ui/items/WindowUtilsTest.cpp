/*
 * Tests for three window helpers: pulling a dragged window back on screen, mirroring a slider's
 * value into texts, and ordering figures by height. The arithmetic of each is checked through a
 * static function where there is one, and the behaviour then runs on real objects with pointer
 * moves, physics contacts and stepped frames. The slider mirror keeps its targets in static
 * members, so its instances share them and a target can be destroyed while a mirror still runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/IsolatedWorld.h"
#include "support/TitleScreen.h"
#include "ui/items/DragMbCtrl.h"
#include "ui/items/MySliderCtrl.h"
#include "ui/items/MySortCtrl.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using engine::ui::Pointer;

// Positions are window centres with y pointing up, so the 400 by 300 window reaches 200 sideways
// and 150 up and down. A right edge at -150 + 200 = 50 is under 64, which gives 64 - 200 = -136.
// On the other side the left edge is checked against 1920 - 64 = 1856 but put at 1920 - 128 =
// 1792, hence 1792 + 200 = 1992.
TEST(DragMbCtrl, PullBackAtEachEdge) {
    const Vec2 screen{1920, 1080};
    const Vec2 size{400, 300};
    struct Case {
        const char* what;
        Vec3 dropped;
        Vec3 placed;
    };
    const Case cases[] = {
        {"right edge at 50: put 64 from the left", {-150, 500, 0}, {-136, 500, 0}},
        {"right edge exactly at 64 stays", {-136, 500, 0}, {-136, 500, 0}},
        {"left edge at 1900: put 128 from the right", {2100, 500, 0}, {1992, 500, 0}},
        {"left edge exactly at 1856 stays", {2056, 500, 0}, {2056, 500, 0}},
        {"top edge at 50: put 64 up", {900, -100, 0}, {900, -86, 0}},
        {"top edge at 250 stays", {900, 100, 0}, {900, 100, 0}},
        {"top edge exactly at 64 stays", {900, -86, 0}, {900, -86, 0}},
        {"bottom edge at 1030: put 64 down from the top", {900, 1180, 0}, {900, 1166, 0}},
        {"bottom edge exactly at 1016 stays", {900, 1166, 0}, {900, 1166, 0}},
        {"off two edges: both pulled, depth kept", {-300, -300, 5}, {-136, -86, 5}},
    };
    // Exact comparison is fine here, since the inputs are whole numbers that float holds without
    // rounding.
    for (const Case& c : cases) {
        const Vec3 got = DragMbCtrl::pullBack(c.dropped, size, screen);
        EXPECT_EQ(got.x, c.placed.x) << c.what;
        EXPECT_EQ(got.y, c.placed.y) << c.what;
        EXPECT_EQ(got.z, c.placed.z) << c.what;
    }
}

class SceneWindows : public engine_test::EngineTest {
protected:
    SceneWindows() {
        // EXPECT is used because a fatal ASSERT returns from its function and is not allowed in a
        // constructor.
        EXPECT_TRUE(engine.loadSceneNow("mainScene"));
        testing_support::leaveTitleScreen();
    }
    // As a member it is constructed before the constructor body runs, so it is in place when the
    // scene is loaded.
    testing_support::IsolatedWorld world;
};

// The pointer drags the window by the mouse's dispatch, grabbed at `grabOffset` from its centre;
// the window follows it and is pulled back when dropped past an edge.
void dragAndPullBack(engine::Engine& engine, engine::Object* window, Vec2 grabOffset = {10, 0}) {
    // A failed ASSERT leaves just this helper; the caller's loop goes on with the next window.
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getComponent<DragMbCtrl>(), nullptr) << "the player may move it";
    // The window's own flag is not enough: an inactive parent would keep it hidden, so the whole
    // chain up to the root is switched on.
    for (engine::Object* o = window; o; o = o->parent())
        o->setActive(true);
    engine.step(1.0f / 60.0f);
    const auto* rect = window->getComponent<engine::ui::RectTransform>();
    const float w = rect->width();
    const Vec3 start = window->position();

    // Moved within the screen: follows exactly.
    const Vec2 grab{start.x + grabOffset.x, start.y + grabOffset.y};
    Pointer::moveTo(grab);
    Pointer::press();
    Pointer::moveTo(Vec2{grab.x - 200, grab.y + 30});
    Pointer::moveTo(Vec2{grab.x - 300, grab.y + 50});
    // The window moves by the full pointer travel from the grab point, -300 and +50. Nothing is
    // lost to the start of the drag or to the move in between.
    EXPECT_EQ(window->position().x, start.x - 300);
    EXPECT_EQ(window->position().y, start.y + 50);
    Pointer::release();
    EXPECT_EQ(window->position().x, start.x - 300) << "dropped on screen: stays";

    // Dropped with its right edge at 10: the right edge is put 64 from the left border.
    const Vec3 now = window->position();
    // The window has moved since the first grab, so the grab point is worked out again from where
    // it is now.
    Pointer::moveTo(Vec2{now.x + grabOffset.x, now.y + grabOffset.y});
    Pointer::press();
    Pointer::moveTo(Vec2{now.x + grabOffset.x - 5, now.y + grabOffset.y});
    // The grab offset is added to the pointer so that the centre lands at 10 - w / 2. For a width
    // of 400 that is -190 with the right edge at 10, and the release moves the centre to 64 - 200
    // = -136.
    Pointer::moveTo(Vec2{10 - w / 2 + grabOffset.x, now.y + grabOffset.y});
    EXPECT_EQ(window->position().x, 10 - w / 2) << "it follows off screen";
    Pointer::release();
    EXPECT_EQ(window->position().x, 64 - w / 2);
    EXPECT_EQ(window->position().y, now.y);
    // Put back by hand, because the release leaves the window at the screen's edge while the scene
    // is still in use for the next one.
    window->setPosition(start);
}

TEST_F(SceneWindows, DraggedWindowsFollowThePointerAndComeBack) {
    // The difficulty dialog last: shown, it covers every other window.
    for (const char* path :
         {"msgcanvas/msgmb", "timecanvas/timemb", "itemtipcanvas/itemtipmb", "root/nanyidumb/window"}) {
        SCOPED_TRACE(path);
        dragAndPullBack(engine, engine.scene().find(path, true));
    }
}

// The bag and warehouse windows are dragged by their headers.
TEST_F(SceneWindows, BagAndWarehouseWindowsMayBeMoved) {
    engine::Object* canvas = engine.scene().find("itemtipcanvas", true);
    ASSERT_NE(canvas, nullptr);
    for (const char* name : {"prefabs/bagyzt", "prefabs/zmckyzt"}) {
        SCOPED_TRACE(name);
        const engine::Object* yzt = engine::loadTemplate(name);
        ASSERT_NE(yzt, nullptr);
        engine::Object* window = engine.instantiate(*yzt, canvas);
        const float h = window->getComponent<engine::ui::RectTransform>()->height();
        // Grabs 25 units below the top edge, inside the header: for a height of 300 that is 125
        // above the centre. The default grab near the centre would hit the window's contents.
        dragAndPullBack(engine, window, {0, h / 2 - 25});
    }
}

// The shortest text that still names the value: no trailing ".0", no "0.100000001" for 0.1f, and
// no exponent for 123456.
TEST(MySliderCtrl, NumbersInTheirShortestForm) {
    EXPECT_EQ(MySliderCtrl::number(3.0f), "3");
    EXPECT_EQ(MySliderCtrl::number(0.0f), "0");
    EXPECT_EQ(MySliderCtrl::number(2.5f), "2.5");
    EXPECT_EQ(MySliderCtrl::number(0.1f), "0.1");
    EXPECT_EQ(MySliderCtrl::number(123456.0f), "123456");
}

// A slider and its two texts under one dialog object, so destroying the dialog removes the
// mirror's targets together. The slider runs in whole numbers up to 10, so the rest is 10 minus
// the value.
class SliderMirror : public engine_test::EngineTest {
protected:
    SliderMirror() {
        engine::Object* dialog = engine.createObject("dialog");
        slider = engine.createObject("slider", dialog)->addComponent<engine::ui::Slider>();
        slider->setWholeNumbers(true);
        slider->setMaxValue(10);
        value = engine.createObject("value", dialog)->addComponent<engine::ui::Text>();
        rest = engine.createObject("rest", dialog)->addComponent<engine::ui::Text>();
    }
    testing_support::IsolatedWorld world;
    engine::ui::Slider* slider = nullptr;
    engine::ui::Text* value = nullptr;
    engine::ui::Text* rest = nullptr;
};

TEST_F(SliderMirror, ValueAndRestFollowTheSliderEachFrame) {
    slider->setValue(3);
    MySliderCtrl::mirror(*slider, value, rest);
    ASSERT_NE(slider->object().getComponent<MySliderCtrl>(), nullptr) << "the opener adds the mirror";
    // Calling it again on the same slider renews the targets without adding a second component.
    MySliderCtrl::mirror(*slider, value, rest);
    EXPECT_EQ(slider->object().getComponents<MySliderCtrl>().size(), 1u) << "once";
    // The texts are written when a frame runs, not by setValue or by mirror itself, so a step
    // comes before each reading.
    steps(1);
    EXPECT_EQ(value->text(), "3");
    EXPECT_EQ(rest->text(), "7");
    slider->setValue(10);
    steps(1);
    EXPECT_EQ(value->text(), "10");
    EXPECT_EQ(rest->text(), "0");

    // The split dialog names no second text: only the value is written.
    rest->setText("x");
    // Leaving out the second text has to clear the one set earlier, or the next frame would write
    // 10 - 4 = 6 over the "x".
    MySliderCtrl::mirror(*slider, value);
    slider->setValue(4);
    steps(1);
    EXPECT_EQ(value->text(), "4");
    EXPECT_EQ(rest->text(), "x");
}

TEST_F(SliderMirror, ADialogDestroyedUnderTheMirrorLeavesItIdle) {
    MySliderCtrl::mirror(*slider, value, rest);
    engine::Object* other = engine.createObject("other");
    // This second mirror sits outside the dialog and survives it. As the targets are static, it
    // works on the same slider and texts and meets them after they are destroyed.
    other->addComponent<MySliderCtrl>();
    engine.destroyImmediate(engine.scene().find("dialog"));
    steps(2);  // the other mirror still runs, on targets that are gone
    // The static references test false once their objects are gone, which is what the surviving
    // mirror can check before using them.
    EXPECT_FALSE(MySliderCtrl::targetSlider);
    EXPECT_FALSE(MySliderCtrl::targetText);
}

// Two figures under one parent, each with a body, a trigger box and the sort.
class DrawOrder : public engine_test::EngineTest {
protected:
    // The body and the trigger box let two figures report a contact without pushing each other.
    // With boxes of 100 by 100, figures 1000 apart do not touch, and a test brings them together
    // by moving one.
    engine::Object* figure(engine::Object* parent, const std::string& name, float x, float y,
                           bool sorts = true) {
        engine::Object* o = engine.createObject(name, parent);
        o->setLocalPosition({x, y, 0});
        o->addComponent<engine::Rigidbody2D>();
        auto* box = o->addComponent<engine::BoxCollider2D>();
        box->setSize({100, 100});
        box->setTrigger(true);
        if (sorts)
            o->addComponent<MySortCtrl>();
        return o;
    }
};

TEST_F(DrawOrder, TheLowerFigureComesLaterWhicheverHandlerRunsFirst) {
    // The order of the two handlers follows the order the figures were made in; both orders.
    for (bool lowFirst : {true, false}) {
        SCOPED_TRACE(lowFirst ? "lower figure made first" : "upper figure made first");
        engine::Object* parent = engine.createObject("figures");
        // Made first, so it has index 0. An exchange between the two figures must not disturb it.
        engine.createObject("other", parent);
        engine::Object* low = nullptr;
        engine::Object* high = nullptr;
        if (lowFirst) {
            low = figure(parent, "low", 0, 10);
            high = figure(parent, "high", 1000, 50);
        } else {
            high = figure(parent, "high", 1000, 50);
            low = figure(parent, "low", 0, 10);
        }
        steps(1);
        const int lowBefore = low->siblingIndex();
        const int highBefore = high->siblingIndex();
        // They meet: the lower one ends after the other, the rest keeps its place.
        low->setLocalPosition({1000, 10, 0});
        // At the same x the centres are 40 apart in height, less than the box size of 100, so the
        // boxes overlap and the contact is reported.
        steps(2);
        EXPECT_GT(low->siblingIndex(), high->siblingIndex());
        EXPECT_EQ(parent->find("other")->siblingIndex(), 0);
        // Applies when the upper figure was made first: the lower one already comes later, and a
        // contact must not turn a right order round.
        if (lowBefore > highBefore) {
            EXPECT_EQ(low->siblingIndex(), lowBefore) << "an order that already fits stays";
        }
        // They part: the order still fits and stays.
        const int lowMet = low->siblingIndex();
        low->setLocalPosition({0, 10, 0});
        steps(2);
        EXPECT_EQ(low->siblingIndex(), lowMet);
        // Removed before the next round, whose figures use the same coordinates and would
        // otherwise touch these.
        engine.destroyImmediate(parent);
    }
}

TEST_F(DrawOrder, EqualHeightsAndFiguresWithoutTheSortKeepTheirOrder) {
    engine::Object* parent = engine.createObject("figures");
    engine::Object* a = figure(parent, "a", 0, 20);
    engine::Object* b = figure(parent, "b", 1000, 20);
    // Made without the sort. At height 90 it would have to come before the figures at 20 if the
    // rule applied to it, so its unchanged index 2 shows that it is left out.
    engine::Object* plain = figure(parent, "plain", 2000, 90, false);
    steps(1);
    a->setLocalPosition({1000, 20, 0});
    plain->setLocalPosition({1000, 90, 0});
    steps(2);
    EXPECT_EQ(a->siblingIndex(), 0);
    EXPECT_EQ(b->siblingIndex(), 1);
    EXPECT_EQ(plain->siblingIndex(), 2) << "only figures that both sort exchange places";
}

TEST(MySortCtrlExchange, PlacesOfTwoSiblingsAreExchangedWithTheOthersKept) {
    engine::Engine e;
    engine::Object* p = e.createObject("p");
    std::vector<engine::Object*> kids;
    for (const char* n : {"a", "b", "c", "d"})
        kids.push_back(e.createObject(n, p));
    // The last and the first child trade places while b and c keep theirs: "abcd" becomes "dbca".
    // Moving d to the front alone would give "dabc".
    MySortCtrl::exchangeSiblings(*kids[3], *kids[0]);
    std::string order;
    for (int i = 0; i < p->childCount(); ++i)
        order += p->child(i)->name();
    EXPECT_EQ(order, "dbca");
}

// Both figures hear a contact; the order of their two handlers decides nothing.
TEST(MySortCtrlExchange, EitherHandlerFirstGivesTheSameOrder) {
    // Runs the four combinations of handler order and starting order. Each makes both calls, as a
    // contact heard by both figures would, so the second call must find the order right and leave
    // it. If sort exchanged the two without comparing heights, the second call would undo the
    // first.
    for (bool lowHandlerFirst : {true, false}) {
        for (bool lowListedFirst : {true, false}) {
            engine::Engine e;
            engine::Object* p = e.createObject("p");
            engine::Object* first = e.createObject(lowListedFirst ? "low" : "high", p);
            engine::Object* second = e.createObject(lowListedFirst ? "high" : "low", p);
            engine::Object* low = lowListedFirst ? first : second;
            engine::Object* high = lowListedFirst ? second : first;
            low->setLocalPosition({0, 10, 0});
            high->setLocalPosition({0, 50, 0});
            if (lowHandlerFirst) {
                MySortCtrl::sort(*low, *high);
                MySortCtrl::sort(*high, *low);
            } else {
                MySortCtrl::sort(*high, *low);
                MySortCtrl::sort(*low, *high);
            }
            EXPECT_EQ(low->siblingIndex(), 1) << lowHandlerFirst << lowListedFirst;
            EXPECT_EQ(high->siblingIndex(), 0) << lowHandlerFirst << lowListedFirst;
        }
    }
}

}  // namespace
