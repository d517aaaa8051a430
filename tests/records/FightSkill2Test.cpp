/*
 * Tests how a combat skill goes from table row to finished item: a row is drawn or looked up,
 * copied under a new serial, then given a quality that scales its value, cost, price and text.
 * Randomness is scripted through GameDraws, so each test lists the draws in the order the code
 * takes them, with the quality roll last. Ids from 2041 up skip that roll and keep their row
 * values apart from the cost. Helpers turn a wanted quality into a roll and build a scaled copy of
 * a row.
 */
#include "records/FightSkill2.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/JsonRecord.h"
#include "support/ScopedDraws.h"

namespace {

// These are the values of a bare object, with item type 0 and stack limit -1. The row constructor
// replaces both, so they tell an unfilled skill from a table row.
TEST(FightSkill2, Defaults) {
    const FightSkill2 s;
    EXPECT_TRUE(s.iszhudong);
    EXPECT_EQ(s.chixusi, 8);
    EXPECT_EQ(s.lengquesj, 20);
    EXPECT_EQ(s.shiJiLengQueSj, 20);
    EXPECT_EQ(s.haolan, 30);
    EXPECT_EQ(s.maxjingyan, 200);
    EXPECT_EQ(s.speed, 1);
    EXPECT_EQ(s.value, 0);
    EXPECT_FALSE(s.isLearned);
    EXPECT_FALSE(s.isFightSkill);
    EXPECT_EQ(s.itemType, 0);
    EXPECT_EQ(s.stackLimit, -1);
}

// A copy is a new, unlearned item: it takes over the definition but not the use made of the
// source. The source fields reset by the copy are set to values other than their defaults, so a
// reset can be told from a field that was carried over.
TEST(FightSkill2, CopyRestartsCooldownAndProgress) {
    FightSkill2 src;
    src.itemId = 2004;
    src.itemType = 2;
    src.itemName = "造血术";
    src.pinZhi = 3;
    src.stackLimit = 1;
    src.value = 0.6;
    src.lengquesj = 12;
    src.shiJiLengQueSj = 9;
    src.chixusi = 6;
    src.haolan = 90;
    src.faDongTime = 42;
    src.chuFaTime = 43;
    src.jiaChengShuXing = 7;
    src.currentCount = 5;
    src.isLearned = true;
    src.isFightSkill = true;
    src.maxjingyan = 3000;
    src.currentjingyan = 1200;
    src.speed = 4;

    FightSkill2 c;
    // Noted before the copy, since the target must keep its own serial and not take that of the
    // source.
    const int serial = c.id0;
    c.copyFightSkill(src);
    EXPECT_EQ(c.id0, serial);
    EXPECT_EQ(c.itemId, 2004);
    EXPECT_EQ(c.itemName, "造血术");
    EXPECT_EQ(c.stackLimit, 1);
    EXPECT_EQ(c.value, 0.6);
    EXPECT_EQ(c.faDongTime, 42);
    EXPECT_EQ(c.chuFaTime, 43);
    EXPECT_EQ(c.jiaChengShuXing, 7);
    EXPECT_EQ(c.haolan, 90);
    EXPECT_EQ(c.maxjingyan, 3000);
    EXPECT_TRUE(c.isFightSkill);
    // Taken from the base cooldown of 12, not from the source's current 9.
    EXPECT_EQ(c.shiJiLengQueSj, 12);
    EXPECT_EQ(c.currentCount, 0);
    EXPECT_EQ(c.currentjingyan, 0);
    EXPECT_FALSE(c.isLearned);
    EXPECT_EQ(c.speed, 1);
}

TEST(FightSkill2, SavedKeysStartWithTheItemKeys) {
    const auto keys = engine::json::fieldNames<FightSkill2>();
    // Twelve item keys plus fifteen of its own. This is an ASSERT because the indexing and the
    // iterator offset below need at least that many entries.
    ASSERT_EQ(keys.size(), 27u);
    EXPECT_EQ(keys[0], "id0");
    EXPECT_EQ(keys[11], "isLocked");
    const std::vector<std::string> own(keys.begin() + 12, keys.end());
    EXPECT_EQ(own, (std::vector<std::string>{"iszhudong", "value", "chixusi", "lengquesj", "shiJiLengQueSj",
                                             "haolan", "faDongTime", "chuFaTime", "jiaChengShuXing",
                                             "currentCount", "isLearned", "isFightSkill", "maxjingyan",
                                             "currentjingyan", "speed"}));
    FightSkill2 s;
    s.value = static_cast<double>(0.05f);
    s.currentjingyan = 33;
    const auto text = engine::json::dump(engine::json::toJson(s));
    // The saved number needs enough digits to restore the double exactly. 0.05f widened is not
    // 0.05, and a shortened form would break the equality below.
    EXPECT_NE(text.find("0.05000000074505806"), std::string::npos);
    FightSkill2 back;
    engine::json::fromJson(engine::json::parse(text), back);
    EXPECT_EQ(back.value, s.value);
    EXPECT_EQ(back.currentjingyan, 33);
    EXPECT_EQ(engine::json::dump(engine::json::toJson(back)), text);
}

using testing_support::GameDraws;

// The quality roll's draw that gives quality q (the lowest r of its band).
int rollFor(int q) {
    // The bands are 0 to 1 for quality 5, 2 to 5 for 4, 6 to 14 for 3, 15 to 34 for 2 and 35 to
    // 100 for 1. If the limits change, this map must follow. A quality outside 1 to 5 makes at()
    // throw.
    static const std::map<int, int> r{{5, 0}, {4, 2}, {3, 6}, {2, 15}, {1, 35}};
    return r.at(q);
}

TEST(FightSkill2Draws, EveryValueOfTheTableDraw) {
    // a = 0 .. 42 gives key 2027 - a; 2019 becomes 2001; below 2001 there is no row.
    std::map<int, int> times;
    for (int a = 0; a <= 42; ++a) {
        SCOPED_TRACE(a);
        GameDraws d({a});
        const std::optional<FightSkill2> f = FightSkill2::getRandomFs_test();
        EXPECT_EQ(d.used(), 1) << "no quality roll";
        // From 27 on the key is 2000 or lower, where no row exists. These draws are counted under
        // 0, which is no skill id.
        if (a > 26) {
            EXPECT_FALSE(f.has_value());
            ++times[0];
            continue;
        }
        ASSERT_TRUE(f.has_value());
        const int key = 2027 - a;
        // a = 8 gives 2019, which is swapped for 2001; a = 26 reaches 2001 directly. That is why
        // 2001 turns up twice.
        EXPECT_EQ(f->itemId, key == 2019 ? 2001 : key);
        EXPECT_EQ(f->pinZhi, 1) << "unrolled";
        EXPECT_EQ(f->maxjingyan, 200);
        ++times[f->itemId];
    }
    // Must come before the loop below, because reading times[2019] there inserts an entry and
    // would raise the size.
    EXPECT_EQ(times.size(), 1u + 26u) << "2019, 2028 and the rare rows are never drawn";
    EXPECT_EQ(times[0], 16);
    EXPECT_EQ(times[2001], 2);
    for (int id = 2002; id <= 2027; ++id)
        EXPECT_EQ(times[id], id == 2019 ? 0 : 1) << id;

    // The same draw, then the quality roll only for a skill that came out.
    {
        GameDraws d({0, rollFor(3)});
        const std::optional<FightSkill2> f = FightSkill2::createFightSkill2();
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->itemId, 2027);
        EXPECT_EQ(f->pinZhi, 3);
    }
    {
        GameDraws d({8, rollFor(2)});
        EXPECT_EQ(FightSkill2::createFightSkill2()->itemId, 2001);
    }
    {
        // 27 leads to key 2000, so no skill comes out and the single scripted value is enough.
        GameDraws d({27});
        EXPECT_FALSE(FightSkill2::createFightSkill2().has_value());
    }
}

TEST(FightSkill2Draws, TheUncalledDrawKeepsItsOwnRule) {
    struct Case {
        int a;
        int key;  // the second draw's answer, or -1 when its bound leaves no choice
        int id;
    };
    // Unlike the table draw, this one returns a skill even for high first values: 42 gives 2001
    // here and nothing there. 26 and 42 need no second draw, while 25 still takes one.
    for (const Case& c : {Case{0, 2019, 2019}, Case{0, 2027, 2027}, Case{0, 2001, 2001}, Case{25, 2002, 2002},
                          Case{26, -1, 2001}, Case{42, -1, 2001}}) {
        SCOPED_TRACE(c.a);
        GameDraws d({c.a});
        if (c.key >= 0)
            d.then({c.key});
        const FightSkill2 f = FightSkill2::getRandomFs();
        EXPECT_EQ(f.itemId, c.id) << "2019 is not replaced here";
        EXPECT_EQ(f.pinZhi, 1);
    }
}

TEST(FightSkill2Draws, QualityRollAtEveryValue) {
    std::map<int, int> count;
    // Both ends count, so there are 101 equally weighted values. The expected counts add up to
    // that: 66 + 20 + 9 + 4 + 2.
    for (int r = 0; r <= 100; ++r) {
        GameDraws d({r});
        ++count[FightSkill2::getChuShiPinZhi()];
    }
    EXPECT_EQ(count, (std::map<int, int>{{1, 66}, {2, 20}, {3, 9}, {4, 4}, {5, 2}}));
    struct Edge {
        int r, q;
    };
    for (const Edge& e : {Edge{0, 5}, Edge{1, 5}, Edge{2, 4}, Edge{5, 4}, Edge{6, 3}, Edge{14, 3},
                          Edge{15, 2}, Edge{34, 2}, Edge{35, 1}, Edge{100, 1}}) {
        GameDraws d({e.r});
        EXPECT_EQ(FightSkill2::getChuShiPinZhi(), e.q) << e.r;
    }
}

TEST(FightSkill2Draws, LookupByIdRollsAFreshCopy) {
    {
        GameDraws d({rollFor(4)});
        const std::optional<FightSkill2> f = FightSkill2::getByItemId(2019);
        ASSERT_TRUE(f.has_value());
        // The swap of 2019 for 2001 applies to lookups by id as well, although getRow(2019)
        // returns its own row. The base value 2 times quality 4 gives 8.
        EXPECT_EQ(f->itemId, 2001);
        EXPECT_EQ(f->itemName, "强击");
        EXPECT_EQ(f->pinZhi, 4);
        EXPECT_EQ(f->value, 8);
    }
    // Apart from 0, these are the ids just outside the three blocks. No draw is scripted, as a
    // missing row returns before any quality roll.
    for (int missing : {0, 2000, 2029, 2040, 2051, 2065}) {
        GameDraws none;
        EXPECT_FALSE(FightSkill2::getByItemId(missing).has_value()) << missing;
    }
    // Two lookups are two items.
    GameDraws d({rollFor(1), rollFor(1)});
    const auto a = FightSkill2::getByItemId(2005);
    const auto b = FightSkill2::getByItemId(2005);
    EXPECT_NE(a->id0, b->id0);
    EXPECT_NE(a->id0, 0);
}

// A copy of row `id` scaled at quality q.
FightSkill2 scaled(int id, int q) {
    // Starts from getRow, not getByItemId, so that 2019 stays 2019 and the roll happens in
    // initDetail. The id must exist, since the optional is dereferenced unchecked.
    FightSkill2 f = *FightSkill2::getRow(id);
    GameDraws d({rollFor(q)});
    f.initDetail();
    return f;
}

TEST(FightSkill2Draws, ScalingByQuality) {
    struct Case {
        int id, q;
        double value;
        int haolan, price, work;
        const char* text;
    };
    // Percent values are kept as hundredths in single precision.
    const Case cases[] = {
        {2004, 3, 0.6f, 90, 2400, 3000, "每秒回复自身些许血量，回复量为自身伤害的60%，持续6秒"},
        {2014, 2, 0.06f, 120, 3000, 2000, "给附近的友军增加6%的伤害"},
        {2001, 1, 2, 30, 500, 1000, "对单个敌方造成伤害，伤害值为自身伤害的200%"},
        {2022, 1, 0, 60, 1500, 1000, "召唤一个毒阵，阵法范围内的敌人每秒流失当前体力的0%血量"},
        {2022, 3, 0.02f, 180, 4500, 3000, "召唤一个毒阵，阵法范围内的敌人每秒流失当前体力的2%血量"},
        {2022, 5, 0.02f, 300, 7500, 5000, "召唤一个毒阵，阵法范围内的敌人每秒流失当前体力的2%血量"},
        {2021, 2, 0.1f, 120, 3000, 2000,
         "召唤一个冰阵，阵法范围内的敌人每秒有10%的概率被冰冻一次,冰冻时间持续1秒"},
        {2027, 5, 1.5f, 300, 10000, 5000,
         "在目标周围附近召唤6颗火柱，每颗火柱每秒对附近的敌人造成150%点伤害，持续5秒"},
        {2013, 3, 0.3f, 90, 3600, 3000, "召唤一个随从协助自己作战"},
        // Points.
        {2002, 5, 5, 0, 2500, 5000, "每次攻击时，增加5点怒气"},
        {2005, 3, 240, 90, 2400, 3000, "对单个敌方造成240点伤害，同时有20%的概率使之眩晕1秒"},
        {2023, 2, 50, 120, 4000, 2000, "短时间内释放24颗火焰弹追踪并攻击敌人，每颗火焰弹造成50点伤害"},
        {2017, 4, 40, 240, 6000, 4000, "每秒回复附近友军40点灵力"},
        // In neither group: scaled, but the text keeps its place.
        {2028, 2, 2, 120, 4000, 2000, "眩晕自身附近的敌人，持续()秒"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.q));
        const FightSkill2 f = scaled(c.id, c.q);
        EXPECT_EQ(f.pinZhi, c.q);
        EXPECT_EQ(f.value, c.value);
        EXPECT_EQ(f.haolan, c.haolan);
        EXPECT_EQ(f.itemPrice, c.price);
        EXPECT_EQ(f.maxjingyan, c.work);
        EXPECT_EQ(f.shuoMing, c.text);
    }
    // The taunt and the silence last as long as their scaled value.
    const FightSkill2 taunt = scaled(2011, 3);
    EXPECT_EQ(taunt.value, 6);
    EXPECT_EQ(taunt.chixusi, 6);
    EXPECT_EQ(taunt.shuoMing, "嘲讽附近的敌人攻击自己，持续6秒");
    const FightSkill2 silence = scaled(2012, 2);
    EXPECT_EQ(silence.value, 2);
    EXPECT_EQ(silence.chixusi, 2);
    EXPECT_EQ(scaled(2007, 3).chixusi, 4) << "others keep their duration";
}

TEST(FightSkill2Draws, SpiritPowerCostOfEveryOrdinaryRow) {
    for (int id = 2001; id <= 2028; ++id) {
        for (int q = 1; q <= 5; ++q) {
            // Ids from 2014 up cost twice as much per quality step: 2013 at quality 3 costs 90,
            // 2014 costs 180. 2002 costs nothing, although its row stores 30.
            const int expected = id == 2002 ? 0 : (id >= 2014 ? 60 * q : 30 * q);
            EXPECT_EQ(scaled(id, q).haolan, expected) << id << " at " << q;
        }
    }
}

TEST(FightSkill2Draws, RareRowsOnlyGetTheirCost) {
    for (int id = 2041; id <= 2064; ++id) {
        const std::optional<FightSkill2> row = FightSkill2::getRow(id);
        // Passes over the gap from 2051 to 2060, where getRow finds nothing.
        if (!row)
            continue;
        SCOPED_TRACE(id);
        GameDraws none;  // no quality roll
        const std::optional<FightSkill2> f = FightSkill2::getByItemId(id);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(f->haolan, 300);
        EXPECT_EQ(f->pinZhi, 5);
        EXPECT_EQ(f->itemPrice, row->itemPrice);
        // Stays at the row's 200; the 1000 per quality step applies only to scaled skills.
        EXPECT_EQ(f->maxjingyan, 200);
        EXPECT_EQ(f->value, row->value);
        EXPECT_EQ(f->shuoMing, row->shuoMing);
    }
}

TEST(FightSkill2Draws, AHandedOutCopyLeavesTheTableAsItWas) {
    // Declared outside the block so that the skill outlives the script that produced it.
    std::optional<FightSkill2> f;
    {
        GameDraws d({rollFor(5)});
        f = FightSkill2::getByItemId(2004);
    }
    f->value = 99;
    f->shuoMing = "改";
    f->haolan = 1;
    std::optional<FightSkill2> drawn;
    {
        // 2027 - 23 = 2004, the same row as the one altered above, so a shared row would reveal
        // the change.
        GameDraws d({23});
        drawn = FightSkill2::getRandomFs_test();
    }
    ASSERT_EQ(drawn->itemId, 2004);
    drawn->itemName = "改";
    // Read only after both copies were altered. Scaling at quality 5 and the edits must have left
    // the base value, text, cost and quality of the row untouched.
    const std::optional<FightSkill2> row = FightSkill2::getRow(2004);
    EXPECT_EQ(row->value, static_cast<double>(0.2f));
    EXPECT_EQ(row->shuoMing, "每秒回复自身些许血量，回复量为自身伤害的()%，持续6秒");
    EXPECT_EQ(row->itemName, "造血术");
    EXPECT_EQ(row->haolan, 30);
    EXPECT_EQ(row->pinZhi, 1);
    EXPECT_NE(row->id0, f->id0);
}

}  // namespace
