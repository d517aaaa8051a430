// Resource points on the game scene's map in a real SDL window (under Xvfb in CI; skipped without
// a display): each kind's icon is drawn in its own colours and takes the mouse through the
// window's own event pump; a nearby-persons panel shown over the map is drawn. The frame is kept
// beside the test program (ziyuan.bmp).
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>
#include <string>
#include <vector>

#include "agents/ZiYuanCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiSystem.h"
#include "records/ZiYuan.h"
#include "support/RealWindow.h"
#include "support/SiteScene.h"
#include "world/MapCtrl.h"

namespace {

using ZiYuanWindow = testing_support::InRealWindow<site_test::SiteScene>;

TEST_F(ZiYuanWindow, EachKindsIconIsDrawnInItsColoursAndTakesTheMouse) {
    std::vector<ZiYuanCtrl*> points;
    for (int type = ZiYuan::kZhanLiPin; type <= ZiYuan::kLingShiMai; ++type) {
        auto zy = RecordRef<ZiYuan>::make();
        zy->type = type;
        zy->ziYuanCount = 500;
        zy->lingShiCount = type == ZiYuan::kZhanLiPin ? 5 : 0;
        ZiYuanCtrl* c = ZiYuanCtrl::createZiYuan(zy);
        ASSERT_NE(c, nullptr);
        ZiYuan::addToList(zy);
        c->addToList();
        c->object().setLocalPosition({-600.0f + 300.0f * static_cast<float>(type - 1), 300.0f, 0.0f});
        c->object().setActive(true);
        points.push_back(c);
    }
    steps(2, kFrame);
    engine::ui::UiSystem::ensure().layoutNow();

    std::set<uint32_t> colours;
    for (ZiYuanCtrl* c : points) {
        const std::string path = c->object().path();
        SCOPED_TRACE(path);
        const auto centre = engine::ui::Pointer::centerOf(path);
        ASSERT_TRUE(centre);
        // Below the glyph, inside the shape.
        colours.insert(real.pixelAt({centre->x, centre->y + 24.0f}));
        int clicks = 0;
        c->object().getComponent<engine::ui::Button>()->onClick.add([&clicks] { ++clicks; });
        real.click(path, kFrame);
        EXPECT_EQ(clicks, 1) << "the icon's button is what the pointer reaches";
    }
    EXPECT_EQ(colours.size(), points.size()) << "every kind looks its own";

    // A nearby-persons panel moved to the shown holder, as its view button does.
    engine::Object* panel = points[2]->mb_rolesFuJin.get();
    panel->setParent(ZiYuanCtrl::mbs.get(), false);
    panel->setLocalPosition({0, 0, 0});
    steps(2, kFrame);
    const auto title = engine::ui::Pointer::centerOf(panel->path() + "/header/btn_gb");
    ASSERT_TRUE(title);
    EXPECT_GT(real.coloursAround(*title, 8).size(), 2u) << "its close button was drawn";
    EXPECT_GT(real.keepScreenshot("ziyuan.bmp"), 20u);
}

TEST_F(ZiYuanWindow, EveryButtonOfTheInfoPanelTakesItsOwnClick) {
    engine::Object* info = ZiYuanCtrl::mb_info.get();
    ASSERT_NE(info, nullptr);
    info->setActive(true);
    steps(2, kFrame);
    const engine::Ref<engine::ui::Button>* buttons[] = {
        &ZiYuanCtrl::btn_chaKan,       &ZiYuanCtrl::btn_jiaoMie, &ZiYuanCtrl::btn_banYun,
        &ZiYuanCtrl::btn_xiaoHui,      &ZiYuanCtrl::btn_quXiao,  &ZiYuanCtrl::btn_xiuLian,
        &ZiYuanCtrl::btn_rolesFuJin,   &ZiYuanCtrl::btn_caiYao,  &ZiYuanCtrl::btn_caiKuang,
        &ZiYuanCtrl::btn_caiJiLingShi,
    };
    std::vector<int> clicks(std::size(buttons), 0);
    // All ten shown at once (剿灭 and 附近的人 are hidden by the scene): none covers another.
    for (size_t i = 0; i < std::size(buttons); ++i) {
        (*buttons[i])->object().setActive(true);
        (*buttons[i])->onClick.add([&clicks, i] { ++clicks[i]; });
    }
    steps(1, kFrame);
    for (size_t i = 0; i < std::size(buttons); ++i) {
        real.click((*buttons[i])->object().path(), kFrame);
        std::vector<int> expected(std::size(buttons), 0);
        for (size_t k = 0; k <= i; ++k)
            expected[k] = 1;
        EXPECT_EQ(clicks, expected) << (*buttons[i])->object().path();
    }
    EXPECT_GT(real.keepScreenshot("ziyuan_info.bmp"), 20u);
}

}  // namespace
