/*
 * Checks the pill records: rows looked up by id, with or without a quality, random alchemy
 * results, copying, and the saved JSON form. Lookups compare fixed rows with expected fields. The
 * alchemy tests script the random generator first and then call the code, so the order of scripted
 * values must match the order of draws: kind roll, kind id, success roll, quality roll.
 * Float-derived values are compared exactly, which makes the rounding path part of what is tested.
 */
#include "records/DanYao.h"

#include <gtest/gtest.h>

#include "engine/platform/JsonRecord.h"
#include "support/ScopedDraws.h"

namespace {

// Expected result of one lookup, with value and price already scaled to quality q. The three 1032
// rows show that the two scale differently: qualities 1, 3 and 5 cost 10000 times q, but give 0.4,
// 0.6 and 0.8, which is not a multiple of the first value.
struct PillCase {
    int id, q;
    double value;
    const char* text;
    int price, limit;
};

// Values are what the lookup stores: integers above 1, else hundredths in single precision.
const PillCase kPills[] = {
    {1000, 3, 150, "回复150点血量", 60, 0},
    {1001, 1, 10, "每秒回复10点血量，持续5秒", 20, 0},
    {1002, 3, static_cast<double>(0.15f), "回复15%的血量", 60, 0},
    {1003, 5, static_cast<double>(0.05f), "每秒回复5%的血量,持续5秒", 100, 0},
    {1004, 2, 100, "回复100点灵力", 30, 0},
    {1007, 4, static_cast<double>(0.12f), "每秒回复12%的灵力,持续5秒", 80, 0},
    {1011, 1, static_cast<double>(0.03f), "提升3%的攻速，持续5秒", 20, 0},
    {1020, 1, static_cast<double>(0.05f), "突破到练气境时使用，在练气境对基础属性有5%加成", 100, 1},
    {1021, 4, static_cast<double>(0.2f), "突破到筑基境时使用，在筑基境对基础属性有20%加成", 4000, 1},
    {1022, 5, static_cast<double>(0.25f), "突破到金丹境时使用，在金丹境对基础属性有25%加成", 50000, 1},
    {1023, 2, 10, "增加10年寿命", 6000, 5},
    {1024, 3, static_cast<double>(0.15f), "突破到元婴境时使用，在元婴境对基础属性有15%加成", 30000, 1},
    {1025, 2, static_cast<double>(0.1f), "增加10%年的基础寿命", 20000, 1},
    {1026, 1, static_cast<double>(0.05f), "突破到化神境时使用，在化神境对基础属性有5%加成", 10000, 1},
    {1031, 2, static_cast<double>(0.2f), "重铸人物基本属性，品质越高重铸的属性就越好", 20000, 0},
    {1032, 1, static_cast<double>(0.4f), "可以让死人复活，但是基础属性降低为原来的40%", 10000, 0},
    {1032, 3, static_cast<double>(0.6f), "可以让死人复活，但是基础属性降低为原来的60%", 30000, 0},
    {1032, 5, static_cast<double>(0.8f), "可以让死人复活，但是基础属性降低为原来的80%", 50000, 0},
    {1050, 5, 500, "增加500修为", 250, 0},
};

TEST(DanYao, LookupByIdAndQuality) {
    for (const PillCase& c : kPills) {
        SCOPED_TRACE("pill " + std::to_string(c.id) + " quality " + std::to_string(c.q));
        auto d = DanYao::getByItemId(c.id, c.q);
        // ASSERT stops the whole test here because the lines below dereference the optional.
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->itemId, c.id);
        EXPECT_EQ(d->itemType, 3);
        EXPECT_EQ(d->pinZhi, c.q);
        // An exact comparison, so the single-precision cast in the table matters. For 1002 at
        // quality 3 the lookup must give 0.15f widened to double, about 0.150000006. Tripling the
        // widened 0.05f gives about 0.150000002 and would fail.
        EXPECT_EQ(d->dyValue, c.value);
        EXPECT_EQ(d->shuoMing, c.text);
        EXPECT_EQ(d->shuoMing.find("()"), std::string::npos);
        EXPECT_EQ(d->itemPrice, c.price);
        EXPECT_EQ(d->kangYanXingMax, c.limit);
        EXPECT_EQ(d->nums, 1);
    }
    EXPECT_FALSE(DanYao::getByItemId(999, 1).has_value());
    // 1012 lies in the gap between 1011 and 1020, so an id inside the overall range can still have
    // no row.
    EXPECT_FALSE(DanYao::getByItemId(1012).has_value());
}

// Runs 22 ids through five qualities and looks only for a leftover "()", the place in the row text
// where the scaled number goes. A new row that is to be covered must be added to this list by
// hand.
TEST(DanYao, EveryRowAtEveryQualityFillsItsText) {
    const int ids[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010,
                       1011, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1031, 1032, 1050};
    for (int id : ids) {
        for (int q = 1; q <= 5; ++q) {
            auto d = DanYao::getByItemId(id, q);
            ASSERT_TRUE(d.has_value()) << id;
            EXPECT_EQ(d->shuoMing.find("()"), std::string::npos) << id;
        }
    }
}

TEST(DanYao, PlainLookupAndCopyKeepTheirOwnSerials) {
    auto row = DanYao::getByItemId(1021);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->pinZhi, 1);
    // Without a quality argument the text keeps its "()" and the row stays at quality 1.
    EXPECT_EQ(row->shuoMing, "突破到筑基境时使用，在筑基境对基础属性有()%加成");
    EXPECT_EQ(row->chengGonglv, static_cast<double>(0.2f));
    EXPECT_EQ(row->lianZhiGongZuoLiang, 60);
    EXPECT_EQ(row->chengDanNums, 2);

    // Set to a non-zero value so that the copy's 0 below proves the start time is not carried
    // over.
    row->buffStartTime = 3;
    DanYao copy;
    const int serial = copy.id0;
    copy.CopyDanYao(&*row);
    EXPECT_EQ(copy.id0, serial);
    EXPECT_NE(copy.id0, row->id0);
    EXPECT_EQ(copy.buffStartTime, 0);
    EXPECT_EQ(copy.kangYanXingMax, 1);
    // A null source leaves the target as it was, so the id from the earlier copy is still there.
    copy.CopyDanYao(nullptr);
    EXPECT_EQ(copy.itemId, 1021);

    const DanYao fresh;
    EXPECT_EQ(fresh.lianZhiGongZuoLiang, 50);
    // This is 0.1f widened to double; a plain 0.1 would not compare equal.
    EXPECT_EQ(fresh.chengGonglv, 0.10000000149011612);
    EXPECT_EQ(fresh.itemType, 0);
}

TEST(DanYao, KindDrawOfAlchemy) {
    struct Case {
        std::initializer_list<int64_t> draws;
        int id;
    };
    // The first roll picks the group. 1 and 2 give 1000 with no second draw, 3 to 70 lead to a
    // second draw shown here with 1020 and 1024, and 71 to 100 to one shown with 1000 and 1011.
    // Both edges of the middle band are listed.
    const Case cases[] = {
        {{1}, 1000},        {{2}, 1000},        {{3, 1024}, 1024},
        {{70, 1020}, 1020}, {{71, 1011}, 1011}, {{100, 1000}, 1000},
    };
    for (const Case& c : cases) {
        testing_support::GameDraws d(c.draws);
        const DanYao p = DanYao::getRandomDf();
        EXPECT_EQ(p.itemId, c.id);
        EXPECT_EQ(p.pinZhi, 1);
    }
}

TEST(DanYao, AlchemySuccessBoundary) {
    struct Case {
        int kindRoll, kind, r;
        double s;
        bool ok;
    };
    // The success roll is inclusive: 1021 succeeds at 20 and fails at 21. Raising s from 0 to 1
    // moves the limit of 1022 from 10 to 20.
    const Case cases[] = {
        {71, 1000, 50, 0, true}, {71, 1000, 51, 0, false}, {3, 1021, 20, 0, true},   {3, 1021, 21, 0, false},
        {3, 1022, 10, 0, true},  {3, 1022, 11, 0, false},  {3, 1024, 5, 0, true},    {3, 1024, 6, 0, false},
        {3, 1022, 20, 1, true},  {3, 1022, 21, 1, false},  {71, 1005, 100, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " r " + std::to_string(c.r));
        testing_support::GameDraws d({c.kindRoll, c.kind, c.r});
        if (c.ok)
            d.then({60});  // the quality roll follows only a success
        auto p = DanYao::createDanYaoRandom(1, c.s);
        EXPECT_EQ(p.has_value(), c.ok);
    }
}

TEST(DanYao, AlchemyQualityBandsAndValues) {
    struct Case {
        double p;
        int r2, q;
    };
    // With p at 1 the upper limits for qualities 5, 4, 3 and 2 are 1, 5, 20 and 50, and p
    // multiplies them. At 0.5 the limit for quality 3 is 10, so 11 drops to 2. At 2 the limit for
    // quality 2 reaches 100, so quality 1 cannot come out.
    const Case cases[] = {
        {1, 0, 5},   {1, 1, 5},  {1, 2, 4},  {1, 5, 4},    {1, 6, 3},    {1, 20, 3},
        {1, 21, 2},  {1, 50, 2}, {1, 51, 1}, {1, 100, 1},  {2, 2, 5},    {2, 3, 4},
        {2, 100, 2}, {0, 0, 5},  {0, 1, 1},  {0.5, 10, 3}, {0.5, 11, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("p " + std::to_string(c.p) + " r2 " + std::to_string(c.r2));
        // 80 selects the ordinary group, 1002 the pill, 0 passes the success check, and r2 decides
        // the quality.
        testing_support::GameDraws d({80, 1002, 0, c.r2});
        auto pill = DanYao::createDanYaoRandom(c.p, 0);
        ASSERT_TRUE(pill.has_value());
        EXPECT_EQ(pill->pinZhi, c.q);
        EXPECT_EQ(pill->itemPrice, 20 * c.q);
        // The roll keeps the unrounded value.
        EXPECT_EQ(pill->dyValue, static_cast<double>(0.05f) * c.q);
        EXPECT_EQ(pill->shuoMing, "回复" + std::to_string(5 * c.q) + "%的血量");
    }
    // 30 falls in the quality 2 band, so a base of 50 points becomes 100, written as a plain
    // number and not as a percentage.
    testing_support::GameDraws d({80, 1000, 0, 30});
    auto points = DanYao::createDanYaoRandom(1, 0);
    ASSERT_TRUE(points.has_value());
    EXPECT_EQ(points->dyValue, 100);
    EXPECT_EQ(points->shuoMing, "回复100点血量");
}

TEST(DanYao, SavedKeysStartWithTheItemKeys) {
    const auto keys = engine::json::fieldNames<DanYao>();
    // Order matters as well as names: the twelve item keys come first, up to isLocked, and then
    // the pill's own seven.
    const std::vector<std::string> expected = {"id0",
                                               "itemId",
                                               "itemType",
                                               "sonType",
                                               "pinZhi",
                                               "itemName",
                                               "stackLimit",
                                               "nums",
                                               "shuoMing",
                                               "icoPath",
                                               "itemPrice",
                                               "isLocked",
                                               "lianZhiGongZuoLiang",
                                               "kangYanXingMax",
                                               "chiXuSj",
                                               "dyValue",
                                               "chengDanNums",
                                               "chengGonglv",
                                               "buffStartTime"};
    EXPECT_EQ(keys, expected);

    auto d = DanYao::getByItemId(1002, 3);
    ASSERT_TRUE(d.has_value());
    d->buffStartTime = 1.5f;
    const auto text = engine::json::dump(engine::json::toJson(*d));
    DanYao back;
    engine::json::fromJson(engine::json::parse(text), back);
    // Loading replaces the serial that back received when it was constructed with the saved one.
    EXPECT_EQ(back.id0, d->id0);
    EXPECT_EQ(back.dyValue, d->dyValue);
    EXPECT_EQ(back.chengGonglv, d->chengGonglv);
    EXPECT_EQ(back.buffStartTime, 1.5f);
    EXPECT_EQ(engine::json::dump(engine::json::toJson(back)), text);
}

}  // namespace
