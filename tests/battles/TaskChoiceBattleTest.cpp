// The computer sites in battle: a sect's support of its own attacks and of its attacked disciples
// (paced), the defence of its site (free, busy, help in order, truce, surrender) with scripted
// answers, a lair's raids and group sizes, a ruin's defence; and the quiet end where a battle side
// is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "agents/TaskChoiceWorld.h"
#include "records/MyTime.h"
#include "saves/GameSetCtrl.h"
#include "support/ScopedDraws.h"
#include "world/MapCtrl.h"

namespace {

using task_choice_test::TaskChoiceWorld;
using testing_support::GameDraws;

class TaskChoiceBattle : public TaskChoiceWorld {
protected:
    using Calls = std::vector<std::string>;
};

// Member 2 is picked before member 1: the search for someone to send starts at the end of the
// list.
TEST_F(TaskChoiceBattle, SupportOfTheSectsOwnAttackComesOnceInFiveDays) {
    Site a = site(ZongMen::kSect, 3);
    Site b = site(ZongMen::kSect, 1);
    AutoZhanDouCtrl* zd = battle(a, b, 2);
    // Read once and compared exactly later. No frame is stepped in this test, so the game clock is
    // expected to stand still.
    const double now = MyTime::scaledNow();
    // Exactly five days since the last support: not yet.
    zd->zhanDouInfo.zhiYuanTime1 = now - 50;
    {
        // An empty script: this run is meant to take no random draw.
        GameDraws none;
        a.ctrl->anPaiRenWuRandom();
    }
    EXPECT_EQ(taskType(person(a, 2)), -1);
    // Five days are 50 units of this clock, so 50.5 is just past the limit while exactly 50 was
    // not.
    zd->zhanDouInfo.zhiYuanTime1 = now - 50.5;
    // A member whose task type is 0 still counts as free, unlike one with 25 further down: this
    // one is sent all the same.
    busy(person(a, 2), 0);
    {
        GameDraws none;
        a.ctrl->anPaiRenWuRandom();
    }
    EXPECT_EQ(taskType(person(a, 2)), 13);
    EXPECT_EQ(taskTarget(person(a, 2)), &zd->object());
    EXPECT_EQ(person(a, 2).roleTask->taskName, "支援");
    // Sending someone stamps the battle with the present time, and that stamp holds back the
    // following run.
    EXPECT_DOUBLE_EQ(zd->zhanDouInfo.zhiYuanTime1, now);
    EXPECT_EQ(taskType(person(a, 1)), -1) << "one member per run";
    a.ctrl->anPaiRenWuRandom();
    EXPECT_EQ(taskType(person(a, 1)), -1) << "paced";

    // Nobody free: the pacing time stays, so the next run tries again.
    zd->zhanDouInfo.zhiYuanTime1 = 0;
    for (int i = 0; i < 3; ++i)
        busy(person(a, i), 25);
    a.ctrl->anPaiRenWuRandom();
    EXPECT_DOUBLE_EQ(zd->zhanDouInfo.zhiYuanTime1, 0);
    EXPECT_TRUE(calls.empty()) << "an attacker asks nobody for anything";
}

// Sect b attacks c and is itself attacked by a. Support goes to the battle it defends, as task 14,
// where support of an own attack is task 13.
TEST_F(TaskChoiceBattle, AnAttackedDisciplesSideIsSupportedPacedAndOnlyThere) {
    Site a = site(ZongMen::kSect, 1);
    Site b = site(ZongMen::kSect, 3);
    Site c = site(ZongMen::kSect, 1);
    AutoZhanDouCtrl* own = battle(b, c, 2);
    AutoZhanDouCtrl* zd = battle(a, b, 1);
    const double now = MyTime::scaledNow();
    // A new battle's 0 would hold support back for the first five days of the game.
    zd->zhanDouInfo.zhiYuanTime2 = now - 50.5;
    b.ctrl->anPaiRenWuRandom();
    EXPECT_EQ(taskType(person(b, 2)), 14);
    EXPECT_EQ(taskTarget(person(b, 2)), &zd->object());
    // The defending side is paced by its own stamp, zhiYuanTime2, apart from the attacker's
    // zhiYuanTime1.
    EXPECT_DOUBLE_EQ(zd->zhanDouInfo.zhiYuanTime2, now);
    EXPECT_EQ(taskType(person(b, 1)), -1) << "its own attack gets nothing while it defends";
    b.ctrl->anPaiRenWuRandom();
    EXPECT_EQ(taskType(person(b, 1)), -1) << "paced";
    (void)own;
}

// The chain of a sect attacked at its own site, by what it has left.
TEST_F(TaskChoiceBattle, TheDefenceSendsAFreeMemberThenABusyOneThenAsksForHelpInOrder) {
    Site attacker = site(ZongMen::kSect, 1);
    Site d = site(ZongMen::kSect, 3);
    Site s1 = site(ZongMen::kSect, 1);
    Site s2 = site(ZongMen::kSect, 1);
    Site s3 = site(ZongMen::kSect, 1);
    AutoZhanDouCtrl* zd = battle(attacker, d, 2);
    // Leaves members 0 and 1 free, so successive runs should send 1, then 0, then the busy 2.
    busy(person(d, 2), 25);

    d.ctrl->anPaiRenWuRandom();
    EXPECT_EQ(taskType(person(d, 1)), 14) << "the last free member";
    EXPECT_EQ(taskType(person(d, 2)), 25);
    d.ctrl->anPaiRenWuRandom();
    EXPECT_EQ(taskType(person(d, 0)), 14) << "not paced";

    // Members 0 and 1 already carry task 14 and are left alone; only the one busy with something
    // else is taken off it.
    d.ctrl->anPaiRenWuRandom();
    EXPECT_EQ(taskType(person(d, 2)), 14) << "then a busy one, cleared and sent";
    EXPECT_TRUE(calls.empty());

    // Members who are fighting can be neither sent nor called off, so the chain moves on to asking
    // other sects.
    for (int i = 0; i < 3; ++i)
        person(d, i).isInFight = true;
    // The scripted helper is the second sect in order: s1 is asked and declines, s2 agrees and s3
    // is not reached.
    helper = s2.zm().zmName;
    // A morale gap this wide would lead to a truce request if nobody helped. That none is recorded
    // shows that help ends the chain.
    zd->zhanDouInfo.shiQi1 = 100;
    d.ctrl->anPaiRenWuRandom();
    EXPECT_EQ(calls, (Calls{"qiuYuan:" + s1.zm().zmName, "qiuYuan:" + s2.zm().zmName}))
        << "neither side is asked, and the first that helps ends the asking";
    (void)s3;
}

TEST_F(TaskChoiceBattle, ASectThatAlsoAttacksAsksNobody) {
    Site attacker = site(ZongMen::kSect, 1);
    Site d = site(ZongMen::kSect, 1);
    Site other = site(ZongMen::kSect, 1);
    battle(attacker, d, 2);
    battle(d, other, 2);
    // With its one member fighting, d has nobody to send and would now ask for help. Being the
    // attacker in the second battle is what keeps it silent.
    person(d, 0).isInFight = true;
    d.ctrl->anPaiRenWuRandom();
    EXPECT_TRUE(calls.empty());
}

// Nobody helps: the morale gap decides on a truce (above 50) and a surrender (90 or more, after a
// refused truce).
struct GapRow {
    // Written into the attacker's morale alone; the defender's counts as 0 in these battles, so
    // the number is the gap itself.
    int gap;
    bool truce;
    bool surrender;
    // The expected requests in order, with "showWin" as the last entry when the battle is brought
    // to an end.
    std::vector<std::string> calls;
    bool ended;
};

class TaskChoiceGap : public TaskChoiceBattle, public testing::WithParamInterface<GapRow> {};

TEST_P(TaskChoiceGap, TheMoraleGapDecides) {
    const GapRow& row = GetParam();
    Site attacker = site(ZongMen::kSect, 1);
    // A defender without members and a world without a third sect: there is nobody to send and
    // nobody to ask, so the run goes straight to the morale gap.
    Site d = site(ZongMen::kSect, 0);
    AutoZhanDouCtrl* zd = battle(attacker, d, 2);
    zd->zhanDouInfo.shiQi1 = row.gap;
    tingZhanYes = row.truce;
    touXiangYes = row.surrender;
    std::vector<std::string> lines;
    // The tap holds a reference to the local list, so it has to be removed before that list goes
    // out of scope.
    const int tap = testing_support::StrictLog::addTap(
        [&lines](engine::log::Level, std::string_view, std::string_view m) { lines.emplace_back(m); });
    d.ctrl->anPaiRenWuRandom();
    testing_support::StrictLog::removeTap(tap);
    EXPECT_EQ(calls, row.calls) << row.gap;
    EXPECT_EQ(listed(zd), !row.ended);
    EXPECT_EQ(zd->zhanDouInfo.isStopZd, row.ended);
    // A truce and a surrender both end with side 1, the attacker, as the winner.
    EXPECT_EQ(zd->zhanDouInfo.shengLiFang, row.ended ? 1 : 0);
    const std::string offer = d.zm().zmName + "向" + attacker.zm().zmName + "发送了投降请求";
    const bool offered = std::find(lines.begin(), lines.end(), offer) != lines.end();
    // The offer is logged whether or not it is accepted, but not after an agreed truce: a gap of
    // 100 with a truce sends no offer.
    EXPECT_EQ(offered, row.gap >= 90 && !row.truce);
}

// The rows sit on both sides of each limit: 50 asks for nothing and 51 for a truce, 89 stops at
// the refused truce and 90 goes on to the surrender.
INSTANTIATE_TEST_SUITE_P(EveryEdge, TaskChoiceGap,
                         testing::Values(GapRow{50, true, true, {}, false},
                                         GapRow{51, false, true, {"tingZhan"}, false},
                                         GapRow{51, true, false, {"tingZhan", "showWin"}, true},
                                         GapRow{89, false, true, {"tingZhan"}, false},
                                         GapRow{90, false, false, {"tingZhan", "touXiang"}, false},
                                         GapRow{90, false, true, {"tingZhan", "touXiang", "showWin"}, true},
                                         GapRow{100, true, true, {"tingZhan", "showWin"}, true}),
                         [](const testing::TestParamInfo<GapRow>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, hence the words for yes and no. The first row becomes
                             // n0_gap50_truceYes_surrenderYes.
                             return "n" + std::to_string(info.index) + "_gap" +
                                    std::to_string(info.param.gap) +
                                    (info.param.truce ? "_truceYes" : "_truceNo") +
                                    (info.param.surrender ? "_surrenderYes" : "_surrenderNo");
                         });

TEST_F(TaskChoiceBattle, ASurrenderingSectIsDisbandedIntoTheFirstCityAndEnded) {
    Site attacker = site(ZongMen::kSect, 1);
    Site d = site(ZongMen::kSect, 2);
    Site city = site(ZongMen::kCity, 1);
    AutoZhanDouCtrl* zd = battle(attacker, d, 2);
    AutoZhanDouCtrl* second = battle(attacker, d, 2);
    for (int i = 0; i < 2; ++i)
        person(d, i).isInFight = true;
    // A gap of 95 is past both limits. The truce is refused, since only the answer to the
    // surrender is set to yes.
    zd->zhanDouInfo.shiQi1 = 95;
    touXiangYes = true;
    // Fetched before the run, because the sect's list they are looked up in is empty afterwards.
    MyRoleCtrl0* m0 = member(d, 0);
    MyRoleCtrl0* m1 = member(d, 1);
    d.ctrl->anPaiRenWuRandom();
    EXPECT_EQ(calls, (Calls{"tingZhan", "touXiang", "showWin"})) << "the ended sect does nothing more";
    EXPECT_TRUE(d.ctrl->roleCtrlList.empty());
    EXPECT_TRUE(d.zm().roleList.empty());
    // The city's own member keeps index 0 and the two newcomers follow, 1 + 2 = 3.
    ASSERT_EQ(city.ctrl->roleCtrlList.size(), 3u);
    EXPECT_EQ(city.ctrl->roleCtrlList[1].get(), m0) << "in the order they left";
    EXPECT_EQ(city.ctrl->roleCtrlList[2].get(), m1);
    EXPECT_EQ(city.zm().roleList.size(), 3u);
    // Moving a member has to change several links together: the controller's list, the record's
    // list, the member's controller, the record's sect and the walking target.
    EXPECT_EQ(m0->zmCtrl.get(), city.ctrl);
    EXPECT_EQ(m0->role->getZongMen().get(), &city.zm());
    EXPECT_EQ(routeTarget(m0), &city.nb->object());
    EXPECT_TRUE(d.zm().isDestroy);
    // Only the battle in which the surrender was made ends through it; the other one between the
    // same two sects stays listed.
    EXPECT_TRUE(listed(second));
}

TEST_F(TaskChoiceBattle, DisbandingWithoutACityHidesTheMembers) {
    Site d = site(ZongMen::kSect, 2);
    // Kept from before the call, since the sect's list no longer holds the member afterwards.
    MyRoleCtrl0* m0 = member(d, 0);
    d.ctrl->jieSanDiZi();
    EXPECT_TRUE(d.ctrl->roleCtrlList.empty());
    EXPECT_TRUE(d.zm().roleList.empty());
    EXPECT_FALSE(m0->object().activeSelf());
    EXPECT_EQ(m0->zmCtrl.get(), d.ctrl) << "it still names the disbanded sect";
}

TEST_F(TaskChoiceBattle, TrucesEndingBattlesMidWalkLeaveTheOthersWalked) {
    Site attacker = site(ZongMen::kSect, 1);
    // A member, busy fighting, keeps the sect in the world when the first battle's end offers it
    // for removal.
    Site d = site(ZongMen::kSect, 1);
    person(d, 0).isInFight = true;
    AutoZhanDouCtrl* one = battle(attacker, d, 2);
    AutoZhanDouCtrl* two = battle(attacker, d, 2);
    // 60 is above the truce limit and below the surrender limit, so each battle gives one truce
    // request and then its end.
    one->zhanDouInfo.shiQi1 = two->zhanDouInfo.shiQi1 = 60;
    tingZhanYes = true;
    d.ctrl->anPaiRenWuRandom();
    // Each end takes a battle out of the shared list while that list is being walked. The second
    // pair of calls shows that the other battle was still reached.
    EXPECT_EQ(calls, (Calls{"tingZhan", "showWin", "tingZhan", "showWin"}));
    EXPECT_TRUE(AutoZhanDouCtrl::zhanDouList.empty());
}

TEST_F(TaskChoiceBattle, AMissingAttackerEndsTheRun) {
    Site gone = site(ZongMen::kSect, 1);
    Site d = site(ZongMen::kSect, 0);
    Site attacker = site(ZongMen::kSect, 1);
    AutoZhanDouCtrl* first = battle(gone, d, 2);
    AutoZhanDouCtrl* second = battle(attacker, d, 2);
    first->shiLi1 = nullptr;
    // This battle would produce a truce request, with its gap of 100 and a willing attacker. The
    // empty call list therefore shows that the run stopped at the first battle.
    second->zhanDouInfo.shiQi1 = 100;
    tingZhanYes = true;
    d.ctrl->anPaiRenWuRandom();
    EXPECT_TRUE(calls.empty()) << "no request towards nobody, and the run ended there";
    // A battle with neither side this sect's is not this sect's business.
    second->shiLi2 = nullptr;
    d.ctrl->anPaiRenWuRandom();
    EXPECT_TRUE(calls.empty());
}

TEST_F(TaskChoiceBattle, ALairActsOnADrawOfOneAndOnlyWhileAttacksAreOn) {
    Site lair = site(ZongMen::kMonsterLair, 3);
    Site target = site(ZongMen::kSect, 1);
    // With attacks switched off, and again with the world stopped, the lair must return before its
    // first draw, which the empty scripts below stand for.
    GameSetCtrl::autoAttack = false;
    {
        GameDraws none;
        lair.ctrl->anPaiRenWuRandom_cx();
    }
    GameSetCtrl::autoAttack = true;
    MapCtrl::isStart = false;
    {
        GameDraws none;
        lair.ctrl->anPaiRenWuRandom_cx();
    }
    MapCtrl::isStart = true;
    {
        // The first draw decides whether the lair acts at all, and a 2 means that it does not.
        GameDraws draws({2});
        lair.ctrl->anPaiRenWuRandom_cx();
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(taskType(person(lair, i)), -1);
    // Hidden beforehand, so that being shown again can only come from being sent.
    for (int i = 0; i < 3; ++i)
        member(lair, i)->object().setActive(false);
    {
        // Acts; the raid's sect (list of one: no draw); n = 3 - 10 × 1 ≤ 0, so n from 1 to 5: 4;
        // k from 1 to 4: 2.
        GameDraws draws({1, 1, 4, 2});
        lair.ctrl->anPaiRenWuRandom_cx();
    }
    // A group of 2 is taken from the end of the list: members 2 and 1 go and member 0 stays.
    EXPECT_EQ(taskType(person(lair, 2)), 2);
    EXPECT_EQ(taskTarget(person(lair, 2)), &target.ctrl->object());
    EXPECT_EQ(taskType(person(lair, 1)), 2);
    EXPECT_EQ(taskType(person(lair, 0)), -1);
    EXPECT_TRUE(member(lair, 2)->object().activeSelf()) << "sent members show";
    EXPECT_FALSE(member(lair, 0)->object().activeSelf());
}

// The lair's group with 25 members: n by the first draw, then the group from 1 to n.
struct GroupRow {
    // The draws after the one that makes the lair act. For {3, 5, 5} the whole script is 1, 3, 5,
    // 5: n starts as 25 - 10 × 3 = -5, is drawn anew as 5, and the group is drawn as 5.
    std::vector<int64_t> draws;
    int sent;
};

class TaskChoiceLairGroup : public TaskChoiceBattle, public testing::WithParamInterface<GroupRow> {};

TEST_P(TaskChoiceLairGroup, TheGroupSize) {
    const GroupRow& row = GetParam();
    Site lair = site(ZongMen::kMonsterLair, 25);
    // The only sect in this world, which is why choosing the raid's target uses up no scripted
    // answer.
    site(ZongMen::kSect, 1);
    GameSetCtrl::autoAttack = true;
    {
        // Acts; the raid's sect (a list of one takes no draw); then the group's draws.
        GameDraws draws({1});
        for (int64_t d : row.draws)
            draws.then({d});
        lair.ctrl->anPaiRenWuRandom_cx();
    }
    int sent = 0;
    for (int i = 0; i < 25; ++i)
        sent += taskType(person(lair, i)) == 2 ? 1 : 0;
    EXPECT_EQ(sent, row.sent);
}

// n = 25 - 10 = 15 (its most and least group); n = 5; n = -5, so n from 1 to the cap 5; n from 1
// to 5 drawn as 1, and a group from 1 to 1 takes no draw.
INSTANTIATE_TEST_SUITE_P(TwentyFiveMembers, TaskChoiceLairGroup,
                         testing::Values(GroupRow{{1, 15}, 15}, GroupRow{{1, 1}, 1}, GroupRow{{2, 5}, 5},
                                         GroupRow{{3, 5, 5}, 5}, GroupRow{{25, 1}, 1}),
                         [](const testing::TestParamInfo<GroupRow>& info) {
                             return "n" + std::to_string(info.index) + "_firstDraw" +
                                    std::to_string(info.param.draws.front()) + "_sent" +
                                    std::to_string(info.param.sent);
                         });

TEST_F(TaskChoiceBattle, ALairInBattleReinforcesItsSideWithGroupsCappedAtTen) {
    Site lair = site(ZongMen::kMonsterLair, 12);
    Site a = site(ZongMen::kSect, 1);
    Site b = site(ZongMen::kSect, 1);
    GameSetCtrl::autoAttack = true;
    AutoZhanDouCtrl* attack = battle(lair, a, 2);
    AutoZhanDouCtrl* defence = battle(b, lair, 1);
    {
        // Acts; n = 12 - 10 × 2 ≤ 0: n from 1 to 10: 10; k: 3. Only the defence gets them.
        GameDraws draws({1, 2, 10, 3});
        lair.ctrl->anPaiRenWuRandom_cx();
    }
    // Counts by task and by target, so that a member sent to the lair's own attack would not be
    // included.
    int toDefence = 0;
    for (int i = 0; i < 12; ++i) {
        if (taskType(person(lair, i)) == 14 && taskTarget(person(lair, i)) == &defence->object())
            ++toDefence;
    }
    EXPECT_EQ(toDefence, 3);
    // With the defence off the list only the lair's attack is left, and the next run has to
    // support that.
    defence->removeFromList();
    {
        // Acts; n = 12 - 10 × 1 = 2, which is positive and needs no new draw; the group from 1 to
        // 2 is drawn as 2. Members 11 to 9 are already under way, so 8 and 7 go.
        GameDraws draws({1, 1, 2});
        lair.ctrl->anPaiRenWuRandom_cx();
    }
    EXPECT_EQ(taskType(person(lair, 8)), 13) << "only attacking: support of side 1";
    EXPECT_EQ(taskTarget(person(lair, 8)), &attack->object());
    EXPECT_EQ(taskType(person(lair, 7)), 13);
    EXPECT_EQ(taskType(person(lair, 6)), -1);
}

TEST_F(TaskChoiceBattle, ARuinSendsEveryFreeMemberToTheFirstBattleAgainstIt) {
    Site ruin = site(ZongMen::kRuin, 4);
    Site a = site(ZongMen::kSect, 1);
    // Member 1 is fighting from the start and has to be passed over in the runs below.
    person(ruin, 1).isInFight = true;
    {
        GameDraws none;
        ruin.ctrl->anPaiRenWuRandom_yz();
    }
    EXPECT_EQ(taskType(person(ruin, 0)), -1) << "not under attack";
    // Here the ruin is side 1, the attacker, and that does not call for a defence.
    battle(ruin, a, 2);
    ruin.ctrl->anPaiRenWuRandom_yz();
    EXPECT_EQ(taskType(person(ruin, 0)), -1) << "only attacking";
    AutoZhanDouCtrl* first = battle(a, ruin, 2);
    AutoZhanDouCtrl* second = battle(a, ruin, 1);
    // Set only once battles against the ruin exist, so that the stopped world is the sole reason
    // why nobody moves.
    MapCtrl::isStart = false;
    ruin.ctrl->anPaiRenWuRandom_yz();
    EXPECT_EQ(taskType(person(ruin, 0)), -1) << "the world does not run";
    MapCtrl::isStart = true;
    ruin.ctrl->anPaiRenWuRandom_yz();
    // One run sends all the free members together and to the first battle alone; the second battle
    // against the ruin gets nobody.
    for (int i : {0, 2, 3}) {
        EXPECT_EQ(taskType(person(ruin, i)), 14) << i;
        EXPECT_EQ(taskTarget(person(ruin, i)), &first->object()) << i;
    }
    EXPECT_EQ(taskType(person(ruin, 1)), -1);
    (void)second;
}

}  // namespace
