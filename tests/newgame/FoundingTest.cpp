// The placement ghost and the founding of the player's sect, on the real scene after the wizard's
// "create": the cell under the ghost at every zoom, taken cells, the founded state, key E.
#include <gtest/gtest.h>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/platform/Input.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "newgame/CreateZmTempCtrl.h"
#include "newgame/WizardScene.h"
#include "records/MyTime.h"
#include "records/ZmGuanXi2.h"
#include "support/ScopedDraws.h"
#include "world/INodeCtrl.h"
#include "world/TimeCtrl.h"

namespace {

using engine::ui::Pointer;

class Founding : public wizard_test::WizardScene {
protected:
    // Through the wizard to placement with `rivals` computer sects.
    void toPlacement(int rivals) {
        toWorld();
        setCount(std::to_string(rivals));
        press("createworld_mb/create");
        ASSERT_TRUE(CreateZmTempCtrl::zmTemp);
        ghost = CreateZmTempCtrl::zmTemp->getComponent<CreateZmTempCtrl>();
        ASSERT_NE(ghost, nullptr);
        ASSERT_EQ(CreateZmTempCtrl::zmTemp->parent(), MapCtrl::ditu.get())
            << "the ghost stands on the new map";
    }
    // The pointer `dx`, `dy` screen units from the map's position, held there for the 0.1 s check;
    // the map is moved so that the pointer stays on the screen's centre.
    engine::Vec2 hover(float dx, float dy) {
        const engine::Vec2 at{960.0f, 540.0f};
        const float z = MapCtrl::ditu->position().z;
        MapCtrl::ditu->setPosition({at.x - dx, at.y - dy, z});
        Pointer::moveTo(at);
        for (int i = 0; i < 7; ++i)
            engine.step(kFrame);
        return at;
    }
    // As a mouse does it: down in one frame, up in the next.
    void pressAt(engine::Vec2 at) {
        Pointer::moveTo(at);
        Pointer::press();
        engine.step(kFrame);
        Pointer::release();
        engine.step(kFrame);
    }
    // A free cell of row `d` from column 0 on (the generator's sites take some).
    int freeColumn(int d) const {
        for (int c = 0; c <= MapCtrl::kColMax; ++c)
            if (MapCtrl::xyIsAbled(MapCtrl::cellKey(c, d)))
                return c;
        ADD_FAILURE() << "no free cell in row " << d;
        return 0;
    }
    engine::Color png() const { return CreateZmTempCtrl::zmPng->color(); }

    CreateZmTempCtrl* ghost = nullptr;
};

TEST_F(Founding, TheGhostTestsTheLandingCellAtEveryZoom) {
    toPlacement(0);
    MapCtrl::zms_xy.clear();  // the generator's sites stand aside for the edges
    EXPECT_EQ(png(), engine::Color::rgba8(255, 0, 0, 255)) << "pure red before the first check";
    struct Row {
        float scale;
        float dx, dy;
        bool free;
        const char* why;
    };
    const Row rows[] = {
        {1.0f, 1450, -800, true, "(14.5, -8): halves to even give column 14"},
        {1.0f, 1460, 0, true, "column 15"},
        {1.0f, 1549, 0, true, "15.49: column 15"},
        {1.0f, 1550, 0, false, "15.5: column 16"},
        {1.0f, -1550, 0, false, "-15.5: column -16"},
        {1.0f, -1450, 0, true, "-14.5: column -14"},
        {1.0f, 0, 850, true, "8.5: row 8"},
        {1.0f, 0, 851, false, "row 9"},
        {1.0f, 0, -949, false, "-9.49: row -9"},
        {0.5f, 725, -400, true, "half size: (1450, -800) on the map"},
        {0.5f, 730, 0, true, "half size: 1460, column 15"},
        {0.5f, 775, 0, false, "half size: 1550, column 16"},
        {0.5f, 0, 426, false, "half size: 852, row 9"},
        {0.3f, 464, 0, true, "0.3: 1546.7, column 15"},
        {0.3f, 466, 0, false, "0.3: 1553.3, column 16"},
    };
    for (const Row& r : rows) {
        MapCtrl::ditu->setLocalScale({r.scale, r.scale, 1.0f});
        hover(r.dx, r.dy);
        EXPECT_EQ(ghost->xyIsAble, r.free) << r.why;
        EXPECT_EQ(png(), r.free ? ghost->green_ : ghost->red_) << r.why;
    }
    // The exact cell: a point off the rounding edge at half size lands where the map shows it.
    MapCtrl::ditu->setLocalScale({0.5f, 0.5f, 1.0f});
    MapCtrl::zms_xy = {"7-0"};
    hover(350, 0);  // 700 map units: column 7, taken; at full size it would read column 3 or 4
    EXPECT_FALSE(ghost->xyIsAble);
    hover(150, 0);  // 300 map units: column 3, free
    EXPECT_TRUE(ghost->xyIsAble);
}

TEST_F(Founding, TheCheckWaitsATenthOfASecondOfScaledTime) {
    toPlacement(0);
    MapCtrl::zms_xy = {"2-0"};
    hover(0, 0);
    ASSERT_TRUE(ghost->xyIsAble);
    Pointer::moveTo({MapCtrl::ditu->position().x + 200, MapCtrl::ditu->position().y});
    engine.step(0.05f);
    EXPECT_TRUE(ghost->xyIsAble) << "not yet tested";
    engine.step(0.06f);
    EXPECT_FALSE(ghost->xyIsAble);
    // Paused, the ghost follows the pointer but tests nothing.
    engine::Time::setTimeScale(0.0f);
    Pointer::moveTo({MapCtrl::ditu->position().x, MapCtrl::ditu->position().y});
    for (int i = 0; i < 20; ++i)
        engine.step(kFrame);
    EXPECT_FALSE(ghost->xyIsAble);
    EXPECT_EQ(CreateZmTempCtrl::zmTemp->position().x, MapCtrl::ditu->position().x);
    engine::Time::setTimeScale(1.0f);
}

TEST_F(Founding, APressOnATakenCellOrOnThePanelFoundsNothing) {
    toPlacement(0);
    MapCtrl::zms_xy = {"3-2"};
    const engine::Vec2 taken = hover(300, 200);
    EXPECT_FALSE(ghost->xyIsAble);
    pressAt(taken);
    EXPECT_FALSE(ghost->isCreated);
    EXPECT_FALSE(MapCtrl::isStart);
    EXPECT_EQ(MapCtrl::icons->find("zm_" + player()->zmId), nullptr);

    // Straight from a free cell onto the taken one and pressed before the next check.
    hover(400, 200);
    ASSERT_TRUE(ghost->xyIsAble);
    MapCtrl::ditu->setPosition({taken.x - 300, taken.y - 200, 0.0f});
    pressAt(taken);
    EXPECT_FALSE(ghost->isCreated) << "the press looks at the cell under it";

    // The placement panel's back button lies over free cells.
    engine::ui::UiSystem::ensure().layoutNow();
    const auto back = Pointer::centerOf(std::string(wizard_test::kWizard) + "/xzchushidian_mb/back");
    ASSERT_TRUE(back);
    MapCtrl::zms_xy.clear();
    Pointer::moveTo(*back);
    for (int i = 0; i < 7; ++i)
        engine.step(kFrame);
    ASSERT_TRUE(ghost->xyIsAble);
    press("xzchushidian_mb/back");
    EXPECT_FALSE(ghost->isCreated) << "a press on a panel is no press on a cell";
    EXPECT_TRUE(shown("createworld_mb"));
    EXPECT_FALSE(shown("xzchushidian_mb"));
}

TEST_F(Founding, BackFromPlacementKeepsTheGhostUntilTheNextWorld) {
    toPlacement(3);
    const engine::ObjectHandle firstGhost = CreateZmTempCtrl::zmTemp;
    const engine::ObjectHandle firstMap = MapCtrl::ditu;
    setCount("9");
    press("xzchushidian_mb/back");
    EXPECT_TRUE(shown("createworld_mb"));
    EXPECT_EQ(text("createworld_mb/zmsl/shuliang"), "3") << "the number of sects in the list";
    EXPECT_TRUE(firstGhost);
    EXPECT_TRUE(firstGhost->activeInHierarchy());
    press("createworld_mb/create");
    EXPECT_FALSE(firstGhost) << "gone with the old map";
    EXPECT_FALSE(firstMap);
    ASSERT_TRUE(CreateZmTempCtrl::zmTemp);
    EXPECT_EQ(CreateZmTempCtrl::zmTemp->parent(), MapCtrl::ditu.get());
    EXPECT_EQ(ZongMen::zongMenList.size(), 3u);
    ghost = CreateZmTempCtrl::zmTemp->getComponent<CreateZmTempCtrl>();
    const int c = freeColumn(-3);
    pressAt(hover(100.0f * c, -300));
    EXPECT_TRUE(ghost->isCreated);
    EXPECT_TRUE(MapCtrl::isStart);
}

TEST_F(Founding, KeyEChangesTheIconTheSectWillCarry) {
    toPlacement(0);
    // A free cell: the generator's sites may stand on any other.
    const int c = freeColumn(0);
    hover(100.0f * c, 0);
    {
        testing_support::GameDraws draws({6});
        engine::ui::UiSystem::ensure().events().key(engine::Key::E, true);
        engine::ui::UiSystem::ensure().events().key(engine::Key::E, false);
        engine.step(kFrame);
    }
    EXPECT_EQ(CreateZmTempCtrl::iconIndex, 6);
    EXPECT_EQ(CreateZmTempCtrl::zmPng->sprite(), engine::Sprites::find("img/ui/sucai/ditu/zmicon_6"));
    pressAt(hover(100.0f * c, 0));
    ASSERT_TRUE(ghost->isCreated);
    EXPECT_EQ(ZongMen::myZongMenOfPlayer->iconIndex, 6);
    auto* image = MapCtrl::icons->find("zm_" + ZongMen::myZongMenOfPlayer->zmId + "/zm_png")
                      ->getComponent<engine::ui::Image>();
    EXPECT_EQ(image->sprite(), engine::Sprites::find("img/ui/sucai/ditu/zmicon_6"));
}

TEST_F(Founding, TheFoundedSectStandsOnItsCellWithItsDisciplesAndTheWorldRuns) {
    int mainButtons = 0;
    MapCtrl::showMainBtns = [&] { ++mainButtons; };
    toPlacement(4);
    const std::vector<RecordRef<MyRole>> members = ZongMen::myZongMenOfPlayer->roleList;
    std::vector<engine::Object*> figures = {figure(0), figure(1), figure(2)};
    MapCtrl::ditu->setLocalScale({0.8f, 0.8f, 1.0f});
    const int c = freeColumn(-2);
    const size_t taken = MapCtrl::zms_xy.size();
    const engine::Vec2 at = hover(0.8f * (100.0f * c + 20.0f), 0.8f * -190.0f);
    ASSERT_TRUE(ghost->xyIsAble);
    EXPECT_FALSE(MapCtrl::isStart);
    pressAt(at);
    ASSERT_TRUE(ghost->isCreated);

    ZongMen& zm = *ZongMen::myZongMenOfPlayer;
    const std::string id = zm.zmId;
    // The icon at the press, on its cell, which is now taken.
    engine::Object* icon = MapCtrl::icons->find("zm_" + id);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->activeInHierarchy());
    EXPECT_EQ(icon->tag(), "zongmen");
    EXPECT_EQ(icon->find("zmname")->getComponent<engine::ui::Text>()->text(), "青云宗");
    EXPECT_NEAR(icon->position().x, at.x, 0.01f);
    EXPECT_NEAR(icon->position().y, at.y, 0.01f);
    EXPECT_NEAR(zm.zmXy.x, 100.0 * c + 20.0, 0.01);
    EXPECT_NEAR(zm.zmXy.y, -190.0, 0.01);
    EXPECT_EQ(zm.xyInMap, MapCtrl::cellKey(c, -2));
    EXPECT_EQ(MapCtrl::zms_xy.size(), taken + 1);
    EXPECT_FALSE(MapCtrl::xyIsAbled(zm.xyInMap));
    auto* zmc = icon->getComponent<ZongMenCtrl>();
    ASSERT_NE(zmc, nullptr);
    EXPECT_EQ(ZongMenCtrl::zmc_player.get(), zmc);
    EXPECT_EQ(zmc->myZm, ZongMen::myZongMenOfPlayer);

    // The entrance anchor in the map area, and the interior entered by it.
    engine::Object* anchor = MapCtrl::roles->find("zm_empty_" + id);
    ASSERT_NE(anchor, nullptr);
    auto* fixed = anchor->getComponent<FixedNodeCtrl>();
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(fixed->parent.get(), MapCtrl::roles->getComponent<AreaNodeCtrl>());
    EXPECT_NEAR(anchor->localPosition().x, zm.zmXy.x, 0.01);
    ZmNeiBuCtrl* inner = zmc->zmnbc.get();
    ASSERT_NE(inner, nullptr);
    auto* area = inner->object().getComponent<AreaNodeCtrl>();
    EXPECT_EQ(area->entrance.get(), anchor);
    EXPECT_EQ(area->parent.get(), MapCtrl::roles->getComponent<AreaNodeCtrl>());
    EXPECT_EQ(inner->zmc.get(), zmc);
    EXPECT_TRUE(zmc->interiorRoot()->activeSelf());

    // Exactly the wizard's three, under the interior, with their records.
    ASSERT_EQ(zmc->roleCtrlList.size(), 3u);
    EXPECT_EQ(zm.roleList, members);
    for (size_t i = 0; i < 3; ++i) {
        MyRoleCtrl0* agent = zmc->roleCtrlList[i].get();
        ASSERT_NE(agent, nullptr);
        EXPECT_EQ(&agent->object(), figures[i]) << "the wizard's own figure";
        EXPECT_EQ(agent->object().name(), "dizi_" + std::to_string(members[i]->userId));
        EXPECT_EQ(agent->object().tag(), "role");
        EXPECT_EQ(agent->object().parent(), &inner->object());
        EXPECT_EQ(agent->role, members[i]);
        EXPECT_EQ(agent->zmCtrl.get(), zmc);
        EXPECT_TRUE(agent->object().find("name")->activeSelf());
        EXPECT_TRUE(agent->object().find("shentiui")->activeSelf());
        EXPECT_FALSE(agent->object().find("workui")->activeSelf());
        EXPECT_EQ(agent->object().find("name")->getComponent<engine::ui::Text>()->text(),
                  members[i]->userName);
        EXPECT_EQ(wizard->diziUi(static_cast<int>(i))->find("roleui")->childCount(), 0);
    }
    int agentsUnder = 0;
    for (int i = 0; i < inner->object().childCount(); ++i)
        agentsUnder += inner->object().child(i)->getComponent<MyRoleCtrl0>() != nullptr;
    EXPECT_EQ(agentsUnder, 3);

    // Warehouse, pavilion, lists, relations at 0 to every computer sect.
    EXPECT_NE(find("zmckscanvas/zmcks/ck_" + id), nullptr);
    EXPECT_NE(find("cjgscanvas/zmcjgs/cjg_" + id), nullptr);
    EXPECT_EQ(ZongMenCtrl::zmCtrlList.back().get(), zmc);
    EXPECT_EQ(ZongMen::zongMenList.back(), ZongMen::myZongMenOfPlayer);
    ASSERT_EQ(ZongMen::zongMenList.size(), 5u);
    for (const auto& other : ZongMen::zongMenList) {
        if (other == ZongMen::myZongMenOfPlayer)
            continue;
        const auto gx = ZmGuanXi2::getGx(id, other->zmId);
        ASSERT_TRUE(gx) << other->zmName;
        EXPECT_EQ(gx->guanXiZhi, 0) << other->zmName;
    }

    // The ghost and the wizard gone; the world runs: clock, buttons, the running flag.
    EXPECT_FALSE(CreateZmTempCtrl::zmTemp->activeSelf());
    EXPECT_FALSE(find(wizard_test::kWizard)->activeSelf());
    EXPECT_TRUE(MapCtrl::isStart);
    EXPECT_EQ(mainButtons, 1);
    ASSERT_TRUE(TimeCtrl::mb);
    EXPECT_TRUE(TimeCtrl::mb->activeInHierarchy());
    const int seconds = MyTime::getTime().seconds;
    for (int i = 0; i < 130; ++i)
        engine.step(kFrame);
    EXPECT_GT(MyTime::getTime().seconds, seconds) << "the clock advances";
    // Further presses found nothing more.
    pressAt(hover(-500, 300));
    EXPECT_EQ(MapCtrl::icons->find("zm_" + id), icon);
    EXPECT_EQ(ZongMen::zongMenList.size(), 5u);
}

}  // namespace
