/*
 * Checks the statistics derived for a person: health, spirit, speeds, damage, cooldowns, work
 * rates, lifespan and combat power. A test builds a person of some level with the fixtures, sets
 * talent, weapons, affixes, skills or pills directly on the fields, runs resetShuXingByLevel000
 * and compares what that pass wrote. The pass has to run again after an input changes, because the
 * results are stored in fields and not worked out on reading. Expected values that come from
 * single-precision constants are written as widened floats, since 0.05 and 0.05f differ as
 * doubles. Single rules come first, and a worked case then combines them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/platform/JsonRecord.h"
#include "records/MyRole.h"
#include "tests/records/MyRoleFixtures.h"

namespace {

using namespace role_fixtures;

// The per-level and per-quality bonus, 0.05f widened.
const double b = static_cast<double>(0.05f);

// With attack speed 1.0 and damage 10 + 3 × 4 = 22, the combat power in the last check is 10 + 10
// + 22 × 20 = 460.
TEST(MyRoleStats, LevelOneBaseline) {
    MyRole r = person(1);
    // Life skills are given as pairs of type and level, so this is combat skill 8 at level 4.
    r.liveSkillList = liveSkills({{8, 4}});
    r.resetShuXingByLevel000();
    EXPECT_EQ(r.maxHealth, 100);
    EXPECT_EQ(r.currentHealth, 100);
    EXPECT_EQ(r.maxLan, 50);
    EXPECT_EQ(r.currentLan, 50);
    EXPECT_EQ(r.xiuWeiMax, 1000);
    EXPECT_EQ(r.jingJieName, "凡人");
    EXPECT_EQ(r.wuqiMaxCount, 0);
    EXPECT_EQ(r.maxFightSkillCount, 0);
    EXPECT_EQ(r.maxAge, 100);
    EXPECT_EQ(r.moveSpeed, r.chuShiMoveSpeed);
    EXPECT_EQ(r.attackSpeed, r.chuShiAttackSpeed);
    EXPECT_EQ(r.damage, r.chuShiDamage + 3 * 4) << "3 per level of the combat life skill";
    EXPECT_EQ(r.maxAtackDistanse, r.chuShiAtackDistanse);
    EXPECT_EQ(r.xiuLianSd, r.chuShiXiuLianSuDu * (1 + 1)) << "cultivation skill level 1 adds its whole level";
    EXPECT_EQ(r.shanBiPer, 0.0) << "the construction value 0.1f is replaced";
    EXPECT_EQ(r.zhanDouLi, r.attackSpeed * (100 / 10 + 50 / 5 + r.damage * 20));
}

TEST(MyRoleStats, LevelElevenAveragesAttackSpeedWithWeapons) {
    // Base 1.0 + 10 × 0.2f = 3.0; with weapons 1.0 and 2.5 the sum is 6.5 over three.
    MyRole r = person(11);
    // A weapon's four numbers are health, attack speed, damage and range; affixes follow as pairs
    // of kind and value. Weapon speeds enter the average beside the person's own speed, so a slow
    // weapon lowers the result.
    r.wqList = {weapon(0, 1.0, 0, 1), weapon(0, 2.5, 0, 1)};
    r.resetShuXingByLevel000();
    EXPECT_DOUBLE_EQ(r.attackSpeed, 6.5 / 3);

    // A quality-2 "结晶丹" gives P = 2 × 0.05f from level 10 on.
    r.kyx.kangYaoList = {pill(1022, 2)};
    // The pill list is read during the pass, so it must run again. P scales the finished average:
    // 6.5 / 3 × 1.1 is about 2.383.
    r.resetShuXingByLevel000();
    EXPECT_DOUBLE_EQ(r.attackSpeed, 6.5 / 3 * (1 + 2 * b));
}

// One rule per row: setup changes a fresh person before the pass, and read picks the statistic
// afterwards. read returns double so that integer fields such as maxHealth fit the same column as
// fractional ones.
struct Row {
    const char* name;
    int level;
    std::function<void(MyRole&)> setup;
    std::function<double(const MyRole&)> read;
    double expected;
};

// The expected values include what the fixture's person brings along. Its life skills start at
// level 1, which explains the extra 3 on damage and the extra b on work rates; its base damage is
// 10 and its base cultivation speed 5. A change to those fixture defaults shifts many rows at
// once.
TEST(MyRoleStats, TalentSkillAndLifeSkillRules) {
    const Row rows[] = {
        {"talent 35 raises damage by its fraction", 1, [](MyRole& r) { r.zhiYe = talent(35, 0.05f); },
         [](const MyRole& r) { return r.damage; }, 10 * (1 + static_cast<double>(0.05f)) + 3},
        {"talent 36 raises attack speed", 1, [](MyRole& r) { r.zhiYe = talent(36, 0.05f); },
         [](const MyRole& r) { return r.attackSpeed; }, 1 + static_cast<double>(0.05f)},
        {"talent 70 bleeds 5 per level", 3, [](MyRole& r) { r.zhiYe = talent(70, 5); },
         [](const MyRole& r) { return r.liuXue; }, 15},
        {"talent 129 bleeds a fraction", 1, [](MyRole& r) { r.zhiYe = talent(129, 0.015f); },
         [](const MyRole& r) { return r.liuXuePer; }, static_cast<double>(0.015f)},
        {"smithing talent adds its value plus one", 1, [](MyRole& r) { r.zhiYe = talent(32, 0.2f); },
         [](const MyRole& r) { return r.lianQiSdPer; }, (static_cast<double>(0.2f) + 1) + b},
        {"alchemy talent adds its value alone", 1, [](MyRole& r) { r.zhiYe = talent(31, 0.2f); },
         [](const MyRole& r) { return r.lianDanSdPer; }, static_cast<double>(0.2f) + b},
        {"talent 91 adds alchemy success", 1, [](MyRole& r) { r.zhiYe = talent(91, 0.5); },
         [](const MyRole& r) { return r.lianDanCglPer; }, 0.5 + b},
        {"talent 95 adds smithing success", 1, [](MyRole& r) { r.zhiYe = talent(95, 1); },
         [](const MyRole& r) { return r.lianQiCglPer; }, 1 + b},
        {"talent 33 adds trade return", 1, [](MyRole& r) { r.zhiYe = talent(33, 0.2f); },
         [](const MyRole& r) { return r.jingShangHuoDePer; }, b + static_cast<double>(0.2f)},
        {"talent 34 adds herb speed", 1, [](MyRole& r) { r.zhiYe = talent(34, 0.2f); },
         [](const MyRole& r) { return r.caiYaoSdPer; }, b + static_cast<double>(0.2f)},
        {"talent 38 adds mining speed", 1, [](MyRole& r) { r.zhiYe = talent(38, 0.2f); },
         [](const MyRole& r) { return r.caiKuangSdPer; }, b + static_cast<double>(0.2f)},
        {"talent 67 adds life steal", 1, [](MyRole& r) { r.zhiYe = talent(67, 0.1f); },
         [](const MyRole& r) { return r.xiXuePer; }, static_cast<double>(0.1f)},
        {"talent 102 adds damage reduction", 1, [](MyRole& r) { r.zhiYe = talent(102, 0.15f); },
         [](const MyRole& r) { return r.jianShangPer; }, static_cast<double>(0.15f)},
        {"talent 127 adds dodge", 1, [](MyRole& r) { r.zhiYe = talent(127, 0.2f); },
         [](const MyRole& r) { return r.shanBiPer; }, static_cast<double>(0.2f)},
        {"talent 37 lowers cooldowns", 1, [](MyRole& r) { r.zhiYe = talent(37, 0.05f); },
         [](const MyRole& r) { return r.lengQuePer; }, static_cast<double>(0.05f)},
        {"talent 92 leaves a mortal's health alone", 1, [](MyRole& r) { r.zhiYe = talent(92, 0.25); },
         [](const MyRole& r) { return r.maxHealth; }, 100},
        {"talent 92 lengthens a mortal's life", 1, [](MyRole& r) { r.zhiYe = talent(92, 0.25); },
         [](const MyRole& r) { return r.maxAge; }, 125},
        {"talent 92 from level 2: 150 × 1.25 = 187.5 rounds to even", 2,
         [](MyRole& r) { r.zhiYe = talent(92, 0.25); }, [](const MyRole& r) { return r.maxHealth; }, 188},
        {"talent 122 from level 2", 2, [](MyRole& r) { r.zhiYe = talent(122, 0.5); },
         [](const MyRole& r) { return r.maxHealth; }, 225},
        {"no talent at all", 2, [](MyRole& r) { r.zhiYe.reset(); },
         [](const MyRole& r) { return r.maxHealth; }, 150},
        {"skill 2045 adds its kill bonus to health", 1,
         [](MyRole& r) { r.fightSkillList = {skill(2045, 0, 20, 0, 400)}; },
         [](const MyRole& r) { return r.maxHealth; }, 500},
        {"only the first skill 2045 counts", 1,
         [](MyRole& r) {
             // Health is 100 + 400 = 500; counting the second entry instead would give 1000, and
             // adding both 1400.
             r.fightSkillList = {skill(2045, 0, 20, 0, 400), skill(2045, 0, 20, 0, 900)};
         },
         [](const MyRole& r) { return r.maxHealth; }, 500},
        {"skill 2042 regains a fraction of health", 1,
         [](MyRole& r) { r.fightSkillList = {skill(2042, 0.05f)}; }, [](const MyRole& r) { return r.huiXue; },
         100 * static_cast<double>(0.05f)},
        {"skill 2061 doubles walking speed", 1, [](MyRole& r) { r.fightSkillList = {skill(2061)}; },
         [](const MyRole& r) { return r.moveSpeed; }, 6.0},
        {"research speed from its life skill", 1,
         [](MyRole& r) {
             r.liveSkillList = liveSkills({{7, 5}});
         },
         [](const MyRole& r) { return r.yanJiuSdPer; }, 5 * b},
        {"cultivation life skill adds its whole level", 1,
         [](MyRole& r) {
             // Cultivation takes the level itself as a factor, 5 × (1 + 3) = 20, where the work
             // rates take only 0.05f per level.
             r.liveSkillList = liveSkills({{6, 3}});
         },
         [](const MyRole& r) { return r.xiuLianSd; }, 5.0 * (1 + 3)},
        {"affix kinds 61 and 68 are not read", 1,
         [](MyRole& r) {
             // The three rates summed below keep just their level-1 life-skill share, b each. If
             // either affix were read, the sum would rise by at least 0.5.
             r.wqList = {weapon(0, 1.0, 0, 1, {affix(61, 0.5), affix(68, 0.5)})};
         },
         [](const MyRole& r) { return r.caiKuangSdPer + r.caiYaoSdPer + r.lianDanSdPer; }, 3 * b},
    };
    // A new person for each row keeps one row's talent or skills from leaking into the next.
    for (const Row& row : rows) {
        MyRole r = person(row.level);
        row.setup(r);
        r.resetShuXingByLevel000();
        EXPECT_DOUBLE_EQ(row.read(r), row.expected) << row.name;
    }
}

// Percent reduction adds up across talent and affixes, 0.2 + 0.06 = 0.26, while affix 25 fills the
// separate flat value. Skill 2041 then overrides both kinds: its 0.5 stands alone and the flat 6
// drops to 0, although the talent and the weapon are still in place.
TEST(MyRoleStats, SkillReductionReplacesTalentAndAffixes) {
    MyRole r = person(5);
    r.zhiYe = talent(128, 0.2f);
    r.wqList = {weapon(0, 1.0, 0, 1, {affix(25, 6), affix(26, 0.06f)})};
    r.resetShuXingByLevel000();
    EXPECT_DOUBLE_EQ(r.jianShangPer, static_cast<double>(0.2f) + static_cast<double>(0.06f));
    EXPECT_EQ(r.jianShang, 6);

    r.fightSkillList = {skill(2041, 0.5)};
    r.resetShuXingByLevel000();
    EXPECT_EQ(r.jianShangPer, 0.5);
    EXPECT_EQ(r.jianShang, 0);
}

TEST(MyRoleStats, DodgeCountsTheFirstDodgeAffixOfEachWeapon) {
    MyRole r = person(6);
    // Two dodge affixes on one weapon separate the two readouts: the pass stores 0.03 and
    // getShanBi answers 0.06.
    r.wqList = {weapon(0, 1.0, 0, 1, {affix(29, 0.03f), affix(29, 0.03f)})};
    r.resetShuXingByLevel000();
    EXPECT_EQ(r.shanBiPer, static_cast<double>(0.03f));
    EXPECT_DOUBLE_EQ(r.getShanBi(), 2 * static_cast<double>(0.03f)) << "the older readout counts both";

    // The second weapon has a different affix in front, so the search must go on to the first
    // affix of kind 29 and not stop at the first entry.
    r.wqList.push_back(weapon(0, 1.0, 0, 1, {affix(1, 3), affix(29, 0.03f)}));
    r.resetShuXingByLevel000();
    EXPECT_DOUBLE_EQ(r.shanBiPer, 2 * static_cast<double>(0.03f));
}

// The percentage comes off before the flat seconds: 20 × 0.97 − 0.3 = 19.1. The other order would
// give 19.109. For the short skill 0.2 × 0.97 − 0.3 is negative, and the result is held at 0.
TEST(MyRoleStats, EffectiveCooldowns) {
    MyRole r = person(6);
    r.wqList = {weapon(0, 1.0, 0, 1, {affix(47, 0.3f), affix(48, 0.03f)})};
    r.fightSkillList = {skill(2001, 0, 20), skill(2002, 0, 0.2)};
    r.resetShuXingByLevel000();
    EXPECT_DOUBLE_EQ(r.fightSkillList[0]->shiJiLengQueSj,
                     20 * (1 - static_cast<double>(0.03f)) - static_cast<double>(0.3f));
    EXPECT_EQ(r.fightSkillList[1]->shiJiLengQueSj, 0.0) << "never below 0";

    // With talent 131 both cooldowns become 1.0 whatever their base, even though the affixes are
    // still worn; the one that was held at 0 goes up.
    r.zhiYe = talent(131, 1);
    r.resetShuXingByLevel000();
    EXPECT_EQ(r.fightSkillList[0]->shiJiLengQueSj, 1.0);
    EXPECT_EQ(r.fightSkillList[1]->shiJiLengQueSj, 1.0);
}

// A realm pill adds quality × 0.05f to the health factor, but only within its range of levels.
// Quality 2 of pill 1021 turns 1800 into 1980 at level 9 and leaves 2700 untouched at level 10.
// Pill 1020 works at level 5 but not at 1 or 6, and pill 1026 works at 19 but not yet at 17. Pills
// of different realms add up, as 5 + 3 + 4 = 12 does at level 19.
TEST(MyRoleStats, RealmPillsCountInTheirRealm) {
    struct PillRow {
        int level;
        // In eating order, which matters: of two pills with the same id the earlier one decides,
        // so qualities 2 and 5 give 600 × 1.1 = 660 and not 750.
        std::vector<DanYao> eaten;
        int maxHealth;
    };
    const PillRow rows[] = {
        // 8100 × (1 + 3 × 0.05f): the "筑基丹" stopped counting at level 10.
        {14, {pill(1021, 2), pill(1022, 3)}, 9315},
        {9, {pill(1021, 2)}, 1980},
        {10, {pill(1021, 2)}, 2700},
        {5, {pill(1020, 5)}, 750},
        {6, {pill(1020, 5)}, 900},
        {1, {pill(1020, 5)}, 100},
        {5, {pill(1020, 2), pill(1020, 5)}, 660},  // the first eaten counts
        // 31500 × (1 + 12 × 0.05f) = 50400.00028, which single precision makes 50400.
        {19, {pill(1026, 5), pill(1024, 3), pill(1022, 4)}, 50400},
        {17, {pill(1026, 5)}, 15300},
    };
    for (const PillRow& row : rows) {
        MyRole r = person(row.level);
        r.kyx.kangYaoList = row.eaten;
        r.resetShuXingByLevel000();
        EXPECT_EQ(r.maxHealth, row.maxHealth) << "level " << row.level;
        EXPECT_EQ(r.currentHealth, r.maxHealth);
    }
}

// Pill 1023 adds years and pill 1025 a fraction of the level's lifespan, here 400 × 1.05 = 420.
// Lost years come off at the end, so 400 + 5 − 15 = 390.
TEST(MyRoleStats, Lifespan) {
    MyRole r = person(7);
    r.kyx.kangYaoList = {pill(1023, 1, 5)};
    r.ageDecCount = 15;  // three hits of the death domain
    r.resetShuXingByLevel000();
    EXPECT_EQ(r.maxAge, 400 + 5 - 15);

    r.ageDecCount = 0;
    r.kyx.kangYaoList = {pill(1025, 1, 0.05f)};
    r.resetShuXingByLevel000();
    EXPECT_EQ(r.maxAge, 420);

    // Talent 92: Y = 5 × 1.25 = 6.25, F = 0.25, so 6.25 + 1.25 × 400 = 506.25.
    r.kyx.kangYaoList = {pill(1023, 1, 5)};
    r.zhiYe = talent(92, 0.25);
    r.resetShuXingByLevel000();
    EXPECT_EQ(r.maxAge, 506);
    // getMaxAge answers the level's plain lifespan without pills or talent, so it cannot stand in
    // for maxAge.
    EXPECT_EQ(r.getMaxAge(), 400);
}

TEST(MyRoleStats, CombatPowerTakesIntegerPartsOfHealthAndSpirit) {
    // Level 2: health 150 + 1084 = 1234, spirit 100 + 467 = 567; 1234 / 10 + 567 / 5 = 236.
    MyRole r = person(2);
    r.wqList = {weapon(1084, 1.0, 0, 1, {affix(41, 467)})};
    r.resetShuXingByLevel000();
    ASSERT_EQ(r.maxHealth, 1234);
    ASSERT_EQ(r.maxLan, 567);
    EXPECT_DOUBLE_EQ(r.zhanDouLi, r.attackSpeed * (236 + r.damage * 20));
    const double before = r.zhanDouLi;
    // Health becomes 150 + 1089 = 1239. With fractions kept, 123.9 would replace 123.4 and the
    // power would change.
    r.wqList[0]->health = 1089;  // 1239 / 10 is still 123
    r.resetShuXingByLevel000();
    EXPECT_EQ(r.zhanDouLi, before);

    // Skills add a fifth of their price, but not 2062 to 2064.
    r.fightSkillList = {skill(2001, 0, 20, 1004), skill(2062, 0, 20, 9000), skill(2064, 0, 20, 9000)};
    // The fourth number of a skill is its price. 1004 / 5 is cut to 200, and this part is added
    // outside the product with attack speed.
    r.resetShuXingByLevel000();
    EXPECT_DOUBLE_EQ(r.zhanDouLi, 200 + before);
}

// The pass at level 21 has to come first, because it stores the realm name and slot counts that
// level 22 is then expected to keep.
TEST(MyRoleStats, LevelsOutsideTheTable) {
    MyRole r = person(21);
    r.resetShuXingByLevel000();
    ASSERT_EQ(r.jingJieName, "化神大圆满");
    ASSERT_EQ(r.wuqiMaxCount, 5);

    // Level 22 has no table row, so health, spirit and needed cultivation lose their table part
    // and lifespan falls to 100. Damage grows by a formula instead and goes on rising: 10 + 210 +
    // 3 = 223.
    r.level = 22;
    r.wqList = {weapon(300, 1.0, 0, 1, {affix(41, 20)})};
    r.resetShuXingByLevel000();
    EXPECT_EQ(r.maxHealth, 300) << "no table health: the flat part alone";
    EXPECT_EQ(r.maxLan, 20);
    EXPECT_EQ(r.xiuWeiMax, 0);
    EXPECT_EQ(r.maxAge, 100);
    EXPECT_EQ(r.jingJieName, "化神大圆满") << "keeps its realm name";
    EXPECT_EQ(r.wuqiMaxCount, 5) << "keeps its slots";
    EXPECT_EQ(r.maxFightSkillCount, 5);
    EXPECT_DOUBLE_EQ(r.damage, 10 + (10.0 * 22 - 10) + 3);

    // Below the table the slot counts are written again and drop to 0; they are not kept as above
    // it.
    r.level = 0;
    r.resetShuXingByLevel000();
    EXPECT_EQ(r.wuqiMaxCount, 0);
    EXPECT_EQ(r.maxFightSkillCount, 0);
}

TEST(MyRoleStats, HostileValuesStayFinite) {
    MyRole r = person(std::numeric_limits<int>::max());
    // Subtracting the smallest int adds 2^31 years, more than an int holds, so lifespan must stop
    // at the maximum instead of wrapping to a negative age.
    r.ageDecCount = std::numeric_limits<int>::min();
    r.wqList = {weapon(std::numeric_limits<int>::max(), 1e300, 1e300, 1e300, {affix(21, 1e300)})};
    r.resetShuXingByLevel000();
    EXPECT_EQ(r.maxHealth, std::numeric_limits<int>::max());
    EXPECT_EQ(r.currentHealth, r.maxHealth);
    EXPECT_EQ(r.maxAge, std::numeric_limits<int>::max());
    // 1e300 × 1e300 would be infinite; the person must still be saveable.
    for (double v : {r.attackSpeed, r.damage, r.maxAtackDistanse, r.zhanDouLi, r.moveSpeed, r.xiuLianSd})
        EXPECT_TRUE(std::isfinite(v)) << v;
    EXPECT_NO_THROW(engine::json::toJson(r));
}

// resetMaxHealthByLevel redoes health without the rest of the pass. The bonus of skill 2045
// changes from 0 to 77 between the two runs, so a stale maximum would still read 300.
TEST(MyRoleStats, HealthStepAlone) {
    MyRole r = person(3);
    r.fightSkillList = {skill(2045, 0.01, 20, 0, 0)};
    r.resetShuXingByLevel000();
    // Wounds the person first; otherwise the refill to the new maximum could not be told from a
    // mere addition of 77.
    r.changeHealth(-100);
    r.fightSkillList[0]->jiaChengShuXing = 77;
    const double damage = r.damage;
    r.resetMaxHealthByLevel();
    EXPECT_EQ(r.maxHealth, 300 + 77);
    EXPECT_EQ(r.currentHealth, 377) << "refilled like the full pass";
    EXPECT_EQ(r.damage, damage);
}

// A level-7 person with two weapons, affixes, skills, pills, a talent and life skills; every
// expected number below follows from the values set here by the rule named beside it.
TEST(MyRoleStats, WorkedCaseByHand) {
    MyRole r = person(7);  // "筑基中期": health 1200, spirit 800, lifespan 400, 2 slots
    // These innate values differ from the fixture's 3, 1, 10 and 5 for walking, attack speed,
    // damage and cultivation, so a formula that reads the wrong source misses its number.
    r.chuShiMoveSpeed = 2.5;
    r.chuShiAttackSpeed = 0.7;
    r.chuShiDamage = 8;
    r.chuShiAtackDistanse = 0.75;
    r.chuShiXiuLianSuDu = 4;
    r.ageDecCount = 5;
    r.zhiYe = talent(92, 0.25);
    // In order of type: alchemy, smithing, herbs, mining, trade, cultivation, research, combat.
    r.liveSkillList = liveSkills({{1, 10}, {2, 4}, {3, 3}, {4, 2}, {5, 6}, {6, 3}, {7, 5}, {8, 4}});
    // Pill 1020 is past its range at level 7 and adds nothing. Both pills of id 1023 count, unlike
    // repeated realm pills, where the first one decides.
    r.kyx.kangYaoList = {pill(1020, 5), pill(1021, 3), pill(1023, 1, 5), pill(1023, 1, 5),
                         pill(1025, 1, 0.05f)};
    r.wqList = {
        weapon(200, 1.5, 30, 0.5, {affix(1, 12), affix(22, 0.1f), affix(29, 0.03f), affix(29, 0.06f)}),
        weapon(300, 0.5, 45, 1.5,
               {affix(21, 150), affix(4, 0.12f), affix(64, 0.05f), affix(47, 0.6f), affix(48, 0.06f)}),
    };
    // The third number is the base cooldown. Skill 2062 adds nothing to combat power but still
    // gets its cooldown below.
    r.fightSkillList = {skill(2042, 0.05f, 20, 3000), skill(2045, 0.01, 30, 5000, 400),
                        skill(2062, 0, 10, 8000)};
    r.resetShuXingByLevel000();

    // P = 3 × 0.05f (the "筑基丹"; the "聚气丹" is out of its realm) + 0.25 (talent 92 above level 1).
    // Lifespan: Y = (5 + 5) × 1.25 = 12.5, F = 0.05f + 0.25; 12.5 + 1.3 × 400 = 532.5000003, which single
    // precision makes 532.5, rounded to even 532; minus the 5 years lost.
    EXPECT_EQ(r.maxAge, 527);
    // Health: flat 200 + 300 + 150 (affix 21) + 400 (skill 2045) = 1050; (1 + P + 0.1f) × 1200 =
    // 1800.0000045.
    EXPECT_EQ(r.maxHealth, 2850);
    EXPECT_EQ(r.currentHealth, 2850);
    // Spirit: (1 + P) × 800 = 1120.0000018.
    EXPECT_EQ(r.maxLan, 1120);
    // Walking: base 2.5 + (6 × 0.2f in single precision = 1.2000000477) = 3.7000000477, × (1 + P).
    EXPECT_DOUBLE_EQ(r.moveSpeed, 5.180000075027347);
    // Attack speed: base 0.7 + 1.2000000477; sum with 1.5 and 0.5 = 3.9000000477 over 3, × (1 + P + 0.12f).
    EXPECT_DOUBLE_EQ(r.attackSpeed, 1.976000023578604);
    // Damage: (8 + 60 + 30 + 45) × (1 + P) + 12 (affix 1) + 3 × 4 (combat skill) = 200.2000003 + 24.
    EXPECT_DOUBLE_EQ(r.damage, 224.2000003196299);
    // Range: base 0.75 + (6 × 0.1f = 0.6000000238); sum with 0.5 and 1.5 = 3.3500000238 over 3, × (1 + P).
    EXPECT_DOUBLE_EQ(r.maxAtackDistanse, 1.5633333469554782);
    // Cultivation: (4 + 12) × (1 + P + 3), the cultivation skill's whole level 3.
    EXPECT_DOUBLE_EQ(r.xiuLianSd, 70.40000003576279);
    EXPECT_EQ(r.jingJieName, "筑基中期");
    EXPECT_EQ(r.xiuWeiMax, 32000);
    EXPECT_EQ(r.wuqiMaxCount, 2);
    // Three skills are carried against two slots. The pass does not cut the list down, and the
    // third one gets an effective cooldown too.
    EXPECT_EQ(r.maxFightSkillCount, 2);
    // Regeneration: 0.05f × 2850 from skill 2042.
    EXPECT_DOUBLE_EQ(r.huiXue, 142.50000212341547);
    // Dodge: the first dodge affix of the first weapon only.
    EXPECT_EQ(r.shanBiPer, static_cast<double>(0.03f));
    EXPECT_EQ(r.jianShangPer, 0.0);
    // Nothing worn or learned here feeds these statistics, so one sum covers them together.
    EXPECT_EQ(r.xiXue + r.xiXuePer + r.liuXue + r.liuXuePer + r.fanShang + r.fanShangPer, 0.0);
    EXPECT_EQ(r.huiLing + r.xiLing + r.xiLingPer, 0.0);
    EXPECT_EQ(r.lengQuePer, static_cast<double>(0.06f));
    EXPECT_EQ(r.lengQue, static_cast<double>(0.6f));
    // Work: life-skill level × 0.05f, plus the global work affix 0.05f where it counts.
    EXPECT_DOUBLE_EQ(r.caiYaoSdPer, 3 * b + b);
    // Affix 64 raises the speeds of herb gathering, mining, alchemy and smithing. The two success
    // rates, research and trade stay at their life-skill share.
    EXPECT_DOUBLE_EQ(r.caiKuangSdPer, 2 * b + b);
    EXPECT_DOUBLE_EQ(r.lianDanSdPer, b + 10 * b);
    EXPECT_DOUBLE_EQ(r.lianDanCglPer, 10 * b);
    EXPECT_DOUBLE_EQ(r.lianQiSdPer, b + 4 * b);
    EXPECT_DOUBLE_EQ(r.lianQiCglPer, 4 * b);
    EXPECT_DOUBLE_EQ(r.yanJiuSdPer, 5 * b);
    EXPECT_DOUBLE_EQ(r.jingShangHuoDePer, 6 * b);
    EXPECT_EQ(r.quanJuSdPer, 0.0);
    // Cooldowns: base × (1 − 0.06f) − 0.6f.
    EXPECT_DOUBLE_EQ(r.fightSkillList[0]->shiJiLengQueSj, 18.200000002980232);
    // 30 × 0.94 − 0.6 = 27.6, and the next one is 10 × 0.94 − 0.6 = 8.8.
    EXPECT_DOUBLE_EQ(r.fightSkillList[1]->shiJiLengQueSj, 27.600000016391277);
    EXPECT_DOUBLE_EQ(r.fightSkillList[2]->shiJiLengQueSj, 8.799999989569187);
    // Combat power: S = 3000 / 5 + 5000 / 5 (2062 left out) = 1600; Q = 285 + 224 + damage × 20 +
    // huiXue × 5 + lengQue × 10 = 5711.5000172; × (1 + 0.06f) × (1 + 0.03f) × attack speed.
    EXPECT_DOUBLE_EQ(r.zhanDouLi, 13921.97198383127);
}

}  // namespace
