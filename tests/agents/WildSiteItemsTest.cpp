// What the members of a new monster lair, battlefield ruin, immortal cave and boss den start with,
// on the real scene and templates: the member bands, the year and cave factors, the easy halving,
// the boss's doubled boosts, the profession table, full slots, and the order of the draws per kind
// against a golden list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "records/FightSkill2.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/MyWuQi.h"
#include "records/Numbers.h"
#include "support/RecordingRandom.h"
#include "support/SiteScene.h"
#include "world/NanDuModel.h"

namespace {

using site_test::SiteScene;
using testing_support::RecordedDraws;
using Answer = testing_support::RecordingRandom::Answer;
using Draws = std::vector<std::string>;

// The four values the site factors act on, copied out so a test can compare a member after
// initItems with the same member before it.
struct Stats {
    double moveSpeed;
    double damage;
    int maxHealth;
    int currentHealth;
};

Stats statsOf(const MyRole& r) {
    return {r.moveSpeed, r.damage, r.maxHealth, r.currentHealth};
}

// Counts occupied slots, not units: a stack of 50 pills counts as one.
int itemsIn(const ItemSlots& slots) {
    int n = 0;
    for (int i = 0; i < slots.size(); ++i)
        n += slots.contents(i) != nullptr ? 1 : 0;
    return n;
}

// The one pill stack in a bag, or null.
const MyItem* onlyPill(const MyRole& r) {
    const MyItem* found = nullptr;
    for (int i = 0; i < r.bag.slots.size(); ++i) {
        if (const MyItem* it = r.bag.slots.contents(i); it && it->itemType == MyItem::kPill) {
            // A second stack makes the answer null, so a test that finds a pill here has also
            // shown that there is no other stack.
            if (found != nullptr)
                return nullptr;
            found = it;
        }
    }
    return found;
}

// Fixture that builds a site and stops short of initItems, which each test calls itself once the
// year, the difficulty and the random answers are set.
class WildItems : public SiteScene {
protected:
    // A built site of `kind` whose members have the given levels, statistics recomputed.
    ZongMenCtrl* site(int kind, const std::vector<int>& levels) {
        // The serial is raised before use, so the first site is "101" and several sites built in
        // one test get different ids.
        auto zm = record(kind, std::to_string(++serial_), static_cast<int>(levels.size()));
        for (size_t i = 0; i < levels.size(); ++i) {
            zm->roleList[i]->level = levels[i];
            // The level has to be set first, because the recompute derives the statistics from it.
            zm->roleList[i]->resetShuXingByLevel000();
        }
        ZongMenCtrl* c = build(zm);
        // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_NE(c, nullptr);
        EXPECT_EQ(c->roleCtrlList.size(), levels.size());
        return c;
    }
    // A built boss den whose boss has the top level.
    ZongMenCtrl* bossDen(const std::string& id) {
        auto zm = record(ZongMen::kBossDen, id, 1);
        // The role type and level are both in place before the recompute, so the boss's statistics
        // are worked out from them.
        zm->roleList[0]->roleType = 3;
        zm->roleList[0]->level = 21;
        zm->roleList[0]->resetShuXingByLevel000();
        ZongMenCtrl* c = build(zm);
        EXPECT_NE(c, nullptr);
        return c;
    }
    // Gives the live record behind the controller, so a write through it changes what initItems
    // works on, and a later read sees the result.
    static MyRole& member(ZongMenCtrl* c, int i) { return *c->roleCtrlList[static_cast<size_t>(i)]->role; }
    // Writes the shared game clock, from which the year factors are taken. It has to be called
    // before initItems.
    static void setYear(int years) { MyTime::getTime().years = years; }

    int serial_ = 100;
};

TEST_F(WildItems, ProfessionTableEveryRow) {
    struct Row {
        int r, id, lo, hi;
    };
    // The ids follow no formula, so each row is written out. Row 29, for instance, gives
    // profession 133 with builds 9 to 13, which is what a leader gets when the row draw comes out
    // highest.
    const Row rows[] = {
        {1, 35, 9, 11},   {2, 36, 12, 14},   {3, 37, 14, 15},   {4, 66, 1, 8},    {5, 67, 9, 13},
        {6, 68, 9, 13},   {7, 69, 1, 8},     {8, 70, 10, 13},   {9, 71, 10, 13},  {10, 72, 10, 13},
        {11, 73, 14, 15}, {12, 74, 14, 15},  {13, 92, 1, 8},    {14, 98, 1, 8},   {15, 99, 9, 13},
        {16, 100, 9, 12}, {17, 101, 1, 8},   {18, 102, 1, 8},   {19, 122, 1, 8},  {20, 124, 5, 7},
        {21, 125, 9, 13}, {22, 126, 9, 11},  {23, 127, 1, 8},   {24, 128, 1, 8},  {25, 129, 9, 13},
        {26, 130, 9, 13}, {27, 131, 14, 15}, {28, 132, 14, 15}, {29, 133, 9, 13},
    };
    for (const Row& row : rows) {
        const ZongMenCtrl::ZhiYeRow z = ZongMenCtrl::zhiYeRowOf(row.r);
        EXPECT_EQ(z.zhiYeId, row.id) << row.r;
        EXPECT_EQ(z.liuPaiMin, row.lo) << row.r;
        EXPECT_EQ(z.liuPaiMax, row.hi) << row.r;
    }
    // The two numbers next to the table's ends, 0 and 30, give a row whose profession id is 0.
    for (int outside : {0, 30})
        EXPECT_EQ(ZongMenCtrl::zhiYeRowOf(outside).zhiYeId, 0);
}

// Both factors rise by 0.1 for each full ten years, and the cave's stays 0.2 below the other. Year
// 25 has two full tens, giving 1.2 and 1.0. The pairs 9 and 10, and 10 and 19, pin where a step
// begins and ends.
TEST_F(WildItems, YearFactorsInSinglePrecision) {
    struct Row {
        int years;
        float u, uc;
    };
    for (const Row& r : {Row{1, 1.0f, 0.8f}, Row{9, 1.0f, 0.8f}, Row{10, 1.1f, 0.9f}, Row{19, 1.1f, 0.9f},
                         Row{25, 1.2f, 1.0f}, Row{60, 1.6f, 1.4f}}) {
        EXPECT_FLOAT_EQ(ZongMenCtrl::yearFactor(r.years), r.u) << r.years;
        EXPECT_FLOAT_EQ(ZongMenCtrl::caveYearFactor(r.years), r.uc) << r.years;
    }
}

TEST_F(WildItems, LairOfOneArmsTheLeaderAndScalesNobody) {
    ZongMenCtrl* c = site(ZongMen::kMonsterLair, {9});
    // Taken by value before initItems, since the member itself changes in place.
    const Stats before = statsOf(member(c, 0));
    {
        RecordedDraws d(Answer::High);
        c->initItems();
    }
    const MyRole& leader = member(c, 0);
    ASSERT_TRUE(leader.zhiYe);
    EXPECT_EQ(leader.zhiYe->sId, 133) << "the last row of the table";
    EXPECT_EQ(itemsIn(leader.zbSlots), leader.wuqiMaxCount);
    // Pins the slot count as well; without it the comparison above would also hold for a leader
    // with no slots and no weapons.
    EXPECT_EQ(leader.wuqiMaxCount, 2);
    for (int i = 0; i < leader.zbSlots.size(); ++i) {
        if (const MyItem* w = leader.zbSlots.contents(i)) {
            EXPECT_EQ(w->pinZhi, 5) << "a leader's weapons are of the top quality";
        }
    }
    EXPECT_EQ(leader.wqList.size(), 2u) << "recomputed with its weapons";
    const MyItem* pill = onlyPill(leader);
    ASSERT_NE(pill, nullptr);
    // The high ends of the three pill draws: 1000..1003 for the id, 10..50 for the number and 1..5
    // for the quality.
    EXPECT_EQ(pill->itemId, 1003);
    EXPECT_EQ(pill->nums, 50);
    EXPECT_EQ(pill->pinZhi, 5);
    EXPECT_EQ(leader.bag.lingShi, 0) << "the leader gets no spirit stones";
    // Only a lower bound, as the recompute with two weapons may raise the damage above its earlier
    // value.
    EXPECT_GE(leader.damage, before.damage);
}

// With seven members the bands are: 0 the leader, 1 the middle, 0 to 2 with pills, 3 to 6 the
// tail. Member 2 is thus in the pill band but in neither scaled band.
TEST_F(WildItems, LairOfSevenMiddleTailAndTheUntouchedMember) {
    setYear(25);  // U = 1.2
    // On kJianDan the middle member would be halved as well, which would hide the plain factor U.
    NanDuModel::nanDuType = NanDuModel::kZhongDeng;
    ZongMenCtrl* c = site(ZongMen::kMonsterLair, {9, 3, 3, 4, 4, 4, 4});
    std::vector<Stats> before;
    for (int i = 0; i < 7; ++i)
        before.push_back(statsOf(member(c, i)));
    {
        RecordedDraws d(Answer::High);
        c->initItems();
    }
    // The single-precision 1.2 widened to double, about 1.20000005. The literal 1.2 would differ
    // by more than EXPECT_DOUBLE_EQ tolerates.
    const double u = 1.2f;
    // Member 1, the middle: spirit stones, then every statistic times U.
    const MyRole& m1 = member(c, 1);
    // The stones are drawn from 0 to 1000 times the level, so level 3 gives 3000 at most and the
    // level 4 tail below gives 4000.
    EXPECT_EQ(m1.bag.lingShi, 3000);
    EXPECT_DOUBLE_EQ(m1.moveSpeed, u * before[1].moveSpeed);
    EXPECT_DOUBLE_EQ(m1.damage, u * before[1].damage);
    // Health is multiplied in single precision and rounded to a whole number, while speed and
    // damage stay doubles. The expected value repeats that order of conversions.
    EXPECT_EQ(m1.maxHealth, numbers::roundFloat(1.2f * static_cast<float>(before[1].maxHealth)));
    EXPECT_EQ(m1.currentHealth, m1.maxHealth);
    // Member 2 = T: a pill stack and nothing else.
    const MyRole& m2 = member(c, 2);
    EXPECT_EQ(m2.bag.lingShi, 0);
    EXPECT_DOUBLE_EQ(m2.moveSpeed, before[2].moveSpeed);
    EXPECT_DOUBLE_EQ(m2.damage, before[2].damage);
    EXPECT_EQ(m2.maxHealth, before[2].maxHealth);
    for (int i : {0, 1, 2})
        EXPECT_NE(onlyPill(member(c, i)), nullptr) << i;
    // Members 3 to 6, the tail: spirit stones, slower, weaker, half the health, no pills.
    for (int i = 3; i < 7; ++i) {
        SCOPED_TRACE(i);
        const MyRole& m = member(c, i);
        EXPECT_EQ(m.bag.lingShi, 4000);
        // The cut comes first and U second, so in year 25 a tail member ends with 0.6 of its
        // speed, 0.3 of its damage and 0.6 of its health.
        EXPECT_DOUBLE_EQ(m.moveSpeed, u * (before[i].moveSpeed * 0.5));
        EXPECT_DOUBLE_EQ(m.damage, u * (before[i].damage * 0.25));
        EXPECT_EQ(m.maxHealth, numbers::roundFloat(1.2f * (static_cast<float>(before[i].maxHealth) * 0.5f)));
        EXPECT_EQ(m.currentHealth, m.maxHealth);
        EXPECT_EQ(itemsIn(m.bag.slots), 0);
        EXPECT_EQ(itemsIn(m.zbSlots), 0) << "only the leader is armed in a lair";
    }
}

// Seven members again, so that member 1 is in the middle band. The year is left at 1, where U is
// 1.0 and only the halving shows.
TEST_F(WildItems, EasyHalvesAMiddleMember) {
    NanDuModel::nanDuType = NanDuModel::kJianDan;
    ZongMenCtrl* c = site(ZongMen::kMonsterLair, {5, 2, 2, 2, 2, 2, 2});
    MyRole& m1 = member(c, 1);
    // An odd value, so that the halving has a fraction to drop: 101 becomes 50.
    m1.maxHealth = 101;
    const Stats before = statsOf(m1);
    {
        RecordedDraws d(Answer::Low);
        c->initItems();
    }
    EXPECT_EQ(m1.maxHealth, 50) << "101 in year 1 halves toward zero";
    // Current health is set from the new maximum, not halved from its own earlier value.
    EXPECT_EQ(m1.currentHealth, 50);
    EXPECT_DOUBLE_EQ(m1.moveSpeed, before.moveSpeed * 0.5);
    EXPECT_DOUBLE_EQ(m1.damage, before.damage * 0.5);
}

// In a ruin of four, members 0 and 1 carry weapons and pills, and members 2 and 3 form the tail.
TEST_F(WildItems, RuinOfFourArmsMemberOneAndScalesTheTail) {
    // The tail at level 1 has no weapon slot: it draws no weapons and keeps its statistics.
    ZongMenCtrl* c = site(ZongMen::kRuin, {9, 6, 1, 1});
    std::vector<Stats> before;
    for (int i = 0; i < 4; ++i)
        before.push_back(statsOf(member(c, i)));
    {
        RecordedDraws d(Answer::High);
        c->initItems();
    }
    const MyRole& m1 = member(c, 1);
    // Level 6 gives two weapon slots, so the two checks that follow compare against a known count.
    EXPECT_EQ(m1.wuqiMaxCount, 2);
    EXPECT_EQ(itemsIn(m1.zbSlots), 2) << "member 1 is armed";
    EXPECT_EQ(m1.wqList.size(), 2u) << "and recomputed with its weapons";
    for (int i : {0, 1}) {
        // A health stack and a battle stack each.
        int pills = 0;
        for (int k = 0; k < member(c, i).bag.slots.size(); ++k) {
            const MyItem* it = member(c, i).bag.slots.contents(k);
            // Counted by hand, because onlyPill answers null as soon as there are two stacks.
            pills += it && it->itemType == MyItem::kPill ? 1 : 0;
        }
        EXPECT_EQ(pills, 2) << i;
    }
    for (int i : {2, 3}) {
        SCOPED_TRACE(i);
        const MyRole& m = member(c, i);
        EXPECT_EQ(itemsIn(m.zbSlots), 0);
        EXPECT_EQ(itemsIn(m.bag.slots), 0);
        // Again 1000 per level at the high end, here for level 1.
        EXPECT_EQ(m.bag.lingShi, 1000);
        EXPECT_DOUBLE_EQ(m.damage, before[i].damage * 0.25);
        // A ruin's tail gets double health, where a lair's tail loses half; the speed and damage
        // cuts are the same.
        EXPECT_EQ(m.maxHealth, before[i].maxHealth * 2);
        EXPECT_DOUBLE_EQ(m.moveSpeed, before[i].moveSpeed * 0.5);
        EXPECT_EQ(m.currentHealth, m.maxHealth);
    }
}

TEST_F(WildItems, ImmortalStrengthFollowsTheYears) {
    struct Row {
        int years;
        float uc;
    };
    for (const Row& row : {Row{5, 0.8f}, Row{25, 1.0f}}) {
        SCOPED_TRACE(row.years);
        setYear(row.years);
        // Level 1: no weapon or skill slot, so nothing recomputes what the factor scales.
        ZongMenCtrl* c = site(ZongMen::kCave, {1});
        MyRole& r = member(c, 0);
        const Stats before = statsOf(r);
        {
            RecordedDraws d(Answer::High);
            c->initItems();
        }
        // The new maximum comes from the earlier current health, not from the earlier maximum.
        EXPECT_EQ(r.maxHealth, numbers::roundFloat(row.uc * static_cast<float>(before.currentHealth)));
        EXPECT_EQ(r.currentHealth, r.maxHealth);
        // In a cave the damage is rounded to a whole number too, unlike the damage of a lair's
        // members.
        EXPECT_DOUBLE_EQ(r.damage, numbers::roundFloat(row.uc * static_cast<float>(before.damage)));
        // A cave's stones run from 1000 to 2000 times the level, so level 1 gives 2000 at the high
        // end.
        EXPECT_EQ(r.bag.lingShi, 2000);
        if (row.years == 25) {
            EXPECT_EQ(r.maxHealth, before.currentHealth) << "year 25: all of it";
        } else {
            EXPECT_LT(r.maxHealth, before.currentHealth) << "year 5: 80 %";
        }
        // No skill slot: no manual of the first band; the rare manual and two pill stacks in the bag,
        // nothing comprehended.
        EXPECT_EQ(r.maxFightSkillCount, 0);
        EXPECT_EQ(itemsIn(r.bag.slots), 3);
        EXPECT_EQ(itemsIn(r.jnSlots) + itemsIn(r.allJnSlots) + itemsIn(r.lingWuSlot), 0);
        const FightSkill2* rare = nullptr;
        for (int i = 0; i < r.bag.slots.size(); ++i) {
            if (const auto* f = itemCast<FightSkill2>(r.bag.slots.contents(i)))
                rare = f;
        }
        ASSERT_NE(rare, nullptr);
        EXPECT_EQ(rare->itemId, 2045) << "the high answer of 2041 to 2045";
        EXPECT_EQ(rare->pinZhi, 5);
        EXPECT_EQ(rare->haolan, 300) << "a rare row only gets its cost";
        EXPECT_FALSE(rare->isLearned);
    }
}

// No random source is set here, so the weapons and pills vary from run to run. The test checks
// only what holds for every draw, such as 100 to 200 pills in a stack.
TEST_F(WildItems, BossCarriesFiveGrownWeaponsAndItsBoostsTwice) {
    ZongMenCtrl* c = bossDen("boss1");
    ASSERT_NE(c, nullptr);
    MyRoleCtrl0* agent = c->roleCtrlList[0].get();
    c->initItems();
    MyRole& boss = *agent->role;
    EXPECT_EQ(boss.wuqiMaxCount, 5);
    EXPECT_EQ(itemsIn(boss.zbSlots), 5);
    for (int i = 0; i < boss.zbSlots.size(); ++i) {
        const auto* w = itemCast<MyWuQi>(boss.zbSlots.contents(i));
        ASSERT_NE(w, nullptr) << i;
        EXPECT_TRUE(w->isGrownAble);
        EXPECT_EQ(w->maxWqSkillCount, 3);
        EXPECT_EQ(w->pinZhi, 5);
    }
    int stacks = 0;
    for (int i = 0; i < boss.bag.slots.size(); ++i) {
        if (const MyItem* it = boss.bag.slots.contents(i)) {
            ++stacks;
            EXPECT_EQ(it->pinZhi, 5);
            EXPECT_GE(it->nums, 100);
            EXPECT_LE(it->nums, 200);
        }
    }
    // Pills come from four ids, 1000 to 1003, so at least two of the five stacks share an id. They
    // still take a slot each and are not merged.
    EXPECT_EQ(stacks, 5);
    // The next recompute brings the boosts back to one: the difference is one set of them.
    const Stats twice = statsOf(boss);
    // Copied before the recompute, since `boss` refers to the live record and would show the new
    // values afterwards.
    const double huiLing = boss.huiLing, huiXue = boss.huiXue, attackSpeed = boss.attackSpeed;
    const int maxAge = boss.maxAge;
    // initItems leaves two sets of boosts and this recompute leaves one, so every difference
    // checked below equals exactly one set, such as 5000000 health or 3000 damage.
    agent->resetShuXing();
    EXPECT_EQ(twice.maxHealth - boss.maxHealth, 5000000);
    EXPECT_EQ(twice.currentHealth, twice.maxHealth);
    EXPECT_DOUBLE_EQ(twice.damage - boss.damage, 3000);
    EXPECT_DOUBLE_EQ(huiLing - boss.huiLing, 5000);
    EXPECT_DOUBLE_EQ(huiXue - boss.huiXue, 20000);
    EXPECT_DOUBLE_EQ(attackSpeed - boss.attackSpeed, 3);
    EXPECT_EQ(maxAge - boss.maxAge, 100000);
}

TEST_F(WildItems, AnItemWithoutAFreeSlotIsDropped) {
    ZongMenCtrl* c = site(ZongMen::kMonsterLair, {9});
    MyRole& leader = member(c, 0);
    // The bag full of stones, one weapon slot taken.
    for (int i = 0; i < leader.bag.slots.size(); ++i) {
        MyItem stone;
        stone.itemType = MyItem::kOre;
        // A different id per slot, so the final check would notice a stone that was replaced or
        // moved.
        stone.itemId = 9000 + i;
        ASSERT_TRUE(leader.bag.slots.put(i, AnyItem(stone)));
    }
    // A level 9 leader has two weapon slots. With one taken here, the first of its two new weapons
    // fits and the second has nowhere to go.
    ASSERT_GE(leader.zbSlots.putFirstEmpty(ZongMenCtrl::getWuQi2()), 0);
    c->initItems();
    EXPECT_EQ(itemsIn(leader.zbSlots), leader.wuqiMaxCount) << "one new weapon found a slot";
    for (int i = 0; i < leader.bag.slots.size(); ++i)
        EXPECT_EQ(leader.bag.slots.contents(i)->itemId, 9000 + i) << "the pill found none";
}

TEST_F(WildItems, OtherKindsAndEmptySitesGetNothing) {
    for (int kind : {ZongMen::kSect, ZongMen::kCity, ZongMen::kSummonLair}) {
        ZongMenCtrl* c = site(kind, {5});
        // Created after the site is built, so the list holds only the draws of initItems itself.
        RecordedDraws d;
        c->initItems();
        EXPECT_TRUE(d.take().empty()) << kind;
        EXPECT_EQ(itemsIn(member(c, 0).bag.slots), 0) << kind;
    }
    // The kind would qualify for items, so only the lack of members can keep the list of draws
    // empty.
    ZongMenCtrl* empty = site(ZongMen::kMonsterLair, {});
    RecordedDraws d;
    empty->initItems();
    EXPECT_TRUE(d.take().empty()) << "a lair drawn with no members";
}

// High answers everywhere, but the ordinary manuals of a cave come out as `ids` in turn, so that
// the immortal has different skills to learn.
class ManualIds : public engine::RandomSource {
public:
    explicit ManualIds(std::vector<int> ids) : ids_(std::move(ids)) {}
    int64_t intRange(int64_t lo, int64_t hiExclusive) override {
        // The upper bound is exclusive, so this is the range 2001..2027 of the ordinary manuals.
        // Other ranges never use up an id, and once the ids run out the high answer applies here
        // too.
        if (lo == 2001 && hiExclusive == 2028 && next_ < ids_.size())
            return ids_[next_++];
        return hiExclusive - 1;
    }
    float floatRange(float, float hi) override { return hi; }
    float value01() override { return 1.0f; }

private:
    std::vector<int> ids_;
    size_t next_ = 0;
};

// Ids in slot order with empty slots left out, so comparing the result checks the order but not
// the gaps.
std::vector<int> idsIn(const ItemSlots& slots) {
    std::vector<int> ids;
    for (int i = 0; i < slots.size(); ++i) {
        if (const MyItem* it = slots.contents(i))
            ids.push_back(it->itemId);
    }
    return ids;
}

TEST_F(WildItems, TheImmortalLearnsItsManualsAndKeepsTheRareOne) {
    ZongMenCtrl* c = site(ZongMen::kCave, {18});
    MyRole& r = member(c, 0);
    // One ordinary manual is drawn per skill slot, so the five ids given below are all used.
    ASSERT_EQ(r.maxFightSkillCount, 5);
    {
        // 2019 comes out as a 2001, which the immortal then already knows.
        auto old =
            MyUtils::setSource(std::make_shared<ManualIds>(std::vector<int>{2004, 2019, 2014, 2001, 2027}));
        // The old source must go back right after this call, or later draws in the same program
        // would still come from ManualIds.
        c->initItems();
        MyUtils::setSource(old);
    }
    // The draws 2004, 2019, 2014, 2001, 2027 give the manuals 2004, 2001, 2014, 2001, 2027. The
    // second 2001 is already known and is not learned, which leaves four skills in five slots.
    EXPECT_EQ(idsIn(r.jnSlots), (std::vector<int>{2004, 2001, 2014, 2027}));
    for (int i = 0; i < r.jnSlots.size(); ++i) {
        if (const auto* f = itemCast<FightSkill2>(r.jnSlots.contents(i))) {
            SCOPED_TRACE(f->itemId);
            EXPECT_EQ(f->pinZhi, 1) << "the high answer of the quality roll";
            EXPECT_EQ(f->currentjingyan, f->maxjingyan);
            EXPECT_EQ(f->maxjingyan, 1000);
            EXPECT_EQ(f->shuoMing.find("()"), std::string::npos) << "its number filled in";
        }
    }
    // The second 2001, the rare manual and two pill stacks stay in the bag.
    std::vector<int> bag = idsIn(r.bag.slots);
    EXPECT_EQ(bag.size(), 4u);
    EXPECT_EQ(std::count(bag.begin(), bag.end(), 2001), 1);
    EXPECT_EQ(std::count(bag.begin(), bag.end(), 2045), 1);
    EXPECT_EQ(r.fightSkillList.size(), 4u) << "recomputed with what it learned";
}

TEST_F(WildItems, TheBossLearnsItsFiveSkills) {
    ZongMenCtrl* c = bossDen("boss3");
    ASSERT_NE(c, nullptr);
    c->initItems();
    const MyRole& boss = member(c, 0);
    // These ids are fixed, not drawn: the golden list for a boss den has no draw for a manual.
    EXPECT_EQ(idsIn(boss.jnSlots), (std::vector<int>{2046, 2047, 2048, 2049, 2050}));
    std::vector<int> listed;
    for (const auto& f : boss.fightSkillList) {
        ASSERT_TRUE(f);
        listed.push_back(f->itemId);
        EXPECT_EQ(f->haolan, 300);
        EXPECT_EQ(f->pinZhi, 5);
    }
    EXPECT_EQ(listed, (std::vector<int>{2046, 2047, 2048, 2049, 2050}));
    // Pill ids lie in the 1000s and manual ids start at 2001, so 2000 separates them.
    for (int id : idsIn(boss.bag.slots))
        EXPECT_LT(id, 2000) << "only pills are left in the bag";
}

// The draws of `fn` with high answers (the smithing then gives few affixes), as a golden list's
// piece.
Draws drawsOf(const std::function<void()>& fn) {
    // Only what `fn` draws is recorded, so a site has to be built before this is called, not
    // inside `fn`.
    RecordedDraws d(Answer::High);
    fn();
    return d.take();
}

void append(Draws& out, const Draws& piece, int times = 1) {
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), piece.begin(), piece.end());
}

// Each block writes out the expected sequence of ranges and compares it whole, so a draw that is
// added, dropped or moved fails. Ranges are written with both ends included. The weapon pieces
// come from running the real smithing, so the list pins where they occur and not what they consist
// of.
TEST_F(WildItems, DrawOrderPerKindAgainstAGoldenList) {
    // The argument 13 is the high answer to the leader's build draw, 9..13.
    const Draws wq3 = drawsOf([] { ZongMenCtrl::getWuQi3(13); });
    const Draws wq2 = drawsOf([] { ZongMenCtrl::getWuQi2(); });
    const Draws healthPills{"1000..1003", "10..50", "1..5"};
    const Draws battlePills{"1008..1011", "5..10", "1..5"};
    const Draws leader{"1..29", "9..13"};  // row 29: profession 133, build 9 to 13

    {
        SCOPED_TRACE("lair of 7: middle 1, leader, pills 0 to 2, tail 3 to 6");
        ZongMenCtrl* c = site(ZongMen::kMonsterLair, {9, 3, 3, 3, 3, 3, 3});
        // The middle member's stones are drawn before anything for the leader, although the leader
        // is member 0.
        Draws golden{"0..3000"};
        append(golden, leader);
        append(golden, wq3, 2);
        append(golden, healthPills, 3);
        append(golden, {"0..3000"}, 4);
        EXPECT_EQ(drawsOf([&] { c->initItems(); }), golden);
    }
    {
        SCOPED_TRACE("ruin of 4: pills twice over 0 and 1, leader, member 1 armed, tail 2 and 3");
        ZongMenCtrl* c = site(ZongMen::kRuin, {9, 6, 3, 3});
        Draws golden;
        // Drawn by kind of pill, not by member: both health stacks come first, then both battle
        // stacks.
        append(golden, healthPills, 2);
        append(golden, battlePills, 2);
        append(golden, leader);
        append(golden, wq3, 2);
        append(golden, wq2, 2);
        // The tail draws its weapon count (all of its one slot), the weapon, then its stones.
        for (int i = 0; i < 2; ++i) {
            // A level 3 member has one weapon slot and draws how many to fill. The high answer is
            // 1, so exactly one weapon follows.
            append(golden, {"0..1"});
            append(golden, wq2);
            append(golden, {"0..3000"});
        }
        EXPECT_EQ(drawsOf([&] { c->initItems(); }), golden);
    }
    {
        SCOPED_TRACE("cave: weapons, a manual per skill slot, one more, two pill stacks, stones");
        ZongMenCtrl* c = site(ZongMen::kCave, {18});
        Draws golden;
        append(golden, wq2, 5);
        // Each ordinary manual rolls its quality; the rare one does not.
        append(golden, {"2001..2027", "0..100"}, 5);
        append(golden, {"2041..2045"});
        append(golden, healthPills);
        // This stack takes two draws, where a ruin's battle stack takes three.
        append(golden, {"1020..1025", "1..5"});
        // 1000 and 2000 times level 18.
        append(golden, {"18000..36000"});
        EXPECT_EQ(drawsOf([&] { c->initItems(); }), golden);
    }
    {
        SCOPED_TRACE("boss: one build number, grown weapons, five stacks of fixed quality");
        auto zm = record(ZongMen::kBossDen, "boss2", 1);
        zm->roleList[0]->level = 21;
        zm->roleList[0]->resetShuXingByLevel000();
        ZongMenCtrl* c = build(zm);
        ASSERT_NE(c, nullptr);
        const Draws grown = drawsOf([] {
            // The 15 is the high answer to the den's build draw, 1..15.
            MyWuQi w = MyWuQi::createWuQi_maxPinZhi(15);
            w.maxWqSkillCount = 3;
            w.isGrownAble = true;
            for (int g = 0; g < 21; ++g) {
                // Experience is filled before each of the 21 upgrades, so that every call has a
                // full bar to work from.
                w.currentExperience = w.maxExperience;
                w.UpgradeRandom();
            }
        });
        // Drawn once and shared by all five weapons, so it stands outside the repeated piece.
        Draws golden{"1..15"};
        append(golden, grown, 5);
        // Only the id and the number are drawn; the quality is always 5, so it takes no draw.
        append(golden, {"1000..1003", "100..200"}, 5);
        EXPECT_EQ(drawsOf([&] { c->initItems(); }), golden);
    }
}

}  // namespace
