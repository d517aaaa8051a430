// The game controller's world timers on the real scene: their names and periods, the spawner's
// chances at the top of each range, each kind's cap, and the forced deaths.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "agents/SiteTimersWorld.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/platform/Random.h"
#include "newgame/GameCtrl.h"
#include "records/MyUtils.h"
#include "records/ZmGuanXi2.h"
#include "saves/GameSetCtrl.h"
#include "support/ScopedDraws.h"
#include "world/MapCtrl.h"

namespace {

using testing_support::GameDraws;

// Hands out the scripted values first, then the draws of the source it replaced: a factory that
// runs after a scripted hit draws as in play.
class FirstDraws : public engine::RandomSource {
public:
    explicit FirstDraws(std::initializer_list<int64_t> first) : first_(first) {
        real_ = MyUtils::setSource(std::shared_ptr<engine::RandomSource>(this, [](auto*) {}));
    }
    ~FirstDraws() override { MyUtils::setSource(real_); }
    int64_t intRange(int64_t lo, int64_t hiExclusive) override {
        if (first_.empty())
            return real_->intRange(lo, hiExclusive);
        const int64_t v = first_.front();
        first_.pop_front();
        return v;
    }
    float floatRange(float lo, float hi) override { return real_->floatRange(lo, hi); }
    float value01() override { return real_->value01(); }

private:
    std::deque<int64_t> first_;
    std::shared_ptr<engine::RandomSource> real_;
};

class WorldTimers : public site_test::TimerWorld {
protected:
    WorldTimers() { ctrl = GameCtrl::gameCtrl.get(); }
    static int live(const std::vector<engine::Ref<ZongMenCtrl>>& list) {
        int n = 0;
        for (const auto& c : list)
            n += c.get() != nullptr ? 1 : 0;
        return n;
    }

    GameCtrl* ctrl = nullptr;
};

TEST_F(WorldTimers, TheStartUpRunsTheSpawnerDailyAndBothCullsEveryFourDays) {
    ASSERT_NE(ctrl, nullptr);
    for (const char* name : {GameCtrl::kDingShiQi, GameCtrl::kClearZmData, GameCtrl::kClearZdData})
        EXPECT_TRUE(ctrl->isInvoking(name)) << name;

    // Before the game runs the spawner draws nothing (a strict script with no values).
    MapCtrl::isStart = false;
    {
        GameDraws none;
        ctrl->DingShiQi();
    }
    // One game day in: the spawner draws its five chances once, in order, each at the top of its
    // range (a miss for every one).
    MapCtrl::isStart = true;
    for (const char* name : {GameCtrl::kDingShiQi, GameCtrl::kClearZmData, GameCtrl::kClearZdData})
        ctrl->cancelInvoke(name);
    ctrl->startWorldTimers();
    GameDraws misses{200, 10, 20, 80, 200};
    advance(9.75f);
    EXPECT_EQ(misses.used(), 0);
    advance(0.25f);  // 10 s
    EXPECT_EQ(misses.used(), 5);
}

TEST_F(WorldTimers, EachSpawnerCreatesOnAHitOnlyBelowItsCap) {
    ASSERT_NE(ctrl, nullptr);
    site(ZongMen::kSect);

    // Sects: the player's and the computer's all count; zmCount 0 never adds one.
    MapCtrl::zmCount = live(ZongMenCtrl::zmCtrlList);
    {
        FirstDraws hit{1};
        ctrl->createZongMen();
    }
    EXPECT_EQ(live(ZongMenCtrl::zmCtrlList), MapCtrl::zmCount);
    MapCtrl::zmCount = 0;
    {
        FirstDraws hit{1};
        ctrl->createZongMen();
    }
    EXPECT_EQ(live(ZongMenCtrl::zmCtrlList), 1);
    MapCtrl::zmCount = 2;
    {
        FirstDraws hit{1};
        ctrl->createZongMen();
    }
    ASSERT_EQ(live(ZongMenCtrl::zmCtrlList), 2);
    ZongMenCtrl* fresh = ZongMenCtrl::zmCtrlList.back().get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isInvoking()) << "the new sect's timers run";
    ASSERT_NE(fresh->zm(), nullptr);
    EXPECT_TRUE(ZmGuanXi2::getGx(fresh->zm()->zmId, ZongMenCtrl::zmCtrlList.front()->zm()->zmId))
        << "the new sect has its relations";

    // Lairs: chaoXueNums 0 adds none; one below the cap adds one.
    GameSetCtrl::chaoXueNums = 0;
    {
        FirstDraws hit{1};
        ctrl->createYeGuai();
    }
    EXPECT_EQ(live(ZongMenCtrl::guaiWuCtrlList), 0);
    GameSetCtrl::chaoXueNums = 1;
    {
        FirstDraws hit{1};
        ctrl->createYeGuai();
    }
    EXPECT_EQ(live(ZongMenCtrl::guaiWuCtrlList), 1);

    // Ruins and caves: up to two each.
    for (int round = 0; round < 3; ++round) {
        FirstDraws hits{1};
        ctrl->createYiZhi();
        FirstDraws cave{1};
        ctrl->createDongFu();
    }
    EXPECT_EQ(live(ZongMenCtrl::yiZhiList), 2);
    EXPECT_EQ(live(ZongMenCtrl::dongFuList), 2);
}

TEST_F(WorldTimers, ResourcePointsStopAtTenListed) {
    ASSERT_NE(ctrl, nullptr);
    for (int tries = 0; ZiYuanCtrl::zycList.size() < 9; ++tries) {
        ASSERT_LT(tries, 9) << "a sure draw made no point";
        FirstDraws hit{0};
        ctrl->createZiYuan();
    }
    {
        FirstDraws hit{0};
        ctrl->createZiYuan();
    }
    EXPECT_EQ(ZiYuanCtrl::zycList.size(), 10u) << "nine listed: one more";
    {
        FirstDraws hit{0};
        ctrl->createZiYuan();
    }
    EXPECT_EQ(ZiYuanCtrl::zycList.size(), 10u) << "ten listed: none";
}

TEST_F(WorldTimers, ForcedDeathsTakeOnePer150MembersAndSkipEmptySitesAndGoneMembers) {
    ZongMenCtrl* big = site(ZongMen::kSect, 150);
    ZongMenCtrl* empty = site(ZongMen::kMonsterLair, 0);
    ASSERT_NE(big, nullptr);
    ASSERT_NE(empty, nullptr);
    ASSERT_EQ(big->roleCtrlList.size(), 150u);
    auto alive = [big] {
        int n = 0;
        for (const auto& m : big->roleCtrlList)
            n += (m.get() != nullptr && !m->isDeadAndGone()) ? 1 : 0;
        return n;
    };
    {
        // 150 members: one draw; it picks the lairs, whose only site has nobody: no death.
        GameDraws lairs{2};  // one lair: its pick needs no draw
        GameCtrl::QiangZhiSiWang();
    }
    EXPECT_EQ(alive(), 150);
    {
        GameDraws sects{10, 149};
        GameCtrl::QiangZhiSiWang();
    }
    EXPECT_EQ(alive(), 149);
    {
        // 149 members: no draw at all.
        GameDraws none;
        GameCtrl::QiangZhiSiWang();
    }
    // A member destroyed without leaving the list still counts and can be drawn: the draw ranges
    // over the whole list and its landing there gives no death.
    big->roleCtrlList.push_back({});
    {
        GameDraws sects{10, 149};
        GameCtrl::QiangZhiSiWang();
        EXPECT_EQ(sects.used(), 2);
    }
    EXPECT_EQ(alive(), 149);
    big->roleCtrlList.pop_back();
}

}  // namespace
