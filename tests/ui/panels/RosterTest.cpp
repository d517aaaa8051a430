// The roster of the player's disciples on the game scene: pooled cells bound to the members in
// order, the column count, the work icon's precedence, the breakthrough and prison markers, a
// death's cell, the health bars on scaled time, and the main bar's buttons pressed by path.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "agents/AgentWorld.h"
#include "agents/RosterNotice.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteAnimator.h"
#include "engine/ui/Text.h"
#include "newgame/GameCtrl.h"
#include "records/MyWork.h"
#include "records/RoleTask.h"
#include "saves/GameSetCtrl.h"
#include "ui/items/CangJingGeCtrl.h"
#include "ui/items/ZmCkCtrl.h"
#include "ui/panels/MainBtnCtrl.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"

namespace {

using agent_test::AgentWorld;
using engine::ui::Pointer;

constexpr const char* kBar = "mainbtncanvas/btns/";

class Roster : public AgentWorld {
protected:
    void SetUp() override { player = addSite(ZongMen::kSect, true); }
    MyRoleCtrl0* member(const std::string& name, int level = 3) {
        MyRoleCtrl0* m = addPerson(player, name);
        m->role->level = level;
        m->role->xiuWeiMax = 100;
        m->role->currentXiuWei = 0;
        return m;
    }
    static engine::Object* grid() { return engine::find("rolescanvas/gzs", true); }
    static engine::Object* cell(int i) { return grid()->child(i); }
    static MyRoleCtrl0* boundTo(int i) {
        auto* c = cell(i)->getComponent<RoleDetailCtrl2>();
        return c ? c->mrc.get() : nullptr;
    }
    static std::string nameOf(int i) {
        return cell(i)->find("name")->getComponent<engine::ui::Text>()->text();
    }
    static bool shown(int i, const char* child) { return cell(i)->find(child)->activeSelf(); }
    static engine::Sprite icon(int i) {
        return cell(i)->find("workicon")->getComponent<engine::ui::Image>()->sprite();
    }
    static float fill(int i) {
        return cell(i)->find("xuebar")->getComponent<engine::ui::Image>()->fillAmount();
    }
    static void showRoster() {
        if (!grid()->activeSelf()) {
            ASSERT_TRUE(Pointer::click(std::string(kBar) + "dizibtn"));
        }
    }

    Site player;
};

TEST_F(Roster, CellsArePooledParkedAndBoundToTheMembersInOrder) {
    MapCtrl::showMainBtns();
    // No disciples: an empty grid.
    showRoster();
    EXPECT_TRUE(grid()->activeSelf());
    EXPECT_EQ(grid()->childCount(), 0);

    MyRoleCtrl0* a = member("甲");
    MyRoleCtrl0* b = member("乙", 7);
    MyRoleCtrl0* c = member("丙", 11);
    // The figure's body walks; its copy in the cell must not.
    engine::Object* look = a->object().find("shentiui/ui/role");
    ASSERT_NE(look, nullptr);
    if (look->getComponent<engine::ui::SpriteAnimator>() == nullptr)
        look->addComponent<engine::ui::SpriteAnimator>();
    MainBtnCtrl::getMainRoleList();
    ASSERT_EQ(grid()->childCount(), 3);
    EXPECT_EQ(boundTo(0), a);
    EXPECT_EQ(boundTo(1), b);
    EXPECT_EQ(boundTo(2), c);
    EXPECT_EQ(nameOf(1), "乙");
    EXPECT_EQ(cell(1)->find("name")->getComponent<engine::ui::Text>()->color(), b->getColorByLevel());
    engine::Object* holder = cell(0)->find("shentiuicell");
    ASSERT_EQ(holder->childCount(), 1) << "a copy of the figure";
    const engine::Object* copyOfA = holder->child(0);
    auto* anim = copyOfA->find("role")->getComponent<engine::ui::SpriteAnimator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_FALSE(anim->enabled()) << "the copy stands still";

    // Bound cells only recolour: the figure copy stays the same object.
    a->role->level = 14;
    MainBtnCtrl::getMainRoleList();
    EXPECT_EQ(cell(0)->find("shentiuicell")->child(0), copyOfA);
    EXPECT_EQ(cell(0)->find("name")->getComponent<engine::ui::Text>()->color(), a->getColorByLevel());

    // B leaves the sect alive: the last cell is parked under the discard holder, hidden, with its
    // component; the second cell is bound to C with C's name, one figure copy and icons.
    player.ctrl->roleCtrlList.erase(player.ctrl->roleCtrlList.begin() + 1);
    MainBtnCtrl::getMainRoleList();
    ASSERT_EQ(grid()->childCount(), 2);
    EXPECT_EQ(boundTo(1), c);
    EXPECT_EQ(nameOf(1), "丙");
    EXPECT_EQ(cell(1)->find("shentiuicell")->childCount(), 1) << "the earlier copy went first";
    engine::Object* bin = GameCtrl::laJiTong.get();
    ASSERT_NE(bin, nullptr);
    engine::Object* parked = bin->child(bin->childCount() - 1);
    EXPECT_FALSE(parked->activeSelf());
    EXPECT_NE(parked->getComponent<RoleDetailCtrl2>(), nullptr);
    // Its click opens C's detail panel.
    cell(1)->getComponent<engine::ui::Button>()->onClick.invoke();
    EXPECT_EQ(RoleDetailCtrl2::currentMrc0.get(), c);

    // A new member gets a new cell from the template.
    MyRoleCtrl0* d = member("丁");
    MainBtnCtrl::getMainRoleList();
    ASSERT_EQ(grid()->childCount(), 3);
    EXPECT_EQ(boundTo(2), d);
    EXPECT_NE(cell(2), parked);
}

TEST_F(Roster, TheColumnsFollowTheScreenAndTheGridWidth) {
    struct Case {
        float screen, grid;
        int columns;
    };
    for (const Case& k :
         {Case{1280, 100, 10}, Case{1920, 110, 14}, Case{1920, 100, 16}, Case{630, 100, 4}, Case{315, 100, 1},
          Case{210, 100, 1}, Case{100, 100, 1}, Case{0, 100, 1}, Case{1280, -5, 1}})
        EXPECT_EQ(MainBtnCtrl::columnsFor(k.screen, k.grid), k.columns) << k.screen << " " << k.grid;
    member("甲");
    MainBtnCtrl::getMainRoleList();
    const float w = grid()->getComponent<engine::ui::RectTransform>()->width();
    EXPECT_EQ(grid()->getComponent<engine::ui::GridLayout>()->columns(),
              MainBtnCtrl::columnsFor(engine::ui::Screen::width(), w));
}

TEST_F(Roster, TheWorkIconIsPauseThenTaskThenWork) {
    MyRoleCtrl0* m = member("甲");
    MainBtnCtrl::getMainRoleList();
    using S = engine::Sprite;
    struct Case {
        bool paused;
        int taskId, taskType;  // a task record with this id and type; -1: none at all
        int workType;          // 0: no work record
        S want;                // null: the icon hidden
    };
    const S none = nullptr;
    const std::vector<Case> cases = {
        {true, 5, 1, 1, MyRoleCtrl0::zanTingIcon},
        {true, -1, 0, 51, MyRoleCtrl0::zanTingIcon},
        {false, 5, 1, 1, MyRoleCtrl0::jingShangIcon},
        {false, 5, 2, 1, MyRoleCtrl0::zhanDouIcon},
        {false, 5, 3, 1, MyRoleCtrl0::liJianIcon},
        {false, 5, 4, 1, MyRoleCtrl0::songLiIcon},
        {false, 5, 5, 1, MyRoleCtrl0::liJianIcon},
        {false, 5, 7, 1, MyRoleCtrl0::zhuaBuIcon},
        {false, 5, 9, 1, MyRoleCtrl0::zhaoMuIcon},
        {false, 5, 13, 1, MyRoleCtrl0::zhanDouIcon},
        {false, 5, 14, 1, MyRoleCtrl0::zhanDouIcon},
        {false, 5, 24, 1, MyRoleCtrl0::xiuLianIcon},
        {false, 5, 25, 1, MyRoleCtrl0::caiYaoIcon},
        {false, 5, 26, 1, MyRoleCtrl0::caiKuangIcon},
        {false, 5, 27, 1, MyRoleCtrl0::caiKuangIcon},
        {false, 5, 10, 9, MyRoleCtrl0::fangSongIcon},  // plunder falls through to the work
        {false, 0, 2, 1, MyRoleCtrl0::lianDanIcon},    // a blank record from a save is no task
        {false, 5, 0, 1, MyRoleCtrl0::lianDanIcon},
        {false, -1, 0, 1, MyRoleCtrl0::lianDanIcon},
        {false, -1, 0, 2, MyRoleCtrl0::lianQiIcon},
        {false, -1, 0, 3, MyRoleCtrl0::caiYaoIcon},
        {false, -1, 0, 4, MyRoleCtrl0::caiKuangIcon},
        {false, -1, 0, 5, MyRoleCtrl0::jingShangIcon},
        {false, -1, 0, 6, MyRoleCtrl0::xiuLianIcon},
        {false, -1, 0, 7, MyRoleCtrl0::yanJiuIcon},
        {false, -1, 0, 8, MyRoleCtrl0::zhanDouIcon},
        {false, -1, 0, 9, MyRoleCtrl0::fangSongIcon},
        {false, -1, 0, 10, MyRoleCtrl0::lingWuIcon},
        {false, -1, 0, 51, none},
        {false, -1, 0, 22, none},
        {false, 5, 22, 51, none},
        {true, 5, 1, 0, none},  // no work record: no icon, paused or not
    };
    for (const Case& k : cases) {
        MyRole& r = *m->role;
        r.isStop = k.paused;
        r.roleTask = RecordRef<RoleTask>();
        if (k.taskId >= 0) {
            RoleTask t;
            t.id = k.taskId;
            t.type = k.taskType;
            r.roleTask = RecordRef<RoleTask>(t);
        }
        r.myWork = RecordRef<MyWork>();
        if (k.workType != 0) {
            r.myWork = RecordRef<MyWork>::make();
            r.myWork->workType = k.workType;
        }
        MainBtnCtrl::changeIcon(m);
        const std::string what = std::to_string(k.paused) + "/" + std::to_string(k.taskId) + "/" +
                                 std::to_string(k.taskType) + "/" + std::to_string(k.workType);
        EXPECT_EQ(shown(0, "workicon"), static_cast<bool>(k.want)) << what;
        if (k.want) {
            EXPECT_EQ(icon(0), k.want) << what;
        }
    }
    ASSERT_TRUE(MyRoleCtrl0::zanTingIcon && MyRoleCtrl0::zhanDouIcon) << "the icons are loaded";
    // No agent, or a cell not yet set up first: nothing happens.
    MainBtnCtrl::changeIcon(nullptr);
}

TEST_F(Roster, TheBreakthroughMarkerShowsAtTheGatesWithFullCultivation) {
    MyRoleCtrl0* m = member("甲");
    MainBtnCtrl::getMainRoleList();
    for (int level = 1; level <= 21; ++level) {
        m->role->level = level;
        m->role->currentXiuWei = 100;
        MainBtnCtrl::changeIcon(m);
        EXPECT_EQ(shown(0, "tupoicon"), level % 4 == 1) << level;
        m->role->currentXiuWei = 99;
        MainBtnCtrl::changeIcon(m);
        EXPECT_FALSE(shown(0, "tupoicon")) << level;
    }
}

TEST_F(Roster, ThePrisonMarkerShowsInJailAndGoesOnceFree) {
    MyRoleCtrl0* a = member("甲");
    MyRoleCtrl0* b = member("乙");
    MainBtnCtrl::getMainRoleList();
    a->role->fuLuState = 1;
    RosterNotice::showJianYu(*a);
    EXPECT_TRUE(shown(0, "jianyu"));
    EXPECT_FALSE(shown(1, "jianyu"));
    MainBtnCtrl::changeIcon(a);
    MainBtnCtrl::updateXueBar();
    EXPECT_TRUE(shown(0, "jianyu")) << "still jailed";
    // Released: the next icon refresh hides it; so does the health refresh.
    a->role->fuLuState = 0;
    MainBtnCtrl::changeIcon(a);
    EXPECT_FALSE(shown(0, "jianyu"));
    a->role->fuLuState = 1;
    MainBtnCtrl::showJianYu(a);
    a->role->fuLuState = 0;
    MainBtnCtrl::updateXueBar();
    EXPECT_FALSE(shown(0, "jianyu"));
    // A person without a cell changes nothing.
    Site other = addSite(ZongMen::kSect, false, {300, 0});
    MyRoleCtrl0* stranger = addPerson(other, "外人");
    MainBtnCtrl::showJianYu(stranger);
    MainBtnCtrl::removePlayerFromList(stranger);
    EXPECT_EQ(grid()->childCount(), 2);
    EXPECT_EQ(boundTo(1), b);
}

TEST_F(Roster, EachDeathDestroysThatDisciplesCellOnly) {
    MyRoleCtrl0* a = member("甲");
    MyRoleCtrl0* b = member("乙");
    MyRoleCtrl0* c = member("丙");
    MainBtnCtrl::getMainRoleList();
    engine::Object* cellOfB = cell(1);
    const engine::ObjectHandle gone = cellOfB->handle();
    b->die();
    EXPECT_EQ(gone.get(), nullptr) << "destroyed";
    ASSERT_EQ(grid()->childCount(), 2);
    EXPECT_EQ(boundTo(0), a);
    EXPECT_EQ(boundTo(1), c);
    a->die();
    ASSERT_EQ(grid()->childCount(), 1);
    EXPECT_EQ(boundTo(0), c);
    steps(2);
    // The next rebuild keeps C's cell as it is.
    MainBtnCtrl::getMainRoleList();
    EXPECT_EQ(grid()->childCount(), 1);
    EXPECT_EQ(boundTo(0), c);
}

TEST_F(Roster, HealthBarsFollowOnceASecondOfScaledTime) {
    MyRoleCtrl0* m = member("甲");
    MyRoleCtrl0* broken = member("乙");
    MainBtnCtrl::getMainRoleList();
    ASSERT_FALSE(grid()->activeSelf()) << "the roster starts hidden";
    m->role->maxHealth = 120;
    m->role->currentHealth = 60;
    broken->role->maxHealth = 0;
    broken->role->currentHealth = 10;
    // Paused: two seconds of frames change nothing.
    engine::Time::setTimeScale(0);
    const float before = fill(0);
    steps(120);
    EXPECT_EQ(fill(0), before);
    // Normal speed, roster hidden: within one second the bar is half full; a maximum of 0 reads
    // empty, not a fill that is no number.
    engine::Time::setTimeScale(1);
    steps(61);
    EXPECT_FLOAT_EQ(fill(0), 0.5f);
    EXPECT_TRUE(std::isfinite(fill(1)));
    EXPECT_EQ(fill(1), 0.0f);
    // Fivefold: 0.2 s of frames are a second of game time.
    engine::Time::setTimeScale(5);
    m->role->currentHealth = 30;
    steps(13);
    EXPECT_FLOAT_EQ(fill(0), 0.25f);
}

TEST_F(Roster, TheBarsButtonsDoWhatTheySay) {
    member("甲");
    EXPECT_FALSE(engine::find("mainbtncanvas/btns", true)->activeSelf()) << "hidden until play starts";
    MapCtrl::showMainBtns();
    ASSERT_TRUE(engine::find("mainbtncanvas/btns", true)->activeSelf());
    steps(1);

    // The roster toggles, and is rebuilt when shown.
    ASSERT_TRUE(Pointer::click(std::string(kBar) + "dizibtn"));
    EXPECT_TRUE(grid()->activeSelf());
    EXPECT_EQ(grid()->childCount(), 1);
    ASSERT_TRUE(Pointer::click(std::string(kBar) + "dizibtn"));
    EXPECT_FALSE(grid()->activeSelf());

    // The work plan toggles.
    engine::Object* plan = engine::find("workplancanvas/wpmb", true);
    ASSERT_TRUE(Pointer::click(std::string(kBar) + "shiwubtn"));
    EXPECT_TRUE(plan->activeSelf());
    ASSERT_TRUE(Pointer::click("workplancanvas/wpmb/btn_gb"));
    EXPECT_FALSE(plan->activeSelf());

    // The zoom slider toggles.
    engine::Object* slider = engine::find("mapscalecanvas/slider", true);
    const bool sliderBefore = slider->activeSelf();
    ASSERT_TRUE(Pointer::click(std::string(kBar) + "suoFang"));
    EXPECT_NE(slider->activeSelf(), sliderBefore);

    // The interior opens and closes.
    const bool insideBefore = player.nb->isShown();
    ASSERT_TRUE(Pointer::click(std::string(kBar) + "zongmenbtn"));
    EXPECT_NE(player.nb->isShown(), insideBefore);
    ASSERT_TRUE(Pointer::click(std::string(kBar) + "zongmenbtn"));
    EXPECT_EQ(player.nb->isShown(), insideBefore);

    // Locate: the map moves to the negated place of the interior's entrance.
    const auto* node = player.nb->object().getComponent<AreaNodeCtrl>();
    ASSERT_TRUE(node && node->entrance.get());
    const engine::Vec3 door = node->entrance->localPosition();
    ASSERT_TRUE(Pointer::click(std::string(kBar) + "dingweibtn"));
    const engine::Vec3 at = MapCtrl::ditu->localPosition();
    EXPECT_FLOAT_EQ(at.x, -door.x);
    EXPECT_FLOAT_EQ(at.y, -door.y);

    // The warehouse and the pavilion of the player's sect open and close.
    ASSERT_TRUE(player.ctrl->zmCkCtrl && player.ctrl->cangJingGeCtrl);
    const struct {
        const char* button;
        engine::Object* window;
    } toggles[] = {{"ckbtn", &player.ctrl->zmCkCtrl->object()},
                   {"shujibtn", &player.ctrl->cangJingGeCtrl->object()}};
    for (const auto& t : toggles) {
        const bool before = t.window->activeSelf();
        ASSERT_TRUE(Pointer::click(std::string(kBar) + t.button)) << t.button;
        EXPECT_NE(t.window->activeSelf(), before) << t.button;
        ASSERT_TRUE(Pointer::click(std::string(kBar) + t.button)) << t.button;
        EXPECT_EQ(t.window->activeSelf(), before) << t.button;
    }
    // The settings open and pause, and close again.
    ASSERT_TRUE(Pointer::click(std::string(kBar) + "setbtn"));
    EXPECT_TRUE(GameSetCtrl::setMb->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(Pointer::click(std::string(kBar) + "setbtn")) << "the open panel covers the bar";
    ASSERT_TRUE(Pointer::click("root/setcanvas/setmb/menu/btn_gb"));
    EXPECT_FALSE(GameSetCtrl::setMb->activeSelf());
    // The unused list window is hidden.
    EXPECT_FALSE(MainBtnCtrl::rolelistmb->activeSelf());
}

}  // namespace
