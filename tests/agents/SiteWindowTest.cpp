// A sect and a city built on the game scene's map in a real SDL window (under Xvfb in CI; skipped
// without a display): the mouse, through the window's own event pump, opens and closes the sect's
// buildings, leaves by its gate and sorts a disciple's bag; then the members go to work. Frames are
// kept beside the test program (sites.bmp, sites_work.bmp).
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiSystem.h"
#include "records/DanYao.h"
#include "support/RealWindow.h"
#include "support/SiteScene.h"
#include "world/MapCtrl.h"

namespace {

class SiteWindow : public site_test::SiteScene {
protected:
    void SetUp() override {
        const std::string why = real.open(engine, 960, 540);
        if (!why.empty())
            GTEST_SKIP() << why;
        renderer = real.renderer;
    }
    void mouse(engine::Vec2 design, Uint32 type) { real.mouse(type, design, kFrame); }
    void click(const std::string& path) { real.click(path, kFrame); }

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
    EXPECT_TRUE(find("Canvas/mb/ditu_mb/ditu/icons/zm_1/zm_png")->activeInHierarchy());
    EXPECT_TRUE(find("Canvas/mb/ditu_mb/ditu/icons/cz_2/zm_png")->activeInHierarchy());

    ZmNeiBuCtrl& inner = *sect->zmnbc;
    inner.open_zongmen();
    const std::string at = "zongmencanvas/zms/zmnb_1/";
    click(at + "zmditu/ru_liandanfang/png");
    EXPECT_TRUE(ZmNeiBuCtrl::isOpen(inner.zm_liandanfang.get()));
    click(at + "zmditu/ru_cangku/png");
    EXPECT_FALSE(ZmNeiBuCtrl::isOpen(inner.zm_liandanfang.get()));
    EXPECT_TRUE(ZmNeiBuCtrl::isOpen(inner.zm_cangku.get()));
    click(at + "cangku/header/btn_gb");
    EXPECT_FALSE(ZmNeiBuCtrl::isOpen(inner.zm_cangku.get()));
    click(at + "zmditu/ru_dazuoshi/png");
    steps(2, kFrame);
    const auto& px = renderer->capturedPixels();
    ASSERT_FALSE(px.empty());
    EXPECT_GT(std::set<uint32_t>(px.begin(), px.end()).size(), 20u)
        << "the interior and its panel were drawn";
    EXPECT_GT(real.keepScreenshot("sites.bmp"), 20u);

    click(at + "damen/png");
    EXPECT_FALSE(inner.isShown());
    EXPECT_FALSE(ZmNeiBuCtrl::isOpen(inner.zm_dazuoshi.get()));

    // A disciple's bag: two stacks of one pill merge under its sort button.
    MyRoleCtrl0* disciple = sect->roleCtrlList.front().get();
    ASSERT_NE(disciple, nullptr);
    engine::Object* bag = disciple->myBag.get();
    ASSERT_NE(bag, nullptr);
    ItemSlots& slots = disciple->role->bag.slots;
    for (int i : {0, 2}) {
        DanYao d;
        d.itemType = MyItem::kPill;
        d.itemId = 1001;
        d.pinZhi = 2;
        d.nums = 4;
        ASSERT_TRUE(slots.put(i, AnyItem(MyItem::withNewSerial(std::move(d)))));
    }
    bag->setActive(true);
    steps(2, kFrame);
    click(bag->path() + "/header/zhengli");
    EXPECT_EQ(slots.count(0), 8);
    EXPECT_TRUE(slots.isEmpty(2));
    bag->setActive(false);

    // The world runs: the members leave the square for their work.
    MapCtrl::isStart = true;
    engine.clock().setTimeScale(5.0f);
    int away = 0;
    for (int frame = 0; frame < 600 && away == 0; ++frame) {
        steps(1, kFrame);
        for (const engine::Ref<MyRoleCtrl0>& m : sect->roleCtrlList)
            away += m && m->object().parent() != &inner.object() ? 1 : 0;
    }
    EXPECT_GT(away, 0) << "someone went to work";
    inner.open_zongmen();
    steps(30, kFrame);
    EXPECT_GT(real.keepScreenshot("sites_work.bmp"), 20u);
}

}  // namespace
