// A battle's creation on the real scene and templates: its object under the hidden holder, its
// marker, the arena's links, its record, its info panel opened by a click on the marker, the
// lookup by id, the empty list after a scene start, and the arenas' physics kept apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battles/BattleWorld.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "records/MyTime.h"
#include "support/StrictLog.h"
#include "support/WorldTestSupport.h"

namespace {

using battle_test::BattleWorld;

std::string textAt(const engine::Object* root, const char* path) {
    const engine::Object* o = root ? root->find(path) : nullptr;
    const auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text() : "<none>";
}

class BattleCreate : public BattleWorld {};

// Both kinds run in one world without a reset, so the second battle is made while the first is
// still listed. That is why the list check looks at the back of the list.
TEST_F(BattleCreate, EitherKindMakesAListedHiddenBattleWithItsMarkerArenaRecordAndNamedPanel) {
    world_test::ScaledClock clock;
    // The next id is the counter plus one: from 12, kind 1 gets 13 and kind 2 gets 14. The check
    // against 12 + kind therefore depends on the loop order 1, 2.
    ZhanDouInfo::idStart = 12;  // as a loaded save leaves it
    for (const int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        // Time and place differ on each pass (100 and 200, x 40 and 80), so a value left over from
        // the first battle cannot satisfy the checks on the second.
        clock.now = 100.0 * kind;
        const engine::Vec3 at{40.0f * kind, -30.0f, 0.0f};
        AutoZhanDouCtrl* zd = war(kind, at);
        ASSERT_NE(zd, nullptr);
        engine::Object& go = zd->object();

        // Live, under the hidden holder, which stays active but is not drawn.
        EXPECT_EQ(AutoZhanDouCtrl::zhanDouList.back().get(), zd);
        EXPECT_EQ(go.parent(), AutoZhanDouCtrl::yinCang.get());
        EXPECT_EQ(go.localScale().x, 1.0f);
        EXPECT_TRUE(go.activeInHierarchy());
        // The holder hides its children through alpha 0 and blocked raycasts, not by deactivation.
        // Deactivating it would make every battle below it inactive in the hierarchy, and the
        // check above would fail.
        const auto* hidden = AutoZhanDouCtrl::yinCang->getComponent<engine::ui::CanvasGroup>();
        ASSERT_NE(hidden, nullptr);
        EXPECT_EQ(hidden->alpha(), 0.0f);
        EXPECT_FALSE(hidden->blocksRaycasts());

        // The record: ids go on from the loaded counter.
        EXPECT_EQ(zd->zhanDouInfo.zdId, 12 + kind);
        EXPECT_EQ(zd->zhanDouInfo.type, kind);
        EXPECT_EQ(zd->zhanDouInfo.zmId_1, a.zm().zmId);
        EXPECT_EQ(zd->zhanDouInfo.zmId_2, b.zm().zmId);
        EXPECT_EQ(zd->zhanDouInfo.startTime, clock.now);
        EXPECT_FALSE(zd->zhanDouInfo.isStopZd);
        // The order of the two sites matters: the first becomes side 1 and the second side 2,
        // matching zmId_1 and zmId_2 in the record.
        EXPECT_EQ(zd->shiLi1.get(), a.ctrl);
        EXPECT_EQ(zd->shiLi2.get(), b.ctrl);

        // The marker: a clickable fixed point of the given area, at scale 1.5.
        engine::Object* mark = zd->icon.get();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->parent(), roles);
        EXPECT_TRUE(mark->activeSelf());
        EXPECT_EQ(mark->localPosition().x, at.x);
        EXPECT_EQ(mark->localPosition().y, at.y);
        EXPECT_EQ(mark->localScale().x, 1.5f);
        EXPECT_EQ(mark->localScale().y, 1.5f);
        EXPECT_EQ(mark->localScale().z, 1.5f);
        ASSERT_NE(mark->getComponent<FixedNodeCtrl>(), nullptr);
        EXPECT_EQ(mark->getComponent<FixedNodeCtrl>()->getParentNode(), mapArea());
        ASSERT_NE(mark->getComponent<engine::ui::Image>(), nullptr);
        EXPECT_TRUE(mark->getComponent<engine::ui::Image>()->raycastTarget());
        ASSERT_NE(mark->getComponent<engine::ui::Button>(), nullptr);
        // Exactly one listener: the click toggles the panel, so a second toggling listener would
        // close it again within the same click.
        EXPECT_EQ(mark->getComponent<engine::ui::Button>()->onClick.count(), 1);

        // The arena: entered through the marker, left into the marker's area; a physics space of
        // its own; both spawn rectangles fixed points of it.
        engine::Object* field = arena(zd);
        ASSERT_EQ(field, go.find("realzhanchang"));
        const auto* node = field->getComponent<AreaNodeCtrl>();
        // The way in and the area around it are separate links: entrance is the marker object
        // itself, while the parent node is the map area in which that marker is a fixed point.
        EXPECT_EQ(node->entrance.get(), mark);
        EXPECT_EQ(node->getParentNode(), mapArea());
        EXPECT_NE(node->exist.get(), nullptr);
        EXPECT_NE(field->getComponent<engine::PhysicsSpace>(), nullptr);
        for (const char* spawn : {"chushidian1", "chushidian2"}) {
            auto* point = field->find(spawn)->getComponent<FixedNodeCtrl>();
            ASSERT_NE(point, nullptr) << spawn;
            // The parent has to be this arena's own node and not the map's area, although the
            // marker, also a fixed point, hangs on the map's area.
            EXPECT_EQ(point->getParentNode(), node) << spawn;
        }

        // The info panel: hidden, naming both sides; its footer, the help list and the strip hidden.
        ASSERT_NE(zd->infoMb.get(), nullptr);
        EXPECT_FALSE(zd->infoMb->activeSelf());
        EXPECT_EQ(textAt(zd->shiLi1Mb.get(), "name"), a.zm().zmName);
        EXPECT_EQ(textAt(zd->shiLi2Mb.get(), "name"), b.zm().zmName);
        EXPECT_FALSE(zd->shiLi1Mb->find("win")->activeSelf());
        EXPECT_FALSE(zd->shiLi2Mb->find("win")->activeSelf());
        EXPECT_FALSE(go.find("info/foot/btns")->activeSelf());
        EXPECT_FALSE(go.find("btns")->activeSelf());
        EXPECT_FALSE(zd->qiuYuanMb->activeSelf());
        EXPECT_NE(zd->backToDaDiTu.get(), nullptr);
        EXPECT_NE(zd->cheTuiAll.get(), nullptr);
        // The strip's resting height is compared with the template's own strip, in world
        // coordinates, so the expected value follows the template if its layout is changed.
        EXPECT_EQ(zd->zd_btnsPos.y, AutoZhanDouCtrl::autoZhYzt->find("btns")->position().y);
    }
}

TEST_F(BattleCreate, ACopiedBattleObjectNeverSharesTheBattlesId) {
    AutoZhanDouCtrl* zd = war();
    ASSERT_NE(zd, nullptr);
    // Read after the battle is made, so it equals the id just given out. An id taken by the copy
    // would move it on by one.
    const int counter = ZhanDouInfo::idStart;
    // The copy comes from a plain instantiate and does not pass through createWar0. It still
    // carries the component, but must neither inherit the source's record nor enter the live list.
    engine::Object* copy = engine.instantiate(zd->object(), AutoZhanDouCtrl::yinCang.get());
    const auto* other = copy->getComponent<AutoZhanDouCtrl>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->zhanDouInfo.zdId, 0) << "a blank record";
    EXPECT_EQ(ZhanDouInfo::idStart, counter) << "and it took no id";
    // A live component with id 0 exists at this point, so a null answer shows that the lookup goes
    // by the list and not by whatever components are in the scene.
    EXPECT_EQ(AutoZhanDouCtrl::findById(0), nullptr) << "unlisted";
}

TEST_F(BattleCreate, WithoutASideAnAreaOrATemplateNothingIsMade) {
    // The counter and both child counts are taken before the first attempt and compared after the
    // last, so an object or marker left behind by any refused creation shows up as a difference.
    const int counter = ZhanDouInfo::idStart;
    const size_t objects = AutoZhanDouCtrl::yinCang->childCount();
    const size_t onMap = roles->childCount();
    struct Case {
        const char* what;
        ZongMenCtrl* z1;
        ZongMenCtrl* z2;
        AreaNodeCtrl* area;
    };
    // Each row leaves out exactly one argument and keeps the others valid, so a refusal can be put
    // down to that argument alone.
    for (const Case& c :
         {Case{"side 1", nullptr, b.ctrl, mapArea()}, Case{"side 2", a.ctrl, nullptr, mapArea()},
          Case{"area", a.ctrl, b.ctrl, nullptr}}) {
        SCOPED_TRACE(c.what);
        auto allow = testing_support::expectErrors();
        EXPECT_EQ(AutoZhanDouCtrl::createWar0(c.z1, c.z2, 2, c.area, {}), nullptr);
    }
    {
        auto allow = testing_support::expectErrors();
        // The template handle is static and shared by every battle made later, so it is kept here
        // and put back before the block ends. With it cleared, war() has valid sites and a valid
        // area but nothing to copy.
        const engine::ObjectHandle tpl = AutoZhanDouCtrl::autoZhYzt;
        AutoZhanDouCtrl::autoZhYzt = {};
        EXPECT_EQ(war(), nullptr);
        AutoZhanDouCtrl::autoZhYzt = tpl;
    }
    EXPECT_TRUE(AutoZhanDouCtrl::zhanDouList.empty());
    EXPECT_EQ(ZhanDouInfo::idStart, counter);
    EXPECT_EQ(static_cast<size_t>(AutoZhanDouCtrl::yinCang->childCount()), objects);
    EXPECT_EQ(static_cast<size_t>(roles->childCount()), onMap);
}

TEST_F(BattleCreate, ClickingTheMarkerTogglesTheInfoPanelWithNamesAndCounts) {
    // Clear of the panel, which opens in the middle of the screen.
    AutoZhanDouCtrl* zd = war(2, {600, 380, 0});
    ASSERT_NE(zd, nullptr);
    // Three fighters against one, with 4 and 7 set below, give four different numbers. A label
    // filled from the wrong side or the wrong counter therefore cannot match by chance.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(zd->addRole(addPerson(a), 1));
    ASSERT_TRUE(zd->addRole(addPerson(b), 2));
    zd->zhanDouInfo.swNums_1 = 4;
    zd->zhanDouInfo.swNums_2 = 7;
    engine.step(kFrame);

    // The click goes in through the pointer with the marker's path, not by calling the battle
    // directly, so the marker's button and its listener are part of what is tested.
    ASSERT_TRUE(engine::ui::Pointer::click(zd->icon->path()));
    engine::Object* panel = zd->infoMb.get();
    EXPECT_TRUE(panel->activeInHierarchy());
    // An open panel has to leave the battle object, because that object stands under the holder
    // with alpha 0. Closing hands the panel back to the battle, as the last check of this test
    // shows.
    EXPECT_EQ(panel->parent(), AutoZhanDouCtrl::autoZhanDousMb.get());
    EXPECT_EQ(panel->localPosition().x, 0.0f);
    EXPECT_EQ(panel->localScale().x, 1.0f);
    EXPECT_EQ(textAt(zd->shiLi1Mb.get(), "name"), a.zm().zmName);
    EXPECT_EQ(textAt(zd->shiLi2Mb.get(), "name"), b.zm().zmName);
    EXPECT_EQ(textAt(zd->shiLi1Mb.get(), "numsinfo/zdnums"), "3");
    EXPECT_EQ(textAt(zd->shiLi1Mb.get(), "numsinfo/swnums"), "4");
    EXPECT_EQ(textAt(zd->shiLi2Mb.get(), "numsinfo/zdnums"), "1");
    EXPECT_EQ(textAt(zd->shiLi2Mb.get(), "numsinfo/swnums"), "7");

    // While it is open the counts follow the rosters.
    ASSERT_TRUE(zd->addRole(addPerson(b), 2));
    // No frame is stepped between joining and this check: the label must already be right when
    // addRole returns.
    EXPECT_EQ(textAt(zd->shiLi2Mb.get(), "numsinfo/zdnums"), "2");

    engine.step(kFrame);
    ASSERT_TRUE(engine::ui::Pointer::click(zd->icon->path()));
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(panel->parent(), &zd->object());
}

TEST_F(BattleCreate, FindByIdAnswersLiveBattlesOnly) {
    AutoZhanDouCtrl* one = war();
    AutoZhanDouCtrl* two = war();
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(AutoZhanDouCtrl::findById(one->zhanDouInfo.zdId), one);
    EXPECT_EQ(AutoZhanDouCtrl::findById(two->zhanDouInfo.zdId), two);
    // The second battle took the newest id, so the one after it belongs to nobody yet.
    EXPECT_EQ(AutoZhanDouCtrl::findById(two->zhanDouInfo.zdId + 1), nullptr);
    // Just stopped: still listed and its object still there, but over.
    one->zhanDouInfo.isStopZd = true;
    // The flag is set by hand and no teardown runs, so the entry is still in the list. The null
    // answer below must come from the lookup testing isStopZd itself.
    EXPECT_TRUE(listed(one));
    EXPECT_EQ(AutoZhanDouCtrl::findById(one->zhanDouInfo.zdId), nullptr);
}

TEST_F(BattleCreate, EveryStartOfTheGameSceneEmptiesTheLiveListAndFindsItsHoldersAgain) {
    MyRoleCtrl0* mrc = addPerson(a);
    AutoZhanDouCtrl* zd = war();
    ASSERT_NE(zd, nullptr);
    ASSERT_TRUE(zd->addRole(mrc, 1));
    // The id is copied out because zd is not used again once the scene has been loaded anew. The
    // copy serves both the failed lookup and the counter check.
    const int id = zd->zhanDouInfo.zdId;
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    engine.step(kFrame);
    EXPECT_TRUE(AutoZhanDouCtrl::zhanDouList.empty());
    EXPECT_EQ(AutoZhanDouCtrl::findById(id), nullptr);
    // The holders are static handles that outlive a scene. They must point at the new scene's
    // objects, or the next battle would have no parent to be made under.
    EXPECT_NE(AutoZhanDouCtrl::yinCang.get(), nullptr);
    EXPECT_NE(AutoZhanDouCtrl::autoZhanDousMb.get(), nullptr);
    EXPECT_EQ(ZhanDouInfo::idStart, id) << "the counter runs on";
}

TEST_F(BattleCreate, OverlapsInOneArenaNeverReachAnotherBattlesFightersOrTheMapsFigures) {
    AutoZhanDouCtrl* one = war();
    AutoZhanDouCtrl* two = war();
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    // Identical spawn areas: every fighter of both battles stands at the very same place.
    for (AutoZhanDouCtrl* zd : {one, two}) {
        // A rectangle of size zero leaves a single possible place, so fighters from both arenas
        // get the same world coordinates.
        for (const char* spawn : {"chushidian1", "chushidian2"})
            arena(zd)->find(spawn)->getComponent<engine::ui::RectTransform>()->setSize({0, 0});
    }
    MyRoleCtrl0* in1 = addPerson(a);
    MyRoleCtrl0* in2 = addPerson(a);
    MyRoleCtrl0* foe2 = addPerson(b);
    MyRoleCtrl0* onMap = addPerson(b);
    ASSERT_TRUE(one->addRole(in1, 1));
    ASSERT_TRUE(two->addRole(in2, 1));
    ASSERT_TRUE(two->addRole(foe2, 2));
    const engine::Vec3 spot = in1->object().position();
    // A precondition of the test: with the figures at one point, a fighter missing from a result
    // is missing because of its physics space and not because of its distance.
    ASSERT_EQ(in2->object().position().x, spot.x);
    ASSERT_EQ(in2->object().position().y, spot.y);
    onMap->object().setParent(roles, false);
    onMap->object().setPosition(spot);
    engine.step(kFrame);

    // Asks one space at a time: an arena object selects that arena's own space, and null selects
    // the map's. The radius of 2000 is generous, so the space alone decides the result.
    const auto hits = [&](const engine::Object* within) {
        return engine::Physics2D::overlapCircle({spot.x, spot.y}, 2000.0f, engine::Physics2D::kAllLayers,
                                                within);
    };
    const auto has = [](const std::vector<engine::ObjectHandle>& found, const MyRoleCtrl0* m) {
        return std::find(found.begin(), found.end(), m->object().handle()) != found.end();
    };
    // Three queries are checked against the same four figures, and each figure must turn up in
    // exactly one: in1 in the first arena, in2 and foe2 in the second, onMap on the map.
    const auto inOne = hits(arena(one));
    EXPECT_TRUE(has(inOne, in1));
    EXPECT_FALSE(has(inOne, in2));
    EXPECT_FALSE(has(inOne, foe2));
    EXPECT_FALSE(has(inOne, onMap));
    const auto inTwo = hits(arena(two));
    EXPECT_TRUE(has(inTwo, in2));
    EXPECT_TRUE(has(inTwo, foe2));
    EXPECT_FALSE(has(inTwo, in1));
    EXPECT_FALSE(has(inTwo, onMap));
    const auto onTheMap = hits(nullptr);
    EXPECT_TRUE(has(onTheMap, onMap));
    EXPECT_FALSE(has(onTheMap, in1));
    EXPECT_FALSE(has(onTheMap, in2));
    EXPECT_FALSE(has(onTheMap, foe2));

    // A shown arena stays a world of its own: the arena view moves it under the shown holder.
    arena(one)->setParent(AutoZhanDouCtrl::autoZhanDousMb.get(), false);
    arena(one)->setLocalPosition({0, 0, 0});
    engine.step(kFrame);
    // Moving the arena carries its fighters along, so the centre of the circle is read again here;
    // the earlier spot no longer describes where in1 stands.
    const engine::Vec3 moved = in1->object().position();
    const auto shown = engine::Physics2D::overlapCircle({moved.x, moved.y}, 2000.0f,
                                                        engine::Physics2D::kAllLayers, arena(one));
    EXPECT_TRUE(has(shown, in1));
    EXPECT_FALSE(has(shown, in2));
    EXPECT_FALSE(has(shown, onMap));
    EXPECT_FALSE(has(hits(nullptr), in1));

    // The hidden holder keeps its battles running: the fighters' agents go on stepping.
    EXPECT_TRUE(runSteps(in1));
    EXPECT_TRUE(fighter(in1)->isActiveAndEnabled());
}

}  // namespace
