// The computer sect's choices in peace: the two member pickers, the envoy by relation band, the
// ransom and its pacing, the resource task by kind, and the quiet end where a list or a relation
// row is missing.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "agents/TaskChoiceWorld.h"
#include "records/MyItem.h"
#include "records/MyTime.h"
#include "support/ScopedDraws.h"

namespace {

using task_choice_test::TaskChoiceWorld;
using testing_support::GameDraws;

// Each test builds small sects, puts members into chosen states, lists the random draws a decision
// will take, runs that decision on the sect's controller and reads the members' tasks, the stones
// and the ransom timer. The draws stand in the order they are taken: resource step, other sect,
// errand, amounts. A site starts with its ransom timer far in the future, so a test that wants a
// ransom sets the timer to 0 first. Sects and resource points go into shared lists, where an
// entry's position decides which draw picks it.
class TaskChoicePeace : public TaskChoiceWorld {};

TEST_F(TaskChoicePeace, ThePickersTakeTheLastMemberThatQualifies) {
    // The states a member can be in, and whether each picker may take it.
    struct Row {
        const char* state;
        void (*set)(MyRole&);
        // getDiZiRandom wants a living member without a real task who is neither held nor
        // fighting. getDiZiNotInFight looks only at captivity and fighting, so busy and dead
        // members pass.
        bool random;
        bool notInFight;
    };
    const Row rows[] = {
        {"free", [](MyRole&) {}, true, true},
        {"a type-0 task", [](MyRole& r) { busy(r, 0); }, true, true},
        {"busy", [](MyRole& r) { busy(r, 25); }, false, true},
        {"dead", [](MyRole& r) { r.isDead = true; }, false, true},
        {"jailed", [](MyRole& r) { r.fuLuState = 1; }, false, false},
        {"escorted", [](MyRole& r) { r.fuLuState = 2; }, false, false},
        {"fighting", [](MyRole& r) { r.isInFight = true; }, false, false},
    };
    for (const Row& row : rows) {
        Site s = site(ZongMen::kSect, 3);
        row.set(person(s, 2));
        // With member 1 out for both pickers, a rejected member 2 must lead on to member 0. This
        // shows that the search runs from the back and goes past more than one unfit member.
        person(s, 1).isInFight = true;
        EXPECT_EQ(s.ctrl->getDiZiRandom(), row.random ? member(s, 2) : member(s, 0)) << row.state;
        EXPECT_EQ(s.ctrl->getDiZiNotInFight(), row.notInFight ? member(s, 2) : member(s, 0)) << row.state;
    }
    Site none = site(ZongMen::kSect, 4);
    busy(person(none, 0), 2);
    person(none, 1).fuLuState = 1;
    person(none, 2).isInFight = true;
    person(none, 3).isDead = true;
    EXPECT_EQ(none.ctrl->getDiZiRandom(), nullptr);
    EXPECT_EQ(none.ctrl->getDiZiNotInFight(), member(none, 3)) << "a dead member still counts for it";
    Site empty = site(ZongMen::kSect, 0);
    EXPECT_EQ(empty.ctrl->getDiZiRandom(), nullptr);
    EXPECT_EQ(empty.ctrl->getDiZiNotInFight(), nullptr);
}

// The envoy towards the drawn sect by relation band: the draws after the choice of sect, and the
// task each member ends with, from the back of the list.
struct EnvoyRow {
    int v;
    int members;
    std::vector<int64_t> draws;
    std::vector<int> tasks;
};

class TaskChoiceEnvoy : public TaskChoicePeace, public testing::WithParamInterface<EnvoyRow> {};

TEST_P(TaskChoiceEnvoy, TheRelationChoosesTheErrand) {
    const EnvoyRow& row = GetParam();
    Site a = site(ZongMen::kSect, row.members);
    Site b = site(ZongMen::kSect, 1);
    // The acting sect is the second side of the row here, while the gift test stores it as the
    // first, so the relation must be found from either side.
    relation(b, a, row.v);
    // Trade goods and gift money, so that a trade or a gift is taken when chosen.
    a.zm().zongMenStore.lingShi = 20000;
    for (int i = 0; i < 3; ++i) {
        MyItem herb;
        herb.itemType = 4;
        herb.pinZhi = 1;
        herb.nums = 100;
        ASSERT_GE(a.zm().zongMenStore.slots.putFirstEmpty(AnyItem(herb)), 0);
    }
    for (int i = 0; i < row.members; ++i)
        busy(person(a, i), 0);
    {
        // Seven in ten chance of the resource step missed; the second sect drawn.
        GameDraws draws({1, 1});
        for (int64_t d : row.draws)
            draws.then({d});
        a.ctrl->anPaiRenWuRandom();
    }
    const int n = row.members;
    for (int i = 0; i < n; ++i) {
        // With 21 members and three tasks, members 20, 19 and 18 have fromBack 0, 1 and 2 and must
        // hold type 2. Member 17 has fromBack 3, past the end, so want is 0.
        const int fromBack = n - 1 - i;
        const int want = fromBack < static_cast<int>(row.tasks.size()) ? row.tasks[fromBack] : 0;
        const MyRole& r = person(a, i);
        if (want == 0) {
            EXPECT_TRUE(!r.roleTask || r.roleTask->type == 0) << "v " << row.v << " member " << i;
        } else {
            EXPECT_EQ(taskType(r), want) << "v " << row.v << " member " << i;
            EXPECT_EQ(taskTarget(r), &b.ctrl->object());
        }
    }
    if (row.tasks.empty()) {
        // The envoy was cleared all the same: its type-0 task is gone.
        EXPECT_FALSE(person(a, n - 1).roleTask) << "v " << row.v;
    }
}

// The trade row draws the size of each of the three stacks it loads; the gift its multiple of 1000.
const std::vector<int64_t> kTrade = {50, 50, 50};
std::vector<int64_t> with(std::vector<int64_t> a, const std::vector<int64_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// At 100 and above, trade is chosen without a draw. At 99, 50 and 0 a draw decides: below the
// relation it is a gift, otherwise trade, so with 99 a draw of 98 gives type 4 and 99 gives type
// 1, and at 0 even a draw of 0 means trade. From -1 to -20 nobody is sent, from -21 to -59 one
// member goes with type 3, and from -60 down three go with type 2, but only if the sect has more
// than 20 members.
INSTANTIATE_TEST_SUITE_P(
    EveryBandEdge, TaskChoiceEnvoy,
    testing::Values(EnvoyRow{1000, 2, kTrade, {1}}, EnvoyRow{100, 2, kTrade, {1}},
                    EnvoyRow{99, 2, {98, 1}, {4}}, EnvoyRow{99, 2, with({99}, kTrade), {1}},
                    EnvoyRow{50, 2, {49, 1}, {4}}, EnvoyRow{50, 2, with({50}, kTrade), {1}},
                    EnvoyRow{0, 2, with({0}, kTrade), {1}}, EnvoyRow{-1, 2, {}, {}}, EnvoyRow{-20, 2, {}, {}},
                    EnvoyRow{-21, 2, {}, {3}}, EnvoyRow{-59, 2, {}, {3}}, EnvoyRow{-60, 20, {}, {}},
                    EnvoyRow{-60, 21, {}, {2, 2, 2}}, EnvoyRow{-5000, 22, {}, {2, 2, 2}}),
    [](const testing::TestParamInfo<EnvoyRow>& info) {
        // A minus sign is not allowed in a test name, so it becomes a word: row 9 is
        // n9_relationMinus21_members2. The index keeps apart rows with equal values, such as the
        // two for 99.
        const int v = info.param.v;
        return "n" + std::to_string(info.index) + "_relation" + (v < 0 ? "Minus" : "") +
               std::to_string(v < 0 ? -v : v) + "_members" + std::to_string(info.param.members);
    });

TEST_F(TaskChoicePeace, ARandomOtherSectTakesUpToTenDraws) {
    Site a = site(ZongMen::kSect, 0);
    Site b = site(ZongMen::kSect, 0);
    Site city = site(ZongMen::kCity, 0);
    {
        // The draw is an index into the list of sects, where a is 0 and b is 1. Drawing itself
        // costs a try, and after nine of those the last one finds b.
        GameDraws draws({0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
        EXPECT_EQ(a.ctrl->getRandom(), b.ctrl) << "the tenth draw still counts";
    }
    {
        GameDraws draws({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(a.ctrl->getRandom(), nullptr);
    }
    {
        GameDraws draws({0});
        EXPECT_EQ(city.ctrl->getRandom(), a.ctrl) << "a city is never in the list";
    }
    ZongMenCtrl::zmCtrlList.clear();
    GameDraws none;
    EXPECT_EQ(city.ctrl->getRandom(), nullptr);
}

TEST_F(TaskChoicePeace, ABefriendingEnvoyCarriesTheGiftInItsBag) {
    Site a = site(ZongMen::kSect, 1);
    Site b = site(ZongMen::kSect, 1);
    relation(a, b, 90);
    a.zm().zongMenStore.lingShi = 4000;
    person(a, 0).bag.lingShi = 7;
    {
        // The 1 misses the resource step, index 1 is the other sect, 10 is below the relation of
        // 90 and so means a gift, and 3 makes it 3000 stones. The store falls from 4000 to 1000,
        // and the gift is added to the 7 stones already in the bag.
        GameDraws draws({1, 1, 10, 3});
        a.ctrl->anPaiRenWuRandom();
    }
    EXPECT_EQ(taskType(person(a, 0)), 4);
    EXPECT_EQ(a.zm().zongMenStore.lingShi, 1000);
    EXPECT_EQ(person(a, 0).bag.lingShi, 3007);
}

TEST_F(TaskChoicePeace, WithoutARelationRowOrAnotherSectTheRunEndsQuietly) {
    Site a = site(ZongMen::kSect, 2);
    site(ZongMen::kSect, 1);
    busy(person(a, 1), 0);
    {
        GameDraws draws({1, 1});
        a.ctrl->anPaiRenWuRandom();
    }
    EXPECT_FALSE(person(a, 1).roleTask) << "the envoy was cleared, then nothing";
    EXPECT_FALSE(person(a, 0).roleTask);

    // The only sect on the map finds no other (a list of one takes no draw).
    ZongMenCtrl::zmCtrlList.pop_back();
    busy(person(a, 1), 0);
    {
        // The search for another sect comes before the choice of an envoy, so member 1 keeps its
        // type-0 task here, unlike in the run above.
        GameDraws draws({1});
        a.ctrl->anPaiRenWuRandom();
    }
    EXPECT_TRUE(person(a, 1).roleTask) << "no other sect: nobody was touched";

    // Stopped world: no draw at all.
    MapCtrl::isStart = false;
    GameDraws none;
    a.ctrl->anPaiRenWuRandom();
}

TEST_F(TaskChoicePeace, ARansomPaysTwiceTheCaptivesPowerAndWaitsTwentyToFortyDays) {
    Site a = site(ZongMen::kSect, 3);
    Site captor = site(ZongMen::kSect, 1);
    MyRole& captive = person(a, 0);
    captive.fuLuState = 1;
    captive.zmId_FuLu = captor.zm().zmId;
    // 2 × 1.25 = 2.5, which rounds to the even 2.
    captive.zhanDouLi = 1.25;
    a.zm().zongMenStore.lingShi = 100;
    person(a, 2).bag.lingShi = 30;
    busy(person(a, 2), 25);
    a.ctrl->shuRenTimerStart = 0;
    const double now = MyTime::scaledNow();
    {
        // The single draw is the wait in days at ten time units a day, so 20 gives 200. A ransom
        // that is sent ends the run, so no draw for the resource step follows.
        GameDraws draws({20});
        a.ctrl->anPaiRenWuRandom();
    }
    EXPECT_FLOAT_EQ(a.ctrl->shuRenTimerStart, static_cast<float>(now + 200));
    MyRole& envoy = person(a, 1);
    EXPECT_EQ(taskType(envoy), 43) << "the last free member goes";
    EXPECT_EQ(taskTarget(envoy), &member(a, 0)->object());
    EXPECT_EQ(envoy.roleTask->taskName, "解救");
    EXPECT_EQ(envoy.bag.lingShi, 2);
    EXPECT_EQ(a.zm().zongMenStore.lingShi, 98);
    EXPECT_EQ(taskType(person(a, 2)), 25) << "nothing else that run";

    // Not yet due: no search, no draw, nothing sent.
    {
        GameDraws none;
        EXPECT_FALSE(a.ctrl->anPaiShuRenRenWu());
    }
    // Due again, the longest wait drawn, but the store cannot pay.
    a.ctrl->shuRenTimerStart = 0;
    captive.zhanDouLi = 1e6;
    // A type-0 task makes the former envoy free again, so the refusal comes from the price of
    // 2,000,000 stones and not from a lack of members.
    busy(envoy, 0);
    {
        GameDraws draws({40});
        EXPECT_FALSE(a.ctrl->anPaiShuRenRenWu());
    }
    // The wait is set even when the ransom is refused, so a sect that cannot pay also pauses, here
    // for 40 × 10 = 400.
    EXPECT_FLOAT_EQ(a.ctrl->shuRenTimerStart, static_cast<float>(MyTime::scaledNow() + 400));
    EXPECT_EQ(a.zm().zongMenStore.lingShi, 98);
    EXPECT_EQ(envoy.bag.lingShi, 2);
}

TEST_F(TaskChoicePeace, NoCaptiveOrNoCaptorStillSetsTheWait) {
    Site a = site(ZongMen::kSect, 2);
    a.zm().zongMenStore.lingShi = 1000;
    a.ctrl->shuRenTimerStart = 0;
    {
        GameDraws draws({30});
        EXPECT_FALSE(a.ctrl->anPaiShuRenRenWu());
    }
    EXPECT_GT(a.ctrl->shuRenTimerStart, 250.0f);
    person(a, 0).fuLuState = 1;
    person(a, 0).zmId_FuLu = "no such sect";
    a.ctrl->shuRenTimerStart = 0;
    {
        GameDraws draws({30});
        EXPECT_FALSE(a.ctrl->anPaiShuRenRenWu());
    }
    EXPECT_EQ(a.zm().zongMenStore.lingShi, 1000);
}

TEST_F(TaskChoicePeace, TheStonesARansomMovesSaturate) {
    Site a = site(ZongMen::kSect, 2);
    Site captor = site(ZongMen::kSect, 1);
    person(a, 0).fuLuState = 2;
    person(a, 0).zmId_FuLu = captor.zm().zmId;
    person(a, 0).zhanDouLi = 5;
    a.zm().zongMenStore.lingShi = INT_MAX;
    // The envoy's 1000 stones end up in the store and its bag holds just the ransom of 2 × 5 = 10,
    // not 1010. The store's true sum, INT_MAX + 1000 - 10, does not fit an int and has to stop at
    // INT_MAX.
    person(a, 1).bag.lingShi = 1000;
    a.ctrl->shuRenTimerStart = 0;
    {
        GameDraws draws({20});
        EXPECT_TRUE(a.ctrl->anPaiShuRenRenWu());
    }
    EXPECT_EQ(a.zm().zongMenStore.lingShi, INT_MAX);
    EXPECT_EQ(person(a, 1).bag.lingShi, 10);
}

TEST_F(TaskChoicePeace, TheResourceStepByKind) {
    struct Row {
        int type;
        bool abled;
        bool answer;
        int task;
    };
    const Row rows[] = {{1, true, true, 22}, {1, false, false, 0}, {2, true, false, 0},
                        {3, true, true, 25}, {4, true, true, 26},  {5, true, true, 27}};
    for (const Row& row : rows) {
        // The list is shared between rounds. Once emptied, it gets the extra point at index 0 and
        // the tested one at index 1, which the draw of 1 picks. A wrong pick would show as a wrong
        // target.
        ZiYuanCtrl::zycList.clear();
        Site a = site(ZongMen::kSect, 1);
        busy(person(a, 0), 0);
        ZiYuanCtrl* other = point(3);
        ZiYuanCtrl* p = point(row.type, row.abled);
        {
            GameDraws draws({1});
            EXPECT_EQ(a.ctrl->anPaiZiYuanRenWu(), row.answer) << row.type;
        }
        EXPECT_FALSE(person(a, 0).roleTask && person(a, 0).roleTask->type == 0) << "cleared first";
        EXPECT_EQ(taskType(person(a, 0)), row.task ? row.task : -1) << row.type;
        if (row.task) {
            EXPECT_EQ(taskTarget(person(a, 0)), &p->object());
        }
        (void)other;
    }
    ZiYuanCtrl::zycList.clear();
    Site b = site(ZongMen::kSect, 1);
    {
        GameDraws none;
        EXPECT_FALSE(b.ctrl->anPaiZiYuanRenWu()) << "no point";
    }
    point(3);
    busy(person(b, 0), 2);
    {
        GameDraws none;
        EXPECT_FALSE(b.ctrl->anPaiZiYuanRenWu()) << "nobody free";
    }
}

TEST_F(TaskChoicePeace, TheResourceStepRunsOnADrawOfFourOrMore) {
    for (const int d : {3, 4}) {
        ZiYuanCtrl::zycList.clear();
        Site a = site(ZongMen::kSect, 1);
        // The first round's site would still be listed and make the search for another sect take a
        // draw. With the sect alone, a 3 leads to nothing and a 4 sends the member out with type
        // 26.
        ZongMenCtrl::zmCtrlList = {engine::Ref<ZongMenCtrl>(a.ctrl)};
        point(4);
        // One point and one sect: neither the point nor the other sect takes a draw.
        GameDraws draws({d});
        a.ctrl->anPaiRenWuRandom();
        EXPECT_EQ(taskType(person(a, 0)), d >= 4 ? 26 : -1) << d;
    }
}

}  // namespace
