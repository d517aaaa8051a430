/*
 * Checks the limit on eating pills of one kind. isCanEat asks whether another may be eaten, and
 * incKangYaoXing applies the same limit and appends the eaten pill to kangYaoList. That list is
 * the whole saved state, so the limits still hold after a reload.
 */
#include "records/KangYaoXing.h"

#include <gtest/gtest.h>

#include "engine/platform/JsonRecord.h"

namespace {

// The lookup result is dereferenced at once, so id must have a row in the pill table.
DanYao pill(int id, int q = 1) {
    return *DanYao::getByItemId(id, q);
}

TEST(KangYaoXing, SecondBreakthroughPillOfAKindIsRefused) {
    KangYaoXing k;
    EXPECT_TRUE(k.isCanEat(pill(1021)));
    EXPECT_TRUE(k.incKangYaoXing(pill(1021, 3)));
    // The count goes by item id: a pill of quality 5 is refused because one of quality 3 was
    // eaten.
    EXPECT_FALSE(k.isCanEat(pill(1021, 5)));
    EXPECT_FALSE(k.incKangYaoXing(pill(1021, 5)));
    EXPECT_EQ(k.kangYaoList.size(), 1u);
    EXPECT_EQ(k.kangYaoList[0].pinZhi, 3);
    // Another breakthrough kind has its own count.
    EXPECT_TRUE(k.isCanEat(pill(1022)));
    EXPECT_FALSE(k.isCanEat(1021));
    EXPECT_TRUE(k.isCanEat(1022));
}

TEST(KangYaoXing, LifespanPillFiveTimesThenRefused) {
    KangYaoXing k;
    for (int i = 0; i < 5; ++i) {
        const DanYao d = pill(1023, 2);
        ASSERT_TRUE(k.isCanEat(d)) << i;
        ASSERT_TRUE(k.incKangYaoXing(d)) << i;
        // The eaten pill itself is recorded.
        EXPECT_EQ(k.kangYaoList.back().id0, d.id0);
    }
    // Five records reach the limit of this pill; the refused sixth adds none.
    EXPECT_FALSE(k.isCanEat(pill(1023)));
    EXPECT_FALSE(k.incKangYaoXing(pill(1023)));
    EXPECT_EQ(k.get(1023).size(), 5u);
    EXPECT_TRUE(k.get(1025).empty());
}

TEST(KangYaoXing, UnlimitedPillsAreNeverRecorded) {
    KangYaoXing k;
    EXPECT_TRUE(k.isCanEat(pill(1000)));
    EXPECT_FALSE(k.incKangYaoXing(pill(1000)));
    EXPECT_TRUE(k.kangYaoList.empty());
    EXPECT_TRUE(k.isCanEat(1000));
    EXPECT_TRUE(k.isCanEat(4242));
}

TEST(KangYaoXing, SavedAsTheEatenPillList) {
    EXPECT_EQ(engine::json::fieldNames<KangYaoXing>(), std::vector<std::string>{"kangYaoList"});
    KangYaoXing k;
    k.incKangYaoXing(pill(1020, 2));
    k.incKangYaoXing(pill(1023, 4));
    const auto text = engine::json::dump(engine::json::toJson(k));
    KangYaoXing back;
    engine::json::fromJson(engine::json::parse(text), back);
    ASSERT_EQ(back.kangYaoList.size(), 2u);
    EXPECT_FALSE(back.isCanEat(pill(1020)));
    EXPECT_EQ(back.kangYaoList[1].dyValue, 20);
    EXPECT_EQ(engine::json::dump(engine::json::toJson(back)), text);
}

}  // namespace
