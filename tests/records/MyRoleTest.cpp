/*
 * Checks how a person is created and how its mutators behave: random creation, health, spirit,
 * rage and cultivation changes, work priorities, mood, life-skill growth, pills and level-ups.
 * Creation runs under a fixture that swaps the process-wide random source and clock for fixed ones
 * and puts them back afterwards, so draws must be scripted in the exact order createOneRole asks
 * for them. The other tests build a person directly and call one operation at a time. Table-driven
 * cases push the numeric operations to infinities, NaN and the ends of int.
 */
#include "records/MyRole.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "records/MyRoleNames.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/ZongMen.h"
#include "tests/records/MyRoleFixtures.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using namespace role_fixtures;

// A scripted source that also records the inclusive bounds of every integer draw.
class RecordingRandom : public testing_support::ScriptedRandom {
public:
    // The upper bound arrives exclusive and is stored inclusive, so a call with 0 and 46 is
    // recorded as {0, 45}. The value itself still comes from the script.
    int64_t intRange(int64_t lo, int64_t hiExclusive) override {
        bounds.emplace_back(lo, hiExclusive - 1);
        return ScriptedRandom::intRange(lo, hiExclusive);
    }
    // In call order, so comparing the whole list checks the sequence of draws as well as their
    // ranges.
    std::vector<std::pair<int64_t, int64_t>> bounds;
};

// Installs a scripted source for the game's generator and a fixed scaled clock.
class MyRoleTest : public ::testing::Test {
protected:
    // Both setters hand back what was installed before; TearDown needs these to restore the global
    // state for later tests.
    void SetUp() override {
        random_ = std::make_shared<RecordingRandom>();
        oldSource_ = MyUtils::setSource(random_);
        oldClock_ = MyTime::setScaledClock([] { return 4321.5; });
    }
    // Leftover draws mean that creation asked for fewer numbers than scripted, which a check of
    // the resulting fields alone could miss.
    void TearDown() override {
        EXPECT_TRUE(random_->exhausted()) << "scripted draws left over";
        MyUtils::setSource(oldSource_);
        MyTime::setScaledClock(oldClock_);
    }
    // The same object is installed in MyUtils, so draws queued here after SetUp reach the code
    // under test.
    std::shared_ptr<RecordingRandom> random_;
    std::shared_ptr<engine::RandomSource> oldSource_;
    std::function<double()> oldClock_;
};

TEST_F(MyRoleTest, CreateOneRoleDrawsInOrder) {
    // The counter is static and outlives a test, so it is set explicitly. Creation raises it
    // before use, which makes the new id 58.
    MyRole::idStart = 57;  // as after loading a save whose roleIdStart is 57
    random_->ints({
        1,                 // sex
        16,  13, 7,        // 轩辕 + 小 + 富贵
        1,   28, 10,       // life skill 1: band 1 gives 26..30; like roll 10 gives 2
        50,  7,  30,       // life skill 2: band 26..60 gives 6..10; like 30 gives 1
        100, 90, 100, 90,  // life skills 3 to 8: band 96..100 is level 1 without a level draw;
        100, 90, 100, 90,  //   like 90 gives 0
        100, 90, 100, 90,  //
        40,  0,  10,  10,
        5,   10, 3,  // innate health, spirit, walking, attack speed, damage, range, cultivation
        22,          // age for level 1
        70,  35,     // talent band 60..89 draws an id in 31..38: 35 "战士"
        8,           // personality "坚韧"
    });
    MyRole r = MyRole::createOneRole();

    const std::vector<std::pair<int64_t, int64_t>> expectedBounds = {
        {0, 1},   {0, 45},  {0, 26},  {0, 18},  {1, 100}, {26, 30}, {1, 100}, {1, 100}, {6, 10},
        {1, 100}, {1, 100}, {1, 100}, {1, 100}, {1, 100}, {1, 100}, {1, 100}, {1, 100}, {1, 100},
        {1, 100}, {1, 100}, {1, 100}, {1, 100}, {0, 40},  {0, 40},  {0, 10},  {0, 10},  {0, 5},
        {0, 10},  {0, 3},   {15, 30}, {1, 100}, {31, 38}, {1, 13},
    };
    // A life skill whose band roll is 96..100 shows up as two draws and not three. An added or
    // dropped draw shifts everything after it, so later fields would change too.
    EXPECT_EQ(random_->bounds, expectedBounds);

    EXPECT_EQ(r.sex, 1);
    EXPECT_EQ(r.userId, 58);
    EXPECT_EQ(MyRole::idStart, 58);
    EXPECT_EQ(r.userName, "轩辕小富贵");
    EXPECT_EQ(r.createTime, 4321.5);
    EXPECT_EQ(r.ageUpTimer, 400);

    ASSERT_EQ(r.liveSkillList.size(), 8u);
    EXPECT_EQ(r.liveSkillList[0].currentLevel, 28);
    EXPECT_EQ(r.liveSkillList[0].likeType, 2);
    // The experience limit is 10000 per level: 28 × 10000.
    EXPECT_EQ(r.liveSkillList[0].maxJingYan, 280000);
    EXPECT_EQ(r.liveSkillList[1].currentLevel, 7);
    EXPECT_EQ(r.liveSkillList[1].likeType, 1);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(r.liveSkillList[k].skillType, k + 1);
    EXPECT_EQ(r.liveSkillList[7].currentLevel, 1);
    EXPECT_EQ(r.liveSkillList[7].likeType, 0);

    // The innate draws are deductions from a best value. Health draw 40 gives 120 − 40 = 80 and
    // spirit draw 0 leaves the full 100; damage draw 5 gives 10 − 5 = 5.
    EXPECT_EQ(r.chuShiHealth, 80);
    EXPECT_EQ(r.chuShiLan, 100);
    EXPECT_EQ(r.chuShiMoveSpeed, 2.0);
    EXPECT_EQ(r.chuShiAttackSpeed, static_cast<double>(1.2f) - 1.0);
    EXPECT_EQ(r.chuShiDamage, 5.0);
    EXPECT_EQ(r.chuShiAtackDistanse, 0.5);
    EXPECT_EQ(r.chuShiXiuLianSuDu, 2.0);
    EXPECT_EQ(r.age, 22);

    ASSERT_TRUE(r.zhiYe);
    EXPECT_EQ(r.zhiYe->sId, 35);
    EXPECT_FALSE(r.zhiYe->isLock);
    ASSERT_EQ(r.zhiYeUnlockList.size(), 1u);
    // The drawn talent is entered in the unlock list too, not just set as the current one.
    EXPECT_EQ(r.zhiYeUnlockList[0].sId, 35);
    EXPECT_FALSE(r.zhiYeUnlockList[0].isLock);
    ASSERT_TRUE(r.xg);
    EXPECT_EQ(r.xg->xgId, 8);
    EXPECT_EQ(r.xg->xinQing, 1000);
    ASSERT_TRUE(r.myWork);
    EXPECT_EQ(r.myWork->workType, 9);
    std::vector<int> codes;
    for (const MyWork& w : r.worksYouXianJi)
        codes.push_back(w.workType);
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 10, 22}));

    // The derived statistics wait for the caller's recomputation.
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.maxAge, 100);
    // 120 and 85 are starting values of the fields and have nothing to do with the innate health
    // of 80. They last until resetShuXingByLevel000 runs.
    EXPECT_EQ(r.maxHealth, 120);
    EXPECT_EQ(r.currentHealth, 85);
    EXPECT_EQ(r.bag.maxSize, 10);
    EXPECT_TRUE(r.wqList.empty());
    EXPECT_TRUE(r.fightSkillList.empty());
    EXPECT_FALSE(r.roleTask);
    EXPECT_TRUE(r.getZongMen() == nullptr);
}

TEST_F(MyRoleTest, InnateValuesAtTheUpperDraws) {
    // Index 26 is the last middle part, an empty one. Each life skill then takes two draws, as
    // band 100 skips the level draw.
    random_->ints({0, 0, 26, 0});
    for (int i = 0; i < 8; ++i)
        random_->ints({100, 81});
    // Zero draws give the best innate values, while 40 for spirit gives its lowest, 60. After age
    // 15 and talent band 95 the next number is already the personality.
    random_->ints({0, 40, 0, 0, 0, 0, 0, 15, 95, 1});
    MyRole r = MyRole::createOneRole();
    EXPECT_EQ(r.userName, "赵猫") << "an empty middle part";
    EXPECT_EQ(r.chuShiHealth, 120);
    EXPECT_EQ(r.chuShiLan, 60);
    EXPECT_EQ(r.chuShiMoveSpeed, 3.0);
    EXPECT_EQ(r.chuShiAttackSpeed, static_cast<double>(1.2f));
    EXPECT_EQ(r.chuShiDamage, 10.0);
    EXPECT_EQ(r.chuShiAtackDistanse, 1.0);
    EXPECT_EQ(r.chuShiXiuLianSuDu, 5.0);
    EXPECT_EQ(r.age, 15);
    EXPECT_EQ(r.zhiYe->sId, 1) << "band 90..100 takes the plain talent without an id draw";
}

// The sizes must match the draw bounds used in creation, {0, 45}, {0, 18} and {0, 26}. Names are
// picked by index, so the position of an entry counts as well as its presence.
TEST(MyRoleNames, TenOfTwentySevenMiddlePartsAreEmpty) {
    EXPECT_EQ(MyRoleNames::xing().size(), 46u);
    EXPECT_EQ(MyRoleNames::ming().size(), 19u);
    const auto zhong = MyRoleNames::zhong();
    ASSERT_EQ(zhong.size(), 27u);
    int empty = 0;
    for (const auto& z : zhong)
        empty += z.empty() ? 1 : 0;
    EXPECT_EQ(empty, 10);
    EXPECT_EQ(zhong[16], "如");
}

TEST(MyRoleMutators, StayInBoundsForAnyInput) {
    // count is a double because changeHealth and changeLan take fractions. The dead column applies
    // to health alone.
    struct Case {
        const char* name;
        int start;
        double count;
        int expected;
        bool dead;
    };
    // Halves go to the even neighbour: 52.5 becomes 52 and 53.5 becomes 54. NaN has to be caught
    // separately, since it compares false with both limits and cannot be converted to an int.
    const Case health[] = {
        {"a deadly blow", 50, -1000, 0, true},
        {"2.5 rounds to even", 50, 2.5, 52, false},
        {"3.5 rounds to even", 50, 3.5, 54, false},
        {"overheal stops at the maximum", 50, 1e9, 100, false},
        {"+inf", 50, std::numeric_limits<double>::infinity(), 100, false},
        {"-inf", 50, -std::numeric_limits<double>::infinity(), 0, true},
        {"nan changes nothing", 50, std::nan(""), 50, false},
        {"exactly to 0 is death", 50, -50, 0, true},
    };
    for (const Case& c : health) {
        MyRole r;
        r.maxHealth = 100;
        r.currentHealth = c.start;
        r.changeHealth(c.count);
        EXPECT_EQ(r.currentHealth, c.expected) << c.name;
        EXPECT_EQ(r.isDead, c.dead) << c.name;

        // Spirit follows the same rounding and limits, but running out of it does not kill.
        MyRole s;
        s.maxLan = 100;
        s.currentLan = c.start;
        s.changeLan(c.count);
        EXPECT_EQ(s.currentLan, c.expected) << c.name;
        EXPECT_FALSE(s.isDead) << c.name;
    }

    MyRole r;
    // 1e12 does not fit an int, so the sum must be limited before it is converted.
    r.maxHealth = std::numeric_limits<int>::max();
    r.currentHealth = std::numeric_limits<int>::max() - 1;
    r.changeHealth(1e12);
    EXPECT_EQ(r.currentHealth, std::numeric_limits<int>::max());

    // Starting from 50, rage stays within 0..100. Adding the largest int to 50 would overflow
    // plain int arithmetic, so the limit has to hold without computing that sum as an int.
    const std::pair<int, int> rage[] = {{250, 100},
                                        {-5, 45},
                                        {-50, 0},
                                        {-60, 0},
                                        {std::numeric_limits<int>::max(), 100},
                                        {std::numeric_limits<int>::min(), 0},
                                        {7, 57}};
    for (const auto& [count, expected] : rage) {
        MyRole p;
        p.nuQiZhi = 50;
        p.changeNuqi(count);
        EXPECT_EQ(p.nuQiZhi, expected) << count;
    }

    // Starting from 3, with 200 as the cap of a plainly constructed person: 3 + 10 = 13, and 3 − 5
    // stops at 0.
    const std::pair<int, int> cultivation[] = {{-5, 0},
                                               {1000, 200},
                                               {std::numeric_limits<int>::max(), 200},
                                               {std::numeric_limits<int>::min(), 0},
                                               {10, 13}};
    for (const auto& [count, expected] : cultivation) {
        MyRole p;
        p.currentXiuWei = 3;
        p.changeXiuWei(count);
        EXPECT_EQ(p.currentXiuWei, expected) << count;
    }
}

TEST(MyRoleWork, PrioritiesAndReset) {
    // Adding the carrying work twice leaves one entry, so the call can be repeated on a person
    // that already has it.
    MyRole plain;  // plain construction has no priorities yet
    plain.addBanYunToWorksYouXianJi();
    plain.addBanYunToWorksYouXianJi();
    ASSERT_EQ(plain.worksYouXianJi.size(), 1u);
    EXPECT_EQ(plain.worksYouXianJi[0].workType, 22);
    EXPECT_EQ(plain.worksYouXianJi[0].workName, "搬运");
    EXPECT_EQ(plain.worksYouXianJi[0].maxWorkerNums, 1);
    plain.resetMyWork();  // no work: nothing to reset

    MyRole r;
    r.worksYouXianJi = WorkPlan().initWorkPlan().wpList;
    r.addBanYunToWorksYouXianJi();
    EXPECT_EQ(r.worksYouXianJi.size(), 9u) << "the carrying slot is there already";
    // The first argument is a work code and not an index: code 3 sits at index 2. Code 99 matches
    // no entry and changes nothing that is checked here.
    r.changeWorkYouXianJi(3, 2);
    r.changeWorkYouXianJi(99, 3);
    EXPECT_EQ(r.worksYouXianJi[2].youXianJi, 2);
    EXPECT_EQ(r.worksYouXianJi[0].youXianJi, 1);

    // Values away from the defaults make the reset visible. Both factors must return to 1.0, not
    // to 0.
    r.myWork = MyWork{};
    r.myWork->currentGongZuoLiang = 70;
    r.myWork->gongZuoLiangMax = 500;
    r.myWork->pinZhiJiaCheng = 2.5;
    r.myWork->shuLiangJiaChneg = 3;
    r.resetMyWork();
    EXPECT_EQ(r.myWork->currentGongZuoLiang, 0);
    EXPECT_EQ(r.myWork->gongZuoLiangMax, 100);
    EXPECT_EQ(r.myWork->pinZhiJiaCheng, 1.0);
    EXPECT_EQ(r.myWork->shuLiangJiaChneg, 1.0);
}

// Work codes 1 to 8 match the life-skill types, so work 3 reads the liking at index 2. One call
// moves the mood by that liking: +2 for herbs, −2 for work 4.
TEST(MyRoleWork, MoodFollowsTheLikedWork) {
    MyRole r;
    r.liveSkillList = liveSkills();
    r.liveSkillList[2].likeType = 2;  // loves herb gathering
    r.liveSkillList[3].likeType = -2;
    r.xg = XingGe{};
    r.myWork = MyWork{};
    r.myWork->workType = 3;

    r.xg->xinQing = 1000;
    r.jiaJianXinQing();
    EXPECT_EQ(r.xg->xinQing, 1002) << "the cap is tested before the change";
    // 1002 is already over the cap, so this call brings it back to 1000 instead of adding 2.
    r.jiaJianXinQing();
    EXPECT_EQ(r.xg->xinQing, 1000);

    r.myWork->workType = 4;
    r.xg->xinQing = -7;
    r.jiaJianXinQing();
    EXPECT_EQ(r.xg->xinQing, -9) << "no lower bound here";

    r.myWork->workType = 9;
    r.jiaJianXinQing();
    EXPECT_EQ(r.xg->xinQing, -9) << "idle work moves nothing";

    // Taking 2 from the smallest int would overflow, so the value has to stay where it is.
    r.xg->xinQing = std::numeric_limits<int>::min();
    r.myWork->workType = 4;
    r.jiaJianXinQing();
    EXPECT_EQ(r.xg->xinQing, std::numeric_limits<int>::min());

    MyRole none;  // no personality, no work: nothing happens
    none.liveSkillList = liveSkills();
    none.jiaJianXinQing();
    none.myWork = MyWork{};
    none.myWork->workType = 1;
    none.jiaJianXinQing();
}

using LogCapture = testing_support::LogCapture;

// The caller must keep the returned handle: a person does not keep its site alive, as the last
// check of ComputerRunPlayerFlagCountsAsOtherSite shows.
RecordRef<ZongMen> site(const std::string& name, bool player) {
    auto zm = RecordRef<ZongMen>::make();
    zm->zmName = name;
    zm->isPlayer = player;
    zm->isAi = !player;
    return zm;
}

TEST(MyRoleLiveSkills, LevelRiseReportsAndRecomputes) {
    auto computer = site("天 魔 宗", false);
    auto player = site("云 宵 宗", true);
    struct Case {
        RecordRef<ZongMen> zm;
        std::string logLine;
    };
    // The report depends on the site: a computer site's log line starts with its name, a person
    // without a site is logged without one, and the player's site gets a notice in place of a log
    // line.
    const Case cases[] = {
        {computer, "天 魔 宗弟子【张三】将战斗提高到了3级"},
        {player, ""},
        {nullptr, "弟子【张三】将战斗提高到了3级"},
    };
    for (const Case& c : cases) {
        MyRole r = person(1);
        r.userName = "张三";
        if (c.zm)
            r.zongMen = c.zm.shared();
        r.liveSkillList[7].currentLevel = 2;
        r.liveSkillList[7].maxJingYan = 20000;
        // Ten short of the limit of 20000, so with a growSpeed of 12 one call is enough to reach
        // level 3.
        r.liveSkillList[7].currentJingYan = 19990;
        r.liveSkillList[7].growSpeed = 12;
        // Brings damage up to date with level 2 first, so that the later difference of 3 comes
        // from the level rise alone.
        r.resetShuXingByLevel000();
        const double damage = r.damage;

        // Created after the preparation, so it holds just the lines written by incLiveSkill0.
        LogCapture log;
        r.incLiveSkill0(8, 1);
        EXPECT_EQ(r.liveSkillList[7].currentLevel, 3);
        EXPECT_EQ(r.damage, damage + 3) << "recomputed after the level rise";
        if (c.logLine.empty()) {
            EXPECT_TRUE(log.lines.empty());
            // The notice has no sender, and the box refuses it.
            EXPECT_FALSE(c.zm->msgManage.get1().has_value());
        } else {
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_EQ(log.lines[0], c.logLine);
        }
    }

    // Experience without a level change reports nothing.
    MyRole r = person(1);
    r.zongMen = computer.shared();
    LogCapture log;
    r.incLiveSkill0(8, 1);
    EXPECT_TRUE(log.lines.empty());
}

// A site counts as the player's only while isPlayer is set and isAi is not. The flags are read
// from the site at each call, so changing them after the assignment takes effect at once.
TEST(MyRoleLiveSkills, ComputerRunPlayerFlagCountsAsOtherSite) {
    auto odd = site("某 宗", true);
    odd->isAi = true;
    MyRole r = person(1);
    r.zongMen = odd.shared();
    EXPECT_FALSE(r.isOfPlayerSect());
    odd->isAi = false;
    EXPECT_TRUE(r.isOfPlayerSect());
    odd.reset();
    EXPECT_FALSE(r.isOfPlayerSect()) << "a site that is gone counts as none";
}

TEST(MyRoleOldOps, PillsAndUpgrade) {
    MyRole r = person(1);
    DanYao zhuJi = pill(1021, 2);
    EXPECT_TRUE(r.autoEatDanYao(zhuJi));
    // The answer does not tell whether the pill was taken; the length of the list does.
    EXPECT_TRUE(r.autoEatDanYao(zhuJi)) << "always answers true";
    EXPECT_EQ(r.kyx.kangYaoList.size(), 1u) << "the eat limit of 1 holds";
    DanYao unlimited = pill(1000, 1);
    // With the limit at 0 the list does not grow either, in spite of the variable's name.
    unlimited.kangYanXingMax = 0;
    r.autoEatDanYao(unlimited);
    EXPECT_EQ(r.kyx.kangYaoList.size(), 1u);

    // Sets the needed cultivation for level 1 to 1000, the threshold upgrade is tested against:
    // 999 is refused and exactly 1000 is enough.
    r.resetShuXingByLevel000();
    r.currentXiuWei = 999;
    r.upgrade();
    EXPECT_EQ(r.level, 1);
    r.currentXiuWei = 1000;
    // A successful rise uses up the cultivation and also renews the realm name, with no separate
    // recomputation by the caller.
    r.upgrade();
    EXPECT_EQ(r.level, 2);
    EXPECT_EQ(r.currentXiuWei, 0);
    EXPECT_EQ(r.jingJieName, "练气初期");
}

}  // namespace
