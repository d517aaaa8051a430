// The disciple picker in a real 1280×720 SDL window (under Xvfb in CI; skipped without a display):
// opened the way a panel opens it, then a row, a realm filter, select-all and confirm pressed by
// the mouse through the window's own event pump. The open picker is kept beside the test program
// (picker.bmp, and with ticks picker_ticked.bmp).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <set>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "agents/RoleTaskCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "engine/ui/Pointer.h"
#include "support/RealWindow.h"
#include "support/SiteScene.h"
#include "ui/panels/RoleTaskCtrlPicker.h"

namespace {

constexpr const char* kRows = "roletaskcanvas/taskmb/m1/m2/gzs/";
constexpr const char* kBtns = "roletaskcanvas/taskmb/btns/";

class PickerWindow : public site_test::SiteScene {
protected:
    void SetUp() override {
        const std::string why = real.open(engine, 1280, 720);
        if (!why.empty())
            GTEST_SKIP() << why;
    }
    void click(const std::string& path) { real.click(path, kFrame); }
    static std::string rowOf(const MyRoleCtrl0& m) {
        return kRows + ("dizi_" + std::to_string(m.role->userId));
    }
    static bool ticked(const MyRoleCtrl0& m) {
        const auto& l = RoleTaskCtrl::roleList;
        return std::any_of(l.begin(), l.end(), [&m](const auto& r) { return r.get() == &m; });
    }

    testing_support::RealWindow real;
};

TEST_F(PickerWindow, TheMouseTicksRowsFiltersAndSelectAllAndConfirms) {
    auto mine = record(ZongMen::kSect, "1", 12, "云宵宗", -300, 150);
    mine->isPlayer = true;
    // Levels across the bands: mortals, the first and second realms, and one past every filter.
    const int levels[] = {1, 1, 2, 3, 5, 5, 6, 8, 9, 12, 15, 18};
    for (size_t i = 0; i < mine->roleList.size(); ++i)
        mine->roleList[i]->level = levels[i];
    ZongMenCtrl* sect = build(mine);
    ZongMenCtrl* rival = build(record(ZongMen::kSect, "2", 2, "青云宗", 400, -200));
    ASSERT_TRUE(sect && rival);
    ZongMenCtrl::zmCtrlList.emplace_back(sect);
    ZongMenCtrl::zmCtrlList.emplace_back(rival);
    ZongMenCtrl::zmc_player = engine::Ref<ZongMenCtrl>(sect);
    sect->object().setActive(true);
    rival->object().setActive(true);
    std::vector<MyRoleCtrl0*> m;
    for (const auto& ref : sect->roleCtrlList)
        m.push_back(ref.get());
    ASSERT_EQ(m.size(), 12u);

    // The site menu's attack: the task built, the picker opened.
    RoleTask attack;
    attack.targetType = 2;
    attack.type = 2;
    attack.taskName = "攻击";
    attack.taskTarget = rival->object().handle();
    RoleTaskCtrl::openPicker(attack, false);
    steps(3, kFrame);
    ASSERT_TRUE(find("roletaskcanvas/taskmb")->activeInHierarchy());
    const size_t colours = real.keepScreenshot("picker.bmp");
    EXPECT_GT(colours, 20u) << "the window, its rows, bodies, texts and buttons were drawn";

    // A row by hand: its tick mark shows, in the tick's green.
    click(rowOf(*m[0]));
    EXPECT_TRUE(ticked(*m[0]));
    steps(1, kFrame);
    const auto tick = engine::ui::Pointer::centerOf(rowOf(*m[0]) + "/selecticon");
    ASSERT_TRUE(tick);
    const auto around = real.coloursAround(*tick + engine::Vec2{12, 12}, 2);
    EXPECT_TRUE(around.count(0xFF3CB050u)) << "the tick mark is drawn";

    // The first realm's filter: levels 2 to 5, added after the hand tick.
    click(std::string(kBtns) + "btn_lianQi");
    EXPECT_EQ(RoleTaskCtrl::roleList.size(), 5u);
    for (int i : {2, 3, 4, 5})
        EXPECT_TRUE(ticked(*m[static_cast<size_t>(i)]));
    steps(1, kFrame);
    EXPECT_GT(real.keepScreenshot("picker_ticked.bmp"), 20u);
    // Select-all on and off: everybody, then nobody.
    click(std::string(kBtns) + "btn_quanXuan");
    EXPECT_EQ(RoleTaskCtrl::roleList.size(), 12u);
    click(std::string(kBtns) + "btn_quanXuan");
    EXPECT_TRUE(RoleTaskCtrl::roleList.empty());
    // The level-18 disciple by hand and the second realm by its filter, then confirm.
    click(rowOf(*m[11]));
    click(std::string(kBtns) + "btn_zhuJi");
    ASSERT_EQ(RoleTaskCtrl::roleList.size(), 4u);
    click(std::string(kBtns) + "btn_queding");
    EXPECT_FALSE(find("roletaskcanvas/taskmb")->activeInHierarchy());
    for (size_t i = 0; i < m.size(); ++i) {
        const bool sent = i == 6 || i == 7 || i == 8 || i == 11;
        EXPECT_EQ(m[i]->role->roleTask && m[i]->role->roleTask->type == 2, sent) << i;
        if (sent) {
            EXPECT_EQ(m[i]->role->roleTask->id, attack.id);
        }
    }
}

}  // namespace
