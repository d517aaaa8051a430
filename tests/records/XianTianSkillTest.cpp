/*
 * Checks a table of 51 talents on five levels and the ways to get one: lookup by id, a random
 * first pick, a random pick from the next level, and a fixed advancement. Scripted draws must
 * follow the order in which the code takes them: a first pick draws a level band, then an id
 * within that level, while a next-level pick draws only the id. From difficulty 4 on, ids 96 and
 * 123 are drawn again. The difficulty comes from an argument, an installed reader or the world's
 * static value, and tests that change the last two put them back.
 */
#include "records/XianTianSkill.h"

#include <gtest/gtest.h>

#include <map>

#include "records/XianTianSkillTable.h"
#include "support/ScopedDraws.h"
#include "world/NanDuModel.h"

namespace {

// Both bounds are inclusive, and the ids between two ranges have no rows. The default pair is an
// empty range, so for any other level a loop from lo to hi runs zero times and the containment
// check fails.
std::pair<int, int> idRangeOfLevel(int level) {
    switch (level) {
        case 1:
            return {1, 1};
        case 2:
            return {31, 38};
        case 3:
            return {61, 76};
        case 4:
            return {91, 103};
        case 5:
            return {121, 133};
        default:
            return {0, -1};
    }
}

TEST(XianTianSkillTable, FiftyOneRowsInFiveClosedRanges) {
    const std::vector<int> ids = XianTianSkillTable::ids();
    ASSERT_EQ(ids.size(), 51u);
    std::vector<int> expected;
    // The ranges hold 1 + 8 + 16 + 13 + 13 = 51 ids. Comparing whole vectors also requires ids()
    // to return them in ascending order.
    for (int level = 1; level <= 5; ++level) {
        auto [lo, hi] = idRangeOfLevel(level);
        for (int id = lo; id <= hi; ++id)
            expected.push_back(id);
    }
    EXPECT_EQ(ids, expected);
    // Indexed by level, with slot 0 as filler. Each level needs five times the progress of the one
    // below: 5 for level 1, 3125 for level 5.
    const int unlock[] = {0, 5, 25, 125, 625, 3125};
    for (int id : ids) {
        const XianTianSkill s = XianTianSkill::getById(id);
        SCOPED_TRACE(id);
        EXPECT_EQ(s.sId, id);
        auto [lo, hi] = idRangeOfLevel(s.level);
        EXPECT_TRUE(id >= lo && id <= hi) << "level " << s.level;
        EXPECT_EQ(s.maxJinDu, unlock[s.level]);
        EXPECT_TRUE(s.isLock);
        EXPECT_EQ(s.currentJinDu, 0);
        EXPECT_FALSE(s.sName.empty());
        EXPECT_FALSE(s.sTag.empty());
        // Every prerequisite is a talent of a lower level (some masters skip one).
        if (id == 1) {
            EXPECT_EQ(s.pre_id, -1);
        } else {
            // The existence check must come first: getById answers an unknown id with talent 1,
            // whose level 1 would let a dangling prerequisite pass the level comparison.
            ASSERT_TRUE(XianTianSkillTable::find(s.pre_id).has_value()) << "pre " << s.pre_id;
            EXPECT_LT(XianTianSkill::getById(s.pre_id).level, s.level) << "pre " << s.pre_id;
        }
    }
}

TEST(XianTianSkillTable, ValuesKeepTheirSinglePrecisionWidening) {
    struct Case {
        int id;
        const char* name;
        double value;
        int pre;
    };
    // sValue is a double, yet several expected values are float literals on purpose: 0.2f widened
    // to double is 0.20000000298023224, not 0.2. Values such as 0.5 and 0.25 are exact in both
    // types.
    const Case cases[] = {
        {1, "平民", 0.0, -1},          {31, "丹童", 0.2f, 1},        {35, "战士", 0.05f, 1},
        {64, "奸商", 0.1f, 33},        {70, "杀手", 5.0, 36},        {72, "三只手", 0.001f, 36},
        {91, "丹圣", 0.5, 61},         {92, "丹祖", 0.25, 61},       {98, "医生", 0.15f, 66},
        {123, "聚宝翁", 2.0, 96},      {124, "济岐", 0.5, 98},       {126, "白狗", 1.0, 100},
        {129, "BOSS杀手", 0.015f, 70}, {133, "我是传奇", 0.01f, 70},
    };
    for (const Case& c : cases) {
        const XianTianSkill s = XianTianSkill::getById(c.id);
        EXPECT_EQ(s.sName, c.name);
        EXPECT_EQ(s.sValue, c.value) << c.id;
        EXPECT_EQ(s.pre_id, c.pre) << c.id;
    }
    EXPECT_EQ(XianTianSkill::getById(31).sValue, 0.20000000298023224);
    EXPECT_NE(XianTianSkill::getById(31).sValue, 0.2);
}

TEST(XianTianSkillGetById, UnknownIdsFallBackToTheCommoner) {
    // Covers ids below the first row (0, -1), in the gaps between ranges (2, 39), just past the
    // last row (134) and at the int limit.
    for (int id : {0, 2, 39, 134, -1, INT_MAX}) {
        const XianTianSkill s = XianTianSkill::getById(id);
        EXPECT_EQ(s.sId, 1) << id;
        EXPECT_EQ(s.sName, "平民");
        EXPECT_EQ(s.maxJinDu, 5);
        EXPECT_TRUE(s.isLock);
        EXPECT_EQ(s.currentJinDu, 0);
    }
}

TEST(XianTianSkillGetById, EveryLookupIsAnIndependentCopy) {
    XianTianSkill a = XianTianSkill::getById(61);
    // This copy is taken before the changes to a, so it shows that two results share no state. The
    // third lookup, made afterwards, shows that the table itself did not change.
    XianTianSkill b = XianTianSkill::getById(61);
    a.sName = "changed";
    a.isLock = false;
    a.currentJinDu = 99;
    EXPECT_EQ(b.sName, "丹师");
    EXPECT_TRUE(b.isLock);
    const XianTianSkill c = XianTianSkill::getById(61);
    EXPECT_EQ(c.sName, "丹师");
    EXPECT_TRUE(c.isLock);
    EXPECT_EQ(c.currentJinDu, 0);
}

TEST(XianTianSkill, ConstructionDefaults) {
    const XianTianSkill plain;
    EXPECT_TRUE(plain.isLock);
    EXPECT_EQ(plain.pre_id, -1);
    EXPECT_EQ(plain.maxJinDu, 10);
    EXPECT_EQ(plain.sId, 0);
    EXPECT_EQ(plain.level, 0);
    EXPECT_EQ(plain.sValue, 0.0);
    // Level 6 has no entry in the unlock scale, so maxJinDu keeps its default of 10.
    const XianTianSkill outside(7, "n", "t", 6, 1.0, 1);
    EXPECT_EQ(outside.maxJinDu, 10);
}

TEST(XianTianSkillCopyFrom, KeepsTheProgressMade) {
    XianTianSkill target;
    target.currentJinDu = 7;
    XianTianSkill src = XianTianSkill::getById(100);
    src.isLock = false;
    src.currentJinDu = 3;
    // The call returns the target itself, so it can be chained. Progress differs on the two sides,
    // 7 against 3, to show which survives: the target keeps its 7 while the other checked fields
    // come from the source, the lock state included.
    EXPECT_EQ(&target.copyFrom(src), &target);
    EXPECT_EQ(target.sId, 100);
    EXPECT_EQ(target.sName, "剑圣");
    EXPECT_EQ(target.sTag, src.sTag);
    EXPECT_EQ(target.level, 4);
    EXPECT_EQ(target.sValue, src.sValue);
    EXPECT_FALSE(target.isLock);
    EXPECT_EQ(target.pre_id, 68);
    EXPECT_EQ(target.maxJinDu, 625);
    EXPECT_EQ(target.currentJinDu, 7);
}

TEST(XianTianSkillGetRandomSkill, BandOfTheFirstDrawPicksTheLevel) {
    struct Case {
        int a;
        int idDraw;  // 0 when the band takes no second draw
        int want;
    };
    // Each pair holds both edges of a band of the first draw: 90 to 100 gives level 1, 60 to 89
    // level 2, 30 to 59 level 3, 10 to 29 level 4 and 1 to 9 level 5. The second draw is the id
    // itself. Level 1 has a single row, so nothing is left to draw.
    const Case cases[] = {
        {100, 0, 1},  {90, 0, 1},     {89, 38, 38}, {60, 31, 31},  {59, 76, 76},
        {30, 61, 61}, {29, 103, 103}, {10, 91, 91}, {9, 133, 133}, {1, 121, 121},
    };
    for (const Case& c : cases) {
        testing_support::GameDraws draws;
        draws->ints({c.a});
        if (c.idDraw)
            draws->ints({c.idDraw});
        EXPECT_EQ(XianTianSkill::getRandomSkill(1).sId, c.want) << c.a;
    }
}

TEST(XianTianSkillGetRandomSkill, LevelSharesOverManyDraws) {
    // From here the real generator runs. The fixed seed makes the counts repeat from run to run.
    MyUtils::seed(2024);
    std::map<int, int> byLevel;
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i)
        ++byLevel[XianTianSkill::getRandomSkill(1).level];
    // Shares by level, slot 0 unused, taken from the band widths over draws 1 to 100: 90 to 100 is
    // 11 values, hence 0.11. With 40000 draws a share of 0.30 has a standard deviation of about
    // 0.0023, so the tolerance of 0.01 leaves more than four deviations.
    const double want[] = {0, 0.11, 0.30, 0.30, 0.20, 0.09};
    for (int level = 1; level <= 5; ++level) {
        EXPECT_NEAR(byLevel[level] / double(kDraws), want[level], 0.01) << "level " << level;
    }
}

TEST(XianTianSkillDifficulty, HellRedrawsTheTradeTalents) {
    {
        testing_support::GameDraws draws;
        draws->ints({20, 96, 96, 96, 100});  // level-4 band, 96, redrawn twice more, then 100
        EXPECT_EQ(XianTianSkill::getRandomSkill(4).sId, 100);
    }
    {
        testing_support::GameDraws draws;
        // The first 96 is followed by ten redraws that also give 96. The redraws are bounded:
        // after the tenth the pick gives up and returns talent 1 instead of looping on.
        draws->ints({20, 96});
        for (int i = 0; i < 10; ++i)
            draws->ints({96});
        EXPECT_EQ(XianTianSkill::getRandomSkill(4).sId, 1);
    }
    {
        testing_support::GameDraws draws;
        draws->ints({5, 123, 130});
        EXPECT_EQ(XianTianSkill::getRandomSkill(4).sId, 130);
    }
    {
        testing_support::GameDraws draws;
        draws->ints({5, 123});
        for (int i = 0; i < 10; ++i)
            draws->ints({123});
        // Difficulty 7 behaves like 4, so the rule is not tied to that one number.
        EXPECT_EQ(XianTianSkill::getRandomSkill(7).sId, 1);
    }
    // Below difficulty 4 both ids are kept at once. The four values therefore serve two picks: 20
    // and 96, then 5 and 123.
    for (int below : {0, 1, 3}) {
        testing_support::GameDraws draws;
        draws->ints({20, 96, 5, 123});
        EXPECT_EQ(XianTianSkill::getRandomSkill(below).sId, 96);
        EXPECT_EQ(XianTianSkill::getRandomSkill(below).sId, 123);
    }
    {
        // Both draws follow the rule.
        XianTianSkill lvl3 = XianTianSkill::getById(63);
        testing_support::GameDraws draws;
        // A next-level pick takes no band draw, so all three values are ids: 96 is drawn, redrawn
        // as 96, then redrawn as 94.
        draws->ints({96, 96, 94});
        EXPECT_EQ(XianTianSkill::getRandomNextLevelZhiYe(lvl3, 4)->sId, 94);
        XianTianSkill lvl4 = XianTianSkill::getById(96);
        draws->ints({123, 122});
        EXPECT_EQ(XianTianSkill::getRandomNextLevelZhiYe(lvl4, 4)->sId, 122);
    }
}

TEST(XianTianSkillDifficulty, HellNeverGivesTheTradeTalentsOverManyDraws) {
    MyUtils::seed(7);
    std::map<int, int> seen;
    // Each round takes a first pick and a step up from level 3 (61) and from level 4 (91), whose
    // next levels hold 96 and 123.
    for (int i = 0; i < 20000; ++i) {
        ++seen[XianTianSkill::getRandomSkill(4).sId];
        ++seen[XianTianSkill::getRandomNextLevelZhiYe(XianTianSkill::getById(61), 4)->sId];
        ++seen[XianTianSkill::getRandomNextLevelZhiYe(XianTianSkill::getById(91), 4)->sId];
    }
    EXPECT_EQ(seen.count(96), 0u);
    EXPECT_EQ(seen.count(123), 0u);
    // Another talent of level 4 must still turn up, so the zero counts above cannot come from that
    // level never being reached.
    EXPECT_GT(seen[100], 0);
}

TEST(XianTianSkillDifficulty, NoArgumentDrawsReadTheInstalledDifficulty) {
    XianTianSkill::setNanDuReader([] { return 4; });
    {
        testing_support::GameDraws draws;
        draws->ints({20, 96, 97});
        EXPECT_EQ(XianTianSkill::getRandomSkill().sId, 97);
        draws->ints({123, 124});
        EXPECT_EQ(XianTianSkill::getRandomNextLevelZhiYe(XianTianSkill::getById(96))->sId, 124);
    }
    // The reader stays installed beyond this test, so it is removed here. Otherwise later draws
    // without an argument would still run at difficulty 4.
    XianTianSkill::setNanDuReader(nullptr);
}

TEST(XianTianSkillDifficulty, WithoutAReaderTheDrawsFollowTheWorldsDifficulty) {
    // The world's difficulty is static and shared with other tests. The checks in between are
    // EXPECTs, which do not leave the test on failure, so the restore at the end is still reached.
    const int saved = NanDuModel::nanDuType;
    XianTianSkill::setNanDuReader(nullptr);
    for (int type : {0, 3}) {
        NanDuModel::nanDuType = type;
        EXPECT_EQ(XianTianSkill::currentNanDu(), type);
        testing_support::GameDraws draws;
        draws->ints({20, 96, 5, 123});
        EXPECT_EQ(XianTianSkill::getRandomSkill().sId, 96) << type;
        EXPECT_EQ(XianTianSkill::getRandomSkill().sId, 123) << type;
    }
    {
        NanDuModel::nanDuType = 4;
        testing_support::GameDraws draws;
        draws->ints({20, 96, 97});
        EXPECT_EQ(XianTianSkill::getRandomSkill().sId, 97);
        draws->ints({123, 124});
        EXPECT_EQ(XianTianSkill::getRandomNextLevelZhiYe(XianTianSkill::getById(96))->sId, 124);
    }
    NanDuModel::nanDuType = saved;
}

TEST(XianTianSkillGetRandomNextLevelZhiYe, AnyTalentOfTheNextLevel) {
    struct Case {
        int fromId;
        int lo, hi;
    };
    // Starting talent, then the lowest and highest id of the level above it. Drawing both ends
    // shows that the whole range is open whatever the starting talent is.
    const Case cases[] = {{1, 31, 38}, {38, 61, 76}, {76, 91, 103}, {95, 121, 133}};
    for (const Case& c : cases) {
        for (int drawn : {c.lo, c.hi}) {
            testing_support::GameDraws draws;
            draws->ints({drawn});
            auto next = XianTianSkill::getRandomNextLevelZhiYe(XianTianSkill::getById(c.fromId), 1);
            ASSERT_TRUE(next.has_value());
            EXPECT_EQ(next->sId, drawn);
            EXPECT_TRUE(next->isLock);
        }
    }
    // Level 2 talent 38 leads to 76 only, yet 61 (whose prerequisite is 31) can come.
    testing_support::GameDraws draws;
    draws->ints({61});
    EXPECT_EQ(XianTianSkill::getRandomNextLevelZhiYe(XianTianSkill::getById(38), 1)->sId, 61);
}

TEST(XianTianSkillGetRandomNextLevelZhiYe, NothingAboveLevelFour) {
    testing_support::GameDraws draws;  // and no draw either
    EXPECT_FALSE(XianTianSkill::getRandomNextLevelZhiYe(XianTianSkill::getById(121), 4).has_value());
    // This object has id 0 and only its level set, so the level field alone must rule out a next
    // step.
    XianTianSkill odd;
    odd.level = 9;
    EXPECT_FALSE(XianTianSkill::getRandomNextLevelZhiYe(odd, 1).has_value());
}

TEST(XianTianSkillGetTuPoLuXian, FixedAdvancements) {
    // Each id leads to exactly one talent. Most targets are one level up, but 70, 71, 73 and 74 go
    // from level 3 straight to level 5, as in 70 to 129.
    const std::pair<int, int> leads[] = {
        {31, 61},  {32, 62},  {38, 76},  {63, 96},  {65, 97},   {66, 98},   {67, 99},
        {68, 100}, {70, 129}, {71, 130}, {73, 131}, {74, 132},  {76, 103},  {91, 121},
        {92, 122}, {96, 123}, {98, 124}, {99, 125}, {100, 126}, {101, 127}, {102, 128},
    };
    for (const auto& [from, to] : leads) {
        const auto list = XianTianSkill::getTuPoLuXian(from);
        ASSERT_EQ(list.size(), 1u) << from;
        EXPECT_EQ(list[0].sId, to);
    }
    // Ids without a fixed advancement give an empty list, and so does 0, which has no row: the
    // fallback to talent 1 used by getById does not apply here.
    for (int none : {1, 33, 34, 35, 36, 37, 61, 62, 69, 64, 133, 0}) {
        EXPECT_TRUE(XianTianSkill::getTuPoLuXian(none).empty()) << none;
    }
}

TEST(XianTianSkill, ToString0) {
    // Whole values print without a decimal part: talent 1 has the value 0.0 and its text ends in
    // 0.
    EXPECT_EQ(XianTianSkill::getById(1).toString0(), "1，职业：平民，等级：1，说明：平平无奇,值0");
    EXPECT_EQ(XianTianSkill::getById(93).toString0(), "93，职业：丹魔，等级：4，说明：炼丹速度增加100%,值1");
}

}  // namespace
