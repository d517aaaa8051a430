// The least of a live battle: its sides by site id, the live list (emptied at every scene start,
// walked through snapshots), the requests that refuse until answered, and its end.
#include <gtest/gtest.h>

#include <string>

#include "battles/AutoZhanDouCtrl.h"
#include "engine/EngineTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "support/SiteScene.h"

namespace {

class Battle : public site_test::SiteScene {
protected:
    AutoZhanDouCtrl* battle(ZongMenCtrl* a, ZongMenCtrl* b) {
        auto* zd = engine.createObject("zd")->addComponent<AutoZhanDouCtrl>();
        zd->shiLi1 = engine::Ref<ZongMenCtrl>(a);
        zd->shiLi2 = engine::Ref<ZongMenCtrl>(b);
        AutoZhanDouCtrl::zhanDouList.emplace_back(zd);
        return zd;
    }
};

TEST_F(Battle, SidesAreKnownBySiteIdAndAGoneSideIsNoSide) {
    ZongMenCtrl* a = build(record(ZongMen::kSect, "a", 0));
    ZongMenCtrl* b = build(record(ZongMen::kSect, "b", 0, "天剑宗", -300, 100));
    ZongMenCtrl* copy = build(record(ZongMen::kSect, "a", 0, "天剑宗", 300, 100));
    AutoZhanDouCtrl* zd = battle(a, b);
    EXPECT_TRUE(zd->isSide1(a));
    EXPECT_TRUE(zd->isSide1(copy)) << "the same site id";
    EXPECT_FALSE(zd->isSide2(a));
    EXPECT_TRUE(zd->isSide2(b));
    EXPECT_FALSE(zd->isSide1(nullptr));
    zd->shiLi2 = nullptr;
    EXPECT_FALSE(zd->isSide2(b));
}

TEST_F(Battle, UnansweredRequestsRefuseAndTheEndStopsTheBattleAndUnlistsIt) {
    ZongMenCtrl* a = build(record(ZongMen::kSect, "a", 0));
    ZongMenCtrl* b = build(record(ZongMen::kSect, "b", 0, "天剑宗", -300, 100));
    AutoZhanDouCtrl* one = battle(a, b);
    AutoZhanDouCtrl* two = battle(b, a);
    EXPECT_FALSE(one->qiuYuan(b, a, a));
    EXPECT_FALSE(one->qingQiuTingZhan(b, a));
    EXPECT_FALSE(one->qingQiuTouXiang(b, a));
    one->showWin();
    EXPECT_TRUE(one->zhanDouInfo.isStopZd);
    EXPECT_TRUE(one->isEnded());
    ASSERT_EQ(AutoZhanDouCtrl::zhanDouList.size(), 1u);
    EXPECT_EQ(AutoZhanDouCtrl::zhanDouList[0].get(), two);

    // A walk over a snapshot is not disturbed by an end inside it, and skips destroyed battles.
    AutoZhanDouCtrl* three = battle(a, b);
    three->object().destroy();
    engine.step(kFrame);
    int walked = 0;
    for (const auto& ref : AutoZhanDouCtrl::snapshot()) {
        ref->showWin();
        ++walked;
    }
    EXPECT_EQ(walked, 1);
    EXPECT_TRUE(AutoZhanDouCtrl::zhanDouList.empty()) << "the gone entry went too";
}

TEST_F(Battle, EveryStartOfTheGameSceneEmptiesTheLiveList) {
    ZongMenCtrl* a = build(record(ZongMen::kSect, "a", 0));
    battle(a, a);
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    engine.step(kFrame);
    EXPECT_TRUE(AutoZhanDouCtrl::zhanDouList.empty());
}

}  // namespace
