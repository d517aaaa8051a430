// The world generator on the real scene and templates: what 0 and 15 rivals make, the fresh map,
// lair and ruin sizes and grades by year and difficulty, the grade table's edges, raids off on
// easy, a second run in one wizard pass and a new game's den.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "agents/MapSites.h"
#include "agents/MyRoleCtrl0.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "newgame/NewWorld.h"
#include "records/MyNode.h"
#include "records/MyTime.h"
#include "records/WorldState.h"
#include "records/ZiYuan.h"
#include "records/ZmGuanXi2.h"
#include "saves/GameSetCtrl.h"
#include "support/SiteScene.h"
#include "support/StrictLog.h"
#include "support/WorldTestSupport.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"
#include "world/NanDuModel.h"

namespace {

using site_test::SiteScene;
using testing_support::GameDraws;

// Runs the world generator on the live scene that SiteScene sets up and reads the outcome back
// from static lists: the records of each kind of site, the controllers of their icons, the
// resource points and the taken map cells in MapCtrl::zms_xy. Difficulty, year and settings are
// static too, so a test sets them before it generates. generate() puts the rival count into the
// wizard's text, calls the generator and steps one frame, after which the lists are compared with
// each other and with fixed totals. The narrower tests call the MapSites factories and formulas
// directly, some with planned draws in place of random ones.
class WorldGen : public SiteScene {
protected:
    // The wizard's count text, which the scene hands to the map's component, holding `count` as
    // the wizard's count editor writes it.
    MapCtrl* mapWithCount(const std::string& count) {
        // Asked for afresh on each call, because a successful run replaces the map and its
        // component with it; a pointer kept from an earlier run would be stale.
        MapCtrl* mc = MapCtrl::current();
        EXPECT_NE(mc, nullptr);
        countText_ = mc->zmshuliang.get();
        EXPECT_NE(countText_, nullptr) << "the scene gives the map the wizard's count text";
        // EXPECT_NE only records a failure and lets the function go on, so the write needs its own
        // null check.
        if (countText_ != nullptr)
            countText_->setText(count);
        return mc;
    }
    // `count` is text, as in the wizard: "0" is a valid count that still makes the other sites,
    // while a missing text object stops the whole run.
    void generate(const std::string& count) {
        NewWorld::initZongMen_Ai(*mapWithCount(count));
        engine.step(kFrame);
    }
    // Looks at the icon's own active flag, not its parents', and passes over references whose
    // controller is gone. The result can therefore be smaller than the list: the summon lair's
    // list holds one controller and counts 0 here.
    static int active(const std::vector<engine::Ref<ZongMenCtrl>>& list) {
        return static_cast<int>(
            std::count_if(list.begin(), list.end(), [](const engine::Ref<ZongMenCtrl>& c) {
                return c.get() != nullptr && c->object().activeSelf();
            }));
    }

    // Not owned. Null until mapWithCount runs, then kept so that a test can check that the new map
    // was handed the very same text object.
    engine::ui::Text* countText_ = nullptr;
};

TEST_F(WorldGen, EverySiteOfANewWorldPlansEachWorkTypeOnce) {
    generate("2");
    // Compared as a whole vector, so order counts as well as content: a repeated, missing or
    // swapped work type fails.
    const std::vector<int> types = {1, 2, 3, 4, 6, 7, 8, 10, 22};
    for (const auto* list :
         {&ZongMen::zongMenList, &ZongMen::chengZhenList, &ZongMen::guaiWuList, &ZongMen::yiZhiList,
          &ZongMen::dongFuList, &ZongMen::zhaoHuanWuList, &ZongMen::BossList}) {
        // Without this an empty list would skip the loop below and pass unnoticed.
        ASSERT_FALSE(list->empty());
        for (const RecordRef<ZongMen>& zm : *list) {
            std::vector<int> planned;
            for (const MyWork& w : zm->workPlan.wpList)
                planned.push_back(w.workType);
            EXPECT_EQ(planned, types) << zm->zmName << " of kind " << zm->zmType;
        }
    }
}

TEST_F(WorldGen, FifteenRivalsAndEverySiteOfTheWorld) {
    NanDuModel::nanDuType = NanDuModel::kZhongDeng;
    // A handle and not a pointer, since it must still answer alive() after the generator has
    // destroyed the object.
    const engine::ObjectHandle oldMap = MapCtrl::ditu;
    generate("15");

    EXPECT_EQ(MapCtrl::zmCount, 15);
    struct Row {
        const char* kind;
        size_t records;
        const std::vector<engine::Ref<ZongMenCtrl>>& ctrls;
        int shown;
    };
    // Filled only after generate(): `records` is a size copied at this moment, while `ctrls`
    // refers to the living list.
    const Row rows[] = {
        {"sects", ZongMen::zongMenList.size(), ZongMenCtrl::zmCtrlList, 15},
        {"cities", ZongMen::chengZhenList.size(), ZongMenCtrl::chengZhenList, 1},
        {"lairs", ZongMen::guaiWuList.size(), ZongMenCtrl::guaiWuCtrlList, 1},
        {"ruins", ZongMen::yiZhiList.size(), ZongMenCtrl::yiZhiList, 1},
        {"caves", ZongMen::dongFuList.size(), ZongMenCtrl::dongFuList, 1},
        {"summon lairs", ZongMen::zhaoHuanWuList.size(), ZongMenCtrl::zhaoHuanWuList, 0},
        {"boss dens", ZongMen::BossList.size(), ZongMenCtrl::bossList, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        // Only the sects follow the typed count; each of the other six kinds gets a single site.
        const size_t expected = std::string(r.kind) == "sects" ? 15u : 1u;
        EXPECT_EQ(r.records, expected);
        EXPECT_EQ(r.ctrls.size(), expected);
        EXPECT_EQ(active(r.ctrls), r.shown) << "the summon lair and the den never show an icon";
    }
    // The number of resource points is drawn, so later totals are written in terms of `points`.
    const size_t points = ZiYuan::zyList.size();
    EXPECT_GE(points, 2u);
    EXPECT_LE(points, 4u);
    EXPECT_EQ(ZiYuanCtrl::zycList.size(), points);

    // 15 sects, the points, lair, ruin, cave, city and summon lair; the den's cell is free again.
    EXPECT_EQ(MapCtrl::zms_xy.size(), 20 + points);
    // 15 sects and five single sites make 20 cells; two to four points bring that to between 22
    // and 24.
    EXPECT_GE(MapCtrl::zms_xy.size(), 22u);
    EXPECT_LE(MapCtrl::zms_xy.size(), 24u);
    // A set drops duplicates, so equal sizes mean that no cell was booked twice.
    EXPECT_EQ(std::set<std::string>(MapCtrl::zms_xy.begin(), MapCtrl::zms_xy.end()).size(),
              MapCtrl::zms_xy.size());
    // The summon lair and the den are left out, because their records carry an empty cell key.
    for (const auto* list : {&ZongMen::zongMenList, &ZongMen::chengZhenList, &ZongMen::guaiWuList,
                             &ZongMen::yiZhiList, &ZongMen::dongFuList}) {
        for (const RecordRef<ZongMen>& zm : *list)
            EXPECT_FALSE(MapCtrl::xyIsAbled(zm->xyInMap)) << zm->zmName << " stands on a taken cell";
    }
    EXPECT_EQ(ZongMen::zhaoHuanWuList[0]->xyInMap, "") << "its cell stays taken for good";
    EXPECT_EQ(ZongMen::BossList[0]->xyInMap, "");
    EXPECT_TRUE(MapCtrl::bossInInit);

    // Relations: one row per pair of the 15 sects, in pair order.
    ASSERT_EQ(ZmGuanXi2::gxs.size(), 105u);
    // 15 sects give 15 × 14 / 2 = 105 pairs. They run (0,1), (0,2) and so on, so row 0 joins the
    // first two sects and row 104 the last two, 13 and 14.
    EXPECT_EQ(ZmGuanXi2::gxs[0]->zmId1, ZongMen::zongMenList[0]->zmId);
    EXPECT_EQ(ZmGuanXi2::gxs[0]->zmId2, ZongMen::zongMenList[1]->zmId);
    EXPECT_EQ(ZmGuanXi2::gxs[104]->zmId1, ZongMen::zongMenList[13]->zmId);
    EXPECT_EQ(ZmGuanXi2::gxs[104]->zmId2, ZongMen::zongMenList[14]->zmId);
    EXPECT_TRUE(GameSetCtrl::autoAttack) << "raids stay on above easy";

    // A fresh map in the old one's place, its layers wired, the count text handed on.
    EXPECT_FALSE(oldMap.alive());
    // Looked up by path again, to prove that the static references in MapCtrl moved over to the
    // new object and its children instead of staying with the destroyed map.
    engine::Object* map = find(MapCtrl::kMapPath);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(MapCtrl::ditu.get(), map);
    EXPECT_EQ(MapCtrl::roles.get(), map->find("roles"));
    EXPECT_EQ(MapCtrl::icons.get(), map->find("icons"));
    EXPECT_EQ(MapCtrl::roles->getComponent<AreaNodeCtrl>()->node.nId, MyNode::rootNode.nId);
    auto* other = MapCtrl::otherMap->getComponent<AreaNodeCtrl>();
    EXPECT_EQ(other->entrance.get(), map->find("roles/ru_othermap"));
    EXPECT_EQ(other->parent.get(), MapCtrl::roles->getComponent<AreaNodeCtrl>());
    ASSERT_NE(MapCtrl::current(), nullptr);
    EXPECT_EQ(MapCtrl::current()->zmshuliang.get(), countText_);
    // Every icon and anchor stands on the new map.
    for (const engine::Ref<ZongMenCtrl>& c : ZongMenCtrl::zmCtrlList)
        EXPECT_EQ(c->object().parent(), MapCtrl::icons.get());
}

TEST_F(WorldGen, NoRivalsAndTheSectCountAtTheNextSceneStart) {
    NanDuModel::nanDuType = NanDuModel::kJianDan;
    generate("0");
    EXPECT_EQ(MapCtrl::zmCount, 0);
    EXPECT_TRUE(ZongMen::zongMenList.empty());
    EXPECT_TRUE(ZongMenCtrl::zmCtrlList.empty());
    EXPECT_TRUE(ZmGuanXi2::gxs.empty());
    EXPECT_EQ(ZongMen::guaiWuList.size(), 1u);
    EXPECT_EQ(ZongMen::BossList.size(), 1u);
    EXPECT_FALSE(GameSetCtrl::autoAttack) << "easy: the computer's sites start no raids";
    // Called by hand in place of a scene start: it puts the count back to 7, whatever the wizard
    // had set, and empties the taken cells.
    MapCtrl::initData();
    EXPECT_EQ(MapCtrl::zmCount, 7);
    EXPECT_TRUE(MapCtrl::zms_xy.empty());
}

TEST_F(WorldGen, RaidsAreSwitchedOffOnEasyOnly) {
    struct Row {
        int nanDu;
        bool raids;
    };
    for (const Row& r : {Row{0, false}, Row{1, false}, Row{2, true}, Row{3, true}, Row{4, true}}) {
        // Set before every run, so that a false result comes from this run and row 2 cannot
        // inherit the false left by row 1.
        GameSetCtrl::autoAttack = true;
        NanDuModel::nanDuType = r.nanDu;
        generate("0");
        EXPECT_EQ(GameSetCtrl::autoAttack, r.raids) << r.nanDu;
    }
}

TEST_F(WorldGen, WithoutTheCountTextNothingHappens) {
    const engine::ObjectHandle map = MapCtrl::ditu;
    // Only the component's reference is cleared. The generator has to notice this before it
    // touches the map, which is why the old handle must still be current and alive.
    MapCtrl::current()->zmshuliang = {};
    NewWorld::initZongMen_Ai(*MapCtrl::current());
    engine.step(kFrame);
    EXPECT_EQ(MapCtrl::ditu, map);
    EXPECT_TRUE(map.alive());
    EXPECT_TRUE(ZongMen::guaiWuList.empty());
}

TEST_F(WorldGen, AMissingTemplateIsAnErrorAndLeavesNothingHalfMade) {
    {
        SCOPED_TRACE("the site icon template");
        ZongMenCtrl::iconYzt = {};
        auto allow = testing_support::expectErrors();
        EXPECT_EQ(MapSites::init_guaiWuChaoXue(), nullptr);
        EXPECT_TRUE(ZongMen::guaiWuList.empty()) << "the record is not listed";
        EXPECT_TRUE(ZongMenCtrl::guaiWuCtrlList.empty());
        EXPECT_TRUE(MapCtrl::zms_xy.empty()) << "its cell is free again";
        EXPECT_EQ(MapSites::initBoss(), nullptr);
        // The flag must stay down after a failure: once it is up, initBoss returns null, and a den
        // that was never made would block every later try.
        EXPECT_FALSE(MapCtrl::bossInInit) << "no den was made";
    }
    {
        SCOPED_TRACE("the map template");
        const engine::ObjectHandle map = MapCtrl::ditu;
        MapCtrl::dituyzt = {};
        auto allow = testing_support::expectErrors();
        // The template has to be checked before the old map is removed, otherwise a failed run
        // would leave the scene with no map at all.
        NewWorld::initZongMen_Ai(*mapWithCount("3"));
        engine.step(kFrame);
        EXPECT_EQ(MapCtrl::ditu, map);
        EXPECT_TRUE(map.alive()) << "the map stays as it was";
        EXPECT_TRUE(ZongMen::zongMenList.empty());
    }
}

TEST_F(WorldGen, LairSizeByYearCapAndDraw) {
    struct Row {
        int draw, years, cap, n;
    };
    // The rows follow draw plus years, held down to the cap: 5 + 1 = 6, 10 + 40 = 50 just reaches
    // the cap, 5 + 60 = 65 is cut to 50, and a cap of 0 gives no members.
    const Row rows[] = {
        {5, 1, 50, 6},    {10, 1, 50, 11}, {10, 40, 50, 50}, {5, 60, 50, 50},
        {10, 30, 20, 20}, {5, 1, 10, 6},   {5, 1, 0, 0},
    };
    for (const Row& r : rows) {
        GameSetCtrl::chaoXueRolesMax = r.cap;
        GameDraws draws({r.draw});
        EXPECT_EQ(MapSites::chaoXueRoleNums(r.years), r.n) << r.draw << " " << r.years << " " << r.cap;
    }
}

TEST_F(WorldGen, GradeTableAtEveryEdge) {
    struct Row {
        int e, grade, leader;
    };
    // Both ends of each band of draws: 1, 2 to 5, 6 to 14, 15 to 39, and 40 to 100. The leader's
    // level goes with the grade as 4 × grade + 1, so grade 5 gives 21 and grade 1 gives 5.
    for (const Row& r : {Row{1, 5, 21}, Row{2, 4, 17}, Row{5, 4, 17}, Row{6, 3, 13}, Row{14, 3, 13},
                         Row{15, 2, 9}, Row{39, 2, 9}, Row{40, 1, 5}, Row{100, 1, 5}}) {
        const MapSites::ChaoXueGrade g = MapSites::gradeOfDraw(r.e);
        EXPECT_EQ(g.guaiWuLevel, r.grade) << r.e;
        EXPECT_EQ(g.leaderLevel, r.leader) << r.e;
    }
    {
        GameDraws draws({1});
        EXPECT_EQ(MapSites::drawGrade(49).guaiWuLevel, 5) << "before year 50 the grade is drawn";
    }
    for (int years : {50, 60}) {
        // Plans no draws and serves as a counter: used() shows whether drawGrade asked for one.
        GameDraws none;
        const MapSites::ChaoXueGrade g = MapSites::drawGrade(years);
        EXPECT_EQ(g.guaiWuLevel, 5);
        EXPECT_EQ(g.leaderLevel, 21);
        EXPECT_EQ(none.used(), 0) << "from year 50 on nothing is drawn";
    }
}

TEST_F(WorldGen, FurtherMembersLevelsByDifficultyAndYears) {
    struct Row {
        int draw, years, nanDu, leader, level;
    };
    // From difficulty 3 up, each full 50 years adds 4 levels to the draw: 5 at year 60 gives 9, at
    // year 100 gives 13, at year 49 stays 5. The result stays below the leader, so 13 under a
    // leader of level 9 becomes 8.
    const Row rows[] = {
        {2, 60, 4, 21, 6}, {5, 60, 4, 21, 9},   {5, 60, 3, 21, 9}, {5, 60, 2, 21, 5}, {5, 60, 1, 21, 5},
        {5, 49, 4, 21, 5}, {5, 100, 4, 21, 13}, {5, 100, 4, 9, 8}, {2, 1, 4, 5, 2},
    };
    for (const Row& r : rows)
        EXPECT_EQ(MapSites::memberLevel(r.draw, r.years, r.nanDu, r.leader), r.level)
            << r.draw << " " << r.years << " " << r.nanDu << " " << r.leader;
}

TEST_F(WorldGen, LairAndRuinInYearSixtyOnHell) {
    MyTime::getTime().years = 60;
    NanDuModel::nanDuType = NanDuModel::kDiYu;
    // Year 60 plus any draw is beyond this cap, so the member count is exactly 10 although the
    // draws here are not planned.
    GameSetCtrl::chaoXueRolesMax = 10;
    for (auto factory : {&MapSites::init_guaiWuChaoXue, &MapSites::init_yiZhi}) {
        engine::Object* icon = factory();
        ASSERT_NE(icon, nullptr);
        const ZongMen& zm = *icon->getComponent<ZongMenCtrl>()->zm();
        SCOPED_TRACE(zm.zmName);
        EXPECT_TRUE(icon->activeSelf());
        EXPECT_EQ(zm.guaiWuLevel, 5);
        ASSERT_EQ(zm.roleList.size(), 10u) << "the member cap holds";
        EXPECT_EQ(zm.roleList[0]->level, 21);
        // Starts at 1 because entry 0 is the leader. In year 60 on this difficulty 4 is added to
        // each draw, so levels 6 to 9 stand for draws of 2 to 5.
        for (size_t i = 1; i < zm.roleList.size(); ++i) {
            EXPECT_GE(zm.roleList[i]->level, 6);
            EXPECT_LE(zm.roleList[i]->level, 9);
        }
        for (const RecordRef<MyRole>& r : zm.roleList)
            EXPECT_EQ(r->userName, "怪物");
        EXPECT_FALSE(MapCtrl::xyIsAbled(zm.xyInMap));
    }
    EXPECT_EQ(ZongMen::guaiWuList.size(), 1u);
    EXPECT_EQ(ZongMenCtrl::guaiWuCtrlList.size(), 1u);
    EXPECT_EQ(ZongMen::yiZhiList.size(), 1u);
    EXPECT_EQ(ZongMenCtrl::yiZhiList.size(), 1u);
}

TEST_F(WorldGen, ALairDrawnWithNoMembers) {
    GameSetCtrl::chaoXueRolesMax = 0;
    engine::Object* icon = MapSites::init_guaiWuChaoXue();
    ASSERT_NE(icon, nullptr);
    ZongMenCtrl* c = icon->getComponent<ZongMenCtrl>();
    EXPECT_TRUE(c->zm()->roleList.empty()) << "an empty member list, not none";
    EXPECT_TRUE(c->roleCtrlList.empty());
    EXPECT_EQ(ZongMenCtrl::guaiWuCtrlList.size(), 1u);
    // Steps a frame with the memberless lair on the map, so its updates have to cope with an empty
    // list.
    engine.step(kFrame);
}

TEST_F(WorldGen, CaveSummonLairAndDen) {
    engine::Object* cave = MapSites::init_dongFu();
    ASSERT_NE(cave, nullptr);
    const MyRole& immortal = *cave->getComponent<ZongMenCtrl>()->zm()->roleList.at(0);
    EXPECT_GE(immortal.level, 18);
    EXPECT_LE(immortal.level, 21);
    EXPECT_EQ(immortal.userName, "仙人");

    engine::Object* summon = MapSites::initZhaoHuanWuChaoXue();
    ASSERT_NE(summon, nullptr);
    EXPECT_FALSE(summon->activeSelf());
    EXPECT_EQ(summon->getComponent<ZongMenCtrl>()->zm()->zmName, "无");
    EXPECT_EQ(summon->getComponent<ZongMenCtrl>()->zm()->roleList.at(0)->userName, "召唤物");

    // Measured after the cave and the summon lair have taken their cells, so the later comparison
    // shows the den's effect alone.
    const size_t taken = MapCtrl::zms_xy.size();
    ZongMenCtrl* den = MapSites::initBoss();
    ASSERT_NE(den, nullptr);
    EXPECT_FALSE(den->object().activeSelf());
    EXPECT_EQ(MapCtrl::zms_xy.size(), taken) << "the den's cell is free again at once";
    const ZongMen& zm = *den->zm();
    EXPECT_EQ(zm.zmName, "BOSS");
    EXPECT_EQ(zm.roleList.at(0)->roleType, 3);
    EXPECT_EQ(zm.roleList.at(0)->userName, "BOSS");
    EXPECT_EQ(zm.roleList.at(0)->level, 21);
    EXPECT_TRUE(MapCtrl::bossInInit);
    EXPECT_EQ(MapSites::initBoss(), nullptr) << "one den to a world";
    EXPECT_EQ(ZongMen::BossList.size(), 1u);
}

TEST_F(WorldGen, ASecondRunEmptiesEverythingTheFirstMade) {
    NanDuModel::nanDuType = NanDuModel::kZhongDeng;
    generate("2");
    const engine::ObjectHandle firstMap = MapCtrl::ditu;
    // Three kinds of trace outlive the first world: handles that can tell whether an object is
    // gone, record references that can be asked isRemoved(), and panel names to search the scene
    // for.
    std::vector<engine::ObjectHandle> firstObjects;
    std::vector<RecordRef<ZongMen>> firstSites;
    std::vector<std::string> firstPanels;
    // Walks the kinds as consecutive integers, so a site kind added between these two constants is
    // covered without a change here, but alters the totals below.
    for (int kind = ZongMen::kSect; kind <= ZongMen::kBossDen; ++kind) {
        for (const engine::Ref<ZongMenCtrl>& c : *ZongMenCtrl::listOfKind(kind)) {
            firstObjects.push_back(c->object().handle());
            if (engine::Object* inner = c->interiorRoot())
                firstObjects.push_back(inner->handle());
            firstSites.push_back(c->myZm);
            for (const engine::Ref<MyRoleCtrl0>& m : c->roleCtrlList)
                firstPanels.push_back("bag_" + std::to_string(m->role->userId));
        }
    }
    // A listed point with its side panel, whatever the draws gave.
    auto point = RecordRef<ZiYuan>::make();
    ZiYuan::addToList(point);
    engine::Object* pointIcon = engine.createObject("yaoyuan_x", MapCtrl::roles.get());
    auto* pointCtrl = pointIcon->addComponent<ZiYuanCtrl>();
    pointCtrl->zy = point;
    // Created without a parent, so removing the map does not take the panel along; the second run
    // has to clear it through the point's controller.
    pointCtrl->mb_rolesFuJin = engine.createObject("mb_fujin_3_x")->handle();
    pointCtrl->addToList();
    firstObjects.push_back(pointCtrl->mb_rolesFuJin);
    for (const engine::Ref<ZiYuanCtrl>& z : ZiYuanCtrl::zycList)
        firstObjects.push_back(z->object().handle());
    const RecordRef<ZongMen> firstDen = ZongMen::BossList.at(0);
    // Two sects and one site of each of the six other kinds.
    ASSERT_EQ(firstSites.size(), 8u);

    generate("2");
    engine.step(kFrame);
    EXPECT_FALSE(firstMap.alive());
    for (const engine::ObjectHandle& h : firstObjects)
        EXPECT_FALSE(h.alive()) << "an object of the first world is left";
    for (const RecordRef<ZongMen>& zm : firstSites)
        EXPECT_TRUE(zm->isRemoved()) << zm->zmName;
    for (const std::string& panel : firstPanels)
        EXPECT_EQ(find(panel), nullptr) << panel;
    EXPECT_EQ(ZongMen::zongMenList.size(), 2u);
    EXPECT_EQ(ZongMenCtrl::zmCtrlList.size(), 2u);
    for (int kind = ZongMen::kCity; kind <= ZongMen::kBossDen; ++kind)
        EXPECT_EQ(ZongMenCtrl::listOfKind(kind)->size(), 1u) << kind;
    EXPECT_EQ(ZongMen::zhaoHuanWuList.size(), 1u);
    // Needs the den flag lowered between the runs, since initBoss makes nothing while it is up and
    // the list would then be empty.
    ASSERT_EQ(ZongMen::BossList.size(), 1u) << "exactly one den";
    EXPECT_NE(ZongMen::BossList[0], firstDen) << "a new den for the new world";
    EXPECT_EQ(std::count(ZiYuan::zyList.begin(), ZiYuan::zyList.end(), point), 0);
    EXPECT_EQ(ZiYuan::zyList.size(), ZiYuanCtrl::zycList.size());
    // Two sects, then city, lair, ruin, cave and summon lair, then the points. The den gives its
    // cell back and is not counted.
    EXPECT_EQ(MapCtrl::zms_xy.size(), 2 + 5 + ZiYuan::zyList.size());
}

TEST(GameSettings, StartValuesLastTheRun) {
    testing_support::IsolatedWorld world;
    EXPECT_FALSE(GameSetCtrl::autoTuPo);
    EXPECT_FALSE(GameSetCtrl::autoSave);
    EXPECT_TRUE(GameSetCtrl::autoAttack);
    EXPECT_EQ(GameSetCtrl::chaoXueNums, 4);
    EXPECT_EQ(GameSetCtrl::chaoXueRolesMax, 50);
    // Both values are moved away from their start values first, so a reset that restored the
    // defaults would show.
    GameSetCtrl::autoAttack = false;
    GameSetCtrl::chaoXueRolesMax = 10;
    WorldState::resetAll();
    EXPECT_FALSE(GameSetCtrl::autoAttack) << "a new game keeps the settings";
    EXPECT_EQ(GameSetCtrl::chaoXueRolesMax, 10);
}

TEST_F(WorldGen, ANewGameGetsItsOwnDen) {
    ASSERT_NE(MapSites::initBoss(), nullptr);
    EXPECT_EQ(MapSites::initBoss(), nullptr);
    // Unlike the settings, the den flag belongs to the world: the reset lowers it and empties the
    // list, and only then can initBoss succeed again.
    WorldState::resetAll();
    EXPECT_FALSE(MapCtrl::bossInInit);
    EXPECT_TRUE(ZongMen::BossList.empty());
    EXPECT_NE(MapSites::initBoss(), nullptr);
}

}  // namespace
