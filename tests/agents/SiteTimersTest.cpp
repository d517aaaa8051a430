// The site timers on the real scene: the table by kind, the draws of the first delays, the start
// that happens once, the first run at both ends of its delay and the period, the stop at a site's
// end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agents/SiteTimersWorld.h"
#include "engine/core/Engine.h"
#include "support/ScopedDraws.h"

namespace {

using site_test::RecordedDraws;
using site_test::TimerWorld;
using testing_support::GameDraws;

// A timer row with its first delay converted to seconds, so that rows given in different units can
// be compared directly.
struct Row {
    std::string name;
    float firstMin;  // seconds
    float firstMax;
    float period;
};

// Only the first delay is multiplied by the unit; the period is already in seconds. For
// `shouLuGongFa`, 13 to 17 with a unit of 10 becomes 130 to 170.
std::vector<Row> rowsOf(const std::vector<ZongMenCtrl::TimerRow>& rows) {
    std::vector<Row> out;
    for (const ZongMenCtrl::TimerRow& r : rows)
        out.push_back({r.name, r.firstMin * r.unit, r.firstMax * r.unit, r.period});
    return out;
}

void expectRows(const std::vector<Row>& got, const std::vector<Row>& want) {
    // The sizes must agree before the loop, since `got` is read with the indexes of `want`. A
    // failed assertion leaves this helper only, and the calling test goes on with its next table.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(got[i].name, want[i].name) << "row " << i;
        EXPECT_EQ(got[i].firstMin, want[i].firstMin);
        EXPECT_EQ(got[i].firstMax, want[i].firstMax);
        EXPECT_EQ(got[i].period, want[i].period);
    }
}

// One game day in seconds at time scale 1; the periods in the table are whole multiples of it.
constexpr float kDay = 10.0f;

// The order of the rows is part of the check, because the first delays are drawn in that order
// when a site starts.
TEST(SiteTimerTable, EveryKindsRowsInStartOrder) {
    // `qingLiGongFa_All` has equal ends, so its first delay is fixed at one day; the start test
    // below expects no draw for it.
    const std::vector<Row> computer = {
        {"jieSuoZhiYe", 5, 15, kDay},           {"anPaiRenWuRandom", 5, 10, 5 * kDay},
        {"chuanZhuangBei", 150, 250, 5 * kDay}, {"shouLuGongFa", 13 * kDay, 17 * kDay, 10 * kDay},
        {"qingLiGongFa_All", kDay, kDay, kDay}, {"autoTuPo", 10 * kDay, 15 * kDay, 6 * kDay},
    };
    expectRows(rowsOf(ZongMenCtrl::timerRows(ZongMen::kSect, false)), computer);
    // The player's sect keeps only two of the six computer rows, with the same delays and periods.
    expectRows(rowsOf(ZongMenCtrl::timerRows(ZongMen::kSect, true)),
               {{"jieSuoZhiYe", 5, 15, kDay}, {"autoTuPo", 10 * kDay, 15 * kDay, 6 * kDay}});
    expectRows(rowsOf(ZongMenCtrl::timerRows(ZongMen::kMonsterLair, false)),
               {{"anPaiRenWuRandom_cx", 10, 15, kDay}});
    expectRows(rowsOf(ZongMenCtrl::timerRows(ZongMen::kRuin, false)),
               {{"anPaiRenWuRandom_yz", 5, 10, 5 * kDay}});
    expectRows(rowsOf(ZongMenCtrl::timerRows(ZongMen::kBossDen, false)), {{"moveBoss", 5, 10, 5 * kDay}});
    expectRows(rowsOf(ZongMenCtrl::timerRows(ZongMen::kCave, false)), {});
    expectRows(rowsOf(ZongMenCtrl::timerRows(ZongMen::kSummonLair, false)), {});
    // The city's row comes from its own function because a city is started by `faZhan`, not by
    // `startRun`.
    expectRows(rowsOf({ZongMenCtrl::faZhanRow()}), {{"zengJiaRenKou", 20, 20, 20 * kDay}});
}

class SiteTimers : public TimerWorld {};

TEST_F(SiteTimers, StartDrawsEachFirstDelayInOrderAndStartsOnce) {
    struct Case {
        const char* what;
        int kind;
        bool player;
        bool city;
        // The bounds each draw is expected to ask for, both inclusive and in the row's own unit:
        // 13 to 17 rather than 130 to 170.
        std::vector<std::pair<int64_t, int64_t>> draws;
        std::vector<std::string> names;
    };
    // A computer sect has six timers but five draws, and a city one timer and no draw, since a
    // delay with equal ends needs no random number.
    const std::vector<Case> cases = {
        {"computer sect",
         ZongMen::kSect,
         false,
         false,
         {{5, 15}, {5, 10}, {150, 250}, {13, 17}, {10, 15}},
         {"jieSuoZhiYe", "anPaiRenWuRandom", "chuanZhuangBei", "shouLuGongFa", "qingLiGongFa_All",
          "autoTuPo"}},
        {"player's sect", ZongMen::kSect, true, false, {{5, 15}, {10, 15}}, {"jieSuoZhiYe", "autoTuPo"}},
        {"monster lair", ZongMen::kMonsterLair, false, false, {{10, 15}}, {"anPaiRenWuRandom_cx"}},
        {"ruin", ZongMen::kRuin, false, false, {{5, 10}}, {"anPaiRenWuRandom_yz"}},
        {"boss den", ZongMen::kBossDen, false, false, {{5, 10}}, {"moveBoss"}},
        {"cave", ZongMen::kCave, false, false, {}, {}},
        {"summon lair", ZongMen::kSummonLair, false, false, {}, {}},
        {"city", ZongMen::kCity, false, true, {}, {"zengJiaRenKou"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZongMenCtrl* s = site(c.kind, 1, c.player);
        ASSERT_NE(s, nullptr);
        // Sites from earlier cases stay in the scene with their timers running, so each case
        // measures the growth from here instead of a total.
        const size_t before = engine.timers().size();
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "first start" : "second start");
            // A new recorder for each round starts with an empty list, so a draw made by the
            // second start could not hide among those of the first.
            RecordedDraws draws;
            if (c.city)
                s->faZhan();
            else
                s->startRun();
            // The second start must not draw at all: an extra draw would shift the random sequence
            // for everything after it, even if no timer were added.
            EXPECT_EQ(draws.asked(), round == 0 ? c.draws : decltype(c.draws){}) << "one draw per timer";
            EXPECT_EQ(engine.timers().size(), before + c.names.size()) << "a second start adds no timer";
        }
        for (const std::string& n : c.names)
            EXPECT_TRUE(s->isInvoking(n)) << n;
    }
}

TEST_F(SiteTimers, FirstRunAtEitherEndOfItsDelayThenEveryDay) {
    // 5 and 15 are the two ends of the first delay of `jieSuoZhiYe`; both must be usable as they
    // are.
    for (const int first : {5, 15}) {
        SCOPED_TRACE(first);
        // The player's sect has just two timers, so two scripted draws cover its whole start.
        ZongMenCtrl* s = site(ZongMen::kSect, 1, true);
        MyRole& r = *member(s, 0)->role;
        XianTianSkill target;
        target.sId = 7;
        target.pre_id = -1;
        // Far above the two points gained here, so the target is not unlocked and its progress can
        // be used to count the runs.
        target.maxJinDu = 1000;
        r.zhiYe_target = RecordRef<XianTianSkill>(target);
        {
            // The first number goes to `jieSuoZhiYe` and the 10 to `autoTuPo`, whose first run at
            // 100 seconds lies beyond the end of this test.
            GameDraws draws({first, 10});
            s->startRun();
        }
        // Stops one step short: for a delay of 5 this is 19 steps, up to 4.75 seconds, and the
        // single step that follows reaches 5 exactly.
        advance(static_cast<float>(first) - kStep);
        EXPECT_EQ(r.zhiYe_target->currentJinDu, 0) << "not before its first delay";
        advance(kStep);
        EXPECT_EQ(r.zhiYe_target->currentJinDu, 1) << "at its first delay";
        // The same check for the period: 9.75 seconds after the first run there is no second one,
        // and the next quarter second brings it.
        advance(kDay - kStep);
        EXPECT_EQ(r.zhiYe_target->currentJinDu, 1);
        advance(kStep);
        EXPECT_EQ(r.zhiYe_target->currentJinDu, 2) << "one game day later";
        // Without this the first site's timers would go on running during the second round.
        s->stopRun();
    }
}

TEST_F(SiteTimers, AnEndedSectsTimersStopAndItStartsNoMore) {
    ZongMenCtrl* s = site(ZongMen::kSect, 2);
    ZongMenCtrl* lair = site(ZongMen::kMonsterLair, 1);
    s->startRun();
    lair->startRun();
    // Counted with both sites running, six timers for the sect and one for the lair, so each later
    // difference shows whose timers went.
    const size_t running = engine.timers().size();
    ASSERT_TRUE(s->isInvoking());
    // Goes from the back, so the indexes still to be visited stay valid even when a death shortens
    // the list.
    for (size_t i = s->roleCtrlList.size(); i-- > 0;)
        member(s, i)->die();
    EXPECT_TRUE(s->myZm->isDestroy);
    EXPECT_FALSE(s->isInvoking()) << "the hidden controller keeps no timer";
    EXPECT_EQ(engine.timers().size(), running - 6);
    // The sect's controller still exists after its end, so it can be asked to start again; it has
    // to refuse by itself.
    s->startRun();
    EXPECT_FALSE(s->isInvoking()) << "an ended sect starts none";

    // The controller is destroyed below, so only a handle may be used to ask about it afterwards.
    engine::ObjectHandle lairObject = lair->object().handle();
    member(lair, 0)->die();
    engine.step(kStep);
    EXPECT_EQ(lairObject.get(), nullptr) << "a lair's end destroys its controller";
    // The lair's one timer is gone on top of the sect's six, which makes seven: destroying the
    // controller must take its timer along.
    EXPECT_EQ(engine.timers().size(), running - 7);
}

}  // namespace

namespace {

// One site of each kind, and both a player's and a computer sect, so that one call has to pick the
// right start for all of them.
TEST_F(SiteTimers, TheRunningWorldStartsEverySitesTimersOnce) {
    ZongMenCtrl* player = site(ZongMen::kSect, 1, true);
    ZongMenCtrl* rival = site(ZongMen::kSect, 1);
    ZongMenCtrl* city = site(ZongMen::kCity, 1);
    ZongMenCtrl* lair = site(ZongMen::kMonsterLair, 1);
    ZongMenCtrl* ruin = site(ZongMen::kRuin, 1);
    ZongMenCtrl* cave = site(ZongMen::kCave, 1);
    ZongMenCtrl* summons = site(ZongMen::kSummonLair, 1);
    ZongMenCtrl* den = site(ZongMen::kBossDen, 1);
    const size_t before = engine.timers().size();
    ZongMenCtrl::startRunAll();
    // The repeated call must add nothing, so the count below is that of a single start.
    ZongMenCtrl::startRunAll();
    // In order: player's sect 2, computer sect 6, then one each for the city, monster lair, ruin
    // and boss den, 12 in all. The cave and the summon lair add none.
    EXPECT_EQ(engine.timers().size(), before + 2 + 6 + 1 + 1 + 1 + 1) << "each site's timers, once";
    EXPECT_TRUE(player->isInvoking("autoTuPo"));
    EXPECT_FALSE(player->isInvoking("anPaiRenWuRandom"));
    EXPECT_TRUE(rival->isInvoking("qingLiGongFa_All"));
    EXPECT_TRUE(city->isInvoking("zengJiaRenKou"));
    EXPECT_FALSE(city->isInvoking("jieSuoZhiYe")) << "a city runs faZhan, not startRun";
    EXPECT_TRUE(lair->isInvoking("anPaiRenWuRandom_cx"));
    EXPECT_TRUE(ruin->isInvoking("anPaiRenWuRandom_yz"));
    EXPECT_TRUE(den->isInvoking("moveBoss"));
    EXPECT_FALSE(cave->isInvoking());
    EXPECT_FALSE(summons->isInvoking());
}

}  // namespace
