// A sect and a city built on the game scene's map in a real SDL window (under Xvfb in CI; skipped
// without a display): the mouse, through the window's own event pump, opens and closes the sect's
// buildings and leaves by its gate. The last frame is kept beside the test program (sites.bmp).
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>

#include "engine/ui/Pointer.h"
#include "engine/ui/UiSystem.h"
#include "support/RealWindow.h"
#include "support/SiteScene.h"
#include "world/MapCtrl.h"
#include "world/ZmNeiBuCtrl.h"
#include "world/ZongMenCtrl.h"

namespace {

// Runs against an SDL window of 960 by 540. When the window cannot be opened, SetUp skips the test
// with the reason that open gave, and renderer stays null because the skip returns before it is
// set.
class SiteWindow : public site_test::SiteScene {
protected:
    void SetUp() override {
        const std::string why = real.open(engine, 960, 540);
        if (!why.empty())
            GTEST_SKIP() << why;
        renderer = real.renderer;
    }
    // One event, then one frame, so that the frame's pump has taken it before the next one is
    // pushed. A failed push ends only this helper, not the test that called it.
    void mouse(engine::Vec2 design, Uint32 type) {
        ASSERT_TRUE(real.pushMouse(type, design));
        steps(1, kFrame);
    }
    // Layout runs first because the click point is the widget's centre, which is wrong or missing
    // until a newly opened panel has been placed. The pointer then moves there, presses and
    // releases in three separate frames.
    void click(const std::string& path) {
        engine::ui::UiSystem::ensure().layoutNow();
        const auto at = engine::ui::Pointer::centerOf(path);
        ASSERT_TRUE(at) << path;
        mouse(*at, SDL_MOUSEMOTION);
        mouse(*at, SDL_MOUSEBUTTONDOWN);
        mouse(*at, SDL_MOUSEBUTTONUP);
    }

    testing_support::RealWindow real;
    engine::SdlRenderer* renderer = nullptr;
};

TEST_F(SiteWindow, TheMouseWalksThroughASectsBuildingsAndOutOfItsGate) {
    auto sectRecord = record(ZongMen::kSect, "1", 6, "云宵宗", -300, 150);
    sectRecord->isPlayer = true;
    ZongMenCtrl* sect = build(sectRecord);
    ZongMenCtrl* city = build(record(ZongMen::kCity, "2", 4, "长安城", 400, -200));
    ASSERT_TRUE(sect && city);
    ZongMenCtrl::zmCtrlList.emplace_back(sect);
    ZongMenCtrl::chengZhenList.emplace_back(city);
    sect->object().setActive(true);
    city->object().setActive(true);
    steps(2, kFrame);
    // The icon's name joins a prefix for the kind of site to the record's id: "1" gives zm_1 for
    // the sect, "2" gives cz_2 for the city.
    EXPECT_TRUE(find("Canvas/mb/ditu_mb/ditu/icons/zm_1/zm_png")->activeInHierarchy());
    EXPECT_TRUE(find("Canvas/mb/ditu_mb/ditu/icons/cz_2/zm_png")->activeInHierarchy());

    ZmNeiBuCtrl& inner = *sect->zmnbc;
    inner.open_zongmen();
    const std::string at = "zongmencanvas/zms/zmnb_1/";
    click(at + "zmditu/ru_liandanfang/png");
    EXPECT_TRUE(ZmNeiBuCtrl::isOpen(inner.zm_liandanfang.get()));
    // Entering a second building must close the first, so both panels are checked after this one
    // click.
    click(at + "zmditu/ru_cangku/png");
    EXPECT_FALSE(ZmNeiBuCtrl::isOpen(inner.zm_liandanfang.get()));
    EXPECT_TRUE(ZmNeiBuCtrl::isOpen(inner.zm_cangku.get()));
    click(at + "cangku/header/btn_gb");
    EXPECT_FALSE(ZmNeiBuCtrl::isOpen(inner.zm_cangku.get()));
    click(at + "zmditu/ru_dazuoshi/png");
    steps(2, kFrame);
    const auto& px = renderer->capturedPixels();
    ASSERT_FALSE(px.empty());
    // A blank frame would hold a single colour, so more than 20 distinct pixel values stand for a
    // drawn picture without tying the test to an exact image.
    EXPECT_GT(std::set<uint32_t>(px.begin(), px.end()).size(), 20u)
        << "the interior and its panel were drawn";
    real.keepScreenshot("sites.bmp");

    // The dazuoshi panel is still open here, so leaving by the gate has to hide the interior and
    // close that panel too.
    click(at + "damen/png");
    EXPECT_FALSE(inner.isShown());
    EXPECT_FALSE(ZmNeiBuCtrl::isOpen(inner.zm_dazuoshi.get()));
    steps(2, kFrame);
    real.keepScreenshot("sites_map.bmp");
}

}  // namespace
