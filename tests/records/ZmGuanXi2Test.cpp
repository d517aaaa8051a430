/*
 * Drives the static table gxs, which holds one row for a pair of sects, from building to saving.
 * The sect listed earlier stands as zmId1, and lookups accept the pair in either order.
 * initZmGuanXi0 and InitRandomZmGx draw their values, here from a script, while initZmGx adds
 * missing rows at 0. changeZmGx then moves a value and its label together, and delGx drops the
 * rows of one sect.
 */
#include "records/ZmGuanXi2.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/JsonRecord.h"
#include "support/WorldTestSupport.h"

namespace {

using testing_support::GameDraws;
using world_test::WorldState;

// gtest builds a new fixture object for each test, so each test has its own WorldState member,
// constructed before its body runs.
class Relations : public ::testing::Test {
protected:
    // Reduces the table to its id pairs in stored order, so one comparison checks which rows
    // exist, how each pair is turned and how the rows are sorted.
    static std::vector<std::pair<std::string, std::string>> pairs() {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& row : ZmGuanXi2::gxs)
            out.emplace_back(row->zmId1, row->zmId2);
        return out;
    }
    WorldState world;
};

TEST(RelationLabels, EveryBandEdge) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Each band is tested at both ends. The positive bands include their lower edge, so 80 is
    // already 盟友, and the negative ones mirror them: -80 is still 敌对 and 天敌 starts at -81. Only 0
    // itself is 没有往来.
    const std::vector<std::pair<int, const char*>> table = {
        {kMax, "盟友"},  {80, "盟友"},    {79, "亲密"},     {60, "亲密"},    {59, "友好"},    {40, "友好"},
        {39, "一般"},    {20, "一般"},    {19, "略有往来"}, {1, "略有往来"}, {0, "没有往来"}, {-1, "有摩擦"},
        {-20, "有摩擦"}, {-21, "不友好"}, {-40, "不友好"},  {-41, "仇恨"},   {-60, "仇恨"},   {-61, "敌对"},
        {-80, "敌对"},   {-81, "天敌"},   {kMin, "天敌"},
    };
    for (const auto& [value, label] : table)
        EXPECT_EQ(ZmGuanXi2::getGuanXiName(value), label) << value;
}

TEST_F(Relations, TableOfLivingSectsInPairOrder) {
    ZmGuanXi2::initZmGuanXi0();
    EXPECT_TRUE(ZmGuanXi2::gxs.empty()) << "no sect, no row";
    auto a = WorldState::addSect("甲");
    ZmGuanXi2::initZmGuanXi0();
    EXPECT_TRUE(ZmGuanXi2::gxs.empty()) << "one sect, no row";

    // The destroyed sect is added between living ones, so the pairs must close over the gap it
    // leaves.
    auto gone = WorldState::addSect("亡", true);
    auto b = WorldState::addSect("乙");
    auto c = WorldState::addSect("丙");
    auto d = WorldState::addSect("丁");
    GameDraws draws;
    // Four living sects make 4 * 3 / 2 = 6 pairs, one draw for each in the order checked below.
    // The fourth draw, 81, therefore belongs to (乙, 丙), which is gxs[3].
    draws->ints({-100, 100, 0, 81, -81, 5});
    ZmGuanXi2::initZmGuanXi0();
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(pairs(), (std::vector<P>{{a->zmId, b->zmId},
                                       {a->zmId, c->zmId},
                                       {a->zmId, d->zmId},
                                       {b->zmId, c->zmId},
                                       {b->zmId, d->zmId},
                                       {c->zmId, d->zmId}}));
    EXPECT_EQ(ZmGuanXi2::gxs[0]->guanXiZhi, -100);
    EXPECT_EQ(ZmGuanXi2::gxs[0]->guanXiName, "天敌");
    EXPECT_EQ(ZmGuanXi2::gxs[0]->zmName1, "甲");
    EXPECT_EQ(ZmGuanXi2::gxs[0]->zmName2, "乙");
    EXPECT_EQ(ZmGuanXi2::gxs[3]->guanXiName, "盟友");
    EXPECT_TRUE(ZmGuanXi2::getByZmId1(gone->zmId).empty()) << "a destroyed sect gets no row";
}

TEST_F(Relations, ChangeReadsAndWritesOneRowInEitherOrder) {
    auto a = WorldState::addSect("甲");
    auto b = WorldState::addSect("乙");
    auto c = WorldState::addSect("丙");
    ZmGuanXi2::initZmGx(*c);  // rows (甲, 丙) and (乙, 丙) at 0
    ASSERT_EQ(ZmGuanXi2::gxs.size(), 2u);

    EXPECT_TRUE(ZmGuanXi2::changeZmGx(a->zmId, c->zmId, 30));
    // The change is added to the value and not set: 30 and then 10 give 40, the lowest value
    // labelled 友好.
    EXPECT_TRUE(ZmGuanXi2::changeZmGx(c->zmId, a->zmId, 10));
    const auto row = ZmGuanXi2::getGx(c->zmId, a->zmId);
    ASSERT_TRUE(row);
    EXPECT_EQ(row, ZmGuanXi2::getGx(a->zmId, c->zmId)) << "the live row, whatever the order";
    EXPECT_EQ(row->guanXiZhi, 40);
    EXPECT_EQ(row->guanXiName, "友好");
    EXPECT_EQ(ZmGuanXi2::getGx(b->zmId, c->zmId)->guanXiZhi, 0) << "the other row is untouched";

    // A change for a pair without a row reports false and does not create one, as the lookup after
    // it shows.
    EXPECT_FALSE(ZmGuanXi2::changeZmGx(a->zmId, b->zmId, 5)) << "no row for the pair";
    EXPECT_FALSE(ZmGuanXi2::getGx(a->zmId, b->zmId));
    EXPECT_FALSE(ZmGuanXi2::changeZmGx(a->zmId, a->zmId, 5));
}

TEST_F(Relations, ValuesGoBeyondTheBandsButSaturateAtTheIntRange) {
    auto a = WorldState::addSect("甲");
    auto b = WorldState::addSect("乙");
    ZmGuanXi2::initZmGx(*b);
    // The reference leads to the row in the table itself, so values set through it are what
    // changeZmGx reads, and its results can be read back here.
    auto row = ZmGuanXi2::getGx(a->zmId, b->zmId);
    struct Step {
        int start, delta, value;
        const char* label;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Drawn values in this file stay within 100 either way, but changes may go past that: 95 + 10
    // is 105. Only the ends of int hold a value back, so the largest int less one, plus 10, stops
    // at the largest int. The last row adds both extremes to -1 and must not be clamped.
    for (const Step& s :
         {Step{95, 10, 105, "盟友"}, Step{-95, -60, -155, "天敌"}, Step{kMax - 1, 10, kMax, "盟友"},
          Step{kMin + 1, -10, kMin, "天敌"}, Step{kMin, kMax, -1, "有摩擦"}}) {
        // Only the number is set here and the label is left stale, so the label check shows that
        // changeZmGx works it out anew from the sum.
        row->guanXiZhi = s.start;
        ASSERT_TRUE(ZmGuanXi2::changeZmGx(a->zmId, b->zmId, s.delta));
        EXPECT_EQ(row->guanXiZhi, s.value) << s.start << " + " << s.delta;
        EXPECT_EQ(row->guanXiName, s.label);
    }
}

TEST_F(Relations, FoundingAndLaterSectsGetOneRowWithEveryLivingSect) {
    auto a = WorldState::addSect("甲");
    auto b = WorldState::addSect("乙");
    WorldState::addSect("亡", true);
    {
        GameDraws draws;
        // One scripted draw is enough, because the destroyed sect takes no part and 甲 with 乙 is
        // the only pair.
        draws->ints({12});
        ZmGuanXi2::initZmGuanXi0();
    }
    // The player's sect joins at 0 with every living sect.
    auto player = WorldState::addSect("云 宵 宗");
    ZmGuanXi2::initZmGx(*player);
    for (const auto& row : ZmGuanXi2::getByZmId1(player->zmId)) {
        // The joining sect is the later one and stands second in its rows, yet getByZmId1 still
        // finds them: it matches either side.
        EXPECT_EQ(row->zmId2, player->zmId);
        EXPECT_EQ(row->guanXiZhi, 0);
        EXPECT_EQ(row->guanXiName, "没有往来");
    }
    EXPECT_EQ(ZmGuanXi2::getByZmId1(player->zmId).size(), 2u);

    // A sect made during play gets random rows with everyone, the player included; the zero-row
    // builder that follows it adds nothing.
    auto late = WorldState::addSect("晚");
    {
        GameDraws draws;
        // The draws go to 甲, 乙 and the player's sect in list order, so 90 is the player's.
        draws->ints({-7, 44, 90});
        ZmGuanXi2::InitRandomZmGx(*late);
    }
    ZmGuanXi2::initZmGx(*late);
    const auto rows = ZmGuanXi2::getByZmId1(late->zmId);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->zmId1, a->zmId);
    EXPECT_EQ(rows[0]->guanXiZhi, -7);
    EXPECT_EQ(rows[1]->zmId1, b->zmId);
    EXPECT_EQ(rows[2]->zmId1, player->zmId);
    EXPECT_EQ(rows[2]->guanXiName, "盟友");
    // One founding row, two for the player and three for the late sect. Duplicates from the second
    // builder would make it nine.
    EXPECT_EQ(ZmGuanXi2::gxs.size(), 6u);
    for (const auto& row : ZmGuanXi2::gxs)
        EXPECT_NE(row->zmId1, row->zmId2);
}

TEST_F(Relations, RemovingASectTakesAllItsRowsAndKeepsTheOrderOfTheRest) {
    auto a = WorldState::addSect("甲");
    auto b = WorldState::addSect("乙");
    auto c = WorldState::addSect("丙");
    auto d = WorldState::addSect("丁");
    {
        GameDraws draws;
        // The values number the rows in pair order, so a row can be recognised after others are
        // gone: (乙, 丁) carries 5.
        draws->ints({1, 2, 3, 4, 5, 6});
        ZmGuanXi2::initZmGuanXi0();
    }
    ZmGuanXi2::delGx(a->zmId);  // the first three rows stand next to each other
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(pairs(), (std::vector<P>{{b->zmId, c->zmId}, {b->zmId, d->zmId}, {c->zmId, d->zmId}}));
    // 丙 is second in the first remaining row and first in the last one, so both columns must be
    // searched.
    ZmGuanXi2::delGx(c->zmId);
    EXPECT_EQ(pairs(), (std::vector<P>{{b->zmId, d->zmId}}));
    EXPECT_EQ(ZmGuanXi2::gxs[0]->guanXiZhi, 5);
    EXPECT_TRUE(ZmGuanXi2::getByZmId1(a->zmId).empty());
    ZmGuanXi2::delGx("no such sect");
    EXPECT_EQ(ZmGuanXi2::gxs.size(), 1u);
}

TEST_F(Relations, SavedFormKeepsKeysValuesAndLabels) {
    EXPECT_EQ(engine::json::fieldNames<ZmGuanXi2>(),
              (std::vector<std::string>{"zmId1", "zmName1", "guanXiZhi", "guanXiName", "zmId2", "zmName2"}));
    ZmGuanXi2 fresh;
    EXPECT_EQ(fresh.guanXiZhi, 0);
    EXPECT_EQ(fresh.guanXiName, "没有往来");

    auto row = RecordRef<ZmGuanXi2>::make();
    row->zmId1 = "3";
    row->zmName1 = "云 宵 宗";
    // A value beyond the drawn range, to show that reading back does not clamp it.
    row->guanXiZhi = -155;
    row->guanXiName = "天敌";
    row->zmId2 = "14";
    row->zmName2 = "赤 霄 门";
    // The row is placed in the table by hand, without any sects behind it; the names are saved in
    // the row itself, not looked up.
    ZmGuanXi2::gxs = {row};
    const std::string text = engine::json::dump(engine::json::toJson(ZmGuanXi2::gxs));
    std::vector<RecordRef<ZmGuanXi2>> back;
    engine::json::fromJson(engine::json::parse(text), back);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(engine::json::dump(engine::json::toJson(back)), text);
    EXPECT_EQ(back[0]->guanXiZhi, -155);
    EXPECT_EQ(back[0]->zmName2, "赤 霄 门");
}

}  // namespace
