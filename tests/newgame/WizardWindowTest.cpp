// The wizard and the founding in a real 1280×720 window (under Xvfb in CI; skipped without a
// display), driven by the window's own mouse events: the three panels centred and drawn, the
// disciples' figures in their slots, the selected frame invisible, then a press on a free cell.
// Frames are kept beside the test program (wizard_*.bmp).
#include <gtest/gtest.h>

#include <SDL.h>

#include "agents/ZongMenCtrl.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "newgame/CreateZmTempCtrl.h"
#include "newgame/WizardScene.h"
#include "support/RealWindow.h"

namespace {

class WizardWindow : public wizard_test::WizardScene {
protected:
    void SetUp() override {
        const std::string why = real.open(engine, 1280, 720);
        if (!why.empty())
            GTEST_SKIP() << why;
    }
    void click(const std::string& path) {
        real.click(std::string(wizard_test::kWizard) + "/" + path, kFrame);
    }
    // The panel's rectangle is centred on the screen.
    void expectCentred(const std::string& path) {
        engine::ui::UiSystem::ensure().layoutNow();
        const auto c = engine::ui::Pointer::centerOf(std::string(wizard_test::kWizard) + "/" + path);
        ASSERT_TRUE(c) << path;
        EXPECT_NEAR(c->x, engine::ui::Screen::width() / 2, 1.0f) << path;
        EXPECT_NEAR(c->y, engine::ui::Screen::height() / 2, 1.0f) << path;
    }
    engine::Vec2 centreOf(const std::string& path) {
        return *engine::ui::Pointer::centerOf(std::string(wizard_test::kWizard) + "/" + path);
    }

    testing_support::RealWindow real;
};

TEST_F(WizardWindow, ThePanelsAreDrawnAndAPressOnAFreeCellFoundsTheSect) {
    engine.step(kFrame);
    expectCentred("createzm_mb");
    EXPECT_GT(real.keepScreenshot("wizard_name.bmp"), 8u);
    click("createzm_mb/shuruk/nametext");
    wizard->zmNameText->setText("");
    engine::ui::Keyboard::type("青云宗");
    click("createzm_mb/next");
    ASSERT_TRUE(shown("createdz_mb"));
    expectCentred("createdz_mb");
    engine.step(kFrame);

    // Slot 0 selected: its frame is gone (the panel shows through at its border), slot 1's frame
    // is drawn; the selected figure stands in its slot.
    engine::ui::UiSystem::ensure().layoutNow();
    auto* slot0 = part("createdz_mb/dizi0")->getComponent<engine::ui::RectTransform>();
    auto* slot1 = part("createdz_mb/dizi1")->getComponent<engine::ui::RectTransform>();
    const engine::ui::Rect r0 = slot0->worldRect();
    const engine::ui::Rect r1 = slot1->worldRect();
    const uint32_t panel = real.pixelAt({r0.x - 6.0f, r0.y + r0.h / 2});
    EXPECT_EQ(real.pixelAt({r0.x + 2.0f, r0.y + r0.h / 2}), panel) << "the selected frame is invisible";
    EXPECT_NE(real.pixelAt({r1.x + 2.0f, r1.y + r1.h / 2}), panel) << "an unselected frame is drawn";
    const engine::Vec3 body = figure(0)->find("shentiui/ui/role")->position();
    EXPECT_NE(real.pixelAt({body.x, body.y}), panel) << "the figure is drawn in its slot";
    EXPECT_GT(real.keepScreenshot("wizard_dizi.bmp"), 8u);

    click("createdz_mb/dizi1");
    EXPECT_EQ(wizard->selectedSlot(), 1);
    const engine::Vec3 body1 = figure(1)->find("shentiui/ui/role")->position();
    EXPECT_NE(real.pixelAt({body1.x, body1.y}), panel);
    click("createdz_mb/next");
    ASSERT_TRUE(shown("createworld_mb"));
    expectCentred("createworld_mb");
    click("createworld_mb/zmsl/down");
    click("createworld_mb/zmsl/down");
    EXPECT_EQ(text("createworld_mb/zmsl/shuliang"), "5");
    EXPECT_GT(real.keepScreenshot("wizard_world.bmp"), 8u);
    click("createworld_mb/create");
    ASSERT_TRUE(CreateZmTempCtrl::zmTemp);
    EXPECT_TRUE(shown("xzchushidian_mb"));

    // A free cell a little right of and below the map's centre.
    int c = 0;
    int d = 0;
    engine::Vec2 at;
    for (c = 2; c < 15; ++c) {
        if (MapCtrl::xyIsAbled(MapCtrl::cellKey(c, -2)))
            break;
    }
    d = -2;
    const engine::Vec3 map = MapCtrl::ditu->position();
    at = {map.x + 100.0f * c, map.y + 100.0f * d};
    for (int i = 0; i < 10; ++i)
        real.mouse(SDL_MOUSEMOTION, at, kFrame);
    EXPECT_GT(real.keepScreenshot("wizard_place.bmp"), 8u);
    real.mouse(SDL_MOUSEBUTTONDOWN, at, kFrame);
    real.mouse(SDL_MOUSEBUTTONUP, at, kFrame);
    ASSERT_TRUE(MapCtrl::isStart);
    ASSERT_TRUE(ZongMenCtrl::zmc_player);
    EXPECT_EQ(ZongMen::myZongMenOfPlayer->xyInMap, MapCtrl::cellKey(c, d));
    for (int i = 0; i < 30; ++i)
        engine.step(kFrame);
    EXPECT_GT(real.keepScreenshot("wizard_founded.bmp"), 8u);
}

}  // namespace
