/*
 * Checks the affixes: their fixed values by kind and quality, and the random making of them. The
 * table of shown numbers is the reference for the texts, and the tests of creation rely on its
 * kind numbers. Scripted draws pin the order of draws, group then kind then quality, and seeded
 * loops check that the exclusion rules hold over many results. A refused kind goes back to the
 * group draw, so the scripts hold more values than the kept affixes need.
 */
#include "records/CiTiao.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "support/ScopedDraws.h"

namespace {

// One expected row: the text holds "()" where the number goes, and the number for quality q is at
// index q - 1. The numbers are strings because the decimals count too: "3.0" for a percent, "3"
// for whole points.
struct ShownRow {
    int kind;
    const char* text;
    const char* shown[5];
};

// The number each kind shows in its text at qualities 1 to 5.
const ShownRow kShown[] = {
    {1, "增加伤害()点", {"3", "6", "9", "12", "15"}},
    {2, "增加伤害()%", {"3.0", "6.0", "9.0", "12.0", "15.0"}},
    {3, "增加攻速()点", {"0.1", "0.2", "0.3", "0.4", "0.5"}},
    {4, "增加攻速()%", {"3.0", "6.0", "9.0", "12.0", "15.0"}},
    {5, "攻击吸血()点", {"3", "6", "9", "12", "15"}},
    {6, "攻击吸血()%", {"3.0", "6.0", "9.0", "12.0", "15.0"}},
    {7, "攻击流血()点", {"3", "6", "9", "12", "15"}},
    {8, "体力流失()%", {"0.5", "1.0", "1.5", "2.0", "2.5"}},
    {9, "增加攻击距离()点", {"0.2", "0.4", "0.6", "0.8", "1.0"}},
    {10, "增加攻击距离()%", {"10.0", "20.0", "30.0", "40.0", "50.0"}},
    {21, "增加生命上限()点", {"100", "200", "300", "400", "500"}},
    {22, "增加生命上限()%", {"5.0", "10.0", "15.0", "20.0", "25.0"}},
    {23, "每秒回血()点", {"5", "10", "15", "20", "25"}},
    {24, "每秒回复最大生命值()%", {"0.3", "0.6", "0.9", "1.2", "1.5"}},
    {25, "减伤()点", {"3", "6", "9", "12", "15"}},
    {26, "减伤()%", {"3.0", "6.0", "9.0", "12.0", "15.0"}},
    {27, "反伤()点", {"5", "10", "15", "20", "25"}},
    {28, "反伤()%", {"5.0", "10.0", "15.0", "20.0", "25.0"}},
    {29, "增加闪避()%", {"3.0", "6.0", "9.0", "12.0", "15.0"}},
    {41, "增加灵力上限()点", {"50", "100", "150", "200", "250"}},
    {42, "增加灵力上限()%", {"5.0", "10.0", "15.0", "20.0", "25.0"}},
    {43, "每秒回灵()点", {"5", "10", "15", "20", "25"}},
    {44, "每秒回复最大灵力值()%", {"0.5", "1.0", "1.5", "2.0", "2.5"}},
    {45, "攻击吸灵()点", {"3", "6", "9", "12", "15"}},
    {46, "攻击吸灵()%", {"3.0", "6.0", "9.0", "12.0", "15.0"}},
    {47, "技能冷却时间减少()秒", {"0.3", "0.6", "0.9", "1.2", "1.5"}},
    {48, "技能冷却时间减少()%", {"3.0", "6.0", "9.0", "12.0", "15.0"}},
    {49, "增加修炼速度()点", {"3", "6", "9", "12", "15"}},
    {50, "增加修炼速度()%", {"3.0", "6.0", "9.0", "12.0", "15.0"}},
    {51, "增加移动速度()点", {"0.1", "0.2", "0.3", "0.4", "0.5"}},
    {52, "增加移动速度()%", {"3.0", "6.0", "9.0", "12.0", "15.0"}},
    {61, "增加物品掉落率()%", {"10.0", "20.0", "30.0", "40.0", "50.0"}},
    {62, "增加采矿速度()%", {"10.0", "20.0", "30.0", "40.0", "50.0"}},
    {63, "增加采药速度()%", {"10.0", "20.0", "30.0", "40.0", "50.0"}},
    {64, "增加全局工作效率()%", {"5.0", "10.0", "15.0", "20.0", "25.0"}},
    {65, "增加炼丹速度()%", {"10.0", "20.0", "30.0", "40.0", "50.0"}},
    {66, "增加炼器速度()%", {"10.0", "20.0", "30.0", "40.0", "50.0"}},
    {67, "增加经商回报率()%", {"10.0", "20.0", "30.0", "40.0", "50.0"}},
    {68, "增加技能学习速度()%", {"10.0", "20.0", "30.0", "40.0", "50.0"}},
    {69, "炼丹成功率加成()%", {"10.0", "20.0", "30.0", "40.0", "50.0"}},
    {70, "炼器成功率加成()%", {"10.0", "20.0", "30.0", "40.0", "50.0"}},
};

// Puts the number in place of the first "()": "增加伤害()点" with "3" gives "增加伤害3点". Each text must
// contain "()", since otherwise find gives npos and replace throws std::out_of_range.
std::string filled(const char* text, const char* number) {
    std::string s = text;
    s.replace(s.find("()"), 2, number);
    return s;
}

TEST(CiTiao, EveryKindAtEveryQualityShowsItsNumber) {
    // A kind added to the game without a row here fails at once, so the loop below can't pass
    // while leaving a kind untested.
    ASSERT_EQ(CiTiao::allKinds().size(), std::size(kShown));
    for (const ShownRow& row : kShown) {
        for (int q = 1; q <= 5; ++q) {
            const CiTiao ct = CiTiao::getCiTiao(row.kind, q);
            SCOPED_TRACE("kind " + std::to_string(row.kind) + " quality " + std::to_string(q));
            EXPECT_EQ(ct.ctIndex, row.kind);
            EXPECT_EQ(ct.ctPinZhi, q);
            EXPECT_EQ(ct.ctShuoMing, filled(row.text, row.shown[q - 1]));
            EXPECT_EQ(ct.ctType, 1);
            EXPECT_TRUE(ct.ctName.empty());
        }
    }
}

TEST(CiTiao, StoredValuesFollowTheRoundingRules) {
    // Percent kinds keep thousandths in single precision; point kinds of 1 or more are whole.
    EXPECT_EQ(CiTiao::getCiTiao(2, 4).ctValue, static_cast<double>(0.12f));
    // Values grow in equal steps with quality: kind 21 has a step of 100, so quality 3 stores 300,
    // and kind 47 has a step of 0.3, so quality 5 stores 1.5.
    EXPECT_EQ(CiTiao::getCiTiao(21, 3).ctValue, 300);
    EXPECT_EQ(CiTiao::getCiTiao(47, 5).ctValue, 1.5);
    // A percent is stored as a fraction and shown times 100: 0.005 here appears as "0.5" in the
    // table.
    EXPECT_EQ(CiTiao::getCiTiao(8, 1).ctValue, static_cast<double>(0.005f));
    // This field tells a flat bonus from a percentage: kinds 3 and 4 both raise attack speed, the
    // first by points (1), the second by percent (2).
    EXPECT_EQ(CiTiao::getCiTiao(3, 2).ctTiShengFs, 1);
    EXPECT_EQ(CiTiao::getCiTiao(4, 2).ctTiShengFs, 2);
    EXPECT_EQ(CiTiao::getCiTiao(63, 2).ctUse, 4);
}

// The asked quality is dropped as well: 3 was requested, yet the result has quality 1, the bare
// value 3 and a text whose "()" is still unfilled.
TEST(CiTiao, UnknownKindGivesRowOneUnscaled) {
    const CiTiao ct = CiTiao::getCiTiao(99, 3);
    EXPECT_EQ(ct.ctIndex, 1);
    EXPECT_EQ(ct.ctValue, 3);
    EXPECT_EQ(ct.ctPinZhi, 1);
    EXPECT_EQ(ct.ctShuoMing, "增加伤害()点");
}

TEST(CiTiao, CreateCountsAndLimits) {
    // Zero and negative counts answer none, while a count above four throws, so callers have to
    // handle the two cases differently.
    EXPECT_FALSE(CiTiao::createCiTiao(0).has_value());
    EXPECT_FALSE(CiTiao::createCiTiao(-2).has_value());
    try {
        CiTiao::createCiTiao(5);
        FAIL() << "five affixes accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "词条数量必须在1到4之间");
    }
    MyUtils::seed(7);
    for (int i = 0; i < 200; ++i) {
        auto cts = CiTiao::createCiTiao(4);
        ASSERT_TRUE(cts.has_value());
        std::set<int> kinds;
        for (const CiTiao& ct : *cts)
            kinds.insert(ct.ctIndex);
        // The set drops duplicates, so a size of 4 proves that no kind came twice within one
        // result.
        EXPECT_EQ(kinds.size(), 4u);
    }
}

TEST(CiTiao, CreateDrawsGroupKindThenQualityAndRedrawsARepeatedKind) {
    // group 1 kind 5 quality 2; group 1 kind 5 again (redrawn, no quality); group 4 kind 63 quality 5
    testing_support::GameDraws d({1, 5, 2, 1, 5, 4, 63, 5});
    // Eight draws make two affixes: three for each one kept and two for the repeat, which is
    // refused before its quality is drawn. Kind 5 at quality 2 shows 6, and kind 63 at quality 5
    // shows 50.0.
    auto cts = CiTiao::createCiTiao(2);
    ASSERT_TRUE(cts.has_value());
    ASSERT_EQ(cts->size(), 2u);
    EXPECT_EQ((*cts)[0].ctIndex, 5);
    EXPECT_EQ((*cts)[0].ctShuoMing, "攻击吸血6点");
    EXPECT_EQ((*cts)[1].ctIndex, 63);
    EXPECT_EQ((*cts)[1].ctShuoMing, "增加采药速度50.0%");
}

TEST(CiTiao, CreateOneSkipsLockedAndPresentKinds) {
    // Only the keys matter in these checks: kinds 1 to 10 are barred, which are all the kinds of
    // the table below 21.
    std::map<int, int> locked;
    for (int k = 1; k <= 10; ++k)
        locked[k] = 1;
    {
        // an attack kind is refused, then a kind already drawn in this reforge, then kind 22
        testing_support::GameDraws d({1, 3, 2, 25, 2, 22, 4});
        // Seven draws: 1, 3 hits a locked kind and 2, 25 a present one, so each costs two; 2, 22
        // is accepted and the last draw, 4, becomes its quality.
        auto ct = CiTiao::createOneCiTiao(locked, {{25, 1}});
        ASSERT_TRUE(ct.has_value());
        EXPECT_EQ(ct->ctIndex, 22);
        EXPECT_EQ(ct->ctPinZhi, 4);
    }
    MyUtils::seed(11);
    for (int i = 0; i < 500; ++i) {
        auto ct = CiTiao::createOneCiTiao(locked, {});
        ASSERT_TRUE(ct.has_value());
        EXPECT_GT(ct->ctIndex, 10);
    }
}

TEST(CiTiao, CreateOneWithEveryKindExcludedAnswersNone) {
    std::map<int, int> locked;
    // The kinds are split at 40 between the two maps, so neither excludes everything alone. Only
    // both together leave nothing to draw, and a redraw loop without a check for that would never
    // end.
    std::map<int, int> present;
    for (int k : CiTiao::allKinds())
        (k < 40 ? locked : present)[k] = 1;
    testing_support::GameDraws none;  // no draw at all
    EXPECT_FALSE(CiTiao::createOneCiTiao(locked, present).has_value());
}

TEST(CiTiao, CopyAndDebugString) {
    CiTiao target = CiTiao::getCiTiao(21, 2);
    CiTiao c;
    // A null source gives null back; otherwise the call returns the object it filled, not the
    // source.
    EXPECT_EQ(c.copyCiTiao(nullptr), nullptr);
    EXPECT_EQ(c.copyCiTiao(&target), &c);
    EXPECT_EQ(c.ctShuoMing, "增加生命上限200点");
    // The leading 1 is not the kind, which is 21. The 200 is the stored value, two steps of 100
    // for quality 2.
    EXPECT_EQ(c.toString0(), "1,200,增加生命上限200点,2");
}

}  // namespace
