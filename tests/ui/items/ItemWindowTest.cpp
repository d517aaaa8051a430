// The item panels in a real SDL window (under Xvfb in CI; skipped without a display): the mouse,
// through the window's own event pump, opens a tooltip and splits a stack with the slider. The
// last frame is kept as a screenshot beside the test program (item_panels.bmp).
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>

#include "engine/ui/Pointer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/ItemScene.h"
#include "support/RealWindow.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/MyItemTipMb.h"

namespace {

class ItemWindow : public item_test::ItemScene {
protected:
    void SetUp() override {
        const std::string why = real.open(engine, 960, 540);
        if (!why.empty())
            GTEST_SKIP() << why;
        renderer = real.renderer;
    }

    void mouse(engine::Vec2 design, Uint32 type) {
        ASSERT_TRUE(real.pushMouse(type, design));
        steps(1, kFrame);
    }
    engine::Vec2 centre(const std::string& path) {
        layout();
        auto c = engine::ui::Pointer::centerOf(path);
        EXPECT_TRUE(c) << path;
        return c.value_or(engine::Vec2{});
    }
    void click(const std::string& path) {
        const engine::Vec2 at = centre(path);
        mouse(at, SDL_MOUSEMOTION);
        mouse(at, SDL_MOUSEBUTTONDOWN);
        mouse(at, SDL_MOUSEBUTTONUP);
    }
    void keepScreenshot(const char* file) {
        const auto& px = renderer->capturedPixels();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint32_t*>(px.data()), renderer->capturedWidth(), renderer->capturedHeight(), 32,
            renderer->capturedWidth() * 4, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(SDL_SaveBMP(s, file), 0) << SDL_GetError();
        SDL_FreeSurface(s);
    }

    testing_support::RealWindow real;
    engine::SdlRenderer* renderer = nullptr;
};

TEST_F(ItemWindow, TheMouseOpensATooltipAndSplitsAStackWithTheSlider) {
    Sect player = addSect("云宵宗", true);
    Person own = addPerson(player, "张三");
    ASSERT_TRUE(player.store().put(0, pill(1000, 10, 3)));
    ASSERT_TRUE(player.store().put(1, weapon(5, 4)));
    ASSERT_TRUE(own.slots().put(0, material(MyItem::kHerb, 25, 2)));
    own.slots().itemAt(0)->itemName = "灵芝";
    steps(2, kFrame);

    click(player.slot(0) + "/myItem");
    ASSERT_TRUE(MyItemTipCtrl::myitemtip->activeInHierarchy()) << "the click opened the tooltip";
    EXPECT_EQ(MyItemTipMb::instance->name->text(), "丹1000");
    ASSERT_TRUE(MyItemTipCtrl::chaiFenBtn->activeInHierarchy());

    click(MyItemTipCtrl::chaiFenBtn->path());
    ASSERT_TRUE(MyItemTipCtrl::chaiFenMb->activeInHierarchy());
    // Drag the slider's handle from its start to three tenths of the way.
    engine::ui::Slider& slider = *MyItemTipMb::instance->slider;
    layout();
    const engine::ui::Rect r = slider.object().getComponent<engine::ui::RectTransform>()->worldRect();
    const float y = r.y + r.h / 2;
    mouse({r.x + 1, y}, SDL_MOUSEMOTION);
    mouse({r.x + 1, y}, SDL_MOUSEBUTTONDOWN);
    for (int i = 1; i <= 4; ++i)
        mouse({r.x + r.w * 0.3f * i / 4, y}, SDL_MOUSEMOTION);
    mouse({r.x + r.w * 0.3f, y}, SDL_MOUSEBUTTONUP);
    EXPECT_EQ(slider.value(), 3.0f);
    steps(2, kFrame);
    EXPECT_EQ(MyItemTipMb::instance->chaiFencount->text(), "3");
    keepScreenshot("item_split.bmp");

    click("itemtipcanvas/chaiFenmb/queding");
    EXPECT_FALSE(MyItemTipCtrl::chaiFenMb->activeInHierarchy());
    EXPECT_EQ(player.store().count(0), 7);
    EXPECT_EQ(player.store().count(2), 3);

    click(own.slot(0) + "/myItem");
    ASSERT_TRUE(MyItemTipCtrl::myitemtip->activeInHierarchy());
    EXPECT_EQ(MyItemTipMb::instance->name->text(), "灵芝");
    steps(2, kFrame);
    const auto& px = renderer->capturedPixels();
    ASSERT_FALSE(px.empty());
    EXPECT_GT(std::set<uint32_t>(px.begin(), px.end()).size(), 30u) << "panels, widgets and texts were drawn";
    keepScreenshot("item_panels.bmp");
}

}  // namespace
