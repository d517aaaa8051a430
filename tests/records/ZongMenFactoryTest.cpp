/*
 * Checks how sites are named and made, and how one sect's gift changes its relation to another.
 * Names are drawn from two tables and drawn again while namesUsedMap holds them. The factories
 * return a filled record and leave listing it to the caller. For computer sects the order of the
 * draws is checked as well as the result, because a scripted or seeded run depends on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "records/ZmGuanXi2.h"
#include "records/ZongMen.h"
#include "support/WorldTestSupport.h"

namespace {

using testing_support::GameDraws;
using world_test::WorldState;

TEST(SiteNames, TablesInTheirFixedOrder) {
    const auto& pre = ZongMen::namePre;
    const auto& sub = ZongMen::nameSub;
    EXPECT_EQ(pre.front(), "云 宵 ");
    EXPECT_EQ(pre[27], "血 煞 ");
    EXPECT_EQ(pre.back(), "水 云 ");
    EXPECT_EQ(sub.front(), "宗");
    EXPECT_EQ(sub.back(), "寺");
    // Sizes are in bytes: two characters of three bytes in UTF-8 and two blanks make 8.
    for (const auto& p : pre)
        EXPECT_EQ(p.size(), 8u) << "two characters, each with its blank: " << p;
}

TEST(SiteNames, DrawsAndRedrawsOfNamesInUse) {
    {
        GameDraws draws;
        // A sect name takes two draws, first half and then ending, and a city name takes one. 53
        // and 12 are the last indices of the two tables.
        draws->ints({0, 0, 53, 12, 0});
        EXPECT_EQ(ZongMen::getZongMenName(), "云 宵 宗");
        EXPECT_EQ(ZongMen::getZongMenName(), "水 云 寺");
        EXPECT_EQ(ZongMen::getChengZhenName(), "云 宵 ");
    }
    ZongMen::namesUsedMap["云 宵 宗"] = "1";
    ZongMen::namesUsedMap["赤 霄 "] = "2";
    {
        GameDraws draws;
        // The first pair gives the used 云 宵 宗, so both parts are drawn again as 0 and 1. The city
        // then draws the used entry 1 and moves on to 2.
        draws->ints({0, 0, 0, 1, 1, 2});
        EXPECT_EQ(ZongMen::getZongMenName(), "云 宵 门");
        EXPECT_EQ(ZongMen::getChengZhenName(), "天 衍 ");
    }
    // This test has no fixture to restore the static map, so the names are released by hand.
    ZongMen::namesUsedMap.clear();
}

class SiteFactories : public ::testing::Test {
protected:
    // Compares object identity, so each member must point to this very site. It passes without a
    // check on an empty list; callers look at the size themselves.
    static void expectMembersPointBack(const RecordRef<ZongMen>& zm) {
        for (const auto& r : zm->roleList)
            EXPECT_EQ(r->getZongMen(), zm.shared());
    }
    WorldState world;
};

TEST_F(SiteFactories, FixedKindsWithTheirNamesAndMembers) {
    struct Row {
        RecordRef<ZongMen> (*make)(int);
        int kind;
        const char* name;
    };
    for (const Row& row : {Row{&ZongMen::createChaoXue, ZongMen::kMonsterLair, "怪 物 巢 穴"},
                           Row{&ZongMen::createYiZhi, ZongMen::kRuin, "战 场 遗 址"},
                           Row{&ZongMen::createDongFu, ZongMen::kCave, "仙 人 洞 府"}}) {
        // A count of 0 is valid and still gives a named site of the right kind.
        auto empty = row.make(0);
        EXPECT_EQ(empty->zmType, row.kind);
        EXPECT_EQ(empty->zmName, row.name);
        EXPECT_TRUE(empty->roleList.empty());
        auto three = row.make(3);
        EXPECT_EQ(three->roleList.size(), 3u);
        expectMembersPointBack(three);
    }
    auto summon = ZongMen::createZhaoHuanWuChaoXue();
    EXPECT_EQ(summon->zmType, ZongMen::kSummonLair);
    EXPECT_EQ(summon->zmName, "召唤物巢穴");
    EXPECT_EQ(summon->roleList.size(), 1u);
    auto boss = ZongMen::createBossLingDi();
    EXPECT_EQ(boss->zmType, ZongMen::kBossDen);
    EXPECT_EQ(boss->zmName, "Boss的狗窝");
    EXPECT_EQ(boss->roleList.size(), 1u);
    expectMembersPointBack(boss);
    EXPECT_TRUE(ZongMen::zongMenList.empty()) << "a new record is in no list";
}

TEST_F(SiteFactories, CitiesAndComputerSectsByTheAgeOfTheWorld) {
    // The fixed seed makes the draws repeat from run to run; the checks below rely on ranges, not
    // on exact values.
    MyUtils::seed(20240611);
    auto city = ZongMen::createChengZhen();
    EXPECT_EQ(city->zmType, ZongMen::kCity);
    EXPECT_EQ(city->roleList.size(), 1u);
    const auto& pre = ZongMen::namePre;
    ASSERT_TRUE(city->zmName.ends_with("城"));
    // The ending 城 takes three bytes in UTF-8. Cutting them off must leave an entry of the first
    // table, its trailing blank included.
    EXPECT_NE(std::find(pre.begin(), pre.end(), city->zmName.substr(0, city->zmName.size() - 3)), pre.end());

    // The year goes back to 1 after 2, so the size must follow the current year at each call.
    for (int year : {1, 2, 1, 7}) {
        MyTime::getTime().years = year;
        auto zm = ZongMen::createZmAi();
        const int n = static_cast<int>(zm->roleList.size());
        EXPECT_EQ(zm->zmType, ZongMen::kSect);
        EXPECT_TRUE(zm->isAi);
        EXPECT_EQ(zm->shanE, 0);
        if (year == 1) {
            EXPECT_TRUE(n >= 5 && n <= 35) << n;
        } else {
            EXPECT_TRUE(n >= 3 && n <= 10) << n;
        }
        EXPECT_GE(zm->zongMenStore.lingShi, n * 8000);
        EXPECT_LE(zm->zongMenStore.lingShi, n * 12000);
        expectMembersPointBack(zm);
    }
}

// Answers the scripted values first and the lowest value of the range after them, and keeps the
// inclusive range of every draw.
class RecordingDraws : public engine::RandomSource {
public:
    explicit RecordingDraws(std::vector<int64_t> script) : script_(std::move(script)) {}
    int64_t intRange(int64_t lo, int64_t hiExclusive) override {
        ranges.emplace_back(lo, hiExclusive - 1);
        // Scripted values are returned without regard to the range asked for, so a script only
        // fits one exact order of draws.
        return next_ < script_.size() ? script_[next_++] : lo;
    }
    float floatRange(float lo, float) override { return lo; }
    float value01() override { return 0; }
    std::vector<std::pair<int64_t, int64_t>> ranges;

private:
    std::vector<int64_t> script_;
    size_t next_ = 0;
};

TEST_F(SiteFactories, ComputerSectDrawsNameThenMembersThenStones) {
    using Range = std::pair<int64_t, int64_t>;
    struct Row {
        int year;
        std::vector<int64_t> script;
        std::vector<Range> firstDraws;
        size_t members;
    };
    // 53 and 0 pick the name, 41 out of 1 to 100 leads to a count of 5 to 15, and 15 is drawn. In
    // year 2 one more draw from 3 to 10 replaces that 15 with 3. After the script the lowest value
    // answers, so the store gets 15 * 8000 = 120000 or 3 * 8000 = 24000.
    for (const Row& row : {
             // Year 1: the count of the member-count table stands.
             Row{1, {53, 0, 41, 15}, {{0, 53}, {0, 12}, {1, 100}, {5, 15}}, 15},
             // From year 2 on the table is still drawn, then replaced by 3 to 10.
             Row{2, {53, 0, 41, 15, 3}, {{0, 53}, {0, 12}, {1, 100}, {5, 15}, {3, 10}}, 3},
         }) {
        MyTime::getTime().years = row.year;
        auto src = std::make_shared<RecordingDraws>(row.script);
        auto old = MyUtils::setSource(src);
        auto zm = ZongMen::createZmAi();
        MyUtils::setSource(old);
        EXPECT_EQ(zm->zmName, "水 云 宗");
        ASSERT_EQ(zm->roleList.size(), row.members) << "year " << row.year;
        // There must be more draws than the ones listed, which also keeps the iterator range below
        // inside the vector.
        ASSERT_GT(src->ranges.size(), row.firstDraws.size());
        EXPECT_EQ(std::vector<Range>(src->ranges.begin(), src->ranges.begin() + row.firstDraws.size()),
                  row.firstDraws)
            << "year " << row.year;
        const int64_t n = static_cast<int64_t>(row.members);
        EXPECT_EQ(src->ranges.back(), (Range{n * 8000, n * 12000})) << "the store is drawn last";
        EXPECT_EQ(zm->zongMenStore.lingShi, n * 8000);
    }
}

TEST_F(SiteFactories, GiftImprovesTheRelationAndNeverLosesStones) {
    auto a = WorldState::addSect("甲");
    auto b = WorldState::addSect("乙");
    // The gift needs an existing row to improve, so the relation is set up first.
    ZmGuanXi2::initZmGx(*b);
    a->zongMenStore.lingShi = 5000;
    b->zongMenStore.lingShi = 10;
    // Stones move in full, 5000 - 2999 = 2001 and 10 + 2999 = 3009, but the relation gains only
    // one for each whole thousand: 2999 gives 2.
    EXPECT_TRUE(a->gaiShanGxWhis(*b, 2999));
    EXPECT_EQ(a->zongMenStore.lingShi, 2001);
    EXPECT_EQ(b->zongMenStore.lingShi, 3009);
    EXPECT_EQ(ZmGuanXi2::getGx(a->zmId, b->zmId)->guanXiZhi, 2);

    EXPECT_FALSE(a->gaiShanGxWhis(*b, 2002)) << "more than the giver holds";
    EXPECT_FALSE(a->gaiShanGxWhis(*b, -1000)) << "a negative gift would take";
    // With room for only 5 more, adding 1000 would overflow int. The gift must be refused before
    // the giver's store is reduced.
    b->zongMenStore.lingShi = std::numeric_limits<int>::max() - 5;
    EXPECT_FALSE(a->gaiShanGxWhis(*b, 1000)) << "the receiver's store is full";
    EXPECT_EQ(a->zongMenStore.lingShi, 2001) << "the giver keeps its stones";
    EXPECT_EQ(ZmGuanXi2::getGx(a->zmId, b->zmId)->guanXiZhi, 2);
}

}  // namespace
