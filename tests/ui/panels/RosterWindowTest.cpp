// The main bar, the roster and the work plan in a real 1280×720 SDL window (under Xvfb in CI;
// skipped without a display), all through the mouse and the window's own event pump, on a sect
// founded by the new-game road with a dozen disciples: the disciples button shows the roster, a cell opens
// the detail panel, the alchemy order shows on the work row and the cell's icon, the work plan opens and a
// priority button cycles, and a hovered preferences row shows the life-skill tip. The open windows are kept
// beside the test program (detail_from_roster.bmp, roster.bmp, workplan.bmp).
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "agents/MyRoleCtrl0.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "records/MyWork.h"
#include "ui/panels/MainBtnCtrl.h"
#include "ui/panels/PlayerSectWindow.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "ui/panels/TipXiHaoCtrl.h"

namespace {

constexpr const char* kDetail = "roledetailcanvas/detailmb/";

using RosterWindow = panels_test::PlayerSectWindow;

TEST_F(RosterWindow, TheMouseOpensTheRosterADisciplesPanelAndTheWorkPlan) {
    ZongMenCtrl* sect = foundADozen();
    ASSERT_NE(sect, nullptr);

    ASSERT_TRUE(MainBtnCtrl::mainbtns.get()->activeInHierarchy()) << "the running world shows the bar";
    click("mainbtncanvas/btns/dizibtn");
    engine::Object* grid = find("rolescanvas/gzs");
    EXPECT_EQ(MainBtnCtrl::mainRoleGzs.get(), grid);
    ASSERT_TRUE(grid->activeInHierarchy());
    ASSERT_EQ(grid->childCount(), 12);
    MyRoleCtrl0* m = sect->roleCtrlList[0].get();
    steps(1, kFrame);
    click("rolescanvas/gzs/mainroleyzt");
    ASSERT_EQ(RoleDetailCtrl2::shown(), m);
    EXPECT_EQ(textOf(std::string(kDetail) + "basic/gzs/name"), m->role->userName);

    click(std::string(kDetail) + "gongzuo_mb/liandan");
    EXPECT_EQ(m->role->myWork->workType, 1);
    EXPECT_EQ(textOf(std::string(kDetail) + "basic/gzs/gongzuo/gongzuo_value"), "炼丹");
    engine::Object* icon = grid->child(0)->find("workicon");
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_EQ(icon->getComponent<engine::ui::Image>()->sprite(), MyRoleCtrl0::lianDanIcon);
    steps(2, kFrame);
    EXPECT_GT(real.keepScreenshot("detail_from_roster.bmp"), 20u);

    // The preferences tab, and the pointer over its alchemy row.
    click(std::string(kDetail) + "basic/btns/btn_aihao");
    ASSERT_TRUE(find(std::string(kDetail) + "aihao")->activeInHierarchy());
    real.mouse(SDL_MOUSEMOTION, *engine::ui::Pointer::centerOf(std::string(kDetail) + "aihao/gzs/liandan"),
               kFrame);
    ASSERT_TRUE(TipXiHaoCtrl::mb_tip->activeSelf());
    EXPECT_EQ(TipXiHaoCtrl::t_header->text(), "炼丹");
    steps(2, kFrame);
    EXPECT_GT(real.keepScreenshot("roster.bmp"), 20u) << "the bar, cells, panel and tip were drawn";

    // The work plan, and a priority button of the disciple's row: 1 becomes 2.
    click("mainbtncanvas/btns/shiwubtn");
    ASSERT_TRUE(find("workplancanvas/wpmb")->activeInHierarchy());
    const std::string button =
        "workplancanvas/wpmb/m1/m2/gzs/wp_" + std::to_string(m->role->userId) + "/works/lianqi/youxianji";
    int& smithing = [&]() -> int& {
        for (MyWork& w : m->role->worksYouXianJi)
            if (w.workType == 2)
                return w.youXianJi;
        return m->role->worksYouXianJi.front().youXianJi;
    }();
    const int before = smithing;
    click(button);
    EXPECT_EQ(smithing, before == 3 ? 0 : before + 1);
    EXPECT_EQ(textOf(button + "/Text"), smithing == 0 ? "" : std::to_string(smithing));
    steps(2, kFrame);
    EXPECT_GT(real.keepScreenshot("workplan.bmp"), 20u);
}

}  // namespace
