/*
 * Checks a pile record from its serial and creation by kind to its listing, regrowth and saved
 * form. The serial counter and zyList are static, so tests that change them work inside an
 * IsolatedWorld. The creation tests also swap in their own draw source through MyUtils::setSource
 * and put the old one back, which lets them check the ranges asked for and not just the results.
 */
#include "records/ZiYuan.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/platform/JsonRecord.h"
#include "engine/platform/Random.h"
#include "records/MyUtils.h"
#include "support/IsolatedWorld.h"

namespace {

// Answers every draw with one end of the range asked for, and keeps the ranges.
class EndDraws : public engine::RandomSource {
public:
    explicit EndDraws(bool high) : high_(high) {}
    int64_t intRange(int64_t lo, int64_t hiExclusive) override {
        // The upper end arrives exclusive and is kept inclusive: a request for 50 up to but not
        // including 1001 is stored as {50, 1000}.
        ranges.emplace_back(lo, hiExclusive - 1);
        return high_ ? hiExclusive - 1 : lo;
    }
    // Float draws give the low end whatever high_ says, and are not recorded.
    float floatRange(float lo, float) override { return lo; }
    float value01() override { return 0.0f; }
    std::vector<std::pair<int64_t, int64_t>> ranges;

private:
    bool high_;
};

TEST(ZiYuan, ConstructionTakesTheNextSerialAndTheRegrowthDefaults) {
    testing_support::IsolatedWorld world;
    ZiYuan a;
    ZiYuan b;
    EXPECT_EQ(a.id, 1);
    EXPECT_EQ(b.id, 2);
    EXPECT_EQ(ZiYuan::idStart, 2);
    EXPECT_EQ(a.ziYuanMax, 1000);
    // This is 0.001f widened to double. A default written as the double 0.001 would fail here.
    EXPECT_EQ(a.zaiShengSd, 0.0010000000474974513);
    EXPECT_EQ(a.zaiShengJianGe, 10);
    ZiYuan::idStart = std::numeric_limits<int>::max();
    EXPECT_EQ(ZiYuan().id, 1) << "the counter starts again rather than overflow";
}

TEST(ZiYuan, KindLabels) {
    const char* const labels[] = {"", "战力品", "灵泉", "药园", "矿脉", "灵石脉", ""};
    // The loop runs one step past the known kinds at both ends; a kind without a label gives an
    // empty text, not an error.
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(ZiYuan::getName(k), labels[k]) << k;
    EXPECT_EQ(ZiYuan::getName(-1), "");
}

TEST(ZiYuan, RoundTripKeepsEveryFieldInDeclarationOrder) {
    testing_support::IsolatedWorld world;
    ZiYuan z;
    z.pos = {12.5, -3};
    z.xyInMap = "3--4";
    z.type = ZiYuan::kZhanLiPin;
    z.zhanLiPinIsAbled = true;
    z.ziYuanCount = 77;
    z.lingShiCount = 900;
    MyWuQi w;
    w.itemType = MyItem::kWeapon;
    z.wuQis.push_back(w);
    const auto j = engine::json::toJson(z);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    const std::vector<std::string> expected = {"pos",
                                               "xyInMap",
                                               "id",
                                               "type",
                                               "zhanLiPinIsAbled",
                                               "name",
                                               "shuoMing",
                                               "ziYuanMax",
                                               "ziYuanCount",
                                               "isZaiSheng",
                                               "zaiShengSd",
                                               "zaiShengJianGe",
                                               "lastZaiShengTime",
                                               "tanSuoDu",
                                               "roles",
                                               "lingShiCount",
                                               "items",
                                               "wuQis",
                                               "danYaos",
                                               "fightSkill2s"};
    EXPECT_EQ(keys, expected);
    // This record takes a serial of its own, so the final comparison passes only if reading
    // replaces it with the saved id.
    ZiYuan back;
    engine::json::fromJson(engine::json::parse(engine::json::dump(j)), back);
    EXPECT_EQ(engine::json::toJson(back), j);
}

TEST(ZiYuan, AddToListIgnoresAMissingRecord) {
    testing_support::IsolatedWorld world;
    // An empty reference is dropped, so the list gains no entry that a later loop would have to
    // test for.
    ZiYuan::addToList(RecordRef<ZiYuan>());
    EXPECT_TRUE(ZiYuan::zyList.empty());
    ZiYuan::addToList(RecordRef<ZiYuan>::make());
    EXPECT_EQ(ZiYuan::zyList.size(), 1u);
}

TEST(ZiYuan, CreationByKindDrawsItsAmountAtBothEndsAndSetsItsMaximumToIt) {
    struct Row {
        int type;
        int lo;
        int hi;
        bool regrows;
        const char* name;
    };
    // The limits are inclusive. Each row runs twice, with the draw answered by its low end and
    // then by its high end.
    const Row rows[] = {
        {ZiYuan::kLingQuan, 50, 1000, true, "灵泉"},
        {ZiYuan::kYaoYuan, 100, 1000, true, "药园"},
        {ZiYuan::kKuangMai, 100, 1000, false, "矿脉"},
        {ZiYuan::kLingShiMai, 5000, 50000, false, "灵石脉"},
    };
    for (const Row& r : rows) {
        for (const bool high : {false, true}) {
            SCOPED_TRACE(std::string(r.name) + (high ? " high" : " low"));
            testing_support::IsolatedWorld world;
            auto draws = std::make_shared<EndDraws>(high);
            auto old = MyUtils::setSource(draws);
            const RecordRef<ZiYuan> zy = ZiYuan::createZiYuan(r.type);
            // The old source goes back before the first ASSERT, because a failed ASSERT leaves the
            // test at once and the replacement would stay in place.
            MyUtils::setSource(old);
            ASSERT_TRUE(zy);
            ASSERT_EQ(draws->ranges.size(), 1u) << "one draw: the amount";
            EXPECT_EQ(draws->ranges[0], (std::pair<int64_t, int64_t>{r.lo, r.hi}));
            EXPECT_EQ(zy->type, r.type);
            EXPECT_EQ(zy->name, r.name);
            EXPECT_EQ(zy->ziYuanCount, high ? r.hi : r.lo);
            // The drawn amount replaces the default maximum of 1000: a 灵泉 drawn at 50 has a
            // maximum of 50 and starts full.
            EXPECT_EQ(zy->ziYuanMax, zy->ziYuanCount);
            EXPECT_EQ(zy->isZaiSheng, r.regrows);
            EXPECT_EQ(zy->id, 1) << "the serial is taken";
            EXPECT_TRUE(zy->xyInMap.empty()) << "the caller places it";
            EXPECT_TRUE(ZiYuan::zyList.empty()) << "the caller lists it";
        }
    }
}

TEST(ZiYuan, CreationOfAnyOtherKindGivesNothingAndDrawsNothing) {
    // kZhanLiPin has a label in getName but cannot be made here, so a caller must be ready for an
    // empty reference even for a known kind.
    for (const int type : {-1, 0, ZiYuan::kZhanLiPin, 6, 9}) {
        SCOPED_TRACE(type);
        testing_support::IsolatedWorld world;
        auto draws = std::make_shared<EndDraws>(false);
        auto old = MyUtils::setSource(draws);
        EXPECT_FALSE(ZiYuan::createZiYuan(type));
        MyUtils::setSource(old);
        EXPECT_TRUE(draws->ranges.empty());
        // A refused kind must be turned away before a record is constructed, since construction
        // alone would raise the counter to 1.
        EXPECT_EQ(ZiYuan::idStart, 0) << "no serial taken";
    }
}

TEST(ZiYuan, RegrowthAddsTheFloorOfTheSinglePrecisionShareAndIsNotCapped) {
    struct Row {
        double before;
        double after;
    };
    // The gain is the whole part of the current amount times zaiShengSd: 2500 gives 2.5, so 2 are
    // added. It follows the amount held and not the maximum, which would add 1 here. At the
    // default rate a pile below 1000 gains nothing.
    const Row rows[] = {
        {999, 999},      // 0.999 rounds down to nothing
        {1000, 1001},    // exactly one
        {1999, 2000},    // 1.999
        {2500, 2502},    // 2.5
        {50, 50},        // the smallest spring
        {1e6, 1001000},  // far above any maximum: no cap
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.before);
        testing_support::IsolatedWorld world;
        ZiYuan z;
        z.ziYuanMax = 1000;
        z.ziYuanCount = r.before;
        z.zaiSheng();
        EXPECT_EQ(z.ziYuanCount, r.after);
        EXPECT_EQ(z.ziYuanMax, 1000) << "the maximum is not touched";
    }
}

}  // namespace
