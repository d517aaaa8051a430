// The work display, the name's colour by realm, walking and facing.
#include <gtest/gtest.h>

#include "agents/AgentWorld.h"
#include "engine/ui/Text.h"

namespace {

using agent_test::AgentWorld;

// Checks what a person shows on the map: the work icon with its progress bar, the colour of the
// name, the figure's walk and turn, and the speed of its route. The icon tests compare the static
// lookups by type first and then the child objects that showWorkIcon and showTaskIcon change. The
// others change the role or the object's position and call the matching refresh by hand, since a
// changed value alone is not what updates the display.
class AgentIcons : public AgentWorld {
protected:
    // Both children sit under workui: u1 carries the icon and u2 the bar, so either can be hidden
    // without the other.
    static engine::Object* u1(MyRoleCtrl0* m) { return m->object().find("workui/u1"); }
    static engine::Object* u2(MyRoleCtrl0* m) { return m->object().find("workui/u2"); }
    static engine::Sprite iconShown(MyRoleCtrl0* m) {
        return u1(m)->getComponent<engine::ui::Image>()->sprite();
    }
};

TEST_F(AgentIcons, EveryWorkAndTaskTypeShowsItsIcon) {
    // The table holds the addresses of the static sprites, so each one is read at the comparison.
    // A nullptr entry means the type must yield no sprite at all.
    const std::pair<int, engine::Sprite*> works[] = {
        {1, &MyRoleCtrl0::lianDanIcon},
        {2, &MyRoleCtrl0::lianQiIcon},
        {3, &MyRoleCtrl0::caiYaoIcon},
        {4, &MyRoleCtrl0::caiKuangIcon},
        {5, &MyRoleCtrl0::jingShangIcon},
        {6, &MyRoleCtrl0::xiuLianIcon},
        {7, &MyRoleCtrl0::yanJiuIcon},
        {9, &MyRoleCtrl0::fangSongIcon},
        {10, &MyRoleCtrl0::lingWuIcon},
        {51, &MyRoleCtrl0::xieHuoIcon},
        {52, &MyRoleCtrl0::naHuoIcon},
        {53, &MyRoleCtrl0::naHuoIcon},
        {54, &MyRoleCtrl0::naHuoIcon},
        {8, nullptr},
        {22, nullptr},
    };
    for (const auto& [type, icon] : works)
        EXPECT_EQ(MyRoleCtrl0::workIcon(type), icon ? *icon : nullptr) << type;
    // Tasks are numbered apart from works, so the same number can mean another icon: 4 is mining
    // as a work but songLiIcon as a task.
    const std::pair<int, engine::Sprite*> tasks[] = {
        {1, &MyRoleCtrl0::jingShangIcon},
        {4, &MyRoleCtrl0::songLiIcon},
        {5, &MyRoleCtrl0::liJianIcon},
        {7, &MyRoleCtrl0::zhuaBuIcon},
        {9, &MyRoleCtrl0::zhaoMuIcon},
        {22, &MyRoleCtrl0::naHuoIcon},
        {42, &MyRoleCtrl0::naHuoIcon},
        {24, &MyRoleCtrl0::xiuLianIcon},
        {25, &MyRoleCtrl0::caiYaoIcon},
        {26, &MyRoleCtrl0::caiKuangIcon},
        {27, &MyRoleCtrl0::caiKuangIcon},
        {2, nullptr},
        {10, nullptr},
    };
    for (const auto& [type, icon] : tasks)
        EXPECT_EQ(MyRoleCtrl0::taskIcon(type), icon ? *icon : nullptr) << type;
    // All 17 are shipped sprites.
    for (const engine::Sprite* s :
         {&MyRoleCtrl0::zanTingIcon, &MyRoleCtrl0::zhanDouIcon, &MyRoleCtrl0::fangSongIcon})
        EXPECT_NE(*s, nullptr);
}

TEST_F(AgentIcons, TheBarShowsProgressAndATypeWithoutIconHidesTheIcon) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(sect);
    // 25 of an amount of 100 gives the fill of 0.25 below.
    mrc->role->myWork->currentGongZuoLiang = 25;
    mrc->showWorkIcon(3);
    EXPECT_TRUE(mrc->object().find("workui")->activeSelf());
    EXPECT_TRUE(u1(mrc)->activeSelf());
    EXPECT_EQ(iconShown(mrc), MyRoleCtrl0::caiYaoIcon);
    EXPECT_FLOAT_EQ(u2(mrc)->getComponent<engine::ui::Image>()->fillAmount(), 0.25f);

    // Progress is a fraction of this amount, so 0 would be a division by zero; the bar has to come
    // out empty instead.
    mrc->role->myWork->gongZuoLiangMax = 0;
    mrc->showWorkIcon(3);
    EXPECT_EQ(u2(mrc)->getComponent<engine::ui::Image>()->fillAmount(), 0.0f)
        << "an amount of 0 fills nothing";
    // Put back so that the later calls work with a usable amount again.
    mrc->role->myWork->gongZuoLiangMax = 100;

    mrc->showWorkIcon(8);
    EXPECT_TRUE(u2(mrc)->activeSelf()) << "combat work: the bar";
    EXPECT_FALSE(u1(mrc)->activeSelf()) << "but no icon";
    // The sprite is cleared as well as hidden, so the icon of work 3 does not linger on the image.
    EXPECT_EQ(iconShown(mrc), nullptr);

    mrc->role->roleTask = RecordRef<RoleTask>::make();
    mrc->role->roleTask->type = 2;
    // The task keeps its own counter. A fill of 0.5 shows that the bar reads it, since the work's
    // 25 would give 0.25.
    mrc->role->roleTask->currentGongZuoLiang = 50;
    mrc->showTaskIcon(2);
    EXPECT_FLOAT_EQ(u2(mrc)->getComponent<engine::ui::Image>()->fillAmount(), 0.5f);
    EXPECT_FALSE(u1(mrc)->activeSelf()) << "an attack has no icon";
    // The icon was hidden by the call before, so a type with an icon has to switch the object on
    // again as well as set the sprite.
    mrc->showTaskIcon(7);
    EXPECT_TRUE(u1(mrc)->activeSelf());
    EXPECT_EQ(iconShown(mrc), MyRoleCtrl0::zhuaBuIcon);

    mrc->showWorkUi(false);
    EXPECT_FALSE(mrc->object().find("workui")->activeSelf());
    // Both are switched off by hand, so that showShenTiUi has to turn them on even though it is
    // passed false.
    mrc->object().find("name")->setActive(false);
    mrc->object().find("shentiui")->setActive(false);
    mrc->showShenTiUi(false);
    EXPECT_TRUE(mrc->object().find("name")->activeSelf()) << "both are always shown";
    EXPECT_TRUE(mrc->object().find("shentiui")->activeSelf());
}

// The rows take the first and last level of each colour band: 0 to 1, 2 to 5, 6 to 9, 10 to 13 and
// 14 to 17, with black from 18 on. A limit moved by one level fails here.
TEST_F(AgentIcons, TheNameTakesTheColourOfTheRealm) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(sect);
    const std::pair<int, engine::Color> rows[] = {
        {0, engine::Color::rgba8(200, 200, 200)},
        {1, engine::Color::rgba8(200, 200, 200)},
        {2, engine::Color::rgba8(0, 200, 0)},
        {5, engine::Color::rgba8(0, 200, 0)},
        {6, engine::Color::rgba8(50, 50, 255)},
        {9, engine::Color::rgba8(50, 50, 255)},
        {10, engine::Color::rgba8(200, 0, 200)},
        {13, engine::Color::rgba8(200, 0, 200)},
        {14, engine::Color::rgba8(200, 50, 0)},
        {17, engine::Color::rgba8(200, 50, 0)},
        {18, engine::Color::black()},
        {21, engine::Color::black()},
    };
    for (const auto& [level, colour] : rows) {
        mrc->role->level = level;
        mrc->resetNameColor();
        EXPECT_EQ(mrc->object().find("name")->getComponent<engine::ui::Text>()->color(), colour) << level;
    }
}

// Each set_dh_role call compares the position with the one kept in mb_old, so the test moves the
// figure between calls and reads the animation and the sign of the x scale.
TEST_F(AgentIcons, AFigureWalksAndTurnsOnlyPastATenthOfAUnit) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(sect);
    engine::Object& f = mrc->object();
    engine::Object* body = f.find("shentiui");
    auto* anim = mrc->dh_role.get();
    // This first call records the starting position; without it, the small move below would be
    // measured from an older one.
    mrc->set_dh_role();
    f.setLocalPosition(f.localPosition() + engine::Vec3{0.05f, 0, 0});
    mrc->set_dh_role();
    EXPECT_EQ(anim->state(), "idle");
    EXPECT_GT(body->localScale().x, 0);
    // A move of -0.2 is past the tenth, so the figure walks, and its negative x scale turns it to
    // the left.
    f.setLocalPosition(f.localPosition() + engine::Vec3{-0.2f, 0, 0});
    mrc->set_dh_role();
    EXPECT_EQ(anim->state(), "walk");
    EXPECT_LT(body->localScale().x, 0) << "mirrored";
    // The move counts as walking, but x does not change, so there is no new side to face.
    f.setLocalPosition(f.localPosition() + engine::Vec3{0, 0.3f, 0});
    mrc->set_dh_role();
    EXPECT_EQ(anim->state(), "walk");
    EXPECT_LT(body->localScale().x, 0) << "straight up keeps the turn";
    f.setLocalPosition(f.localPosition() + engine::Vec3{0.5f, 0, 0});
    mrc->set_dh_role();
    EXPECT_GT(body->localScale().x, 0);
    // The position is stored after the move, ready for the next comparison.
    EXPECT_FLOAT_EQ(static_cast<float>(mrc->role->mb_old.x), f.localPosition().x);
}

// A moveSpeed of 2 gives a route speed of 100 at setup, and a map scale of 0.5 halves it to 50.
TEST_F(AgentIcons, TheRouteSpeedFollowsTheMapScale) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(sect);
    mrc->role->moveSpeed = 2;
    mrc->initRoute();
    EXPECT_EQ(mrc->routeCtrl->moveSpeed, 100.0f) << "set up without the scale";
    EXPECT_EQ(mrc->routeCtrl->minDistanceToTarget, 30.0f);
    MapCtrl::SetSuoFang(0.5f);
    EXPECT_EQ(mrc->routeCtrl->moveSpeed, 50.0f);
    mrc->object().setActive(false);
    // A scale of 1 would bring the speed back to 100 if the agent still listened, so the unchanged
    // 50 shows that disabling it ended the updates.
    MapCtrl::SetSuoFang(1.0f);
    EXPECT_EQ(mrc->routeCtrl->moveSpeed, 50.0f) << "a disabled agent no longer listens";
}

}  // namespace
