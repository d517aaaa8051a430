// The site builders on the real scene and templates: names, parents, doors, windows, members and
// icons by kind; the node rule; the player's message boxes; the lists across a reload; refusals.
#include <gtest/gtest.h>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "records/MyNode.h"
#include "support/SiteScene.h"
#include "ui/items/CangJingGeCtrl.h"
#include "ui/items/ZmCkCtrl.h"
#include "ui/panels/ZmClickCtrl.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"

namespace {

using site_test::SiteScene;

class SiteBuild : public SiteScene {};

// Looks the component up by type name and returns it as its base class, which is enough to read
// enabled(). The answer is null when the icon has no zm_png child or that child lacks the
// component; a switched-off component is still returned.
engine::Component* clickCtrl(const engine::Object* icon) {
    const engine::Object* png = icon->find("zm_png");
    for (int i = 0; png && i < png->componentCount(); ++i) {
        if (png->component(i)->typeName() == "ZmClickCtrl")
            return png->component(i);
    }
    return nullptr;
}

std::string text(const engine::Object* o) {
    const auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return t ? t->text() : "<none>";
}

TEST_F(SiteBuild, EachKindGetsItsObjectsNamesDoorsAndIcon) {
    struct Row {
        int zmType;
        const char* icon;
        const char* anchor;
        const char* interior;
        bool clickable;
        bool hiddenIcon;
        bool hiddenMembers;
        bool sprite;
    };
    // Names are a prefix for the kind plus the site's id, here 7. Prefixes are not unique to a
    // kind: the summon lair's interior shares cxnb with the monster lair, and the boss den uses
    // boss_7 for both its icon and its interior.
    const Row rows[] = {
        {ZongMen::kSect, "zm_7", "zm_empty_7", "zmnb_7", true, false, false, true},
        {ZongMen::kCity, "cz_7", "cz_empty_7", "cznb_7", true, false, false, true},
        {ZongMen::kMonsterLair, "cx_7", "cx_empty_7", "cxnb_7", true, false, true, true},
        {ZongMen::kRuin, "yz_7", "yz_empty_7", "yznb_7", true, false, true, true},
        {ZongMen::kCave, "df_7", "df_empty_7", "dfnb_7", true, false, false, true},
        {ZongMen::kSummonLair, "zhw_7", "zhw_empty_7", "cxnb_7", false, false, false, false},
        {ZongMen::kBossDen, "boss_7", "boss_empty_7", "boss_7", false, true, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.icon);
        auto zm = record(r.zmType, "7");
        ZongMenCtrl* c = build(zm);
        ASSERT_NE(c, nullptr);
        engine::Object& icon = c->object();
        EXPECT_EQ(icon.name(), r.icon);
        EXPECT_EQ(icon.parent(), MapCtrl::icons.get());
        EXPECT_EQ(icon.tag(), "zongmen");
        EXPECT_FALSE(icon.activeSelf()) << "the caller shows the icon";
        EXPECT_EQ(icon.localPosition(), (engine::Vec3{120, -80, 0}));
        EXPECT_EQ(c->myZm, zm);
        EXPECT_EQ(text(icon.find("zmname")), "青云宗");
        // The caller lists it.
        EXPECT_TRUE(ZongMenCtrl::listOfKind(r.zmType)->empty());

        engine::Object* anchor = MapCtrl::roles->find(r.anchor);
        ASSERT_NE(anchor, nullptr);
        EXPECT_EQ(anchor->localPosition(), (engine::Vec3{120, -80, 0}));
        auto* mapArea = MapCtrl::roles->getComponent<AreaNodeCtrl>();
        ASSERT_NE(anchor->getComponent<FixedNodeCtrl>(), nullptr);
        // The anchor is the site's fixed point on the map, standing where the icon stands and
        // belonging to the map's own area node.
        EXPECT_EQ(anchor->getComponent<FixedNodeCtrl>()->parent.get(), mapArea);

        ZmNeiBuCtrl* inner = c->zmnbc.get();
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->object().name(), "guangchang");
        EXPECT_EQ(inner->zmc.get(), c);
        engine::Object* root = c->interiorRoot();
        EXPECT_EQ(root->name(), r.interior);
        EXPECT_EQ(root->parent(), ZmNeiBuCtrl::zms_yinCang.get());
        EXPECT_TRUE(root->activeInHierarchy()) << "a hidden interior lives on";
        // The interior hangs under a separate root away from the map, so its area node is what
        // ties it back: the anchor is the entrance and the map's area is the parent.
        auto* area = inner->object().getComponent<AreaNodeCtrl>();
        EXPECT_EQ(area->entrance.get(), anchor);
        EXPECT_EQ(area->parent.get(), mapArea);

        engine::Component* click = clickCtrl(&icon);
        // The component must exist for each kind. The summon lair and the boss den have it
        // switched off rather than removed.
        ASSERT_NE(click, nullptr);
        EXPECT_EQ(click->enabled(), r.clickable);
        // The boss den keeps its icon object and hides the parts under it. activeSelf reads each
        // part's own flag, which matters here because the icon above them is still inactive for
        // each row.
        for (const char* part : {"zm_png", "Image", "zmname"})
            EXPECT_EQ(icon.find(part)->activeSelf(), !r.hiddenIcon) << part;
        const auto* png = icon.find("zm_png")->getComponent<engine::ui::Image>();
        EXPECT_EQ(png->sprite() != nullptr, r.sprite);

        // Controllers stand in the order of the record's roleList, so index i means the same
        // person in both lists.
        ASSERT_EQ(c->roleCtrlList.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            MyRoleCtrl0* m = c->roleCtrlList[i].get();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->role, zm->roleList[i]);
            EXPECT_EQ(m->zmCtrl.get(), c);
            EXPECT_EQ(m->object().parent(), &inner->object());
            EXPECT_EQ(m->object().name(), "dizi_" + std::to_string(zm->roleList[i]->userId));
            EXPECT_EQ(m->object().activeSelf(), !r.hiddenMembers);
        }

        const bool sect = r.zmType == ZongMen::kSect;
        // The sect row runs first and renames its windows when it is done. In the six rows after
        // it, a hit here would therefore be a window built for a kind that has none.
        engine::Object* ck = ZmCkCtrl::zmcks->find("ck_7");
        engine::Object* cjg = CangJingGeCtrl::zmCjgs->find("cjg_7");
        EXPECT_EQ(ck != nullptr, sect);
        EXPECT_EQ(cjg != nullptr, sect);
        if (sect) {
            EXPECT_FALSE(ck->activeSelf());
            EXPECT_FALSE(cjg->activeSelf());
            EXPECT_EQ(text(ck->find("header/name")), "青云宗的仓库");
            EXPECT_EQ(text(cjg->find("header/name")), "青云宗的藏经阁");
            EXPECT_EQ(c->zmCkCtrl.get(), ck->getComponent<ZmCkCtrl>());
            EXPECT_EQ(c->cangJingGeCtrl.get(), cjg->getComponent<CangJingGeCtrl>());
            EXPECT_EQ(ck->getComponent<ZmCkCtrl>()->zongMenCtrl.get(), c);
            engine::Object* slots = ck->find("m1/m2/gzs");
            ASSERT_EQ(slots->childCount(), 20);
            EXPECT_EQ(slots->child(0)->name(), "gz_0");
            EXPECT_EQ(slots->child(19)->name(), "gz_19");
            EXPECT_EQ(slots->child(19)->tag(), "ckgz");
            // Gone for the next row, whose windows take the same names.
            ck->setName("done");
            cjg->setName("done");
        }
        // All rows share the id 7. Once renamed, the objects of a finished row can no longer
        // answer a later lookup by name.
        icon.setName("done");
        anchor->setName("done");
        root->setName("done");
    }
}

// An nId of 0 means the record has no node yet. The first sect gets one under the map's root node
// at its icon's position; the second arrives with node 55 under parent 9 and must keep both
// numbers.
TEST_F(SiteBuild, ASectWithoutANodeGetsOneAtItsIconAndASavedNodeStays) {
    auto fresh = record(ZongMen::kSect, "1", 0, "甲", 300, 200);
    ZongMenCtrl* a = build(fresh);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(fresh->node.nId, 0);
    EXPECT_EQ(fresh->node.parentId, MyNode::rootNode.nId);
    EXPECT_EQ(fresh->node.pos, (MuBiaoDian{300, 200}));
    auto* rootArea = a->interiorRoot()->getComponent<AreaNodeCtrl>();
    ASSERT_NE(rootArea, nullptr);
    // The interior's root carries the same node as the record, so the id given during the build
    // has to reach both.
    EXPECT_EQ(rootArea->node.nId, fresh->node.nId);

    auto saved = record(ZongMen::kSect, "2", 0, "乙", -300, 100);
    saved->node.nId = 55;
    saved->node.parentId = 9;
    ASSERT_NE(build(saved), nullptr);
    EXPECT_EQ(saved->node.nId, 55);
    EXPECT_EQ(saved->node.parentId, 9);
}

TEST_F(SiteBuild, OnlyThePlayersSectGetsFreshMessageBoxesAndBecomesThePlayers) {
    auto player = record(ZongMen::kSect, "1", 1, "甲");
    player->isPlayer = true;
    auto other = record(ZongMen::kSect, "2", 1, "乙");
    // The ids are taken before the build, because a fresh box replaces the old one inside the same
    // record and only the id shows the change.
    const int playerBox = player->msgManage.id;
    const int otherBox = other->msgManage.id;
    const int otherYesNo = other->yesNoMsg.id;
    ZongMenCtrl* p = build(player);
    // Built after the player's sect, so the last two checks also show that another sect's build
    // leaves the player's controller and record in place.
    ZongMenCtrl* o = build(other);
    ASSERT_TRUE(p && o);
    EXPECT_NE(player->msgManage.id, playerBox);
    EXPECT_EQ(other->msgManage.id, otherBox);
    EXPECT_EQ(other->yesNoMsg.id, otherYesNo);
    EXPECT_EQ(ZongMenCtrl::zmc_player.get(), p);
    EXPECT_EQ(ZongMen::myZongMenOfPlayer, player);
}

TEST_F(SiteBuild, AReloadEmptiesEveryListBeforeTheNextBuild) {
    for (int k = ZongMen::kSect; k <= ZongMen::kBossDen; ++k) {
        ZongMenCtrl* c = build(record(k, "k" + std::to_string(k), 1));
        ASSERT_NE(c, nullptr);
        // The build does not list its result, so the test does it here as a caller would;
        // otherwise the lists would be empty before initData ran.
        ZongMenCtrl::listOfKind(k)->emplace_back(c);
    }
    // A Ref turns null once its controller is destroyed, which lets the test follow the sect after
    // it has left the list.
    engine::Ref<ZongMenCtrl> sect = ZongMenCtrl::zmCtrlList.front();
    // initData of a running scene takes the listed controllers out and destroys them a second on.
    ZongMenCtrl::initData();
    for (int k = ZongMen::kSect; k <= ZongMen::kBossDen; ++k)
        EXPECT_TRUE(ZongMenCtrl::listOfKind(k)->empty()) << k;
    ASSERT_TRUE(sect);
    EXPECT_FALSE(sect->object().activeSelf());
    EXPECT_EQ(sect->object().parent(), nullptr);
    // Seventy steps carry the clock past the one-second delay; until then the sect is only hidden
    // and detached from its parent.
    for (int i = 0; i < 70; ++i)
        engine.step(kFrame);
    EXPECT_FALSE(sect);

    // And after a load of the scene the lists start empty and the builders work on the new scene.
    ZongMenCtrl* again = build(record(ZongMen::kCity, "c", 1));
    ASSERT_NE(again, nullptr);
    // Listed so that the load has an entry to clear; the empty list expected below would otherwise
    // prove nothing.
    ZongMenCtrl::chengZhenList.emplace_back(again);
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    engine.step(kFrame);
    EXPECT_TRUE(ZongMenCtrl::chengZhenList.empty());
    ZongMenCtrl* rebuilt = build(record(ZongMen::kCity, "c", 1));
    ASSERT_NE(rebuilt, nullptr);
    // MapCtrl::icons is read again here, so the parent must be the icon layer of the newly loaded
    // scene and not the old one.
    EXPECT_EQ(rebuilt->object().parent(), MapCtrl::icons.get());
}

TEST_F(SiteBuild, ALairWithNoMembersIsBuiltAndEndsAtItsFirstTry) {
    auto lair = record(ZongMen::kMonsterLair, "9", 0);
    lair->xyInMap = "3-4";
    // The cell key is set both on the record and in the map's list of taken cells. When the lair
    // ends, the key in its xyInMap has to disappear from this list.
    MapCtrl::zms_xy = {"3-4"};
    ZongMen::guaiWuList.push_back(lair);
    ZongMenCtrl* c = build(lair);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->roleCtrlList.empty());
    ZongMenCtrl::guaiWuCtrlList.emplace_back(c);
    engine::Ref<ZongMenCtrl> ref(c);

    c->tryDestroy();
    EXPECT_TRUE(lair->isDestroy);
    EXPECT_TRUE(ZongMen::guaiWuList.empty());
    EXPECT_TRUE(ZongMenCtrl::guaiWuCtrlList.empty());
    EXPECT_TRUE(MapCtrl::zms_xy.empty());
    // The record and both lists are already changed when tryDestroy returns. The object itself is
    // checked only after a step, when the Ref must have gone null.
    engine.step(kFrame);
    EXPECT_FALSE(ref);
}

// A sect ends differently from a lair: its record stays in zongMenList, marked as destroyed, and
// its icon is hidden, while its controller leaves zmCtrlList.
TEST_F(SiteBuild, AnEmptySectEndsHiddenAndFreesItsPrisonersACityNeverEnds) {
    auto sect = record(ZongMen::kSect, "1", 0, "甲");
    auto home = record(ZongMen::kSect, "2", 1, "乙");
    ZongMen::zongMenList = {sect, home};
    ZongMenCtrl* a = build(sect);
    ZongMenCtrl* b = build(home);
    ASSERT_TRUE(a && b);
    ZongMenCtrl::zmCtrlList = {engine::Ref<ZongMenCtrl>(a), engine::Ref<ZongMenCtrl>(b)};
    // B's member sits in A's jail.
    MyRoleCtrl0* prisoner = b->roleCtrlList[0].get();
    // Being a prisoner takes two things, the state on the record and a place under the captor's
    // jail object. Both are set by hand, and both must be undone when the captor ends.
    prisoner->role->fuLuState = 1;
    prisoner->object().setParent(&a->zmnbc->zm_jianyu->object(), false);

    a->tryDestroy();
    EXPECT_TRUE(sect->isDestroy);
    EXPECT_EQ(ZongMen::zongMenList.size(), 2u) << "an ended sect's record stays";
    ASSERT_EQ(ZongMenCtrl::zmCtrlList.size(), 1u);
    EXPECT_EQ(ZongMenCtrl::zmCtrlList[0].get(), b);
    EXPECT_FALSE(a->object().activeSelf());
    EXPECT_EQ(prisoner->role->fuLuState, 0);
    EXPECT_EQ(prisoner->object().parent(), MapCtrl::roles.get());
    // The freed prisoner stands on the map at the position that record gives a site when none is
    // passed, the same (120, -80) as in the first test.
    EXPECT_EQ(prisoner->object().localPosition(), (engine::Vec3{120, -80, 0}));

    // This city has no members either, so an empty member list alone does not end a site; the kind
    // decides too.
    ZongMenCtrl* city = build(record(ZongMen::kCity, "3", 0));
    ASSERT_NE(city, nullptr);
    city->tryDestroy();
    EXPECT_FALSE(city->myZm->isDestroy);
}

TEST_F(SiteBuild, AMissingTemplateOrAWrongKindBuildsNothing) {
    // Counted before the failures, because a refused build must not leave an anchor or an icon
    // behind.
    const int roleCount = MapCtrl::roles->childCount();
    const int iconCount = MapCtrl::icons->childCount();
    {
        auto expected = testing_support::expectErrors();
        ZmNeiBuCtrl::zmnbYzt = {};
        EXPECT_EQ(build(record(ZongMen::kSect, "1")), nullptr);
        EXPECT_TRUE(
            log.contains("sect 1 (青云宗) not built: the interior template prefabs/zmnbyzt is missing"));
    }
    // Sets up the interior statics again after the template was emptied, so that the refusals
    // below have causes of their own.
    ZmNeiBuCtrl::initData();
    {
        auto expected = testing_support::expectErrors();
        auto city = record(ZongMen::kCity, "3");
        // Calls the sect builder directly with a city's record. It goes by the kind stored in the
        // record and refuses.
        EXPECT_EQ(ZongMenCtrl::initZongMenCtrl(city), nullptr);
        EXPECT_TRUE(log.contains("its record is of site kind 1"));
        // This template does exist but lacks the ZongMenCtrl component, which is a separate case
        // from a template that is missing.
        ZongMenCtrl::iconYzt = engine::loadTemplate("prefabs/empty")->handle();
        EXPECT_EQ(build(city), nullptr);
        EXPECT_TRUE(log.contains("prefabs/zmicon_yzt's ZongMenCtrl is missing"));
    }
    EXPECT_EQ(MapCtrl::roles->childCount(), roleCount);
    EXPECT_EQ(MapCtrl::icons->childCount(), iconCount);
    EXPECT_EQ(ZmNeiBuCtrl::zms_yinCang->childCount(), 0);
}

TEST_F(SiteBuild, TheUncalledOperationsMakeASectRecordAndGiveTheIconItsNode) {
    ZongMenCtrl* c = build(record(ZongMen::kCity, "5", 0, "城", 40, 60));
    ASSERT_NE(c, nullptr);
    RecordRef<ZongMen> made = c->createZmAi();
    EXPECT_EQ(c->myZm, made);
    const int n = static_cast<int>(made->roleList.size());
    EXPECT_GT(n, 0);
    // The stones grow with the number of members, between 8000 and 12000 for each: five members
    // would give 40000 to 60000.
    EXPECT_GE(made->zongMenStore.lingShi, n * 8000);
    EXPECT_LE(made->zongMenStore.lingShi, n * 12000);
    EXPECT_EQ(made->node.nId, 0);

    // createZmAi leaves nId at 0, so the node comes only from this call, which takes its position
    // from the icon at (40, 60).
    c->setZmNode();
    EXPECT_NE(made->node.nId, 0);
    EXPECT_EQ(made->node.pos, (MuBiaoDian{40, 60}));
    auto* area = c->object().getComponent<AreaNodeCtrl>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->node.nId, made->node.nId);
    // A second call must find the area node already on the icon. The count goes through INodeCtrl,
    // so a node component of another kind would be noticed as well.
    c->setZmNode();
    EXPECT_EQ(c->object().getComponents<INodeCtrl>().size(), 1u) << "added once";
}

// The map below an icon handles presses too; a click on an icon still reaches the icon's own
// handler, and a switched-off one leaves the site menu's site as it was.
TEST_F(SiteBuild, AClickOnASiteIconOnTheMapPicksThatSite) {
    ZongMenCtrl* sect = build(record(ZongMen::kSect, "7", 2, "青云宗", 300, 200));
    ZongMenCtrl* lair = build(record(ZongMen::kSummonLair, "8", 2, "巢", -300, 200));
    ASSERT_NE(sect, nullptr);
    ASSERT_NE(lair, nullptr);
    // Icons are built inactive, and both must be shown before a click can land on them.
    sect->object().setActive(true);
    lair->object().setActive(true);
    engine.step(kFrame);
    // The picked site is static and could hold a value from before, so it is cleared to make the
    // first click's effect visible.
    ZmClickCtrl::zmc = nullptr;
    ASSERT_TRUE(engine::ui::Pointer::click(sect->object().path() + "/zm_png"));
    EXPECT_EQ(ZmClickCtrl::zmc.get(), sect);
    // The click lands and returns true, but the summon lair's handler is switched off, so the sect
    // picked before remains.
    ASSERT_TRUE(engine::ui::Pointer::click(lair->object().path() + "/zm_png"));
    EXPECT_EQ(ZmClickCtrl::zmc.get(), sect);
}

}  // namespace
