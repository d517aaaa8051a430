/*
 * Checks how a skill is rolled, named and raised. getOne first draws the level band, then if
 * needed a level inside it, and last the like that sets the growth speed; initLiveSkill does this
 * for the eight kinds. Scripted draws pin the exact bands, while seeded rolls check ranges and
 * shares. incJingYan then keeps experience, level and maximum in step, with the maximum at level
 * times 10000.
 */
#include "records/LiveSkill.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/ScopedDraws.h"

namespace {

TEST(LiveSkill, PlainConstruction) {
    const LiveSkill s;
    EXPECT_EQ(s.skillType, 1);
    EXPECT_EQ(s.skillName, "");
    EXPECT_EQ(s.likeType, 0);
    EXPECT_EQ(s.currentLevel, 1);
    EXPECT_EQ(s.currentJingYan, 0);
    EXPECT_EQ(s.maxJingYan, 10000);
    // A plain skill starts at 10, while a neutral like rolled by getOne gives 9.
    EXPECT_EQ(s.growSpeed, 10);
    // This is the float 0.05 widened to double, so the exact comparison needs the long form and
    // not 0.05.
    EXPECT_EQ(s.basicJiaCheng, 0.05000000074505806);
}

TEST(LiveSkillGetOne, LevelRollThenLikeRoll) {
    struct Case {
        int a;
        int levelDraw;  // 0: the band takes no second draw
        int level;
    };
    // The rows sit at the edges of the bands: a roll of 1 gives levels 26 to 30, 2 to 3 gives 21
    // to 25, 4 to 10 gives 16 to 20, 11 to 25 gives 11 to 15, 26 to 60 gives 6 to 10, 61 to 95
    // gives 1 to 5, and from 96 the level is 1.
    const Case levels[] = {
        {1, 30, 30},  {1, 26, 26}, {2, 21, 21},  {3, 25, 25}, {4, 16, 16}, {10, 20, 20}, {11, 11, 11},
        {25, 15, 15}, {26, 6, 6},  {60, 10, 10}, {61, 1, 1},  {95, 5, 5},  {96, 0, 1},   {100, 0, 1},
    };
    for (const Case& c : levels) {
        testing_support::GameDraws draws;
        draws->ints({c.a});
        if (c.levelDraw)
            draws->ints({c.levelDraw});
        draws->ints({90});  // like roll: neutral
        LiveSkill s;
        s.getOne(3);
        EXPECT_EQ(s.currentLevel, c.level) << c.a;
        EXPECT_EQ(s.maxJingYan, c.level * 10000);
        EXPECT_EQ(s.skillType, 3);
        EXPECT_EQ(s.skillName, "采药");
    }
    struct Like {
        int a;
        int like;
        int speed;
    };
    // Each like covers 20 numbers of the roll: 1 to 20 gives like 2 and speed 15, for example, and
    // 81 to 100 gives the neutral like.
    const Like likes[] = {
        {1, 2, 15},  {20, 2, 15}, {21, 1, 12}, {40, 1, 12}, {41, -1, 6},
        {60, -1, 6}, {61, -2, 3}, {80, -2, 3}, {81, 0, 9},  {100, 0, 9},
    };
    for (const Like& l : likes) {
        testing_support::GameDraws draws;
        // A level roll of 100 takes no second draw, so the next scripted number is already the
        // like roll.
        draws->ints({100, l.a});
        LiveSkill s;
        s.getOne(6);
        EXPECT_EQ(s.likeType, l.like) << l.a;
        EXPECT_EQ(s.growSpeed, l.speed) << l.a;
        EXPECT_EQ(s.skillName, "修炼");
    }
}

TEST(LiveSkillInitLiveSkill, EightKindsInOrder) {
    MyUtils::seed(11);
    for (int round = 0; round < 100; ++round) {
        const auto list = LiveSkill::initLiveSkill();
        ASSERT_EQ(list.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            const LiveSkill& s = list[static_cast<size_t>(i)];
            EXPECT_EQ(s.skillType, i + 1);
            EXPECT_EQ(s.skillName, LiveSkill::getTypeName(i + 1));
            EXPECT_GE(s.currentLevel, 1);
            EXPECT_LE(s.currentLevel, 30);
            EXPECT_EQ(s.maxJingYan, s.currentLevel * 10000);
            EXPECT_EQ(s.currentJingYan, 0);
            EXPECT_EQ(s.growSpeed, LiveSkill::getChuShiGrowSpeed(s.likeType));
        }
    }
}

TEST(LiveSkillInitLiveSkill, LevelSharesOverManyRolls) {
    MyUtils::seed(3);
    int top = 0, total = 0;
    constexpr int kPersons = 10000;
    for (int i = 0; i < kPersons; ++i) {
        for (const LiveSkill& s : LiveSkill::initLiveSkill()) {
            ++total;
            top += s.currentLevel >= 26;
        }
    }
    // 80000 skills are rolled and one band number in a hundred gives level 26 or more, hence 0.01.
    // The tolerance is several times the chance spread of that many rolls.
    EXPECT_NEAR(top / double(total), 0.01, 0.003);
}

TEST(LiveSkillIncJingYan, GrowthRules) {
    struct Case {
        int level, exp, add;
        int wantLevel, wantExp, wantMax;
    };
    // Reaching the maximum is enough to rise: 19999 + 1 = 20000 at level 2 gives level 3 with 0
    // experience and a maximum of 30000. The INT_MAX row would overflow a plain int sum, yet must
    // still count as one level gained.
    const Case cases[] = {
        {2, 0, 100, 2, 100, 20000},      {2, 19999, 1, 3, 0, 30000},
        {2, 5000, 1000000, 3, 0, 30000},  // one level at most; the surplus is lost
        {2, 50, -100, 2, 0, 20000},       // never below 0, never a level lost
        {30, 299999, 5, 30, 0, 300000},   // a full bar at the top resets and stays at 30
        {2, 100, INT_MAX, 3, 0, 30000},  {2, 100, INT_MIN, 2, 0, 20000},
    };
    for (const Case& c : cases) {
        LiveSkill s;
        s.currentLevel = c.level;
        s.maxJingYan = c.level * 10000;
        s.currentJingYan = c.exp;
        s.incJingYan(c.add);
        EXPECT_EQ(s.currentLevel, c.wantLevel) << c.level << "+" << c.add;
        EXPECT_EQ(s.currentJingYan, c.wantExp) << c.level << "+" << c.add;
        EXPECT_EQ(s.maxJingYan, c.wantMax) << c.level << "+" << c.add;
    }
}

TEST(LiveSkillIncJingYan, ArbitrarySavedNumbersStayDefined) {
    LiveSkill s;
    // None of these three numbers fits the rules. The level is brought back to the top of 30, and
    // the maximum is rebuilt from it as 30 * 10000.
    s.currentLevel = 500;
    s.maxJingYan = -7;
    s.currentJingYan = INT_MAX;
    s.incJingYan(INT_MAX);
    EXPECT_EQ(s.currentLevel, 30);
    EXPECT_EQ(s.currentJingYan, 0);
    EXPECT_EQ(s.maxJingYan, 300000);
}

TEST(LiveSkillNames, LevelLikeAndKindWords) {
    // The words cover six levels each. Below 1 the first word still applies, but above 30 the name
    // is empty.
    const std::pair<int, const char*> levels[] = {
        {-5, "入门"}, {1, "入门"},  {6, "入门"},  {7, "初级"},  {12, "初级"}, {13, "中级"},
        {18, "中级"}, {19, "高级"}, {24, "高级"}, {25, "大师"}, {30, "大师"}, {31, ""},
    };
    for (const auto& [level, word] : levels)
        EXPECT_EQ(LiveSkill::getLevelName(level), word) << level;
    const std::pair<int, const char*> likes[] = {
        {-2, "讨厌"}, {-1, "不喜欢"}, {0, "一般"}, {1, "喜欢"}, {2, "热爱"}, {3, ""}, {-3, ""},
    };
    for (const auto& [like, word] : likes)
        EXPECT_EQ(LiveSkill::getLikeName(like), word) << like;
    // Likes outside -2 to 2 get speed 3, the same as the strongest dislike.
    EXPECT_EQ(LiveSkill::getChuShiGrowSpeed(3), 3);
    EXPECT_EQ(LiveSkill::getChuShiGrowSpeed(-9), 3);
    const char* kinds[] = {"", "炼丹", "炼器", "采药", "采矿", "经商", "修炼", "研究", "战斗", ""};
    for (int k = 0; k <= 9; ++k)
        EXPECT_EQ(LiveSkill::getTypeName(k), kinds[k]) << k;
}

TEST(LiveSkill, OlderHelpers) {
    LiveSkill s;
    s.skillName = "炼器";
    s.likeType = 2;
    s.currentLevel = 13;
    s.maxJingYan = 130000;
    s.growSpeed = 15;
    // Like 2 gives the first word and level 13 the word for the middle band; the last number is
    // the growth speed.
    EXPECT_EQ(s.toString0(), "{热爱炼器,,等级13中级级,15}");
    EXPECT_EQ(LiveSkill::getMaxJingYan(7), 70000);
    // The product would pass the int range, so the result stops at INT_MAX.
    EXPECT_EQ(LiveSkill::getMaxJingYan(INT_MAX), INT_MAX);
    testing_support::GameDraws draws;
    draws->ints({6500});
    EXPECT_EQ(s.getRandomJy(), 6500);  // drawn in 130000 / 20 .. 130000 / 10
}

}  // namespace
