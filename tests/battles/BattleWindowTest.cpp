// A battle of thirty against thirty between two sects of a generated world, in a real SDL window
// (under Xvfb in CI; skipped without a display): the mouse, through the window's own event pump,
// clicks the battle's marker on the map and opens its info panel with both names and counts; then
// side 1 wins and the pile, which holds spirit stones, stands on the map. The frames are kept
// beside the test program (battle_panel.bmp, battle_spoils.bmp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "battles/AutoZhanDouCtrl.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "newgame/NewGameRoad.h"
#include "newgame/NewWorld.h"
#include "records/MyRole.h"
#include "support/RealWindow.h"
#include "support/SiteScene.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"
#include "world/NanDuModel.h"

namespace {

constexpr int kSide = 30;

using BattleWindow = testing_support::InRealWindow<site_test::SiteScene>;

std::string textAt(const engine::ObjectHandle& panel, const char* path) {
    const engine::Object* o = panel ? panel->find(path) : nullptr;
    const auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text() : "<none>";
}

// At least thirty members: a sect of fewer takes in newcomers.
void fillTo30(ZongMenCtrl& sect) {
    while (sect.roleCtrlList.size() < static_cast<size_t>(kSide)) {
        auto rec = RecordRef<MyRole>::make(MyRole::createOneRole());
        MyRoleCtrl0* m = ZongMenCtrl::createMyRoleCtrl0(rec);
        ASSERT_NE(m, nullptr);
        sect.shouRuDiZi(m);
    }
}

TEST_F(BattleWindow, TheMarkerOpensThePanelAndAVictoryLeavesThePileOnTheMap) {
    // The same world every run, so that no site happens to stand where the marker is clicked.
    road_test::SeededDraws seeded(15);
    NanDuModel::nanDuType = NanDuModel::kZhongDeng;
    MapCtrl* mc = MapCtrl::current();
    ASSERT_NE(mc, nullptr);
    mc->zmshuliang->setText("3");
    NewWorld::initZongMen_Ai(*mc);
    steps(2, kFrame);
    ASSERT_GE(ZongMenCtrl::zmCtrlList.size(), 2u);
    ZongMenCtrl* a = ZongMenCtrl::zmCtrlList[0].get();
    ZongMenCtrl* d = ZongMenCtrl::zmCtrlList[1].get();
    fillTo30(*a);
    fillTo30(*d);

    engine::Object* map = MapCtrl::ditu.get();
    map->setLocalScale({1.0f, 1.0f, 1.0f});
    map->setLocalPosition({0, 0, 0});
    for (const char* path : {"Canvas/start_mb", "Canvas/bg"}) {
        if (engine::Object* cover = find(path))
            cover->setActive(false);
    }
    // Clear of the panel, which opens in the middle of the screen.
    AutoZhanDouCtrl* b =
        AutoZhanDouCtrl::createWar0(a, d, 2, MapCtrl::roles->getComponent<AreaNodeCtrl>(), {600, 380, 0});
    ASSERT_NE(b, nullptr);
    // Thirty of each sect, however many it has.
    for (int i = 0; i < kSide; ++i) {
        ASSERT_TRUE(b->addRole(a->roleCtrlList[static_cast<size_t>(i)].get(), 1));
        ASSERT_TRUE(b->addRole(d->roleCtrlList[static_cast<size_t>(i)].get(), 2));
    }
    steps(2, kFrame);

    const std::string marker = b->icon->path();
    real.click(marker, kFrame);
    steps(2, kFrame);
    ASSERT_TRUE(b->infoMb->activeInHierarchy()) << "the marker's click opened the panel";
    EXPECT_EQ(textAt(b->shiLi1Mb, "name"), a->zm()->zmName);
    EXPECT_EQ(textAt(b->shiLi2Mb, "name"), d->zm()->zmName);
    EXPECT_EQ(textAt(b->shiLi1Mb, "numsinfo/zdnums"), "30");
    EXPECT_EQ(textAt(b->shiLi2Mb, "numsinfo/zdnums"), "30");
    EXPECT_EQ(textAt(b->shiLi1Mb, "numsinfo/swnums"), "0");
    const auto markerAt = engine::ui::Pointer::centerOf(marker);
    ASSERT_TRUE(markerAt);
    EXPECT_GT(real.coloursAround(*markerAt, 6).size(), 1u) << "the marker is drawn";
    EXPECT_GT(real.keepScreenshot("battle_panel.bmp"), 20u);

    real.click(marker, kFrame);
    steps(2, kFrame);
    EXPECT_FALSE(b->infoMb->activeSelf());

    ZiYuanCtrl* pile = b->zhanLiPin.get();
    ASSERT_NE(pile, nullptr);
    EXPECT_FALSE(pile->object().activeInHierarchy()) << "hidden while the battle runs";
    pile->zy->lingShiCount = 5000;
    pile->refreshLingShi();
    b->zhanDouInfo.shengLiFang = 1;
    b->showWin();
    steps(2, kFrame);
    EXPECT_TRUE(pile->object().activeInHierarchy()) << "the spoils stand on the map";
    for (const auto& m : a->roleCtrlList)
        EXPECT_FALSE(m->role->isInFight);
    // The survivors, let out onto the pile, walk home while the world runs.
    MapCtrl::isStart = true;
    steps(240, kFrame);
    EXPECT_FALSE(b->icon->activeSelf()) << "the marker is gone";
    engine::ui::UiSystem::ensure().layoutNow();
    steps(1, kFrame);
    const auto pileAt = engine::ui::Pointer::centerOf(pile->object().path());
    ASSERT_TRUE(pileAt);
    EXPECT_NEAR(pileAt->x, markerAt->x, 1.0f) << "where the battle was";
    EXPECT_NEAR(pileAt->y, markerAt->y, 1.0f);
    EXPECT_GT(real.coloursAround(*pileAt, 6).size(), 1u) << "the pile is drawn";
    EXPECT_GT(real.keepScreenshot("battle_spoils.bmp"), 20u);
}

}  // namespace
