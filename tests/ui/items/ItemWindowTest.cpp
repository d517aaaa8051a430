// The item panels in a real SDL window (under Xvfb in CI; skipped without a display): the mouse,
// through the window's own event pump, opens a tooltip, splits a stack with the slider and drags
// items between panels. The last frames are kept as screenshots beside the test program
// (item_panels.bmp, item_drag.bmp).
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
    // A reason returned by open means there is no window to test with, so the test is skipped, not
    // failed, and renderer stays null.
    void SetUp() override {
        const std::string why = real.open(engine, 960, 540);
        if (!why.empty())
            GTEST_SKIP() << why;
        renderer = real.renderer;
    }

    void mouse(engine::Vec2 design, Uint32 type) { real.mouse(type, design, kFrame); }
    // Lays out first, so that the centre belongs to the current positions. A path that isn't found
    // fails the test without stopping it and gives the origin.
    engine::Vec2 centre(const std::string& path) {
        layout();
        auto c = engine::ui::Pointer::centerOf(path);
        EXPECT_TRUE(c) << path;
        return c.value_or(engine::Vec2{});
    }
    void click(const std::string& path) { real.click(path, kFrame); }
    void keepScreenshot(const char* file) {
        EXPECT_GT(real.keepScreenshot(file), 16u) << "the screenshot is not one flat colour";
    }

    testing_support::RealWindow real;
    // Borrowed from the window above, which keeps ownership.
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
    // The pill was given no name of its own, so this is the one the scene's helper makes from the
    // id; the herb below has its name set by hand.
    EXPECT_EQ(MyItemTipMb::instance->name->text(), "丹1000");
    ASSERT_TRUE(MyItemTipCtrl::chaiFenBtn->activeInHierarchy());

    click(MyItemTipCtrl::chaiFenBtn->path());
    ASSERT_TRUE(MyItemTipCtrl::chaiFenMb->activeInHierarchy());
    // Drag the slider's handle from its start to three tenths of the way.
    engine::ui::Slider& slider = *MyItemTipMb::instance->slider;
    layout();
    const engine::ui::Rect r = slider.object().getComponent<engine::ui::RectTransform>()->worldRect();
    const float y = r.y + r.h / 2;
    // The pointer is moved onto the handle before the press, as a real mouse would be.
    mouse({r.x + 1, y}, SDL_MOUSEMOTION);
    mouse({r.x + 1, y}, SDL_MOUSEBUTTONDOWN);
    // Four equal moves end at 0.3 of the width. On a stack of 10 the slider runs from 0 to 10, so
    // this gives 3.
    for (int i = 1; i <= 4; ++i)
        mouse({r.x + r.w * 0.3f * i / 4, y}, SDL_MOUSEMOTION);
    mouse({r.x + r.w * 0.3f, y}, SDL_MOUSEBUTTONUP);
    EXPECT_EQ(slider.value(), 3.0f);
    // The count text is written during a frame, so it needs steps after the release.
    steps(2, kFrame);
    EXPECT_EQ(MyItemTipMb::instance->chaiFencount->text(), "3");
    keepScreenshot("item_split.bmp");

    click("itemtipcanvas/chaiFenmb/queding");
    EXPECT_FALSE(MyItemTipCtrl::chaiFenMb->activeInHierarchy());
    // 10 - 3 = 7 stay behind. Slots 0 and 1 were filled, so the 3 went to slot 2.
    EXPECT_EQ(player.store().count(0), 7);
    EXPECT_EQ(player.store().count(2), 3);

    click(own.slot(0) + "/myItem");
    ASSERT_TRUE(MyItemTipCtrl::myitemtip->activeInHierarchy());
    EXPECT_EQ(MyItemTipMb::instance->name->text(), "灵芝");
    steps(2, kFrame);
    const auto& px = renderer->capturedPixels();
    ASSERT_FALSE(px.empty());
    // A set keeps each colour once, so its size is the number of different colours in the captured
    // frame.
    EXPECT_GT(std::set<uint32_t>(px.begin(), px.end()).size(), 30u) << "panels, widgets and texts were drawn";
    keepScreenshot("item_panels.bmp");
}

TEST_F(ItemWindow, TheMouseDragsItemsBetweenTheWarehouseTheBagAndTheEquipment) {
    Sect player = addSect("云宵宗", true);
    Person own = addPerson(player, "张三");
    ASSERT_TRUE(player.store().put(0, pill(1000, 10, 3)));
    ASSERT_TRUE(own.slots().put(0, weapon(5, 4)));
    steps(2, kFrame);
    // The serial numbers are noted before the drags, to prove that the same records arrive and not
    // merely similar items.
    const int stackSerial = player.store().itemAt(0)->id0;
    const int swordSerial = own.slots().itemAt(0)->id0;

    // Press on a widget, carry it in small steps, release over a slot.
    auto dragTo = [&](const std::string& from, const std::string& to) {
        // Both centres are taken before the press, because the widget leaves its place once it is
        // carried.
        const engine::Vec2 a = centre(from);
        const engine::Vec2 b = centre(to);
        mouse(a, SDL_MOUSEMOTION);
        mouse(a, SDL_MOUSEBUTTONDOWN);
        // Step i covers i/6 of the way, so the third is halfway and the sixth is exactly over the
        // target.
        for (int i = 1; i <= 6; ++i)
            mouse({a.x + (b.x - a.x) * i / 6, a.y + (b.y - a.y) * i / 6}, SDL_MOUSEMOTION);
        mouse(b, SDL_MOUSEBUTTONUP);
    };
    dragTo(player.slot(0) + "/myItem", own.slot(3));
    // An empty slot counts as 0 here, so a failed drag gives a failed comparison instead of a null
    // access.
    EXPECT_EQ(own.slots().contents(3) ? own.slots().contents(3)->id0 : 0, stackSerial);
    EXPECT_TRUE(player.store().isEmpty(0));
    // A weapon may go into an equipment slot; the bag slot it came from must end up empty, so the
    // item was moved and not copied.
    dragTo(own.slot(0) + "/myItem", own.zbSlot(1));
    EXPECT_EQ(own.role().zbSlots.contents(1) ? own.role().zbSlots.contents(1)->id0 : 0, swordSerial);
    EXPECT_TRUE(own.slots().isEmpty(0));
    steps(2, kFrame);
    EXPECT_NE(engine::find(own.slot(3) + "/myItem", true), nullptr) << "the bag shows the stack";
    keepScreenshot("item_drag.bmp");
}

}  // namespace
