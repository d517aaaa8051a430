// The settings panel's position reset on a founded world: every movable panel of the game, the
// player's warehouse and pavilion, the disciples' bags and skill panels and a live battle's info
// panel among them, goes back to where it starts. (The diplomacy canvas is not in the game yet.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agents/ZiYuanCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "battles/AutoZhanDouCtrl.h"
#include "engine/core/Object.h"
#include "engine/ui/Pointer.h"
#include "saves/GameSetCtrl.h"
#include "saves/SaveRoad.h"
#include "ui/items/CangJingGeCtrl.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/ZmCkCtrl.h"
#include "ui/panels/MyMsgCtrl.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "ui/panels/WorkPlanCtrl.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"
#include "world/TimeCtrl.h"

namespace {

// One panel to check: `what` names it in failure messages, `panel` is a borrowed pointer into the
// scene, and `to` is the local position it must have after the reset.
struct Panel {
    std::string what;
    engine::Object* panel;
    engine::Vec3 to;
};

engine::Object* at(const std::string& path) {
    // The flag makes the search include inactive objects, which is needed because panels may be
    // closed while the test moves them.
    return engine::find(path, true);
}

// Every child of `path`, or its descendant `childPath` when given.
void addChildren(std::vector<Panel>& panels, const std::string& path, const std::string& childPath,
                 const engine::Vec3& to) {
    engine::Object* parent = at(path);
    // ASSERT leaves only this helper, not the test. That is why the calls are wrapped in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_NE(parent, nullptr) << path;
    // With no children the loop would add nothing, and the test would pass without having checked
    // this group.
    ASSERT_GT(parent->childCount(), 0) << path << " holds no panel to reset";
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Object* c = parent->child(i);
        // A descendant that is not found is stored as null and reported later under this path.
        panels.push_back({path + "/" + c->name(), childPath.empty() ? c : c->find(childPath), to});
    }
}

class PositionReset : public save_test::SaveRoad {};

TEST_F(PositionReset, ThePositionResetPutsTheMovablePanelsBack) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    ZongMenCtrl* player = ZongMenCtrl::zmc_player.get();
    ASSERT_NE(player, nullptr);
    ZongMenCtrl* other = nullptr;
    // Any site other than the player's will do as an opponent; the loop ends with the last one in
    // the list.
    for (const auto& c : ZongMenCtrl::zmCtrlList) {
        if (c.get() != nullptr && c.get() != player)
            other = c.get();
    }
    ASSERT_NE(other, nullptr);
    AreaNodeCtrl* area = MapCtrl::roles ? MapCtrl::roles->getComponent<AreaNodeCtrl>() : nullptr;
    ASSERT_NE(area, nullptr);
    // The battle's info panel exists only with a live battle, so one is started before the list of
    // panels is put together.
    AutoZhanDouCtrl* battle = AutoZhanDouCtrl::createWar0(player, other, 2, area, {40, -30, 0});
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(player->zmCkCtrl.get(), nullptr);
    ASSERT_NE(player->cangJingGeCtrl.get(), nullptr);

    const engine::Vec3 zero{0, 0, 0};
    // The clock and the message list are compared with the start positions their classes hold, the
    // others with fixed coordinates.
    std::vector<Panel> panels = {
        {"clock", TimeCtrl::mb.get(), TimeCtrl::chuShiPos},
        {"the player's warehouse", &player->zmCkCtrl->object(), zero},
        {"the player's pavilion", &player->cangJingGeCtrl->object(), zero},
        {"message list", MyMsgCtrl::msgmb.get(), MyMsgCtrl::chiShiPos},
        {"profession window, reset twice", at("zhiyecanvas/zhiyemb"), zero},
        {"work plan", WorkPlanCtrl::workPlanMb.get(), zero},
        {"item tooltip", MyItemTipCtrl::myitemtip.get(), zero},
        {"resource-point info", ZiYuanCtrl::mb_info.get(), zero},
        {"preferences", RoleDetailCtrl2::aiHaoMb.get(), {820, 270, 0}},
        {"attributes", RoleDetailCtrl2::shuXingMb.get(), {877, 227, 0}},
        {"profession info", at("zhiyecanvas/zhiyeinfomb"), zero},
        {"task picker", at("roletaskcanvas/taskmb"), zero},
        {"the battle's info panel", battle->infoMb.get(), zero},
    };
    ASSERT_NO_FATAL_FAILURE(addChildren(panels, "bagscanvas/bags", "", zero));
    ASSERT_NO_FATAL_FAILURE(
        addChildren(panels, "roledetailcanvas/detailmb/basic/jn/jngzs_all", "jnmb", {488, 160, 0}));
    for (const Panel& p : panels) {
        // All pointers are checked before the reset is pressed, since the loop after it uses them
        // without a check.
        ASSERT_NE(p.panel, nullptr) << p.what;
        // Differs in x and in y from zero and from each fixed target, so a panel the reset forgets
        // fails on both axes.
        p.panel->setLocalPosition({321.0f, -123.0f, 0.0f});
    }
    // The settings panel must be open first, because Pointer::click goes through the screen like a
    // real click.
    GameSetCtrl::openSetMb();
    ASSERT_TRUE(engine::ui::Pointer::click("root/setcanvas/setmb/menu/btns/mbfuwei"));
    for (const Panel& p : panels) {
        const engine::Vec3 now = p.panel->localPosition();
        EXPECT_EQ(now.x, p.to.x) << p.what;
        EXPECT_EQ(now.y, p.to.y) << p.what;
    }
    GameSetCtrl::closeSetMb();
}

}  // namespace
