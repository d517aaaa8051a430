/*
 * Exercises a weapon skill's upgrade, chance roll, pick count and description text, then the list
 * that supplies the skill kinds. Two helpers build a shared type record and a skill pointing at
 * it, so most tests need no game asset. Random outcomes are scripted: a scoped draws object holds
 * the values that the next draws return, so it must be filled before the call under test. Later
 * tests read the list shared by the whole game and feed parsed JSON to a private one.
 */
#include "records/WqSkill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "records/MyWuQi.h"
#include "records/WqSkillTypeListSO.h"
#include "support/ScopedDraws.h"

namespace {

std::shared_ptr<WqSkillTypeSO> kind(WqSkillType t, int maxLevel, float value) {
    auto so = std::make_shared<WqSkillTypeSO>();
    so->wqSkillType = t;
    so->maxLevel = maxLevel;
    so->value = value;
    return so;
}

// The kind number is copied from the record, so both agree at first. The value is passed
// separately and may differ from the record's, as in the pick count cases.
WqSkill linked(const std::shared_ptr<WqSkillTypeSO>& so, int level, float value) {
    WqSkill s;
    s.wqSkillTypeSO = so;
    s.wqSkillType = so->wqSkillType;
    s.level = level;
    s.value = value;
    return s;
}

TEST(WqSkill, UpGradeUntilTheCap) {
    auto so = kind(WqSkillType::GeDang, 3, 0.05f);
    WqSkill s = linked(so, 1, 0.05f);
    s.UpGrade();
    EXPECT_EQ(s.level, 2);
    // The comparison is exact: the result must equal the record's value times the new level, here
    // 0.05f * 2, with no tolerance for a sum that rounds differently.
    EXPECT_EQ(s.value, 0.05f * 2);
    s.UpGrade();
    EXPECT_EQ(s.value, 0.05f * 3);
    // Level 3 already equals maxLevel, so this call must change neither level nor value.
    s.UpGrade();
    EXPECT_EQ(s.level, 3);
    EXPECT_EQ(s.value, 0.05f * 3);

    // Without a type record there is no cap and no value per level to read, so the skill stays at
    // level 0 and its text is empty.
    WqSkill unlinked;
    unlinked.UpGrade();
    EXPECT_EQ(unlinked.level, 0);
    EXPECT_EQ(unlinked.GetDescription(), "");
}

TEST(WqSkill, TheChanceRollIncludesBothEndsOfTheRange) {
    struct Case {
        float value;
        float draw;
        bool fires;
    };
    // The next float above 0.25 is the smallest draw that must fail. Together with the draw of
    // exactly 0.25 it pins the test to value >= draw, which also lets a value of 0 fire on a draw
    // of 0.
    const float justAbove = std::nextafter(0.25f, 1.0f);
    const Case cases[] = {
        {0.25f, 0.0f, true}, {0.25f, 0.25f, true}, {0.25f, justAbove, false}, {0.25f, 1.0f, false},
        {1.0f, 1.0f, true},  {0.0f, 0.0f, true},   {0.0f, 1e-7f, false},      {2.5f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " against " + std::to_string(c.draw));
        testing_support::EngineDraws d;
        d->floats({c.draw});
        EXPECT_EQ(linked(kind(WqSkillType::GeDang, 5, c.value), 1, c.value).rollsFire(), c.fires);
    }
    // An unlinked skill is skipped without a draw.
    testing_support::EngineDraws none;
    WqSkill unlinked;
    unlinked.value = 1.0f;
    EXPECT_FALSE(unlinked.rollsFire());
    EXPECT_FALSE(unlinked.linkedType().has_value());
}

TEST(WqSkill, PicksOfSealingAndDismissing) {
    struct Case {
        float value;
        int picks;
    };
    // The fraction is cut off, so 2.7 gives 2. Negative values and NaN give 0, and 1e20 is clamped
    // to the largest int. A plain cast of NaN or 1e20 to int would be undefined behaviour.
    const Case cases[] = {
        {0.0f, 0}, {0.5f, 0}, {0.999f, 0}, {1.0f, 1},          {1.5f, 1},
        {2.7f, 2}, {3.0f, 3}, {-2.0f, 0},  {std::nanf(""), 0}, {1e20f, std::numeric_limits<int>::max()}};
    for (const Case& c : cases) {
        WqSkill s = linked(kind(WqSkillType::FengYin, 5, 1.0f), 1, c.value);
        EXPECT_EQ(s.pickCount(), c.picks) << c.value;
    }
}

TEST(WqSkill, Descriptions) {
    struct Case {
        WqSkillType t;
        float value;
        const char* text;
    };
    // Chances print as whole percentages and counts are cut off, so 2.5f reads as 2. The float
    // 0.03f lies slightly below 0.03, so cutting off its product with 100 in double precision
    // would print 2 instead of 3.
    const Case cases[] = {
        {WqSkillType::GeDang, 0.15f, "被击时，有15%的概率使该伤害无效"},
        {WqSkillType::FanJi, 0.05f, "被击时，有5%的概率触发反击"},
        {WqSkillType::XuanYun, 0.03f, "攻击时，有3%的概率使敌方眩晕1秒"},
        {WqSkillType::JiShaHuiFu, 0.1f, "击杀敌人时，回复10%的生命值"},
        {WqSkillType::QuanTui, 2.0f, "进入战斗时，随机劝退2名敌人，被劝退的敌人无法再次加入战斗，"},
        {WqSkillType::FengYin, 3.0f, "进入战斗时，随机封印3名敌人，使之在本次战斗不能再使用技能"},
        {WqSkillType::FengYin, 2.5f, "进入战斗时，随机封印2名敌人，使之在本次战斗不能再使用技能"},
        {WqSkillType::BuNengCheTui, 0.5f, ""},
        {WqSkillType::DuoChongGongJi, 0.08f, "攻击时，有8%的概率再次攻击一次"},
        {WqSkillType::JianQi, 0.5f, ""},
        {WqSkillType::FuHuo, 0.1f, "死亡时，有10%的概率复活，并回复10%的最大生命值"},
        {WqSkillType::BeiJiXuanYun, 0.06f, "被击时，有6%的概率使敌方眩晕1秒"},
        {WqSkillType::BaoJi, 0.2f, "攻击时，有20%的概率伤害加倍"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(linked(kind(c.t, 5, c.value), 1, c.value).GetDescription(), c.text);
    }
    // The text follows the linked record's kind, not the saved number.
    WqSkill s = linked(kind(WqSkillType::BaoJi, 5, 0.2f), 1, 0.2f);
    s.wqSkillType = WqSkillType::GeDang;
    EXPECT_EQ(s.GetDescription(), "攻击时，有20%的概率伤害加倍");
}

TEST(WqSkillTypeListSO, GetAndRandom) {
    WqSkillTypeListSO list;
    {
        testing_support::GameDraws none;
        EXPECT_EQ(list.GetRandom(), nullptr);
        EXPECT_FALSE(WqSkill::CreateRandom(list).has_value());
    }
    // Two records share one kind. Lookup by kind returns the first in list order, while a random
    // pick goes by position and can still return the second.
    auto first = kind(WqSkillType::FanJi, 5, 0.05f);
    auto twin = kind(WqSkillType::FanJi, 2, 0.5f);
    auto other = kind(WqSkillType::BaoJi, 5, 0.05f);
    list.list = {first, twin, other};
    EXPECT_EQ(list.Get(WqSkillType::FanJi), first);
    EXPECT_EQ(list.Get(11), other);
    EXPECT_EQ(list.Get(WqSkillType::FuHuo), nullptr);
    EXPECT_EQ(list.Get(99), nullptr);
    // The draws are positions counted from 0: 2 picks other for GetRandom, then 1 picks twin for
    // CreateRandom.
    testing_support::GameDraws d({2, 1});
    EXPECT_EQ(list.GetRandom(), other);
    auto s = WqSkill::CreateRandom(list);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->wqSkillTypeSO, twin);
    EXPECT_EQ(s->wqSkillType, WqSkillType::FanJi);
    EXPECT_EQ(s->level, 1);
    // A new skill starts with its own record's value for one level: twin's 0.5f, not the 0.05f
    // that a lookup by kind would find in first.
    EXPECT_EQ(s->value, 0.5f);
}

TEST(WqSkillTypeListSO, TheGameAssetLoadsOnceWithUsableKinds) {
    WqSkillTypeListSO& list = WqSkillTypeListSO::Instance();
    EXPECT_EQ(&list, &WqSkillTypeListSO::Instance());
    ASSERT_FALSE(list.list.empty());
    std::set<WqSkillType> kinds;
    for (const auto& so : list.list) {
        ASSERT_NE(so, nullptr);
        SCOPED_TRACE(so->wqSkillName);
        // Get reaches only the first record of a kind, so a second one in the asset could never be
        // found through it.
        EXPECT_TRUE(kinds.insert(so->wqSkillType).second) << "a kind listed twice";
        EXPECT_FALSE(so->wqSkillName.empty());
        EXPECT_FALSE(so->description.empty());
        EXPECT_GE(so->maxLevel, 1);
        EXPECT_NE(so->instanceID, 0);
        // Value at the cap, by the same rule as UpGrade: 0.05 per level with a cap of 5 gives
        // 0.25.
        const float top = so->value * static_cast<float>(so->maxLevel);
        if (so->wqSkillType == WqSkillType::QuanTui || so->wqSkillType == WqSkillType::FengYin) {
            EXPECT_GE(so->value, 1.0f);  // counts of enemies need at least one per level
        } else {
            EXPECT_GT(so->value, 0.0f);
            EXPECT_LE(top, 1.0f);  // chances and shares stay within 0 to 1
        }
        EXPECT_FALSE(linked(so, 1, so->value).GetDescription().empty());
    }
    // Kinds without an effect are not offered.
    EXPECT_EQ(kinds.count(WqSkillType::BuNengCheTui), 0u);
    EXPECT_EQ(kinds.count(WqSkillType::JianQi), 0u);

    // A growable weapon upgrades through the game's own list.
    MyWuQi w = *MyWuQi::getRow(601);
    w.isGrownAble = true;
    w.maxWqSkillCount = 1;
    w.UpgradeRandom();
    ASSERT_EQ(w.wqSkills.size(), 1u);
    EXPECT_EQ(w.currentLevel, 1);
    // This compares pointers: the weapon's skill must hold the list's own record, not an equal
    // copy.
    EXPECT_EQ(list.Get(w.wqSkills[0].wqSkillType), w.wqSkills[0].wqSkillTypeSO);
}

TEST(WqSkillTypeListSO, BadAssetDataIsRefusedAndLeavesTheListAsItWas) {
    using engine::json::parse;
    WqSkillTypeListSO list;
    list.load(
        parse(R"({"list": [{"wqSkillName": "暴击", "wqSkillType": 11, "maxLevel": 4, "value": 0.05}]})"));
    ASSERT_EQ(list.list.size(), 1u);
    EXPECT_EQ(list.list[0]->wqSkillType, WqSkillType::BaoJi);
    EXPECT_EQ(list.list[0]->value, 0.05f);
    EXPECT_EQ(list.list[0]->maxLevel, 4);
    // Three malformed shapes follow: an array at the top, text where a number belongs, and an
    // object where the array belongs. The size check after them shows that the entry loaded
    // earlier survived.
    EXPECT_THROW(list.load(parse("[]")), engine::json::JsonError);
    EXPECT_THROW(list.load(parse(R"({"list": [{"maxLevel": "high"}]})")), engine::json::JsonError);
    EXPECT_THROW(list.load(parse(R"({"list": {"wqSkillType": 1}})")), engine::json::JsonError);
    EXPECT_EQ(list.list.size(), 1u);
    // An object without the list key is accepted, unlike the input above, and empties the list.
    list.load(parse("{}"));
    EXPECT_TRUE(list.list.empty());
}

}  // namespace
