// Button, slider, toggle and text input, driven through the pointer and keyboard as a player would.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::Key;
using engine::ui::Keyboard;
using engine::ui::Pointer;
using ui_test::Object;
using ui_test::Vec2;

// Adds nothing to UiTest: TEST_F names the suite after its fixture class, so these tests get a
// name of their own while sharing the canvas and box() helper.
class WidgetTest : public ui_test::UiTest {};

TEST_F(WidgetTest, RemovingAllListenersThenAddingOneLeavesExactlyOne) {
    Object* o = box(canvas, "btn", {0, 0}, {200, 80});
    auto* button = o->addComponent<engine::ui::Button>();
    int clicks = 0;
    for (int i = 0; i < 5; ++i) {
        // Clearing before adding keeps the count at one on every pass; without it the five passes
        // would leave five listeners and one click would count 5.
        button->onClick.removeAll();
        button->onClick.add([&] { ++clicks; });
        EXPECT_EQ(button->onClick.count(), 1);
    }
    EXPECT_TRUE(Pointer::click("canvas/btn"));
    EXPECT_EQ(clicks, 1);
    // A listener that rebinds the button during the click takes effect at the next click only.
    button->onClick.removeAll();
    // From clicks = 1, the first click adds 1 and swaps the listener, and the second runs the new
    // one: 1 + 1 + 10 = 12. Were the new listener also called within the click that added it, the
    // sum would be 22.
    button->onClick.add([&] {
        ++clicks;
        button->onClick.removeAll();
        button->onClick.add([&] { clicks += 10; });
    });
    Pointer::click("canvas/btn");
    Pointer::click("canvas/btn");
    EXPECT_EQ(clicks, 12);
    EXPECT_EQ(button->onClick.count(), 1);
}

TEST_F(WidgetTest, AButtonClicksOnlyWhileInteractable) {
    Object* panel = box(canvas, "panel", {0, 0}, {400, 400});
    Object* o = box(panel, "btn", {0, 0}, {200, 80});
    auto* button = o->addComponent<engine::ui::Button>();
    int clicks = 0;
    button->onClick.add([&] { ++clicks; });
    // Each block is tested alone: the button's own flag is restored before the group on its parent
    // is switched off, and the group before the component is disabled. A click that got through
    // would stay in the count, so one check can cover two attempts.
    button->setInteractable(false);
    Pointer::click("canvas/panel/btn");
    button->setInteractable(true);
    auto* group = panel->addComponent<engine::ui::CanvasGroup>();
    group->setInteractable(false);
    Pointer::click("canvas/panel/btn");
    EXPECT_EQ(clicks, 0);
    group->setInteractable(true);
    button->setEnabled(false);
    Pointer::click("canvas/panel/btn");
    EXPECT_EQ(clicks, 0);
    button->setEnabled(true);
    Pointer::click("canvas/panel/btn", 1);  // the right button does not click
    Pointer::click("canvas/panel/btn");
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ASliderFollowsThePointerClampsAndRoundsWholeNumbers) {
    Object* o = box(canvas, "slider", {0, 0}, {400, 40});
    auto* slider = o->addComponent<engine::ui::Slider>();
    Object* fill = box(o, "fill", {0, 0}, {0, 0}, false);
    (void)fill;
    std::vector<float> seen;
    slider->onValueChanged.add([&](float v) { seen.push_back(v); });
    slider->setMinValue(0);
    slider->setMaxValue(10);
    slider->setWholeNumbers(true);
    // A press a quarter of the way along, then a drag past the end.
    Pointer::clickAt({960 - 100, 540});
    // The slider is 400 wide around x = 960, so it spans 760 to 1160. The press at 860 is 100 of
    // 400 along, a quarter of the range 0 to 10, which is 2.5 before rounding.
    EXPECT_EQ(slider->value(), 2);  // 2.5 rounds to the even neighbour
    Pointer::dragTo("canvas/slider", {960 + 1000, 540});
    EXPECT_EQ(slider->value(), 10);
    slider->setValue(10);  // unchanged: no call
    slider->setValue(-3);
    EXPECT_EQ(slider->value(), 0);
    ASSERT_FALSE(seen.empty());
    // The first value told is the press's 2, so setting the range and whole numbers beforehand
    // called no listener.
    EXPECT_EQ(seen.front(), 2);
    EXPECT_EQ(seen.back(), 0);
    // The drag accounts for the single 10; a call from setValue(10) on the unchanged value would
    // make it two.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 10.0f), 1);
    // Whole numbers go off first, or 0.5 could not be held as it is. With a minimum other than
    // zero the normalized value must subtract it: (0.5 - 0.3) / (1.0 - 0.3), about 0.286.
    slider->setWholeNumbers(false);
    slider->setMinValue(0.3f);
    slider->setMaxValue(1.0f);
    slider->setValue(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_NEAR(slider->normalizedValue(), 0.2f / 0.7f, 1e-6);
}

TEST_F(WidgetTest, AToggleFlipsOnClickAndShowsItsCheckMark) {
    Object* o = box(canvas, "toggle", {0, 0}, {60, 60});
    Object* mark = box(o, "mark", {0, 0}, {40, 40}, false);
    auto* toggle = o->addComponent<engine::ui::Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged.add([&](bool on) { seen.push_back(on); });
    toggle->setGraphic(mark);
    // The silent set still updates the mark, which is why it is hidden below although no listener
    // was called.
    toggle->setIsOnWithoutNotify(false);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(mark->activeSelf());
    Pointer::click("canvas/toggle");
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->activeSelf());
    Pointer::click("canvas/toggle");
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

class InputFieldTest : public ui_test::UiTest {
protected:
    InputFieldTest() {
        Object* o = box(canvas, "name", {0, 0}, {400, 60});
        Object* label = box(o, "text", {0, 0}, {400, 60}, false);
        label->addComponent<engine::ui::Text>();
        field = o->addComponent<engine::ui::InputField>();
        // The tests below count on this limit of 6 characters; changing it changes their expected
        // texts.
        field->setCharacterLimit(6);
        field->setTextComponent(label);
        // Kept so that tests can compare what the label shows with what the field holds, which
        // differ during a composition.
        textObject = label;
    }
    engine::ui::InputField* field;
    Object* textObject;
};

TEST_F(InputFieldTest, TypedChineseTextIsTakenUpToTheLengthLimit) {
    std::vector<std::string> ends;
    field->onEndEdit.add([&](const std::string& t) { ends.push_back(t); });
    ASSERT_TRUE(Keyboard::typeText("canvas/name", "云宵宗"));
    EXPECT_TRUE(field->focused());
    EXPECT_TRUE(engine::ui::UiSystem::ensure().textInputActive());
    EXPECT_EQ(field->text(), "云宵宗");
    Keyboard::type("天下第一大宗门");  // 7 more, room for 3
    EXPECT_EQ(field->text(), "云宵宗天下第");
    // The length is in characters, not bytes: these six take three bytes each in UTF-8, 18 in all.
    EXPECT_EQ(engine::ui::InputField::length(field->text()), 6);
    Keyboard::press(Key::Backspace);
    EXPECT_EQ(field->text(), "云宵宗天下");
    // Home moves the caret to the front, Delete removes the character after it, and the typed one
    // goes in at the caret, so only the first of the five characters changes.
    Keyboard::press(Key::Home);
    Keyboard::press(Key::Delete);
    Keyboard::type("青");
    EXPECT_EQ(field->text(), "青宵宗天下");
    // A click elsewhere ends the edit.
    Pointer::clickAt({100, 100});
    EXPECT_FALSE(field->focused());
    EXPECT_FALSE(engine::ui::UiSystem::ensure().textInputActive());
    EXPECT_EQ(ends, (std::vector<std::string>{"青宵宗天下"}));
    // Keyboard::type names no target and goes to the focused field; with none focused the text is
    // dropped.
    Keyboard::type("不进");
    EXPECT_EQ(field->text(), "青宵宗天下");
}

TEST_F(InputFieldTest, AnImeCompositionShowsButCountsOnlyOnceCommitted) {
    ASSERT_TRUE(Pointer::click("canvas/name"));
    Keyboard::type("云宵");
    Keyboard::compose("zong");
    auto* label = textObject->getComponent<engine::ui::Text>();
    EXPECT_NE(label->text().find("云宵zong"), std::string::npos);
    EXPECT_EQ(field->text(), "云宵");
    Keyboard::press(Key::Backspace);  // the IME's own key while composing
    EXPECT_EQ(field->text(), "云宵");
    // Typing while composing commits: the text replaces the pending "zong" rather than following
    // it, and the composition is emptied.
    Keyboard::type("宗");
    EXPECT_EQ(field->text(), "云宵宗");
    EXPECT_TRUE(field->composition().empty());
    Keyboard::press(Key::Return);
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(label->text(), "云宵宗");
    // Control characters never enter a one-line field; a too-long text is cut on whole characters.
    field->setText("a\nb\t宗门弟子众多");
    // Without the newline and tab eight characters remain, "ab" and six Chinese ones; the limit of
    // 6 keeps "ab" and the first four.
    EXPECT_EQ(field->text(), "ab宗门弟子");
}

// A refused character stays out, the rest of the same input goes in, and the refusal is told once
// an input with what was left out; the limit counts only what went in.
TEST_F(InputFieldTest, WhatTheFieldRefusesIsLeftOutAndTold) {
    std::vector<std::string> refused;
    // The filter is given one whole character at a time as UTF-8, so the four-byte emoji is
    // compared as a unit.
    field->accepts = [](std::string_view c) { return c != "X" && c != "\xF0\x9F\x98\x80"; };
    field->onRefused.add([&](const std::string& r) { refused.push_back(r); });
    ASSERT_TRUE(Keyboard::typeText("canvas/name", "云X宵\xF0\x9F\x98\x80"));
    EXPECT_EQ(field->text(), "云宵");
    // Both refused characters arrive joined in one call, in the order typed, though an accepted
    // one stood between them.
    EXPECT_EQ(refused, (std::vector<std::string>{"X\xF0\x9F\x98\x80"}));
    // Two characters are in, leaving room for four. If the four refused ones used up that room,
    // none of the Chinese ones would fit.
    Keyboard::type("XXXX宗门弟子");
    EXPECT_EQ(field->text(), "云宵宗门弟子") << "six characters, none of them refused";
    EXPECT_EQ(refused.size(), 2u);
    Keyboard::type("X");
    EXPECT_EQ(refused.size(), 3u) << "told also when the field is full";
}

TEST_F(InputFieldTest, KeysTypedByTestsReachGameCodeInTheNextFrame) {
    Keyboard::down(Key::E);
    EXPECT_FALSE(engine::Input::getKeyDown(Key::E));  // not until the frame runs
    // Counts the frames in which game code sees the key go down and those in which it sees it
    // held.
    struct Reader : engine::Component {
        int downs = 0, held = 0;
        void update() override {
            downs += engine::Input::getKeyDown(Key::E);
            held += engine::Input::getKey(Key::E);
        }
    };
    auto* r = canvas->addComponent<Reader>();
    steps(1);
    // Released before the second frame, so only the first of the three sees the key: a release
    // that came late would raise held above 1, and a press reported twice would raise downs.
    Keyboard::up(Key::E);
    steps(2);
    EXPECT_EQ(r->downs, 1);
    EXPECT_EQ(r->held, 1);
}

}  // namespace
