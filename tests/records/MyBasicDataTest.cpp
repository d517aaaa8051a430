/*
 * Checks the item tables and the random draws made from them. A draw first takes a, which sets the
 * highest key that can come out, and then a key up to that limit, so low keys and with them low
 * qualities are the most common. Scripted draws pin single results, and the shares of the
 * qualities are both computed exactly and measured over many draws.
 */
#include "records/MyBasicData.h"

#include <gtest/gtest.h>

#include <map>

#include "support/ScopedDraws.h"

namespace {

using Draws = testing_support::GameDraws;

TEST(MyBasicData, TablesHoldTheirRows) {
    const auto herbs = MyBasicData::caoYaoRows();
    const auto ores = MyBasicData::kuangShiRows();
    const auto parts = MyBasicData::caiLiaoRows();
    ASSERT_EQ(herbs.size(), 67u);
    ASSERT_EQ(ores.size(), 17u);
    ASSERT_EQ(parts.size(), 22u);
    EXPECT_EQ(herbs.at(1).itemName, "槐花");
    // Two herbs may share a name, so the key and not the name identifies a row.
    EXPECT_EQ(herbs.at(56).itemName, herbs.at(60).itemName);
    EXPECT_EQ(herbs.at(67).itemName, "龙葵");
    EXPECT_EQ(herbs.at(66).icoPath, "...");
    EXPECT_EQ(herbs.at(48).pinZhi, 3);
    EXPECT_EQ(herbs.at(49).pinZhi, 4);
    EXPECT_EQ(herbs.at(61).itemPrice, 3750);
    EXPECT_EQ(ores.at(212).itemName, "艾德曼");
    EXPECT_EQ(ores.at(217).pinZhi, 5);
    EXPECT_TRUE(ores.at(217).shuoMing.empty());
    EXPECT_EQ(parts.at(422).itemName, "白虎爪");
    EXPECT_EQ(parts.at(412).pinZhi, 2);
    EXPECT_EQ(parts.at(418).itemPrice, 750);
    for (const auto& [id, row] : herbs)
        EXPECT_EQ(row.sonType, 1) << id;
    for (const auto& [id, row] : parts)
        EXPECT_EQ(row.sonType, 3) << id;
}

TEST(MyBasicData, ScriptedDraws) {
    struct Case {
        MyItem (*draw)();
        int a, key;
        int id, q, price;
        const char* name;
        const char* text;
    };
    // Quality and price come from the row of the drawn key, while id, name and text are the same
    // for the whole kind. For herbs with a = 65 the limit is 67 - 65 = 2; with a = 100 the
    // difference is negative and the limit is 20.
    const Case cases[] = {
        {&MyBasicData::getCaoYaoRandom, 65, 1, 1, 1, 10, "药草", "炼丹用的药材"},
        {&MyBasicData::getCaoYaoRandom, 1, 66, 1, 5, 3750, "药草", "炼丹用的药材"},
        {&MyBasicData::getCaoYaoRandom, 100, 20, 1, 1, 10, "药草", "炼丹用的药材"},
        {&MyBasicData::getCaoYaoRandom, 30, 37, 1, 3, 250, "药草", "炼丹用的药材"},
        {&MyBasicData::getKuangShiRandom, 1, 217, 201, 5, 3750, "矿石", ""},
        {&MyBasicData::getKuangShiRandom, 10, 208, 201, 3, 250, "矿石", ""},
        {[] { return MyBasicData::getCaiLiaoRandom(); }, 1, 422, 401, 4, 750, "碎骨", ""},
        {[] { return MyBasicData::getCaiLiaoRandom(); }, 5, 408, 401, 2, 50, "碎骨", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("a " + std::to_string(c.a) + " key " + std::to_string(c.key));
        // The two numbers are used in this order, a before key.
        Draws d({c.a, c.key});
        const MyItem m = c.draw();
        EXPECT_EQ(m.itemId, c.id);
        EXPECT_EQ(m.itemType, 4);
        EXPECT_EQ(m.pinZhi, c.q);
        EXPECT_EQ(m.itemPrice, c.price);
        EXPECT_EQ(m.itemName, c.name);
        EXPECT_EQ(m.shuoMing, c.text);
        EXPECT_EQ(m.nums, 1);
    }
    // a = 66 leaves only key 1, so no second draw.
    {
        Draws d({66});
        const MyItem herb = MyBasicData::getCaoYaoRandom();
        EXPECT_EQ(herb.itemId, 1);
        EXPECT_EQ(herb.pinZhi, 1);
        EXPECT_EQ(herb.itemName, "药草");
        EXPECT_EQ(herb.itemPrice, 10);
        EXPECT_EQ(herb.shuoMing, "炼丹用的药材");
    }
    // Large a leaves no room for a second draw: the first row comes out at once.
    for (int a : {17, 34}) {
        // With 17 ores, a = 17 gives the limit 17 + 201 - 17 = 201, the first key. a = 34 gives
        // 184, below the first key, and the first row is used as well.
        Draws d({a});
        const MyItem ore = MyBasicData::getKuangShiRandom();
        EXPECT_EQ(ore.itemId, 201);
        EXPECT_EQ(ore.pinZhi, 1);
        EXPECT_EQ(ore.itemPrice, 10);
    }
    Draws d({22});
    EXPECT_EQ(MyBasicData::getCaiLiaoRandom().pinZhi, 1);
}

// Exact quality shares of a draw: every a is equally likely, then every key of its range.
std::map<int, double> exactShares(const std::map<int, MyItem>& rows, int first, int (*upper)(int n, int a)) {
    const int n = static_cast<int>(rows.size());
    std::map<int, double> shares;
    for (int a = 1; a <= 2 * n; ++a) {
        // Limits below the first key are raised to it, so a range holds at least one key and the
        // division below is never by zero.
        const int u = std::max(upper(n, a), first);
        // For ores and a = 1 the limit is 217, so each of the 17 keys gains 1/34 * 1/17. Over the
        // whole run of a the shares add up to 1.
        for (int key = first; key <= u; ++key)
            shares[rows.at(key).pinZhi] += 1.0 / (2 * n) / (u - first + 1);
    }
    return shares;
}

TEST(MyBasicData, QualitySharesOfTheDraws) {
    struct Kind {
        MyItem (*draw)();
        std::map<int, MyItem> rows;
        int first;
        // Mirrors the limit rule of the kind as a formula of its own, so the computed shares do
        // not depend on the code that draws.
        int (*upper)(int, int);
        std::vector<double> shares;
    };
    const Kind kinds[] = {
        {&MyBasicData::getCaoYaoRandom,
         MyBasicData::caoYaoRows(),
         1,
         [](int n, int a) { return n - a > 0 ? n - a : 20; },
         {0.8323, 0.1049, 0.0415, 0.0188, 0.0024}},
        {&MyBasicData::getKuangShiRandom,
         MyBasicData::kuangShiRows(),
         201,
         [](int n, int a) { return n + 201 - a; },
         {0.7300, 0.1502, 0.0791, 0.0299, 0.0108}},
        {[] { return MyBasicData::getCaiLiaoRandom(); },
         MyBasicData::caiLiaoRows(),
         401,
         [](int n, int a) { return n + 401 - a; },
         {0.8338, 0.0992, 0.0505, 0.0166, 0}},
    };
    constexpr int kCount = 100000;
    MyUtils::seed(5150);
    for (const Kind& k : kinds) {
        const auto exact = exactShares(k.rows, k.first, k.upper);
        std::map<int, int> seen;
        for (int i = 0; i < kCount; ++i)
            ++seen[k.draw().pinZhi];
        for (int q = 1; q <= 5; ++q) {
            const double want = k.shares[static_cast<size_t>(q - 1)];
            // A quality without a row has no entry in the map, as quality 5 among the parts, and
            // at() would throw for it. The tolerance covers the rounding of the expected shares to
            // four decimals.
            EXPECT_NEAR(exact.count(q) ? exact.at(q) : 0.0, want, 0.00006) << "exact, quality " << q;
            // The measured share varies by chance, so it gets a much wider tolerance than the
            // computed one.
            EXPECT_NEAR(seen[q] / double(kCount), want, 0.004) << "drawn, quality " << q;
        }
    }
}

TEST(MyBasicData, FirstHerbDrawBuildsTheTableBeforeItsOwnSerial) {
    // Whatever test built the table first, a draw takes exactly one serial of its own.
    MyBasicData::getCaoYaoRandom();
    // Taken after the call above, so serials used while the table is built do not fall between
    // this value and the measured draw.
    const int before = MyItem::idStart;
    const MyItem m = MyBasicData::getCaoYaoRandom();
    EXPECT_EQ(m.id0, before + 1);
    EXPECT_EQ(MyItem::idStart, before + 1);
}

TEST(MyBasicData, UnusedTables) {
    EXPECT_EQ(MyBasicData::getPinZhiName(0), "无法识别");
    EXPECT_EQ(MyBasicData::getPinZhiName(6), "无法识别");
    EXPECT_EQ(MyBasicData::getPinZhiName(4), "粉色");
    EXPECT_EQ(MyBasicData::getXiuWeiOfLevel(9), 64000);
    EXPECT_EQ(MyBasicData::getXiuWeiOfLevel(10), 64000);
    // A level without a row gives 0, while 9 and 10 share the same value.
    EXPECT_EQ(MyBasicData::getXiuWeiOfLevel(15), 0);
    EXPECT_EQ(MyBasicData::getBasicXlSdOfLevel(7), 7);
    {
        // An empty script is enough because no number is asked for.
        Draws none;  // 15 has no row: the spread is 0 and nothing is drawn
        EXPECT_EQ(MyBasicData::getLingShiDlCount(15), 20);
    }
    {
        Draws d({1, 14});
        EXPECT_EQ(MyBasicData::getLingShiDlCount(2), 83);
    }
    {
        Draws d({3, 1});
        EXPECT_EQ(MyBasicData::getWpDlCount(0), 1);
    }
    {
        Draws d({1, 3});
        EXPECT_EQ(MyBasicData::getWpDlCount(5), 7);
    }
    // The rows mark the band edges: 0 alone gives type 2, 1 to 5 type 1, 6 to 29 type 3, and 30 to
    // 100 type 4.
    const std::pair<int, int> types[] = {{0, 2}, {1, 1}, {5, 1}, {6, 3}, {29, 3}, {30, 4}, {100, 4}};
    for (auto [r, t] : types) {
        Draws d({r});
        EXPECT_EQ(MyBasicData::getWpDlType(), t) << r;
    }
}

}  // namespace
