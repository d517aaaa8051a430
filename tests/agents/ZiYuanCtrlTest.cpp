// Resource points on the real scene and templates, stepped at a fixed frame time: the parts the
// start-up finds, the objects built by kind, taking, the regrowth timer, removal (with a person in
// the nearby area, in one sweep, with the side panels), registration and the rebuild after a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "agents/ZiYuanCtrl.h"
#include "agents/ZmGxCtrl0.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/JsonRecord.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "newgame/GameCtrl.h"
#include "records/ZiYuan.h"
#include "support/SiteScene.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"
#include "world/RouteCtrl.h"

namespace {

// Fixture for points on the map. A point is tracked in three shared lists: records in
// ZiYuan::zyList, controllers in ZiYuanCtrl::zycList and occupied cells in MapCtrl::zms_xy. Most
// tests check that the three stay in step.
class ZiYuanScene : public site_test::SiteScene {
protected:
    // A record of kind `type` holding `count` of `max`, on `cell` (marked occupied) at `pos`.
    static RecordRef<ZiYuan> point(int type, double count, const std::string& cell = "", double max = 1000,
                                   MuBiaoDian pos = {200, -100}) {
        auto zy = RecordRef<ZiYuan>::make();
        zy->type = type;
        zy->name = ZiYuan::getName(type);
        zy->ziYuanCount = count;
        zy->ziYuanMax = max;
        zy->xyInMap = cell;
        zy->pos = pos;
        // An empty key means that the point takes no cell, as with piles. Otherwise the cell is
        // marked at once, before any controller exists, and the same key can be entered twice.
        if (!cell.empty())
            MapCtrl::zms_xy.push_back(cell);
        return zy;
    }
    // What the world generator does with a new record: build, list both, place and show.
    static ZiYuanCtrl* placed(const RecordRef<ZiYuan>& zy) {
        // Gives null for an unknown kind, in which case neither list is touched.
        ZiYuanCtrl* c = ZiYuanCtrl::createZiYuan(zy);
        if (c == nullptr)
            return nullptr;
        // Building lists nothing by itself: the record and its controller are each added here.
        ZiYuan::addToList(zy);
        c->addToList();
        engine::Object& icon = *c->icon.get();
        icon.setLocalPosition({static_cast<float>(zy->pos.x), static_cast<float>(zy->pos.y), 0});
        // The icon is built hidden, so it is shown only once it stands in its place.
        icon.setActive(true);
        return c;
    }
    void run(float seconds) {
        // Adding a half rounds to the nearest frame. A quotient of 599.99 from inexact division
        // gives 600 frames, where plain truncation would lose one.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i)
            engine.step(kFrame);
    }
    static bool cellTaken(const std::string& key) {
        return std::find(MapCtrl::zms_xy.begin(), MapCtrl::zms_xy.end(), key) != MapCtrl::zms_xy.end();
    }
    // Compares addresses only and never reads through `c`, so it can still be asked about a
    // controller that has been removed from the list.
    static bool listed(const ZiYuanCtrl* c) {
        return std::any_of(ZiYuanCtrl::zycList.begin(), ZiYuanCtrl::zycList.end(),
                           [c](const engine::Ref<ZiYuanCtrl>& r) { return r.get() == c; });
    }
    static bool listed(const RecordRef<ZiYuan>& zy) {
        return std::find(ZiYuan::zyList.begin(), ZiYuan::zyList.end(), zy) != ZiYuan::zyList.end();
    }
    static std::string textOf(const engine::Object* o) {
        const auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }
};

TEST_F(ZiYuanScene, TheStartUpFindsTheSpritesTemplatesHoldersAndTheInfoPanelsButtons) {
    struct Sprite {
        // Points at the static itself, so the loop reads what the start-up has put there. Inside
        // this test the plain name Sprite means the local struct, hence the qualified type.
        const engine::Sprite* sprite;
        const char* path;
    };
    const Sprite sprites[] = {
        {&ZiYuanCtrl::icon_1, "img/ui/sucai/baoguo"},
        {&ZiYuanCtrl::icon_zhanLiPin, "img/ui/sucai/zhanlipin"},
        {&ZiYuanCtrl::icon_yaoYuan, "img/ui/sucai/yaoyuan"},
        {&ZiYuanCtrl::icon_kuangMai, "img/ui/sucai/kuangmai"},
        {&ZiYuanCtrl::icon_lingQuan, "img/ui/sucai/lingquan"},
        {&ZiYuanCtrl::icon_lingShiMai, "img/ui/sucai/lingshimai"},
    };
    for (const Sprite& s : sprites) {
        ASSERT_TRUE(*s.sprite) << s.path;
        EXPECT_EQ((*s.sprite)->path, s.path);
        EXPECT_FALSE((*s.sprite)->placeholder) << s.path;
    }
    // Compares addresses: the start-up must hold the very template that loadTemplate returns.
    EXPECT_EQ(ZiYuanCtrl::iconYzt.get(), engine::loadTemplate("prefabs/ziyuan/icon_zy"));
    EXPECT_EQ(ZiYuanCtrl::mb_zhanLiPin_Yzt.get(), engine::loadTemplate("prefabs/ziyuan/mb_zhanlipin"));
    EXPECT_EQ(ZiYuanCtrl::mb_rolesFuJin_yzt.get(), engine::loadTemplate("prefabs/ziyuan/mb_fujin"));
    // Two nulls would also compare equal above, so this rules out that the template was simply not
    // found. The info panel gets the same check below.
    ASSERT_NE(ZiYuanCtrl::iconYzt.get(), nullptr);
    EXPECT_EQ(ZiYuanCtrl::mbs.get(), find("ziyuancanvas/mbs"));
    EXPECT_EQ(ZiYuanCtrl::mbs_yinCang.get(), find("ziyuancanvas/mbs_yincang"));
    EXPECT_EQ(ZiYuanCtrl::mb_info.get(), find("ziyuancanvas/mb_info"));
    ASSERT_NE(ZiYuanCtrl::mb_info.get(), nullptr);
    EXPECT_FALSE(ZiYuanCtrl::mb_info->activeSelf()) << "the info panel opens on a click";
    EXPECT_NE(ZiYuanCtrl::mb_info->find("info"), nullptr);

    struct Btn {
        const engine::Ref<engine::ui::Button>* btn;
        const char* path;
        const char* label;
    };
    const Btn btns[] = {
        {&ZiYuanCtrl::btn_chaKan, "btns/chakan", "查看"},
        {&ZiYuanCtrl::btn_jiaoMie, "btns/jiaomie", "剿灭"},
        {&ZiYuanCtrl::btn_banYun, "btns/banyun", "搬运"},
        {&ZiYuanCtrl::btn_xiaoHui, "btns/xiaohui", "销毁"},
        {&ZiYuanCtrl::btn_quXiao, "btns/quxiao", "取消"},
        {&ZiYuanCtrl::btn_xiuLian, "btns/xiulian", "修炼"},
        {&ZiYuanCtrl::btn_rolesFuJin, "btns/rolesfujin", "附近的人"},
        {&ZiYuanCtrl::btn_caiYao, "btns/caiyao", "采药"},
        {&ZiYuanCtrl::btn_caiKuang, "btns/caikuang", "采矿"},
        {&ZiYuanCtrl::btn_caiJiLingShi, "btns/cailingshi", "采集灵石"},
    };
    for (const Btn& b : btns) {
        SCOPED_TRACE(b.path);
        ASSERT_TRUE(*b.btn);
        // The static must refer to the button under the info panel at this path, not to another
        // button with the same label.
        EXPECT_EQ(&(*b.btn)->object(), ZiYuanCtrl::mb_info->find(b.path));
        EXPECT_EQ(textOf((*b.btn)->object().find("label")), b.label);
    }
}

// Kinds differ in how people reach them. A pile's icon is itself a route target with an item
// panel; the other four have an area inside a side panel, entered through the icon.
TEST_F(ZiYuanScene, ABuildMakesTheIconAndTheSidePanelOfItsKindHiddenAndUnlisted) {
    struct Row {
        int type;
        const char* icon;
        const engine::Sprite* sprite;
        const char* panel;
    };
    const Row rows[] = {
        {ZiYuan::kZhanLiPin, "zlp_", &ZiYuanCtrl::icon_zhanLiPin, "mb_zlp_"},
        {ZiYuan::kLingQuan, "lingquan_", &ZiYuanCtrl::icon_lingQuan, "mb_fujin_lingquan_"},
        {ZiYuan::kYaoYuan, "yaoyuan_", &ZiYuanCtrl::icon_yaoYuan, "mb_fujin_yaoyuan_"},
        {ZiYuan::kKuangMai, "kuangmai_", &ZiYuanCtrl::icon_kuangMai, "mb_fujin_kuangmai_"},
        {ZiYuan::kLingShiMai, "lingmai_", &ZiYuanCtrl::icon_lingShiMai, "mb_fujin_lingmai_"},
    };
    auto* mapArea = MapCtrl::roles->getComponent<AreaNodeCtrl>();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.icon);
        auto zy = point(r.type, 500);
        // Icon and panel names both end in the record's id, which keeps points of one kind apart
        // under the same parent.
        const std::string id = std::to_string(zy->id);
        ZiYuanCtrl* c = ZiYuanCtrl::createZiYuan(zy);
        ASSERT_NE(c, nullptr);
        engine::Object& icon = c->object();
        EXPECT_EQ(icon.name(), r.icon + id);
        EXPECT_EQ(icon.parent(), MapCtrl::roles.get());
        EXPECT_FALSE(icon.activeSelf()) << "the caller shows it";
        EXPECT_EQ(c->icon.get(), &icon);
        EXPECT_EQ(c->zy, zy);
        EXPECT_EQ(icon.getComponent<engine::ui::Image>()->sprite(), *r.sprite);
        EXPECT_NE(icon.getComponent<engine::ui::Button>(), nullptr) << "the click opens the info panel";
        EXPECT_FALSE(listed(c));
        EXPECT_FALSE(listed(zy));

        if (r.type == ZiYuan::kZhanLiPin) {
            auto* node = icon.getComponent<FixedNodeCtrl>();
            ASSERT_NE(node, nullptr) << "a pile is a route target";
            // The route node hangs under the map's area, so a walker on the map can reach the pile
            // directly.
            EXPECT_EQ(node->parent.get(), mapArea);
            engine::Object* panel = c->mb_zlp.get();
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->name(), r.panel + id);
            EXPECT_EQ(panel->parent(), ZiYuanCtrl::mbs.get());
            EXPECT_FALSE(panel->activeSelf());
            EXPECT_EQ(c->gzs_zlp.get(), panel->find("m1/m2/gzs"));
            EXPECT_EQ(c->gzs_zlp->childCount(), 20) << "an empty pile shows the panel's 20 slots";
            EXPECT_EQ(c->zy->slots.size(), 20);
            EXPECT_FALSE(c->mb_rolesFuJin);
        } else {
            // The icon is no route target here; the area inside the panel takes that part.
            EXPECT_EQ(icon.getComponent<INodeCtrl>(), nullptr);
            engine::Object* panel = c->mb_rolesFuJin.get();
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->name(), r.panel + id);
            // These panels lie under the hidden holder, while a pile's panel lies under `mbs`.
            EXPECT_EQ(panel->parent(), ZiYuanCtrl::mbs_yinCang.get());
            EXPECT_EQ(panel->localScale(), (engine::Vec3{1, 1, 1}));
            EXPECT_EQ(textOf(panel->find("header/name")), ZiYuan::getName(r.type) + "附近的人");
            EXPECT_NE(panel->find("header/btn_gb")->getComponent<engine::ui::Button>(), nullptr);
            auto* area = panel->find("roles")->getComponent<AreaNodeCtrl>();
            ASSERT_NE(area, nullptr);
            // Entrance, parent area and exit link the panel's inside with the map: a walker goes
            // in at the icon and leaves by "roles/men".
            EXPECT_EQ(area->entrance.get(), &icon) << "disciples walk in through the icon";
            EXPECT_EQ(area->parent.get(), mapArea);
            EXPECT_EQ(area->exist.get(), panel->find("roles/men"));
            EXPECT_FALSE(c->mb_zlp);
        }
    }
}

TEST_F(ZiYuanScene, UnknownKindsAndMissingRecordsBuildNothing) {
    const int before = MapCtrl::roles->childCount();
    // Both holders are counted together, because the kind decides which of them would get the
    // panel.
    const int panels = ZiYuanCtrl::mbs_yinCang->childCount() + ZiYuanCtrl::mbs->childCount();
    // Values on both sides of the known kinds, with 0 and a negative one among them.
    for (const int type : {0, 9, -1, 6})
        EXPECT_EQ(ZiYuanCtrl::createZiYuan(point(type, 100)), nullptr) << type;
    EXPECT_EQ(ZiYuanCtrl::createZiYuan(RecordRef<ZiYuan>()), nullptr);
    EXPECT_EQ(MapCtrl::roles->childCount(), before);
    EXPECT_EQ(ZiYuanCtrl::mbs_yinCang->childCount() + ZiYuanCtrl::mbs->childCount(), panels);
}

TEST_F(ZiYuanScene, AMissingTemplateIsAnErrorNamingItAndLeavesNothingBehind) {
    const int before = MapCtrl::roles->childCount();
    // Clears the shared template as if it had not been found at start-up. An ore vein needs it for
    // its side panel.
    ZiYuanCtrl::mb_rolesFuJin_yzt = {};
    {
        // Errors are allowed only inside this block; the check after it makes sure that one was
        // logged and names the template.
        auto allowed = log.expectErrors();
        EXPECT_EQ(ZiYuanCtrl::createZiYuan(point(ZiYuan::kKuangMai, 100)), nullptr);
    }
    EXPECT_TRUE(log.contains("prefabs/ziyuan/mb_fujin")) << ::testing::PrintToString(log.lines());
    // The build fails as a whole: no icon without a panel stays on the map.
    EXPECT_EQ(MapCtrl::roles->childCount(), before);
    EXPECT_NE(ZiYuanCtrl::createZiYuan(point(ZiYuan::kZhanLiPin, 0)), nullptr) << "a pile needs it not";
}

TEST_F(ZiYuanScene, TakingGivesWhatIsThereAndTriesRemovalOnlyAtExactlyNothing) {
    struct Row {
        double held;
        int asked;
        int taken;
        double left;
        bool removed;
    };
    // The amount taken is the smaller of held and asked, rounded to a whole number with halves
    // going to even: 6.5 gives 6 and 7.5 gives 8. In both cases the point is left at exactly 0,
    // not at plus or minus a half, so the removal test applies.
    const Row rows[] = {
        {7, 10, 7, 0, true},                           // short: all of it
        {10, 10, 10, 0, true},                         // exactly all
        {25, 10, 10, 15, false},                       // plenty
        {11, 10, 10, 1, false},                        // one left
        {6.5, 10, 6, 0, true},                         // halves to even
        {7.5, 10, 8, 0, true},   {0, 10, 0, 0, true},  // already empty
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.held);
        auto zy = point(ZiYuan::kYaoYuan, r.held, "3-4");
        ZiYuanCtrl* c = placed(zy);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->changeCount(nullptr, r.asked), r.taken);
        EXPECT_EQ(zy->ziYuanCount, r.left);
        // Removal from the lists is immediate, within changeCount, while the objects themselves go
        // at the end of the frame.
        EXPECT_EQ(listed(c), !r.removed);
        EXPECT_EQ(listed(zy), !r.removed);
        EXPECT_EQ(cellTaken("3-4"), !r.removed);
        // Every row uses the cell "3-4", so a point that survives has to be removed before the
        // next row starts.
        if (!r.removed)
            c->del();
        engine.step(kFrame);
        EXPECT_TRUE(MapCtrl::zms_xy.empty());
    }
}

// A step adds the current amount times 0.001 with the fraction dropped. 2000 gives 2, then 2002
// and 2004 also give 2, while 999 gives 0.999 and so nothing.
TEST_F(ZiYuanScene, RegrowthRunsDailyForSpringsAndGardensBelowTheirMaximum) {
    // Counted over the days: each step of a garden at 2000 of 3000 adds 2.
    auto garden = point(ZiYuan::kYaoYuan, 2000, "1-1", 3000);
    auto spring999 = point(ZiYuan::kLingQuan, 999, "1-2");
    auto fullSpring = point(ZiYuan::kLingQuan, 1000, "1-3");
    ZiYuanCtrl* g = placed(garden);
    ZiYuanCtrl* s = placed(spring999);
    ZiYuanCtrl* f = placed(fullSpring);
    ASSERT_TRUE(g && s && f);
    // A game day lasts ten seconds, so this stops just short of the first step and the next run
    // passes it.
    run(9.9f);
    EXPECT_EQ(garden->ziYuanCount, 2000) << "the first step comes after a game day";
    run(0.2f);
    EXPECT_EQ(garden->ziYuanCount, 2002);
    // Two more days, which brings the garden from 2002 to 2006.
    run(20.0f);
    EXPECT_EQ(garden->ziYuanCount, 2006) << "one step a day";
    EXPECT_EQ(spring999->ziYuanCount, 999) << "0.999 grows nothing";
    EXPECT_EQ(fullSpring->ziYuanCount, 1000) << "no step at the maximum";
    for (const ZiYuanCtrl* c : {g, s, f})
        EXPECT_TRUE(c->isInvoking(ZiYuanCtrl::kZaiSheng));

    // Paused, scaled time stands still and so does the timer.
    engine::Time::setTimeScale(0.0f);
    run(30.0f);
    EXPECT_EQ(garden->ziYuanCount, 2006);
    // The time scale is shared by the whole program, so it is put back for whatever runs next.
    engine::Time::setTimeScale(1.0f);
}

// ZiYuan::createZiYuan gives a point that is already at its maximum, and a point at its maximum
// takes no step.
TEST_F(ZiYuanScene, APointMadeByKindNeverGrows) {
    for (const int type : {ZiYuan::kLingQuan, ZiYuan::kYaoYuan}) {
        auto zy = ZiYuan::createZiYuan(type);
        ASSERT_TRUE(zy);
        zy->xyInMap = "0-" + std::to_string(type);
        MapCtrl::zms_xy.push_back(zy->xyInMap);
        ASSERT_NE(placed(zy), nullptr);
    }
    const std::vector<RecordRef<ZiYuan>> made = ZiYuan::zyList;
    // Long enough for the steps at 10, 20, 30 and 40 seconds.
    run(40.5f);
    for (const RecordRef<ZiYuan>& zy : made)
        EXPECT_EQ(zy->ziYuanCount, zy->ziYuanMax) << zy->name;
}

// The timer starts for every kind. It is the step itself that looks at the kind and stops the
// timer for all but springs and gardens.
TEST_F(ZiYuanScene, TheFirstRegrowthStepCancelsTheTimerOfEveryOtherKind) {
    struct Row {
        int type;
        bool keeps;
    };
    const Row rows[] = {
        {ZiYuan::kZhanLiPin, false}, {ZiYuan::kLingQuan, true},    {ZiYuan::kYaoYuan, true},
        {ZiYuan::kKuangMai, false},  {ZiYuan::kLingShiMai, false},
    };
    std::vector<std::pair<ZiYuanCtrl*, Row>> built;
    for (const Row& r : rows) {
        // Below its maximum, so that a step would show in the amount.
        auto zy =
            point(r.type, 1000, r.type == ZiYuan::kZhanLiPin ? "" : "2-" + std::to_string(r.type), 2000);
        // The stones keep the pile from being an empty one.
        zy->lingShiCount = r.type == ZiYuan::kZhanLiPin ? 10 : 0;
        ZiYuanCtrl* c = placed(zy);
        ASSERT_NE(c, nullptr);
        built.emplace_back(c, r);
    }
    // One frame lets the new controllers start, and with them their timers.
    engine.step(kFrame);
    for (const auto& [c, r] : built)
        EXPECT_TRUE(c->isInvoking(ZiYuanCtrl::kZaiSheng)) << r.type << ": started with the controller";
    run(10.0f);
    for (const auto& [c, r] : built) {
        EXPECT_EQ(c->isInvoking(ZiYuanCtrl::kZaiSheng), r.keeps) << r.type;
        // At 1000 a step adds exactly 1, so a single step taken by the wrong kind would show.
        EXPECT_EQ(c->zy->ziYuanCount, r.keeps ? 1001 : 1000) << r.type;
    }
    run(30.0f);
    for (const auto& [c, r] : built)
        EXPECT_EQ(c->isInvoking(ZiYuanCtrl::kZaiSheng), r.keeps) << r.type << ": cancelled for good";
}

// Removal is refused while hasRolesInside is true, and leaving the area does not trigger it. An
// exhausted point therefore waits for the next test, which here is a call to delZyByCount.
TEST_F(ZiYuanScene, AnExhaustedPointStaysWhileAPersonIsInsideAndGoesAtTheNextTestAfterTheyLeft) {
    // The key is column, dash, row, so "5--3" is column 5 and row -3.
    auto vein = point(ZiYuan::kKuangMai, 7, "5--3");
    ZiYuanCtrl* c = placed(vein);
    ASSERT_NE(c, nullptr);
    engine::Object* area = c->mb_rolesFuJin->find("roles");

    // A figure as the frame template makes it walks from the map into the nearby area.
    engine::Object* figure = engine.createObject("dizi_1", MapCtrl::roles.get());
    figure->setLocalPosition({-300, 200, 0});
    figure->addComponent<engine::Rigidbody2D>();
    figure->addComponent<engine::CircleCollider2D>()->setTrigger(true);
    figure->addComponent<AliveNodeCtrl>();
    auto* route = figure->addComponent<RouteCtrl>();
    route->moveSpeed = 600;
    const auto walkTo = [&](engine::Object* target) {
        route->setTarget(target);
        // The limit of 600 frames keeps a walk that never arrives from hanging the test; the
        // parent check after each walk reports that case.
        for (int i = 0; i < 600 && route->autoRouting(); ++i)
            engine.step(kFrame);
    };
    walkTo(area);
    // Arriving moves the figure under the area object, and this is how the test knows that the
    // walk has ended inside.
    ASSERT_EQ(figure->parent(), area);
    EXPECT_TRUE(c->hasRolesInside());

    // Only 7 of the 10 asked are there. The amount reaches 0 and changeCount tries the removal,
    // which the person inside prevents.
    EXPECT_EQ(c->changeCount(nullptr, 10), 7);
    EXPECT_EQ(vein->ziYuanCount, 0);
    EXPECT_TRUE(listed(c)) << "kept while someone is inside";
    ZiYuanCtrl::delZyByCount();
    EXPECT_TRUE(listed(c));
    EXPECT_TRUE(cellTaken("5--3"));

    // Home is a point on the map.
    engine::Object* home = engine.createObject("home", MapCtrl::roles.get());
    home->setLocalPosition({-300, 200, 0});
    // The node needs the map's area as its parent so that the route leads out of the panel and
    // back onto the map.
    home->addComponent<FixedNodeCtrl>()->parent = MapCtrl::roles->getComponent<AreaNodeCtrl>();
    walkTo(home);
    ASSERT_EQ(figure->parent(), MapCtrl::roles.get());
    // A second of frames with the vein empty and nobody inside, to show that no timer or exit
    // removes it.
    run(1.0f);
    EXPECT_TRUE(listed(c)) << "nothing removes it until a test runs";
    ZiYuanCtrl::delZyByCount();
    EXPECT_FALSE(listed(c));
    EXPECT_FALSE(listed(vein));
    EXPECT_FALSE(cellTaken("5--3"));
    engine.step(kFrame);
    EXPECT_EQ(MapCtrl::roles->find("kuangmai_" + std::to_string(vein->id)), nullptr);
    EXPECT_EQ(MapCtrl::roles->find("dizi_1"), figure) << "the person lives on";
}

// `a` and `b` are neighbours in the list. A forward loop that removed `a` and then moved on would
// skip `b`, so both going in one sweep shows that the walk copes with removals.
TEST_F(ZiYuanScene, OneSweepRemovesAdjacentExhaustedPointsAndPassesOverPilesAndFullOnes) {
    auto a = point(ZiYuan::kKuangMai, 0, "1-0");
    // A negative amount counts as exhausted too.
    auto b = point(ZiYuan::kLingShiMai, -5, "2-0");
    auto full = point(ZiYuan::kYaoYuan, 300, "3-0");
    auto pile = point(ZiYuan::kZhanLiPin, 0);
    auto d = point(ZiYuan::kLingQuan, 0, "4-0");
    for (const auto& zy : {a, b, full, pile, d})
        ASSERT_NE(placed(zy), nullptr);
    ZiYuanCtrl::delZyByCount();
    ASSERT_EQ(ZiYuan::zyList.size(), 2u);
    EXPECT_EQ(ZiYuan::zyList[0], full);
    EXPECT_EQ(ZiYuan::zyList[1], pile) << "piles are not the sweep's";
    ASSERT_EQ(ZiYuanCtrl::zycList.size(), 2u);
    EXPECT_EQ(ZiYuanCtrl::zycList[0]->zy, full);
    EXPECT_EQ(ZiYuanCtrl::zycList[1]->zy, pile);
    // Only the garden's cell is left; the pile never had one.
    EXPECT_EQ(MapCtrl::zms_xy, (std::vector<std::string>{"3-0"}));

    ZiYuanCtrl::zycList.clear();
    ZiYuanCtrl::delZyByCount();  // an empty list is nothing to do
}

// `placed` has already registered the controller once, so this is three calls in all for one
// entry.
TEST_F(ZiYuanScene, RegisteringTwiceListsOnce) {
    ZiYuanCtrl* c = placed(point(ZiYuan::kKuangMai, 100, "0-0"));
    ASSERT_NE(c, nullptr);
    c->addToList();
    c->addToList();
    EXPECT_EQ(ZiYuanCtrl::zycList.size(), 1u);
}

TEST_F(ZiYuanScene, RemovalTakesTheIconAndBothSidePanelsAndFreesTheCellOnce) {
    auto garden = point(ZiYuan::kYaoYuan, 100, "-3--5");
    MapCtrl::zms_xy.push_back("-3--5");  // listed twice: a removal frees one entry
    auto pile = point(ZiYuan::kZhanLiPin, 0);
    ZiYuanCtrl* g = placed(garden);
    ZiYuanCtrl* p = placed(pile);
    ASSERT_TRUE(g && p);
    // Handles instead of pointers, because they read as null once the object is destroyed and so
    // can be checked after the frame.
    const engine::ObjectHandle gIcon = g->icon, gPanel = g->mb_rolesFuJin, pIcon = p->icon,
                               pPanel = p->mb_zlp;
    // Someone still inside when the point goes steps out onto the map at its icon.
    engine::Object* figure = engine.createObject("dizi_9", g->mb_rolesFuJin->find("roles"));
    figure->addComponent<AliveNodeCtrl>();

    g->del();
    // The second call must do nothing. If it freed a cell again, the other "-3--5" entry would be
    // gone as well.
    g->del();
    p->del();
    EXPECT_TRUE(ZiYuan::zyList.empty());
    EXPECT_TRUE(ZiYuanCtrl::zycList.empty());
    EXPECT_EQ(MapCtrl::zms_xy, (std::vector<std::string>{"-3--5"})) << "one entry per removal";
    // Until the frame ends the icon waits, switched off, under GameCtrl::laJiTong, so it no longer
    // shows on the map.
    EXPECT_EQ(gIcon->parent(), GameCtrl::laJiTong.get());
    EXPECT_FALSE(gIcon->activeSelf());
    engine.step(kFrame);
    for (const engine::ObjectHandle& h : {gIcon, gPanel, pIcon, pPanel})
        EXPECT_FALSE(h) << "destroyed with the point";
    ASSERT_EQ(MapCtrl::roles->find("dizi_9"), figure);
    // This is the garden's own position on the map, the default that `point` gives.
    EXPECT_EQ(figure->localPosition(), (engine::Vec3{200, -100, 0}));
}

TEST_F(ZiYuanScene, ALoadRebuildsKnownKindsDropsUnknownOnesAndRemovesEmptyPoints) {
    // The cells of the unknown kinds are marked as well, so the check on the cells shows that
    // dropping a record also frees its cell.
    auto unknown0 = point(0, 100, "-1-1");
    auto unknown9 = point(9, 100, "-2-2");
    auto garden = point(ZiYuan::kYaoYuan, 300, "3-5", 1000, {310, 480});
    auto spent = point(ZiYuan::kKuangMai, 0, "4-5");
    auto emptyPile = point(ZiYuan::kZhanLiPin, 0);
    auto stonesPile = point(ZiYuan::kZhanLiPin, 0);
    // A pile stays if it holds anything at all: this one has only stones and the next has only a
    // pill.
    stonesPile->lingShiCount = 40;
    auto itemsPile = point(ZiYuan::kZhanLiPin, 0);
    itemsPile->danYaos.emplace_back();
    // Set directly, as after reading a save: records without controllers, which loadZiYuanS has to
    // build.
    ZiYuan::zyList = {unknown0, unknown9, garden, spent, emptyPile, stonesPile, itemsPile};
    {
        auto allowed = log.expectErrors();
        ZiYuanCtrl::loadZiYuanS();
    }
    EXPECT_TRUE(log.contains("of kind 0 dropped"));
    EXPECT_TRUE(log.contains("of kind 9 dropped"));
    EXPECT_EQ(ZiYuan::zyList, (std::vector<RecordRef<ZiYuan>>{garden, stonesPile, itemsPile}));
    // The two dropped kinds and the spent vein have given their cells back, and the garden keeps
    // its own.
    EXPECT_EQ(MapCtrl::zms_xy, (std::vector<std::string>{"3-5"}));
    ASSERT_EQ(ZiYuanCtrl::zycList.size(), 3u);
    const ZiYuanCtrl* g = ZiYuanCtrl::zycList[0].get();
    EXPECT_EQ(g->zy, garden);
    EXPECT_TRUE(g->object().activeSelf());
    EXPECT_EQ(g->object().parent(), MapCtrl::roles.get());
    EXPECT_EQ(g->object().localPosition(), (engine::Vec3{310, 480, 0}));
    EXPECT_EQ(g->object().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(ZiYuanCtrl::zycList[1]->object().activeSelf()) << "a pile shows whatever its battle did";
    EXPECT_EQ(ZiYuanCtrl::zycList[2]->zy, itemsPile) << "kept with what it holds";
}

TEST_F(ZiYuanScene, AStartUpEmptiesTheControllersAndTheViewTakesTheList) {
    ZiYuanCtrl* a = placed(point(ZiYuan::kKuangMai, 100, "0-1"));
    ZiYuanCtrl* b = placed(point(ZiYuan::kZhanLiPin, 0));
    ZiYuanCtrl* c = placed(point(ZiYuan::kYaoYuan, 100, "0-2"));
    ASSERT_TRUE(a && b && c);
    ASSERT_TRUE(ZmGxCtrl0::Instance);
    ZmGxCtrl0::Instance->initData();
    // The view takes a list of its own here, which is why it still holds three entries at the end
    // of the test.
    EXPECT_EQ(ZmGxCtrl0::Instance->zycList, ZiYuanCtrl::zycList);

    const engine::ObjectHandle aPanel = a->mb_rolesFuJin;
    // Leaves an entry in the controller list whose object is gone, which initData must be able to
    // pass over.
    b->object().destroy();  // gone before the start-up runs
    engine.step(kFrame);
    ZiYuanCtrl::initData();
    EXPECT_TRUE(ZiYuanCtrl::zycList.empty());
    a->zy->ziYuanCount = 0;
    // The point is spent, so normally this would remove it. As its controller is already being
    // destroyed, the record and the cell must both stay.
    a->tryDelThis();  // still there until the frame ends, and going already
    EXPECT_EQ(ZiYuan::zyList.size(), 3u) << "the records stay for the next build";
    // Two cells for three records, because the pile has none.
    EXPECT_EQ(MapCtrl::zms_xy.size(), 2u);
    engine.step(kFrame);
    EXPECT_FALSE(aPanel);
    EXPECT_EQ(MapCtrl::roles->find("yaoyuan_" + std::to_string(ZiYuan::zyList[2]->id)), nullptr);
    EXPECT_EQ(ZmGxCtrl0::Instance->zycList.size(), 3u) << "stale until its next initData";
}

// The pile fills each of its item lists with one entry, and the other records cover the remaining
// kinds, negative cells and fractional positions.
TEST_F(ZiYuanScene, TheListOfEveryKindSurvivesASaveRoundTrip) {
    auto pile = point(ZiYuan::kZhanLiPin, 0);
    pile->shuoMing = "掉落在战场上的物品";
    pile->zhanLiPinIsAbled = true;
    pile->lingShiCount = 1234;
    MyItem herb;
    herb.itemType = MyItem::kMaterial;
    herb.sonType = MyItem::kHerb;
    herb.itemId = 3001;
    herb.nums = 12;
    pile->items.emplace_back(herb);
    MyWuQi sword;
    sword.itemType = MyItem::kWeapon;
    sword.itemName = "青锋剑";
    pile->wuQis.push_back(sword);
    DanYao pill;
    pill.itemType = MyItem::kPill;
    pill.nums = 60;
    pile->danYaos.push_back(pill);
    FightSkill2 manual;
    manual.itemType = MyItem::kSkill;
    manual.itemId = 2001;
    pile->fightSkill2s.push_back(manual);
    // Halves and quarters are exact in binary, so a difference in these positions could not be
    // blamed on rounding.
    ZiYuan::zyList = {pile, point(ZiYuan::kLingQuan, 50, "-3--5", 50, {-300.5, -497.25}),
                      point(ZiYuan::kYaoYuan, 999, "12--7", 1000), point(ZiYuan::kKuangMai, 0, "0-0", 100),
                      point(ZiYuan::kLingShiMai, 50000, "15-8", 50000, {1530, 790})};
    ZiYuan::zyList[2]->isZaiSheng = true;

    const engine::json::Json saved = engine::json::toJson(ZiYuan::zyList);
    std::vector<RecordRef<ZiYuan>> back;
    // Goes through the written text and back, not just through the JSON tree, so formatting and
    // parsing are tested too.
    engine::json::fromJson(engine::json::parse(engine::json::dump(saved)), back);
    ASSERT_EQ(back.size(), 5u);
    // Compares every saved field at once. A field that is never written would not show here, so
    // some values are checked one by one below.
    EXPECT_EQ(engine::json::toJson(back), saved);
    EXPECT_EQ(back[1]->xyInMap, "-3--5");
    EXPECT_EQ(back[0]->items.size(), 1u);
    ASSERT_TRUE(back[0]->items[0]);
    EXPECT_EQ(back[0]->items[0]->nums, 12);
    EXPECT_EQ(back[0]->wuQis[0].itemName, "青锋剑");
    // The growth rate is a single-precision 0.001 widened to double, and it must be saved with
    // those digits instead of being shortened to 0.001.
    EXPECT_EQ(saved[0]["zaiShengSd"].get<double>(), 0.0010000000474974513);
    // An empty list is saved as an empty array, not as null or left out.
    EXPECT_EQ(saved[0]["roles"], engine::json::Json::array());

    // Rebuilt on the map, the read records give the same points.
    ZiYuan::zyList = back;
    ZiYuanCtrl::loadZiYuanS();
    // Five records were read. The ore vein holds 0 and is removed, while the pile stays because it
    // holds stones and items.
    EXPECT_EQ(ZiYuanCtrl::zycList.size(), 4u) << "the spent vein goes at once";
    EXPECT_EQ(engine::json::toJson(ZiYuan::zyList).size(), 4u);
}

}  // namespace
