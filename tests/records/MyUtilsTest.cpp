/*
 * Checks the shared random helpers and the id generator. getRandom draws through a replaceable
 * source, getRandomPos draws from the engine's separate generator, and getUUID joins a prefix, the
 * local tick count and a static counter. The source, the seed and idSeed outlive a test, so tests
 * that need a known state set it first, and a swapped source is put back by a guard.
 */
#include "records/MyUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <regex>
#include <set>
#include <utility>
#include <vector>

#include "support/ScopedDraws.h"

namespace {

// Answers the lowest or the highest value of each draw and remembers the bounds it was asked for.
class BoundsSource : public engine::RandomSource {
public:
    // Selects which end of the asked range is returned, so one source can show both extremes of a
    // draw.
    bool high = false;
    std::vector<std::pair<int64_t, int64_t>> asked;
    int64_t intRange(int64_t lo, int64_t hiExclusive) override {
        asked.emplace_back(lo, hiExclusive);
        // The upper bound is exclusive, so the highest legal answer is one below it. For 1..2 the
        // bounds are 1 and 3, and this returns 2.
        return high ? hiExclusive - 1 : lo;
    }
    float floatRange(float lo, float) override { return lo; }
    float value01() override { return 0.0f; }
};

// Installs a source for the length of a scope and puts the previous one back on exit, also when an
// ASSERT returns early from the test.
struct SourceGuard {
    std::shared_ptr<engine::RandomSource> old;
    explicit SourceGuard(std::shared_ptr<engine::RandomSource> s) : old(MyUtils::setSource(std::move(s))) {}
    ~SourceGuard() { MyUtils::setSource(old); }
};

TEST(MyUtilsGetRandom, BoundsAndNoDrawWhenMaxNotAboveMin) {
    struct Case {
        int min, max;
        bool draws;
    };
    const Case cases[] = {
        {0, 0, false},
        {3, 3, false},
        {5, 2, false},
        {10, 1, false},
        {1, 2, true},
        {-100, 100, true},
        {INT_MIN, INT_MAX, true},
        {INT_MAX - 1, INT_MAX, true},
        {INT_MIN, INT_MIN + 1, true},
        {INT_MAX, INT_MIN, false},
    };
    auto src = std::make_shared<BoundsSource>();
    SourceGuard guard(src);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        for (bool high : {false, true}) {
            src->asked.clear();
            src->high = high;
            const int got = MyUtils::getRandom(c.min, c.max);
            // Equal or reversed bounds return min and must leave the generator untouched,
            // otherwise they would shift the numbers that later draws receive.
            if (!c.draws) {
                EXPECT_EQ(got, c.min);
                EXPECT_TRUE(src->asked.empty());
                continue;
            }
            ASSERT_EQ(src->asked.size(), 1u);
            // The draw is half-open with the top one past `max`, computed without overflow.
            EXPECT_EQ(src->asked[0].first, c.min);
            // Widening to 64 bits comes before the addition, because INT_MAX + 1 does not fit an
            // int.
            EXPECT_EQ(src->asked[0].second, static_cast<int64_t>(c.max) + 1);
            EXPECT_EQ(got, high ? c.max : c.min);
        }
    }
}

TEST(MyUtilsGetRandom, RealGeneratorReachesBothEnds) {
    MyUtils::seed(12345);
    int ones = 0;
    std::set<int> seen;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        const int v = MyUtils::getRandom(1, 2);
        ASSERT_TRUE(v == 1 || v == 2);
        ones += v == 1;
        const int w = MyUtils::getRandom(-100, 100);
        ASSERT_GE(w, -100);
        ASSERT_LE(w, 100);
        seen.insert(w);
    }
    // The standard deviation of this share is about 0.0035 at 20000 draws, so 0.02 leaves ample
    // room.
    EXPECT_NEAR(ones / double(kDraws), 0.5, 0.02);
    // -100..100 holds 201 values, each expected about 100 times, so a missing one points to a
    // range error rather than to chance.
    EXPECT_EQ(seen.size(), 201u);
}

TEST(MyUtilsGetRandomPos, DrawsXThenYFromTheEngine) {
    testing_support::EngineDraws engine;
    engine->floats({-150.0f, 42.5f});
    const engine::Vec3 p = MyUtils::getRandomPos(150.0f);
    EXPECT_EQ(p.x, -150.0f);
    EXPECT_EQ(p.y, 42.5f);
    EXPECT_EQ(p.z, 0.0f);
}

TEST(MyUtilsGetRandomPos, RadiusZeroIsTheOrigin) {
    // Radius 0 makes the result independent of the drawn numbers, so no script is needed.
    MyUtils::seed(1);
    const engine::Vec3 p = MyUtils::getRandomPos(0.0f);
    EXPECT_EQ(p, (engine::Vec3{0, 0, 0}));
}

TEST(MyUtilsGetRandomPos, LeavesTheGameGeneratorAlone) {
    testing_support::GameDraws game;  // any draw of the game's generator fails the test
    testing_support::EngineDraws engine;
    engine->floats({1.0f, 2.0f});
    MyUtils::getRandomPos(5.0f);
}

TEST(MyUtilsGetUUID, PrefixTicksAndRisingCounter) {
    // Zeroing the static counter makes the suffixes of the next three ids 1, 2 and 3.
    MyUtils::idSeed = 0;
    const int64_t before = MyUtils::localTicks();
    const std::string a = MyUtils::getUUID("zm_");
    const std::string b = MyUtils::getUUID("zm_");
    const std::string c = MyUtils::getUUID();
    const int64_t after = MyUtils::localTicks();
    EXPECT_NE(a, b);
    EXPECT_EQ(MyUtils::idSeed, 3);

    // Present tick counts have 18 digits. The fixed width is what separates them from the counter,
    // which follows with no delimiter.
    const std::regex form(R"((zm_)?(\d{18})(\d+))");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(a, m, form)) << a;
    EXPECT_EQ(m[1].str(), "zm_");
    const int64_t ticks = std::stoll(m[2].str());
    EXPECT_GE(ticks, before);
    EXPECT_LE(ticks, after);
    EXPECT_EQ(m[3].str(), "1");
    ASSERT_TRUE(std::regex_match(b, m, form));
    EXPECT_EQ(m[3].str(), "2");
    ASSERT_TRUE(std::regex_match(c, m, form));
    EXPECT_EQ(m[1].str(), "");
    EXPECT_EQ(m[3].str(), "3");
}

TEST(MyUtilsGetUUID, CounterWrapsInsteadOfOverflowing) {
    // The step after INT_MAX restarts at 1, so the suffix carries no minus sign.
    MyUtils::idSeed = INT_MAX;
    const std::string s = MyUtils::getUUID("p");
    EXPECT_EQ(MyUtils::idSeed, 1);
    EXPECT_EQ(s.back(), '1');
    MyUtils::idSeed = 0;
}

TEST(MyUtilsLocalTicks, CountsFromYearOne) {
    // 2020-01-01 in ticks; any clock of this century lies between it and 2120.
    EXPECT_GT(MyUtils::localTicks(), 637134336000000000);
    EXPECT_LT(MyUtils::localTicks(), 668692224000000000);
}

}  // namespace
