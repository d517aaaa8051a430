// Text measurement (with the null renderer: no window) and the width cap of a list that fits its
// texts: a cap switched on wraps the texts at its width, switched off the list takes its widest
// text's width; text heights follow their wrapped lines.
#include <gtest/gtest.h>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::ui::TextMeasure;

TEST(TextMeasure, WidthsHeightsLinesAndWraps) {
    EXPECT_EQ(TextMeasure::size("", 24).x, 0.0f);
    EXPECT_EQ(TextMeasure::size("", 24).y, 0.0f);
    const engine::Vec2 one = TextMeasure::size("宗门", 24);
    EXPECT_GT(one.x, 0.0f);
    EXPECT_GT(one.y, 0.0f);
    // A wide character takes about a full em, a narrow one less.
    EXPECT_NEAR(one.x, 48.0f, 8.0f);
    EXPECT_LT(TextMeasure::size("ab", 24).x, one.x);
    EXPECT_GT(TextMeasure::size("宗门", 48).x, 1.8f * one.x);
    // Newlines and wrapping add lines; a wrapped line never passes the width (unless one
    // character alone does).
    const engine::Vec2 two = TextMeasure::size("宗门\n宗门", 24);
    EXPECT_FLOAT_EQ(two.y, 2 * one.y);
    EXPECT_FLOAT_EQ(two.x, one.x);
    const engine::Vec2 wrapped = TextMeasure::size("宗门宗门宗门宗门", 24, false, 100.0f);
    EXPECT_LE(wrapped.x, 100.0f);
    EXPECT_FLOAT_EQ(wrapped.y, 2 * one.y);
    EXPECT_FLOAT_EQ(TextMeasure::size("宗门宗门", 24, false, 1.0f).y, 4 * one.y);
    EXPECT_GE(TextMeasure::size("宗门宗门", 24, true).x, TextMeasure::size("宗门宗门", 24).x);
    // A stray byte is one narrow character, not a fault.
    EXPECT_GT(TextMeasure::size(std::string("a\xE5"), 24).x, 0.0f);
}

class FitText : public ui_test::UiTest {
protected:
    FitText() {
        window = box(canvas, "window", {0, 0}, {50, 10}, false);
        auto* list = window->addComponent<engine::ui::VerticalLayout>();
        list->setFitContent(true);
        list->setFitText(true);
        cap = window->addComponent<engine::ui::LayoutElement>();
        cap->setPreferredWidth(200);
        cap->setEnabled(false);
        header = text("header", 26);
        content = text("content", 22);
    }
    engine::ui::Text* text(const char* name, int size) {
        engine::Object* o = box(window, name, {0, 0}, {10, 10}, false);
        auto* t = o->addComponent<engine::ui::Text>();
        t->setFontSize(size);
        return t;
    }
    float width(engine::Object* o) { return o->getComponent<engine::ui::RectTransform>()->width(); }
    float height(engine::Object* o) { return o->getComponent<engine::ui::RectTransform>()->height(); }
    void set(const char* h, const char* c) {
        header->setText(h);
        content->setText(c);
        window->touch();
        steps(1);
    }

    engine::Object* window = nullptr;
    engine::ui::LayoutElement* cap = nullptr;
    engine::ui::Text* header = nullptr;
    engine::ui::Text* content = nullptr;
};

TEST_F(FitText, TheCapWrapsAndWithoutItTheWidestTextSetsTheWidth) {
    set("提示", "短");
    const float shortWidth = width(window);
    EXPECT_FLOAT_EQ(shortWidth, std::ceil(TextMeasure::size(*header).x));
    EXPECT_FLOAT_EQ(height(header->object().handle().get()), std::ceil(TextMeasure::size(*header).y));
    // A long content without the cap: one line, wider than the cap would be.
    set("提示", "这是一段很长很长的说明文字，一行放不下");
    EXPECT_GT(width(window), 200.0f);
    const float oneLine = height(&content->object());
    // The cap on: the window is its width and the content wraps onto more lines.
    cap->setEnabled(true);
    steps(1);
    EXPECT_FLOAT_EQ(width(window), 200.0f);
    EXPECT_FLOAT_EQ(width(&content->object()), 200.0f);
    EXPECT_GT(height(&content->object()), oneLine);
    EXPECT_FLOAT_EQ(height(window), height(&header->object()) + height(&content->object()));
    // Off again: back to the widest text.
    cap->setEnabled(false);
    set("提示", "短");
    EXPECT_FLOAT_EQ(width(window), shortWidth);
    // A hidden text does not count.
    header->object().setActive(false);
    window->touch();
    steps(1);
    EXPECT_LT(width(window), shortWidth);
}

// Texts are measured at the window's scale, so a window of another size lays the list out anew
// with nothing else changed.
TEST_F(FitText, AResizedWindowMeasuresTheTextsAgain) {
    set("提示", "查看弟子对各项生活技能的喜好");
    ASSERT_FLOAT_EQ(width(window), std::ceil(TextMeasure::size(*content).x));
    for (const auto& [w, h] : {std::pair{1360, 765}, std::pair{1280, 720}, std::pair{1920, 1080}}) {
        engine::ui::Screen::setWindowSize(w, h);
        steps(1);
        EXPECT_FLOAT_EQ(width(window), std::ceil(TextMeasure::size(*content).x)) << w;
    }
}

}  // namespace
