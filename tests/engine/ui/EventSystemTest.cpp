#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::ui::Pointer;
using engine::ui::PointerEvent;
using ui_test::Object;
using ui_test::Vec2;

// Records every pointer event it gets, with the object under the pointer.
class Probe : public engine::Component,
              public engine::ui::PointerClickHandler,
              public engine::ui::PointerEnterHandler,
              public engine::ui::PointerExitHandler,
              public engine::ui::BeginDragHandler,
              public engine::ui::DragHandler,
              public engine::ui::EndDragHandler,
              public engine::ui::DropHandler {
public:
    static inline std::vector<std::string> log;
    void note(const char* what, const PointerEvent& e) {
        Object* h = e.hovered.get();
        log.push_back(object().name() + "." + what + "@" + (h ? h->name() : "-"));
    }
    void onPointerClick(PointerEvent& e) override { note("click", e); }
    void onPointerEnter(PointerEvent& e) override { note("enter", e); }
    void onPointerExit(PointerEvent& e) override { note("exit", e); }
    void onBeginDrag(PointerEvent& e) override { note("begin", e); }
    void onDrag(PointerEvent& e) override { note("drag", e); }
    void onEndDrag(PointerEvent& e) override { note("end", e); }
    void onDrop(PointerEvent& e) override { note("drop", e); }
};

class EventSystemTest : public ui_test::UiTest {
protected:
    EventSystemTest() {
        Probe::log.clear();
        slotA = box(canvas, "slotA", {-300, 0}, {100, 100});
        slotB = box(canvas, "slotB", {300, 0}, {100, 100});
        item = box(slotA, "item", {0, 0}, {80, 80});
        item->addComponent<Probe>();
        slotB->addComponent<Probe>();
    }
    // Only the drag events, in order.
    static std::vector<std::string> drags() {
        std::vector<std::string> out;
        for (const auto& l : Probe::log) {
            if (l.find(".enter") == std::string::npos && l.find(".exit") == std::string::npos)
                out.push_back(l);
        }
        return out;
    }
    Object* slotA;
    Object* slotB;
    Object* item;
};

TEST_F(EventSystemTest, ADragFromSlotToSlotDeliversBeginDragDropThenEnd) {
    ASSERT_TRUE(Pointer::drag("canvas/slotA/item", "canvas/slotB", 3));
    // The drag begins on the first move past the threshold, already off the item.
    const std::vector<std::string> want = {"item.begin@-",    "item.drag@-",      "item.drag@-",
                                           "item.drag@slotB", "slotB.drop@slotB", "item.end@slotB"};
    EXPECT_EQ(drags(), want);
}

TEST_F(EventSystemTest, ADragReleasedOverNothingEndsWithoutADrop) {
    ASSERT_TRUE(Pointer::dragTo("canvas/slotA/item", {960, 900}, 2));
    const std::vector<std::string> want = {"item.begin@-", "item.drag@-", "item.drag@-", "item.end@-"};
    EXPECT_EQ(drags(), want);
}

// The window lost the focus mid-drag (its release never comes): the drag ends over nothing, and
// the next press is a press of its own.
TEST_F(EventSystemTest, LosingTheFocusMidDragEndsItWithoutADropAndTheNextClickCounts) {
    Pointer::moveTo("canvas/slotA/item");
    Pointer::press();
    Pointer::moveTo("canvas/slotB");
    engine::ui::UiSystem::ensure().events().releaseAll();
    EXPECT_EQ(drags(), (std::vector<std::string>{"item.begin@slotB", "item.drag@slotB", "item.end@-"}));
    EXPECT_FALSE(engine::ui::UiSystem::ensure().events().pressed());
    EXPECT_FALSE(engine::Input::getMouseButton(0));
    Probe::log.clear();
    EXPECT_TRUE(Pointer::click("canvas/slotB"));
    EXPECT_EQ(drags(), (std::vector<std::string>{"slotB.click@slotB"}));
}

// What game code reads in each frame about the mouse, driven through the same dispatch.
TEST_F(EventSystemTest, ButtonsAndTheWheelReadAsDownHeldAndUpInTheirFrame) {
    struct Reader : engine::Component {
        std::vector<std::string> frames;
        void update() override {
            std::string f;
            f += engine::Input::getMouseButtonDown(1) ? "D" : "-";
            f += engine::Input::getMouseButton(1) ? "H" : "-";
            f += engine::Input::getMouseButtonUp(1) ? "U" : "-";
            f += std::to_string(static_cast<int>(engine::Input::mouseScrollDelta().y));
            frames.push_back(f);
        }
    };
    auto* r = canvas->addComponent<Reader>();
    engine::ui::EventSystem& ev = engine::ui::UiSystem::ensure().events();
    steps(1);
    r->frames.clear();
    Pointer::moveTo({960, 540});
    Pointer::press(1);  // between frames: counts for the next one
    ev.wheel({0, 2});
    ev.wheel({0, 1});  // notches of one frame add up
    steps(2);
    Pointer::release(1);
    Pointer::press(1);  // up and down again between two frames: both seen in the next
    steps(1);
    Pointer::release(1);
    steps(2);
    EXPECT_EQ(r->frames, (std::vector<std::string>{"DH-3", "-H-0", "DHU0", "--U0", "---0"}));
}

TEST_F(EventSystemTest, AMoveWithinTheThresholdIsAClickNotADrag) {
    const Vec2 c = *Pointer::centerOf("canvas/slotA/item");
    Pointer::moveTo(c);
    Pointer::press();
    Pointer::moveTo({c.x + engine::ui::EventSystem::kDragThreshold - 1, c.y});
    Pointer::release();
    EXPECT_EQ(drags(), (std::vector<std::string>{"item.click@item"}));
    // Past the threshold there is no click.
    Probe::log.clear();
    Pointer::moveTo(c);
    Pointer::press();
    Pointer::moveTo({c.x + engine::ui::EventSystem::kDragThreshold + 1, c.y});
    Pointer::release();
    // Released over itself: it is its own drop target, as a slot would be.
    EXPECT_EQ(drags(), (std::vector<std::string>{"item.begin@item", "item.drag@item", "item.drop@item",
                                                 "item.end@item"}));
}

TEST_F(EventSystemTest, EnterAndExitFollowThePointerAndTheObjectsUnderIt) {
    Pointer::moveTo("canvas/slotA/item");
    Pointer::moveTo({960, 540});
    EXPECT_EQ(Probe::log, (std::vector<std::string>{"item.enter@item", "item.exit@-"}));
    Probe::log.clear();
    // A panel that opens under a still pointer takes the hover at the next frame.
    Pointer::moveTo("canvas/slotB");
    Object* cover = box(canvas, "cover", {300, 0}, {300, 300});
    steps(1);
    EXPECT_EQ(Probe::log, (std::vector<std::string>{"slotB.enter@slotB", "slotB.exit@cover"}));
    EXPECT_EQ(engine::ui::UiSystem::ensure().events().hovered(), cover);
}

TEST_F(EventSystemTest, AClickOnALabelReachesTheButtonItSitsOn) {
    Object* button = box(canvas, "btn", {0, 300}, {200, 60});
    auto* b = button->addComponent<engine::ui::Button>();
    box(button, "label", {0, 0}, {200, 60});  // an image child that catches the pointer
    int clicks = 0;
    b->onClick.add([&] { ++clicks; });
    EXPECT_TRUE(Pointer::click("canvas/btn/label"));
    EXPECT_TRUE(Pointer::click("canvas/btn"));
    EXPECT_EQ(clicks, 2);
    // Pressing on the button and releasing elsewhere is no click.
    Pointer::moveTo("canvas/btn");
    Pointer::press();
    Pointer::moveTo({100, 100});
    Pointer::release();
    EXPECT_EQ(clicks, 2);
}

// Takes clicks only.
class Clicker : public engine::Component, public engine::ui::PointerClickHandler {
public:
    void onPointerClick(PointerEvent& e) override {
        Object* h = e.hovered.get();
        Probe::log.push_back(object().name() + ".click@" + (h ? h->name() : "-"));
    }
};

// Takes presses only, as a slider does.
class Presser : public engine::Component,
                public engine::ui::PointerDownHandler,
                public engine::ui::PointerUpHandler {
public:
    void note(const char* what, const PointerEvent& e) {
        Object* h = e.hovered.get();
        Object* p = e.pressed.get();
        Probe::log.push_back(object().name() + "." + what + "@" + (h ? h->name() : "-") + "/" +
                             (p ? p->name() : "-"));
    }
    void onPointerDown(PointerEvent& e) override { note("down", e); }
    void onPointerUp(PointerEvent& e) override { note("up", e); }
};

// The press goes to the nearest press handler up from the hit, else the nearest click handler;
// the release clicks only when the nearest click handler over it is that same pressed object.
TEST_F(EventSystemTest, ThePressedObjectAloneMayBeClicked) {
    // A button holding a slider (its track catches the pointer) and a label; a pad that takes
    // presses holding a chip that only takes clicks.
    Object* btn = box(canvas, "btn", {0, 300}, {400, 120});
    btn->addComponent<engine::ui::Button>();
    btn->addComponent<Clicker>();
    Object* slider = box(btn, "slider", {-100, 0}, {150, 60});
    slider->addComponent<Presser>();
    box(slider, "track", {0, 0}, {150, 20});
    box(btn, "label", {100, 0}, {150, 60});
    Object* pad = box(canvas, "pad", {0, -300}, {200, 100});
    pad->addComponent<Presser>();
    box(pad, "chip", {0, 0}, {80, 80})->addComponent<Clicker>();
    struct Case {
        const char* press;
        const char* release;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {"canvas/btn/label", "canvas/btn/label", {"btn.click@label"}},
        {"canvas/btn/slider/track",
         "canvas/btn/slider/track",
         {"slider.down@track/slider", "slider.up@track/slider"}},
        {"canvas/btn/slider/track",
         "canvas/btn/label",
         {"slider.down@track/slider", "slider.up@label/slider"}},
        // Released over the slider, whose nearest click handler is the pressed button.
        {"canvas/btn/label", "canvas/btn/slider/track", {"btn.click@track"}},
        {"canvas/pad/chip", "canvas/pad/chip", {"pad.down@chip/pad", "pad.up@chip/pad"}},
        {"canvas/btn/label", "canvas/pad/chip", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.press) + " -> " + c.release);
        Probe::log.clear();
        ASSERT_TRUE(Pointer::moveTo(c.press));
        Pointer::press();
        ASSERT_TRUE(Pointer::moveTo(c.release));
        Pointer::release();
        EXPECT_EQ(drags(), c.want);
    }
}

TEST_F(EventSystemTest, ClicksOnCoveredOrMissingObjectsAreReportedAsMissed) {
    box(canvas, "cover", {-300, 0}, {300, 300});
    EXPECT_FALSE(Pointer::click("canvas/slotA/item"));
    EXPECT_TRUE(drags().empty());
    EXPECT_FALSE(Pointer::click("canvas/nothing"));
}

TEST_F(EventSystemTest, AThrowingHandlerIsLoggedAndTheDispatchGoesOn) {
    Object* button = box(canvas, "btn", {0, 300}, {200, 60});
    auto* b = button->addComponent<engine::ui::Button>();
    int after = 0;
    b->onClick.add([] { throw std::runtime_error("boom"); });
    b->onClick.add([&] { ++after; });
    {
        auto expect = log.expectErrors();
        EXPECT_TRUE(Pointer::click("canvas/btn"));
    }
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.contains("boom"));
}

TEST_F(EventSystemTest, AHandlerMayDestroyTheObjectItWasDraggingMidDrag) {
    struct Killer : engine::Component, engine::ui::DragHandler, engine::ui::EndDragHandler {
        int ends = 0;
        void onDrag(PointerEvent&) override { engine::destroy(&object()); }
        void onEndDrag(PointerEvent&) override { ++ends; }
    };
    Object* victim = box(canvas, "victim", {0, -300}, {100, 100});
    victim->addComponent<Killer>();
    EXPECT_TRUE(Pointer::dragTo("canvas/victim", {960, 100}, 3));
    steps(1);
    EXPECT_EQ(engine.scene().find("canvas/victim"), nullptr);
}

}  // namespace
