// A text is measured as it is drawn: at the pixel size and the line breaks of the window's scale,
// so a box sized from the measure holds the drawn text at every window size (a font's widths do
// not grow in step with its size: measured at the design size, a tip's last character wrapped
// out of its box at 1360×765).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextLines.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextMeasure.h"

namespace {

using engine::TextLines;
using engine::ui::Screen;
using engine::ui::TextMeasure;

class TextLayout : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fonts.available() || !TextMeasure::usesFont())
            GTEST_SKIP() << "no Chinese font installed";
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        cache = std::make_unique<engine::TextCache>(renderer, fonts);
    }
    void TearDown() override {
        cache.reset();
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
        Screen::reset();
    }
    // What the renderer draws for a text of `size` design units in a box `box` units wide.
    const engine::TextCache::Entry& drawn(const std::string& text, int size, float box) {
        const float s = Screen::scale();
        return cache->get(text, TextLines::pixelSize(static_cast<float>(size), s),
                          box > 0.0f ? TextLines::wrapPixels(box, s) : 0, 0, false);
    }

    engine::FontLibrary fonts;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::TextCache> cache;
};

TEST_F(TextLayout, ABoxSizedFromTheMeasureHoldsTheDrawnTextAtEveryWindowSize) {
    const char* const texts[] = {"查看并整理弟子的背包",
                                 "查看弟子对各项生活技能的喜好",
                                 "花费1000灵石，仓库增加10个格子",
                                 "拆分数量",
                                 "Lv.12 炼丹 +15%",
                                 "宗门名称不能为空"};
    for (const auto& [w, h] :
         {std::pair{1280, 720}, std::pair{1360, 765}, std::pair{1600, 900}, std::pair{1920, 1080}}) {
        Screen::setWindowSize(w, h);
        const float s = Screen::scale();
        for (const char* t : texts) {
            for (const int size : {20, 22, 24, 26, 28}) {
                const engine::Vec2 m = TextMeasure::size(t, size);
                // The layout's box: the measure rounded up to whole design units.
                const engine::TextCache::Entry& e = drawn(t, size, std::ceil(m.x));
                const engine::TextCache::Entry& line = drawn(t, size, 0.0f);
                ASSERT_NE(e.texture, nullptr) << t;
                EXPECT_EQ(e.height, line.height) << t << " at " << w << "×" << h << ", size " << size
                                                 << ": one line, nothing wrapped out of the box";
                EXPECT_LE(e.width, std::ceil(m.x) * s + 0.5f) << t << " at " << w;
                EXPECT_NEAR(e.width, m.x * s, 0.5f) << t << " at " << w;
                EXPECT_LE(e.height, m.y * s + 0.5f) << t << " at " << w;
            }
        }
    }
}

TEST_F(TextLayout, WrappedTextBreaksWhereTheMeasureBreaksIt) {
    const std::string tip = "炼丹：提升丹药品质，喜好越高学得越快。当前等级 12，经验 340/1200";
    for (const int w : {1280, 1360, 1920}) {
        Screen::setWindowSize(w, w * 9 / 16);
        const float s = Screen::scale();
        for (const float box : {120.0f, 200.0f, 333.0f}) {
            const engine::Vec2 m = TextMeasure::size(tip, 22, false, box);
            const engine::TextCache::Entry& e = drawn(tip, 22, box);
            TTF_Font* font = fonts.font(TextLines::pixelSize(22.0f, s));
            const auto lines = TextLines::split(font, tip, TextLines::wrapPixels(box, s));
            EXPECT_EQ(std::lround(m.y * s / TTF_FontLineSkip(font)), static_cast<long>(lines.size()));
            EXPECT_GT(e.height, (static_cast<int>(lines.size()) - 1) * TTF_FontLineSkip(font))
                << "as many drawn lines as measured, " << box << " at " << w;
            EXPECT_LE(e.height, m.y * s + 0.5f);
            EXPECT_LE(e.width, TextLines::wrapPixels(box, s)) << box << " at " << w;
        }
    }
    // Each piece is as long as fits; at least one character, also in a box narrower than one.
    TTF_Font* font = fonts.font(24);
    const auto narrow = TextLines::split(font, "宗门", 1);
    ASSERT_EQ(narrow.size(), 2u);
    EXPECT_EQ(narrow[0], "宗");
    EXPECT_EQ(TextLines::broken(font, "宗门\n\n宗", 0), "宗门\n\n宗");
    EXPECT_EQ(TextLines::split(font, "a\n", 0).size(), 2u) << "a newline at the end starts a line";
}

TEST(TextMeasure, TellsTheCharactersTheFontCannotDraw) {
    if (!TextMeasure::usesFont())
        GTEST_SKIP() << "no Chinese font installed";
    EXPECT_TRUE(TextMeasure::canDraw("云 宵 宗 abc 123"));
    EXPECT_TRUE(TextMeasure::canDraw(""));
    EXPECT_FALSE(TextMeasure::canDraw("青云宗\xF0\x9F\x98\x80")) << "an emoji";
    EXPECT_FALSE(TextMeasure::canDraw("\xE5\xAE")) << "a cut-off character";
    EXPECT_FALSE(TextMeasure::canDraw("\xC0\x80")) << "an overlong form";
}

}  // namespace
