// Gathering ordered at a herb garden in a real 1280×720 window (under Xvfb in CI; skipped without a
// display), from a world founded through the wizard whose draws give it a herb garden: the
// garden's icon clicked, its panel read, "采药" pressed, two disciples ticked in the picker and the
// confirm pressed, every click a mouse event of the window at the object's place; both walk into
// the garden's nearby area and gather there until each has herbs in its bag, and the garden's
// nearby-persons panel is then opened the same way and the frame kept (ziyuan_gather.bmp).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <string>

#include "agents/RoleTaskCtrl.h"
#include "agents/ZiYuanCtrl.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "newgame/NewGameRoadWindow.h"
#include "records/ItemSlots.h"
#include "records/MyItem.h"
#include "records/RoleTask.h"
#include "records/ZiYuan.h"

namespace {

constexpr const char* kInfo = "ziyuancanvas/mb_info";
constexpr const char* kPicker = "roletaskcanvas/taskmb";

class ZiYuanGatherWindow : public road_test::NewGameRoadWindow {
protected:
    // A click where the object at `path` is, after checking that it is what the pointer reaches
    // there (nothing covers it).
    void clickSeen(const std::string& path) {
        engine::ui::UiSystem::ensure().layoutNow();
        const auto at = engine::ui::Pointer::centerOf(path);
        ASSERT_TRUE(at) << path;
        const engine::Object* target = engine::find(path, true);
        const engine::Object* hit = engine::ui::Pointer::objectAt(*at);
        while (hit != nullptr && hit != target)
            hit = hit->parent();
        ASSERT_TRUE(hit != nullptr) << path << " is covered or off the screen";
        real.click(path, kFrame);
        steps(1, kFrame);
    }
    static ZiYuanCtrl* garden() {
        for (const engine::Ref<ZiYuanCtrl>& c : ZiYuanCtrl::zycList)
            if (c && c->zy && c->zy->type == ZiYuan::kYaoYuan)
                return c.get();
        return nullptr;
    }
};

TEST_F(ZiYuanGatherWindow, ClickTheGardenPressGatherTickTwoDisciplesAndConfirm) {
    ASSERT_NO_FATAL_FAILURE(playToThePlacement());
    ASSERT_NO_FATAL_FAILURE(foundOnAFreeCell());
    ASSERT_TRUE(MapCtrl::isStart);
    ZiYuanCtrl* gardenCtrl = garden();
    ASSERT_NE(gardenCtrl, nullptr) << "the road's seeded draws give the world a herb garden";

    ASSERT_NO_FATAL_FAILURE(clickSeen(gardenCtrl->icon->path()));
    ASSERT_TRUE(shown(kInfo));
    const ZiYuan& z = *gardenCtrl->zy;
    const double startAmount = z.ziYuanCount;
    const std::string amount =
        std::to_string(static_cast<int>(z.ziYuanCount)) + "/" + std::to_string(static_cast<int>(z.ziYuanMax));
    EXPECT_EQ(engine::find(std::string(kInfo) + "/info", true)->getComponent<engine::ui::Text>()->text(),
              "药园\n介绍：在此采药时，采集数量将会加倍,并且较容易采集到高品质草药\n资源剩余：" + amount +
                  "\n再生速度：0.1%/天\n");

    ASSERT_NO_FATAL_FAILURE(clickSeen(std::string(kInfo) + "/btns/caiyao"));
    EXPECT_FALSE(shown(kInfo));
    ASSERT_TRUE(shown(kPicker));
    ZongMenCtrl* sect = ZongMenCtrl::zmc_player.get();
    ASSERT_NE(sect, nullptr);
    ASSERT_EQ(sect->roleCtrlList.size(), 3u);
    MyRoleCtrl0* picked[2] = {sect->roleCtrlList[0].get(), sect->roleCtrlList[2].get()};
    MyRoleCtrl0* other = sect->roleCtrlList[1].get();
    const int serial = RoleTaskCtrl::roleTaskSelect->id;
    for (MyRoleCtrl0* m : picked)
        ASSERT_NO_FATAL_FAILURE(
            clickSeen(std::string(kPicker) + "/m1/m2/gzs/dizi_" + std::to_string(m->role->userId)));
    ASSERT_NO_FATAL_FAILURE(clickSeen(std::string(kPicker) + "/btns/btn_queding"));
    EXPECT_FALSE(shown(kPicker));

    for (MyRoleCtrl0* m : picked) {
        SCOPED_TRACE(m->role->userName);
        const RoleTask* t = m->role->roleTask.get();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->id, serial);
        EXPECT_EQ(t->type, 25);
        EXPECT_EQ(t->taskName, "采药");
        EXPECT_EQ(t->targetType, 4);
        EXPECT_EQ(t->taskTarget.get(), gardenCtrl->icon.get());
    }
    EXPECT_NE(picked[0]->role->roleTask.get(), picked[1]->role->roleTask.get()) << "each its own copy";
    EXPECT_TRUE(!other->role->roleTask || other->role->roleTask->type != 25) << "the unticked one has none";

    // At fivefold speed both walk to the garden and into its nearby area.
    ASSERT_NO_FATAL_FAILURE(clickSeen("timecanvas/timemb/btns/speed3"));
    engine::Object* area = gardenCtrl->mb_rolesFuJin->find("roles");
    auto inside = [&] {
        for (MyRoleCtrl0* m : picked)
            if (m->object().parent() != area)
                return false;
        return true;
    };
    for (int i = 0; i < 3000 && !inside(); ++i)
        steps(1, kFrame);
    EXPECT_TRUE(inside()) << "both reached the garden";

    // There both gather until each has herbs in its bag, taken from the garden.
    auto herbs = [](const MyRoleCtrl0* m) {
        int n = 0;
        const ItemSlots& bag = m->role->bag.slots;
        for (int i = 0; i < bag.size(); ++i)
            if (const MyItem* it = bag.itemAt(i); it != nullptr && it->sonType == MyItem::kHerb)
                n += bag.count(i);
        return n;
    };
    auto gathered = [&] { return herbs(picked[0]) > 0 && herbs(picked[1]) > 0; };
    for (int i = 0; i < 3000 && !gathered(); ++i)
        steps(1, kFrame);
    ASSERT_TRUE(gathered()) << "both have gathered";
    EXPECT_LT(gardenCtrl->zy->ziYuanCount, startAmount) << "the garden's amount is lower";
    EXPECT_EQ(herbs(picked[0]) % 10, 0) << "ten a finished action";

    // The garden's nearby-persons panel, opened by its view button, with the clock paused so
    // that no figure walks across the icon between the press and the release.
    ASSERT_NO_FATAL_FAILURE(clickSeen("timecanvas/timemb/btns/zanting"));
    ASSERT_NO_FATAL_FAILURE(clickSeen(gardenCtrl->icon->path()));
    ASSERT_NO_FATAL_FAILURE(clickSeen(std::string(kInfo) + "/btns/chakan"));
    engine::Object* panel = gardenCtrl->mb_rolesFuJin.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), ZiYuanCtrl::mbs.get());
    ASSERT_NO_FATAL_FAILURE(clickSeen(std::string(kInfo) + "/btns/quxiao"));
    steps(30, kFrame);
    const auto close = engine::ui::Pointer::centerOf(panel->path() + "/header/btn_gb");
    ASSERT_TRUE(close);
    EXPECT_GT(real.coloursAround(*close, 8).size(), 2u) << "the panel is drawn";
    EXPECT_GT(real.keepScreenshot("ziyuan_gather.bmp"), 20u);
}

}  // namespace
