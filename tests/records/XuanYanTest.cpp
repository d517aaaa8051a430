/*
 * Checks the shared list of declarations between sects: wars, truce requests that lapse after a
 * wait, and the answer to such a request. The answer depends on the relation value between the two
 * sects and one scripted draw, and an agreement removes the pair's declarations from the list.
 * Most tests set the clock by hand, while the last one steps the engine to show that waits follow
 * scaled time.
 */
#include "records/XuanYan.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/EngineTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "records/ZmGuanXi2.h"
#include "support/CapturedTips.h"
#include "support/WorldTestSupport.h"

namespace {

using testing_support::GameDraws;
using world_test::WorldState;

// One game day in units of the scaled clock. The wait of 20 days is 200 s, so a day is 10 s.
constexpr double kDay = MyTime::oneDay;

class Declarations : public ::testing::Test {
protected:
    Declarations() {
        p = WorldState::addSect("云 宵 宗");
        a = WorldState::addSect("赤 霄 门");
        b = WorldState::addSect("天 衍 阁");
        // Runs once all three sects exist. setRelation later writes through p's rows for a and b.
        ZmGuanXi2::initZmGx(*p);
    }
    void setRelation(const RecordRef<ZongMen>& t, int value) {
        ZmGuanXi2::getGx(p->zmId, t->zmId)->guanXiZhi = value;
    }
    int count(const char* type) const {
        int n = 0;
        // Adds 0 or 1 for each entry. Time is not looked at, so lapsed entries count as well.
        for (const auto& x : XuanYan::xuanYanList)
            n += x->type == type;
        return n;
    }

    // Members are built in this order and destroyed in reverse, so the world exists before the
    // constructor body adds sects to it and outlives the references p, a and b.
    WorldState world;
    world_test::ScaledClock clock;
    engine_test::LogWatch log;
    RecordRef<ZongMen> p, a, b;
};

TEST_F(Declarations, ASecondWarDeclarationRefreshesTheFirst) {
    clock.now = 15;
    auto first = XuanYan::xuanZhan(p, a);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, "xuanzhan");
    EXPECT_EQ(first->startTime, 15);
    EXPECT_EQ(first->chiXuTime, 200 * kDay);
    clock.now = 90;
    auto second = XuanYan::xuanZhan(p, b);
    // A sect keeps one war declaration of its own. The second call returns the same entry and
    // moves its start from 15 to 90, but does not change the addressee.
    EXPECT_EQ(second, first);
    ASSERT_EQ(XuanYan::xuanYanList.size(), 1u);
    EXPECT_EQ(first->to, a) << "still addressed to the first sect";
    EXPECT_EQ(first->startTime, 90);
    // Another sect's declaration is its own.
    XuanYan::xuanZhan(a, p);
    EXPECT_EQ(count("xuanzhan"), 2);
}

TEST_F(Declarations, TruceRequestsRunForTwentyDaysOfScaledTime) {
    clock.now = 100;
    auto x = XuanYan::tingZhan(p, a);
    EXPECT_EQ(x->type, "tingzhan");
    EXPECT_EQ(x->chiXuTime, 20 * kDay);
    EXPECT_TRUE(XuanYan::existTingZhan(p.get(), b.get())) << "the addressed sect is not compared";
    EXPECT_FALSE(XuanYan::existTingZhan(a.get(), p.get()));
    // The request was sent at 100 and counts while less than 20 days have passed: at 299.5 it
    // still stands, at exactly 300 it does not.
    clock.now = 100 + 20 * kDay - 0.5;
    EXPECT_TRUE(XuanYan::existTingZhan(p.get(), a.get()));
    clock.now = 100 + 20 * kDay;
    EXPECT_FALSE(XuanYan::existTingZhan(p.get(), a.get()));
    EXPECT_EQ(XuanYan::xuanYanList.size(), 1u) << "an expired request stays listed";
    XuanYan::tingZhan(p, a);
    EXPECT_EQ(count("tingzhan"), 2) << "a request is always recorded anew";
}

TEST_F(Declarations, SecondTruceRequestInsideTheWaitIsRefusedWithATip) {
    setRelation(a, 50);
    {
        GameDraws draws;
        draws->ints({50});  // 50 is not below 50: declined
        EXPECT_EQ(XuanYan::qingQiuTingZhan(p, a), XuanYan::TingZhanReply::Declined);
    }
    testing_support::CapturedTips shown;
    // The declined request was recorded all the same, so it blocks p until the 20 days are over.
    clock.now = 20 * kDay - 1;
    EXPECT_EQ(XuanYan::qingQiuTingZhan(p, b), XuanYan::TingZhanReply::Refused) << "also to another sect";
    using Tip = std::pair<std::string, std::string>;
    EXPECT_EQ(shown.tips, (std::vector<Tip>{{"操作失败", "你已经发送过停战请求了"}}));
    EXPECT_EQ(count("tingzhan"), 1) << "a refused request is not recorded";

    clock.now = 20 * kDay;
    setRelation(b, -30);
    GameDraws draws;
    // The sign of the relation does not matter: 31 is above 30, the distance of -30 from zero, so
    // the request is agreed to.
    draws->ints({31});
    EXPECT_EQ(XuanYan::qingQiuTingZhan(p, b), XuanYan::TingZhanReply::Agreed);
    EXPECT_EQ(shown.tips.size(), 1u) << "the wait is over at exactly 20 days, without a tip";
}

TEST_F(Declarations, AnAgreedTruceClearsBothDirectionsOfThatPairOnly) {
    // Three of these four entries lie between p and a, and the request below adds another.
    // Agreement removes those four and leaves only the war declared by b.
    XuanYan::xuanZhan(p, a);
    XuanYan::xuanZhan(a, p);
    XuanYan::tingZhan(a, p);
    XuanYan::xuanZhan(b, p);
    setRelation(a, -20);
    GameDraws draws;
    draws->ints({21});
    EXPECT_EQ(XuanYan::qingQiuTingZhan(p, a), XuanYan::TingZhanReply::Agreed);
    ASSERT_EQ(XuanYan::xuanYanList.size(), 1u) << "the request just recorded went too";
    EXPECT_EQ(XuanYan::xuanYanList[0]->from, b);
    EXPECT_FALSE(XuanYan::existTingZhan(p.get(), a.get()))
        << "after an agreed truce the next one is sent at once";
}

TEST_F(Declarations, AcceptanceRollAgainstTheRelationValue) {
    struct Row {
        int value, roll;
        XuanYan::TingZhanReply reply;
    };
    using R = XuanYan::TingZhanReply;
    // The smallest int has no positive counterpart, so negating it as an int would overflow. It
    // must still count as further from zero than a roll of 100.
    constexpr int kMin = std::numeric_limits<int>::min();
    // A request is agreed to only when the roll is strictly above the relation's distance from
    // zero: 100 beats -99 but not -100.
    for (const Row& row :
         {Row{0, 0, R::Declined}, Row{0, 1, R::Agreed}, Row{100, 100, R::Declined},
          Row{-100, 100, R::Declined}, Row{-99, 100, R::Agreed}, Row{kMin, 100, R::Declined}}) {
        // Drops the request of the previous row, which would otherwise make p's next one Refused
        // before its roll mattered.
        XuanYan::clear();
        setRelation(a, row.value);
        GameDraws draws;
        draws->ints({row.roll});
        EXPECT_EQ(XuanYan::qingQiuTingZhan(p, a), row.reply) << row.value << " against " << row.roll;
    }
    // A site without a relation row has had no dealings: it counts as 0.
    XuanYan::clear();
    // Made directly rather than through addSect, so it has no relation row with p. A roll of 1
    // beats the assumed 0.
    auto city = RecordRef<ZongMen>::make();
    GameDraws draws;
    draws->ints({1});
    EXPECT_EQ(XuanYan::qingQiuTingZhan(p, city), R::Agreed);
}

TEST_F(Declarations, ClearForgetsTheDeclarationsOfAnEarlierWorld) {
    XuanYan::xuanZhan(p, a);
    XuanYan::tingZhan(p, a);
    XuanYan::clear();
    EXPECT_TRUE(XuanYan::xuanYanList.empty());
    // A site of the next world may carry the same id as one of the earlier world.
    auto again = RecordRef<ZongMen>::make();
    again->zmId = p->zmId;
    EXPECT_FALSE(XuanYan::existTingZhan(again.get(), a.get()));
}

TEST_F(Declarations, MissingSitesAreRefused) {
    // Held in a variable so that the allowance for logged errors lasts through the calls below.
    auto allowed = log.expectErrors();
    EXPECT_FALSE(XuanYan::xuanZhan(p, nullptr));
    EXPECT_FALSE(XuanYan::tingZhan(nullptr, a));
    EXPECT_EQ(XuanYan::qingQiuTingZhan(nullptr, a), XuanYan::TingZhanReply::Refused);
    EXPECT_TRUE(XuanYan::xuanYanList.empty());
    EXPECT_FALSE(XuanYan::existTingZhan(nullptr, a.get()));
    // There is no result to check: the call only has to return when the sender is null.
    XuanYan::delXuanZhan(nullptr, a.get());
}

// Declarations count the running engine's scaled time, so a paused game does not use up a wait.
class DeclarationsOnTheEngine : public engine_test::EngineTest {
protected:
    WorldState world;
};

TEST_F(DeclarationsOnTheEngine, APauseStopsTheirRunningTime) {
    auto p = WorldState::addSect("云 宵 宗");
    auto a = WorldState::addSect("赤 霄 门");
    engine.step(0.25f);
    XuanYan::tingZhan(p, a);
    engine::Time::setTimeScale(0.0f);
    steps(1000, 0.25f);  // 250 real seconds, longer than the 200 s wait
    EXPECT_TRUE(XuanYan::existTingZhan(p.get(), a.get()));
    // At scale 5 each step of 0.25 s adds 1.25 s to the scaled clock. The 150 steps stay under 200
    // s, and 20 more add 25 s and pass it.
    engine::Time::setTimeScale(5.0f);
    steps(150, 0.25f);  // 187.5 s of scaled time
    EXPECT_TRUE(XuanYan::existTingZhan(p.get(), a.get()));
    steps(20, 0.25f);  // 212.5 s
    EXPECT_FALSE(XuanYan::existTingZhan(p.get(), a.get()));
    // The scale is set through a static call, so normal speed is put back before the test ends.
    engine::Time::setTimeScale(1.0f);
}

}  // namespace
