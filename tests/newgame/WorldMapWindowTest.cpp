// A new world's map in a real SDL window (under Xvfb in CI; skipped without a display), zoomed
// out as far as the map goes: the ground and its border are drawn, and every site and resource
// point stands inside the border, drawn over the ground. The frame is kept beside the test
// program (world_map.bmp).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "agents/ZiYuanCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "newgame/NewWorld.h"
#include "support/RealWindow.h"
#include "support/SiteScene.h"
#include "world/MapCtrl.h"
#include "world/NanDuModel.h"

namespace {

constexpr float kHalfW = 1700.0f;
constexpr float kHalfH = 950.0f;
constexpr uint32_t kBorder = 0xFFC8B078;

using WorldMapWindow = testing_support::InRealWindow<site_test::SiteScene>;

TEST_F(WorldMapWindow, FifteenRivalsStandInsideTheBorderOfTheMap) {
    NanDuModel::nanDuType = NanDuModel::kZhongDeng;
    MapCtrl* mc = MapCtrl::current();
    ASSERT_NE(mc, nullptr);
    ASSERT_NE(mc->zmshuliang.get(), nullptr);
    mc->zmshuliang->setText("15");
    NewWorld::initZongMen_Ai(*mc);
    steps(2, kFrame);
    // The farthest zoom, centred.
    engine::Object* map = MapCtrl::ditu.get();
    ASSERT_NE(map, nullptr);
    const float s = MapCtrl::kMinScale;
    map->setLocalScale({s, s, 1.0f});
    map->setLocalPosition({0, 0, 0});
    for (const char* path : {"Canvas/start_mb", "Canvas/bg"}) {
        if (engine::Object* cover = find(path))
            cover->setActive(false);
    }
    steps(2, kFrame);
    engine::ui::UiSystem::ensure().layoutNow();
    steps(1, kFrame);

    const auto centre = engine::ui::Pointer::centerOf(map->path());
    ASSERT_TRUE(centre);
    EXPECT_EQ(real.pixelAt({centre->x - kHalfW * s + 3.0f, centre->y}), kBorder) << "the left border";
    EXPECT_EQ(real.pixelAt({centre->x + kHalfW * s - 3.0f, centre->y + 40.0f}), kBorder)
        << "the right border";

    std::vector<std::string> paths;
    for (int kind = ZongMen::kSect; kind <= ZongMen::kCave; ++kind) {
        for (const engine::Ref<ZongMenCtrl>& c : *ZongMenCtrl::listOfKind(kind))
            paths.push_back(c->object().path() + "/zm_png");
    }
    for (const engine::Ref<ZiYuanCtrl>& z : ZiYuanCtrl::zycList)
        paths.push_back(z->object().path());
    EXPECT_GE(paths.size(), 21u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const auto at = engine::ui::Pointer::centerOf(path);
        ASSERT_TRUE(at);
        EXPECT_LT(std::fabs(at->x - centre->x), kHalfW * s - 10.0f) << "inside the border";
        EXPECT_LT(std::fabs(at->y - centre->y), kHalfH * s - 10.0f) << "inside the border";
        EXPECT_GT(real.coloursAround(*at, 6).size(), 1u) << "drawn over the ground";
    }
    EXPECT_GT(real.keepScreenshot("world_map.bmp"), 20u);
}

}  // namespace
