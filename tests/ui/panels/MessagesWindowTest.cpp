// The message list and the tip popup in a real window: the pointer, as SDL mouse events through
// the window's pump, opens the list, drags it past the left edge (it comes back) and clicks a
// row; a tip shows and hides; a screenshot of the frame is kept in the build folder. Runs under
// Xvfb (scripts/test.sh); skips where there is no display.
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>
#include <string>

#include "engine/platform/Window.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "support/MessageTestSupport.h"
#include "support/RealWindow.h"
#include "world/MapCtrl.h"

namespace {

class MessagesWindow : public msg_test::MessageScene {
protected:
    void SetUp() override {
        if (const std::string why = real.open(engine, 1280, 720); !why.empty())
            GTEST_SKIP() << why;
        window = real.window.get();
        renderer = real.renderer;
        MapCtrl::isStart = true;
        frames(2);
    }

    // Mouse events as the system would queue them, read by the window's pump in the next frame.
    void mouse(Uint32 type, engine::Vec2 design) {
        ASSERT_TRUE(real.pushMouse(type, design));
        frames(1);
    }
    void click(engine::Vec2 at) {
        mouse(SDL_MOUSEMOTION, at);
        mouse(SDL_MOUSEBUTTONDOWN, at);
        mouse(SDL_MOUSEBUTTONUP, at);
    }
    static engine::Vec2 centreOf(const std::string& path) {
        const auto c = engine::ui::Pointer::centerOf(path);
        EXPECT_TRUE(c) << path;
        return c.value_or(engine::Vec2{});
    }
    std::set<uint32_t> coloursAround(engine::Vec2 design, int radius) {
        return real.coloursAround(design, radius);
    }

    testing_support::RealWindow real;
    engine::Window* window = nullptr;
    engine::SdlRenderer* renderer = nullptr;
};

TEST_F(MessagesWindow, TheMouseDragsTheListBackOnScreenAndATipComesAndGoes) {
    engine::Object* panel = MyMsgCtrl::msgmb.get();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(sect->yesNoMsg.add1(msg_test::message(30, 901, "一名其他门派的弟子在我附近，要不要去看看")));
    frames(1);
    click(centreOf("msgcanvas/msgbtn"));
    ASSERT_TRUE(panel->activeSelf()) << "the message button opened the list";

    // Grab the panel by the right end of its title bar and drop it at the left border: all but
    // 30 units of it lie off screen.
    const float w = panel->getComponent<engine::ui::RectTransform>()->width();
    const engine::Vec2 grab = centreOf("msgcanvas/msgmb/title") + engine::Vec2{w / 2 - 20, 0};
    mouse(SDL_MOUSEMOTION, grab);
    mouse(SDL_MOUSEBUTTONDOWN, grab);
    for (float x = grab.x - 200; x > 10; x -= 300)
        mouse(SDL_MOUSEMOTION, {x, grab.y - 40});
    mouse(SDL_MOUSEMOTION, {10, grab.y - 40});
    EXPECT_LT(panel->position().x + w / 2, 64.0f) << "it followed the pointer off screen";
    mouse(SDL_MOUSEBUTTONUP, {10, grab.y - 40});
    EXPECT_EQ(panel->position().x, 64.0f - w / 2) << "its right edge is put 64 from the left border";

    // A tip, drawn above the list; it hides 2 s later. Where it appears the map shows first.
    MsgTipCtrl::show("操作失败", "消息已过时");
    const engine::Vec2 header = centreOf("tipmsgcanvas/msgmb/header");
    MsgTipCtrl::hide();
    frames(1);
    const std::set<uint32_t> before = coloursAround(header, 40);
    MsgTipCtrl::show("操作失败", "消息已过时");
    frames(1);
    EXPECT_GT(coloursAround(header, 40).size(), 3u) << "the header and its text are drawn";
    EXPECT_GT(real.keepScreenshot("messages-window.bmp"), 16u) << "the screenshot is not one flat colour";
    frames(7);  // 2 s after the tip
    EXPECT_TRUE(MsgTipCtrl::isShown());
    frames(1);
    EXPECT_FALSE(MsgTipCtrl::isShown());
    EXPECT_EQ(coloursAround(header, 40), before) << "gone from the screen as well";

    // The row's delete button, clicked through the mouse.
    engine::Object* row = rows()->child(0);
    ASSERT_TRUE(row->activeSelf());
    click(centreOf(row->path() + "/del"));
    EXPECT_FALSE(row->activeSelf());
}

}  // namespace
