// The start-up's table of class-wide initialisers: every row in its fixed place, and which rows
// hold a function so far.
#include "ui/GameInitialisers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Pins the start-up table: 38 rows, compared by position, of which 25 hold a function and 13 are
// still null. A change to the rows or to their order has to be made here as well.
TEST(GameInitialisers, ThirtyEightRowsInTheirFixedOrderAreWhatTheControllerRuns) {
    const char* const names[] = {
        "AutoZhanDouCtrl.initData",
        "ButtonTipCtrl.initData",
        "CangJingGeCtrl.initData",
        "ChiYaoCtrl.initData",
        "FightSkillCtrl.initData",
        "GameSetCtrl.initData",
        "ItemIconCtrl.initData",
        "JiaoYiCtrl.initStaticData",
        "LiJianCtrl.initData",
        "MapCtrl.initData",
        "MsgTipCtrl.init",
        "MainBtnCtrl.init",
        "MyRoleCtrl0.initStaticData",
        "MyMsgCtrl.initData",
        "MyItemTipCtrl.initData",
        "MyZiDanCtrl.initData",
        "QingQiuJiaRuCtrl.initData",
        "RoleDetailCtrl2.initStaticData",
        "RoleFightCtrl.initData",
        "RoleTaskCtrl.initStaticData",
        "RoleUiCtrl.initData",
        "StartCtrl.initData",
        "ShuRenCtrl.initData",
        "SongLiCtrl.initStaticData",
        "TingZhanCtrl.initData",
        "TipXiHaoCtrl.initData",
        "TestMbCtrl.init",
        "TimeCtrl.initData",
        "WorkPlanCtrl.initData",
        "WuQiCtrl.initData",
        "ZmNeiBuCtrl.initData",
        "ZongMenCtrl.initData",
        "ZiYuanCtrl.initData",
        "ZmCkCtrl.initStaticData",
        "ZhenFaCtrl.initData",
        "ZhuangBeiChongZhuCtrl.initData",
        "ZmClickCtrl.initData",
        "ZhiYeCtrl.initData",
    };
    // Looked up by name, so the order in this set means nothing. A row that gains its function
    // must be added here, because the check below fails in both directions: for a listed row that
    // is null and for an unlisted row that is filled.
    const std::set<std::string> filled = {
        "AutoZhanDouCtrl.initData",
        "CangJingGeCtrl.initData",
        "ItemIconCtrl.initData",
        "MapCtrl.initData",
        "MsgTipCtrl.init",
        "MyRoleCtrl0.initStaticData",
        "MyMsgCtrl.initData",
        "MyItemTipCtrl.initData",
        "RoleTaskCtrl.initStaticData",
        "RoleDetailCtrl2.initStaticData",
        "RoleUiCtrl.initData",
        "TimeCtrl.initData",
        "ZmNeiBuCtrl.initData",
        "ZongMenCtrl.initData",
        "ZiYuanCtrl.initData",
        "ZmCkCtrl.initStaticData",
        "ZmClickCtrl.initData",
        "StartCtrl.initData",
        "ButtonTipCtrl.initData",
        "MainBtnCtrl.init",
        "TipXiHaoCtrl.initData",
        "WorkPlanCtrl.initData",
        "ZhiYeCtrl.initData",
        "GameSetCtrl.initData",
        "TestMbCtrl.init",
    };
    const auto table = game_initialisers::table();
    // These stop the test on a size mismatch, since the loop below would otherwise read past the
    // end of names when the table is longer.
    ASSERT_EQ(table.size(), std::size(names));
    ASSERT_EQ(table.size(), static_cast<size_t>(game_initialisers::kCount));
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].name, names[i]) << "row " << i + 1;
        EXPECT_EQ(table[i].run != nullptr, filled.count(names[i]) == 1) << names[i];
    }
    // Equal data pointers and equal sizes mean that the controller sees these very rows and not a
    // copy, so the checks above hold for what it runs.
    const auto installed = GameCtrl::initialisers();
    EXPECT_EQ(installed.data(), table.data()) << "the game controller runs this table";
    EXPECT_EQ(installed.size(), table.size());
}

}  // namespace
