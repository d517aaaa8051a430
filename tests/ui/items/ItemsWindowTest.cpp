// A bag and a sect warehouse holding stacks and weapons, in a real SDL window (under Xvfb in
// scripts/test.sh; skipped without a display). Every step is the mouse, as SDL events read by the
// window's own pump: the frames are drawn, a click opens the tooltip, drags move a stack and a
// weapon between the two, a stack is split with the slider, the warehouse is dragged past the
// right edge and comes back, and a tip comes and goes on scaled time. The last frame is kept as
// items-window.bmp beside the test program.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/ItemScene.h"
#include "support/RealWindow.h"
#include "ui/items/DragMbCtrl.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/MyItemTipMb.h"
#include "ui/panels/MsgTipCtrl.h"
#include "world/MapCtrl.h"

namespace {

class ItemsWindow : public item_test::ItemScene {
protected:
    void SetUp() override {
        if (const std::string why = real.open(engine, 1280, 720); !why.empty())
            GTEST_SKIP() << why;
    }
    void TearDown() override { engine::Time::setTimeScale(1.0f); }

    void mouse(Uint32 type, engine::Vec2 design) {
        ASSERT_TRUE(real.pushMouse(type, design));
        steps(1, kFrame);
    }
    engine::Vec2 centre(const std::string& path) {
        layout();
        const auto c = engine::ui::Pointer::centerOf(path);
        EXPECT_TRUE(c) << path;
        return c.value_or(engine::Vec2{});
    }
    void click(const std::string& path) {
        const engine::Vec2 at = centre(path);
        mouse(SDL_MOUSEMOTION, at);
        mouse(SDL_MOUSEBUTTONDOWN, at);
        mouse(SDL_MOUSEBUTTONUP, at);
    }
    // Press at `a`, carry in small steps, release at `b`.
    void drag(engine::Vec2 a, engine::Vec2 b) {
        mouse(SDL_MOUSEMOTION, a);
        mouse(SDL_MOUSEBUTTONDOWN, a);
        for (int i = 1; i <= 6; ++i)
            mouse(SDL_MOUSEMOTION, {a.x + (b.x - a.x) * i / 6, a.y + (b.y - a.y) * i / 6});
        mouse(SDL_MOUSEBUTTONUP, b);
    }
    void closeTooltip() {
        if (engine::Object* b = MyItemTipCtrl::guanBiBtn.get(); b && b->activeInHierarchy())
            click(b->path());
        ASSERT_FALSE(MyItemTipCtrl::myitemtip->activeInHierarchy());
    }
    engine::ui::Rect rectOf(const std::string& path) {
        layout();
        engine::Object* o = find(path);
        EXPECT_NE(o, nullptr) << path;
        auto* rt = o ? o->getComponent<engine::ui::RectTransform>() : nullptr;
        return rt ? rt->worldRect() : engine::ui::Rect{};
    }
    // The colour drawn just inside the left border of the item widget in `slot`.
    uint32_t frameColour(const std::string& slot) {
        const engine::ui::Rect r = rectOf(slot);
        return real.pixelAt({r.x + 2.5f, r.y + r.h / 2});
    }
    static bool near(uint32_t argb, engine::Color want) {
        const auto channel = [](uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
        return std::abs(channel(argb, 16) - static_cast<int>(want.r * 255 + 0.5f)) <= 24 &&
               std::abs(channel(argb, 8) - static_cast<int>(want.g * 255 + 0.5f)) <= 24 &&
               std::abs(channel(argb, 0) - static_cast<int>(want.b * 255 + 0.5f)) <= 24;
    }
    // Whether some pixel of the last frame within `r` has the colour `want`.
    bool drawsIn(engine::ui::Rect r, engine::Color want) {
        for (float y = r.y; y < r.y + r.h; y += 1.0f) {
            for (float x = r.x; x < r.x + r.w; x += 1.0f) {
                if (near(real.pixelAt({x, y}), want))
                    return true;
            }
        }
        return false;
    }
    // Item id -> total count over the given containers.
    static std::map<int, int64_t> totals(std::initializer_list<const ItemSlots*> containers) {
        std::map<int, int64_t> out;
        for (const ItemSlots* c : containers) {
            for (int i = 0; i < c->size(); ++i) {
                if (const MyItem* item = c->contents(i))
                    out[item->itemId] += c->count(i);
            }
        }
        return out;
    }

    testing_support::RealWindow real;
};

TEST_F(ItemsWindow, TheMouseMovesSplitsAndShowsItemsBetweenABagAndAWarehouse) {
    Sect player = addSect("云宵宗", true);
    Person own = addPerson(player, "张三");
    ItemSlots& ck = player.store();
    ItemSlots& bag = own.slots();
    ASSERT_TRUE(ck.put(0, pill(1000, 20, 3)));
    ASSERT_TRUE(ck.put(1, weapon(5, 4)));
    ASSERT_TRUE(ck.put(2, material(MyItem::kOre, 8, 5)));
    ASSERT_TRUE(bag.put(0, material(MyItem::kHerb, 25, 2)));
    ASSERT_TRUE(bag.put(1, weapon(3, 1)));
    bag.itemAt(0)->itemName = "灵芝";
    ASSERT_NE(player.window->getComponent<DragMbCtrl>(), nullptr) << "the player may move the warehouse";
    steps(2, kFrame);
    const auto before = totals({&ck, &bag});

    // Each filled slot shows its quality frame; an empty slot shows none of them.
    struct Drawn {
        std::string slot;
        int pinZhi;
    };
    for (const Drawn& d : {Drawn{player.slot(0), 3}, Drawn{player.slot(1), 4}, Drawn{player.slot(2), 5},
                           Drawn{own.slot(0), 2}, Drawn{own.slot(1), 1}})
        EXPECT_TRUE(near(frameColour(d.slot + "/myItem"), MyItemTipCtrl::getColor(d.pinZhi)))
            << d.slot << " " << std::hex << frameColour(d.slot + "/myItem");
    for (int q = 1; q <= 5; ++q)
        EXPECT_FALSE(near(frameColour(player.slot(5)), MyItemTipCtrl::getColor(q))) << "quality " << q;

    // A click opens the tooltip with the item's name, drawn over the panels.
    click(player.slot(1) + "/myItem");
    ASSERT_TRUE(MyItemTipCtrl::myitemtip->activeInHierarchy());
    EXPECT_EQ(MyItemTipMb::instance->name->text(), "剑5");
    steps(1, kFrame);
    EXPECT_TRUE(drawsIn(rectOf(MyItemTipMb::instance->name->object().path()), MyItemTipCtrl::getColor(4)))
        << "the name is drawn in its quality's colour";
    closeTooltip();

    // The herb stack into an empty warehouse slot, the warehouse's sword into the bag.
    const int herb = bag.itemAt(0)->id0;
    const int sword = ck.itemAt(1)->id0;
    drag(centre(own.slot(0) + "/myItem"), centre(player.slot(5)));
    drag(centre(player.slot(1) + "/myItem"), centre(own.slot(4)));
    ASSERT_TRUE(ck.contents(5) && bag.contents(4));
    EXPECT_EQ(ck.contents(5)->id0, herb);
    EXPECT_EQ(ck.count(5), 25);
    EXPECT_EQ(bag.contents(4)->id0, sword);
    EXPECT_TRUE(bag.isEmpty(0) && ck.isEmpty(1));
    EXPECT_EQ(totals({&ck, &bag}), before);
    steps(1, kFrame);
    EXPECT_TRUE(near(frameColour(player.slot(5) + "/myItem"), MyItemTipCtrl::getColor(2)));
    EXPECT_TRUE(near(frameColour(own.slot(4) + "/myItem"), MyItemTipCtrl::getColor(4)));
    EXPECT_EQ(find(own.slot(0) + "/myItem"), nullptr) << "the bag's first slot no longer shows a widget";
    EXPECT_EQ(find(player.slot(5) + "/myItem/nums")->getComponent<engine::ui::Text>()->text(), "25");

    // Split the pill stack: its tooltip, the split button, the slider's handle carried a quarter
    // of the way, confirm.
    click(player.slot(0) + "/myItem");
    ASSERT_TRUE(MyItemTipCtrl::chaiFenBtn->activeInHierarchy());
    click(MyItemTipCtrl::chaiFenBtn->path());
    ASSERT_TRUE(MyItemTipCtrl::chaiFenMb->activeInHierarchy());
    engine::ui::Slider& slider = *MyItemTipMb::instance->slider;
    const engine::ui::Rect s = rectOf(slider.object().path());
    const float y = s.y + s.h / 2;
    drag({s.x + 1, y}, {s.x + s.w * 0.25f, y});
    EXPECT_EQ(slider.value(), 5.0f);
    steps(1, kFrame);
    EXPECT_EQ(MyItemTipMb::instance->chaiFencount->text(), "5");
    const int to = ck.firstEmpty();
    click("itemtipcanvas/chaiFenmb/queding");
    EXPECT_FALSE(MyItemTipCtrl::chaiFenMb->activeInHierarchy());
    EXPECT_EQ(ck.count(0), 15);
    ASSERT_TRUE(ck.contents(to)) << "the split part went to the first empty slot";
    EXPECT_EQ(ck.contents(to)->itemId, 1000);
    EXPECT_EQ(ck.count(to), 5);
    EXPECT_NE(ck.contents(to)->id0, ck.contents(0)->id0) << "a stack of its own";
    EXPECT_EQ(totals({&ck, &bag}), before);
    closeTooltip();

    // The warehouse dropped with its left edge past the right border: pulled back so that twice
    // the margin of it stays on screen.
    engine::Object* window = player.window;
    const engine::ui::Rect w = rectOf(window->path());
    const engine::Vec2 grab = {w.x + 20, centre(window->path() + "/header").y};
    const float screenW = engine::ui::Screen::size().x;
    drag(grab, {screenW - 5, grab.y});
    layout();
    EXPECT_FLOAT_EQ(rectOf(window->path()).x, screenW - 2 * DragMbCtrl::kMargin);
    EXPECT_FLOAT_EQ(rectOf(window->path()).y, w.y) << "it went sideways only";
    EXPECT_EQ(totals({&ck, &bag}), before) << "moving the window moved no item";

    // A tip: shown in a paused game, gone after 2 s of real time whatever the speed (at exactly
    // 2 s still shown).
    MapCtrl::isStart = true;
    MsgTipCtrl::show("提示", "背包已满");
    engine::Time::setTimeScale(0.0f);
    steps(100, kFrame);
    EXPECT_TRUE(MsgTipCtrl::isShown()) << "paused";
    const engine::Vec2 header = centre("tipmsgcanvas/msgmb/header");
    EXPECT_GT(real.coloursAround(header, 30).size(), 3u) << "the tip is drawn";
    EXPECT_GT(real.keepScreenshot("items-window.bmp"), 30u) << "panels, widgets and the tip drawn";
    engine::Time::setTimeScale(4.0f);
    steps(28, kFrame);
    EXPECT_TRUE(MsgTipCtrl::isShown()) << "2 s";
    steps(1, kFrame);
    EXPECT_FALSE(MsgTipCtrl::isShown());
    EXPECT_LE(real.coloursAround(header, 30).size(), 3u) << "gone from the screen";
}

}  // namespace
