// The detail panel in a real 1280×720 SDL window (under Xvfb in CI; skipped without a display), on
// a sect founded by the new-game road with a dozen disciples: a disciple's figure on the map clicked by the
// mouse through the window's own event pump opens the panel; the alchemy order, the attributes tab and the
// bag tab are pressed the same way (the road from the bar's roster button through a cell to an order: the
// roster's window test). The open panel is kept beside the test program (detail.bmp).
#include <gtest/gtest.h>

#include <string>

#include "agents/MyRoleCtrl0.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "records/MyWork.h"
#include "ui/panels/PlayerSectWindow.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "world/MapCtrl.h"

namespace {

constexpr const char* kDetail = "roledetailcanvas/detailmb/";

class DetailWindow : public panels_test::PlayerSectWindow {
protected:
    static std::string text(const std::string& path) { return textOf(kDetail + path); }
};

TEST_F(DetailWindow, TheMouseOpensTheDetailPanelFromAFigureAndGivesAnOrder) {
    ZongMenCtrl* sect = foundADozen();
    ASSERT_NE(sect, nullptr);
    MyRoleCtrl0* m = sect->roleCtrlList[3].get();
    ASSERT_NE(m, nullptr);
    // Standing on the open map, clear of the panels.
    m->object().setParent(MapCtrl::roles.get(), false);
    m->object().setPosition({1500, 700, 0});
    m->object().setActive(true);
    steps(2, kFrame);

    click(m->object().path() + "/click");
    ASSERT_EQ(RoleDetailCtrl2::shown(), m);
    EXPECT_EQ(text("basic/gzs/name"), m->role->userName);
    click(std::string(kDetail) + "gongzuo_mb/liandan");
    EXPECT_EQ(m->role->myWork->workType, 1);
    EXPECT_EQ(text("basic/gzs/gongzuo/gongzuo_value"), "炼丹");
    click(std::string(kDetail) + "basic/btns/btn_shuxing");
    EXPECT_TRUE(find(std::string(kDetail) + "shuxing")->activeInHierarchy());
    EXPECT_EQ(text("shuxing/header/name"), m->role->userName + "的属性");
    steps(2, kFrame);
    EXPECT_GT(real.keepScreenshot("detail.bmp"), 20u) << "the windows, texts and buttons were drawn";
    click(std::string(kDetail) + "basic/btns/btn_beibao");
    EXPECT_FALSE(find(std::string(kDetail) + "shuxing")->activeInHierarchy());
    EXPECT_TRUE(m->myBag.get()->activeInHierarchy());
    click(std::string(kDetail) + "basic/btn_gb");
    EXPECT_FALSE(find(std::string(kDetail) + "basic")->activeInHierarchy());
}

}  // namespace
