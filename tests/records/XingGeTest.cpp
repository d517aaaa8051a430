/*
 * Checks a table of thirteen kinds, the random pick of one of them, and the sentence built for a
 * kind. The sentence joins an action phrase and a speech phrase, each chosen by its own draw
 * unless there is only one to choose from. Scripted draws pin which number selects which entry,
 * and seeded runs check the spread and the fixed ending of kind 8.
 */
#include "records/XingGe.h"

#include <gtest/gtest.h>

#include <map>

#include "records/XingGeTable.h"
#include "support/ScopedDraws.h"

namespace {

TEST(XingGeTable, ThirteenKindsWithTheirThresholds) {
    struct Case {
        const char* name;
        int bengKui, shuShi;
        size_t actions, speeches;
    };
    // Listed in id order, so kind id sits at cases[id - 1]. The last two columns are phrase
    // counts, which set the highest index a scripted draw may use below.
    const Case cases[] = {
        {"沉默", 60, 875, 4, 5}, {"活泼", 40, 870, 4, 3}, {"冷漠", 60, 875, 3, 2}, {"傲慢", 60, 850, 5, 3},
        {"叛逆", 60, 900, 5, 2}, {"骄傲", 60, 750, 2, 3}, {"勤劳", 50, 800, 3, 2}, {"坚韧", 20, 700, 2, 1},
        {"敏感", 80, 925, 3, 4}, {"冲动", 60, 875, 2, 2}, {"豁达", 40, 825, 2, 2}, {"神秘", 60, 850, 2, 2},
        {"偷懒", 70, 925, 2, 2},
    };
    ASSERT_EQ(XingGeTable::size(), 13);
    for (int id = 1; id <= 13; ++id) {
        const Case& c = cases[id - 1];
        auto row = XingGeTable::find(id);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->xgId, id);
        EXPECT_EQ(row->xgName, c.name);
        EXPECT_EQ(row->bengKui, c.bengKui) << id;
        EXPECT_EQ(row->shuShi, c.shuShi) << id;
        EXPECT_EQ(row->dongZuo.size(), c.actions) << id;
        EXPECT_EQ(row->yuYan.size(), c.speeches) << id;
    }
    EXPECT_FALSE(XingGeTable::find(0));
    EXPECT_FALSE(XingGeTable::find(14));
    // The two kinds that share an action phrase.
    EXPECT_EQ(XingGeTable::find(3)->dongZuo[2], "从前面走来");
    EXPECT_EQ(XingGeTable::find(4)->dongZuo[2], "从前面走来");
}

TEST(XingGeGetRandomOne, OneDrawOverTheThirteenKinds) {
    for (int id : {1, 8, 13}) {
        testing_support::GameDraws draws;
        // The draw is the id itself, counted from 1, whereas the phrase draws further down count
        // from 0.
        draws->ints({id});
        auto xg = XingGe::getRandomOne();
        ASSERT_TRUE(xg.has_value());
        EXPECT_EQ(xg->xgId, id);
        EXPECT_EQ(xg->xgName, XingGeTable::find(id)->xgName);
        EXPECT_EQ(xg->bengKui, XingGeTable::find(id)->bengKui);
        EXPECT_EQ(xg->shuShi, XingGeTable::find(id)->shuShi);
        EXPECT_EQ(xg->xinQing, 1000);
    }
}

TEST(XingGeGetRandomOne, AllKindsAboutEquallyOften) {
    MyUtils::seed(99);
    std::map<int, int> count;
    constexpr int kDraws = 26000;
    for (int i = 0; i < kDraws; ++i) {
        auto xg = XingGe::getRandomOne();
        ASSERT_TRUE(xg.has_value());
        ASSERT_EQ(xg->xinQing, 1000);
        ++count[xg->xgId];
    }
    // A kind that never came up has no entry in the map and would escape the loop below, so the
    // size is checked first.
    ASSERT_EQ(count.size(), 13u);
    // About 2000 per kind are expected. The standard deviation is near 43, so a margin of 200 is
    // wide.
    for (const auto& [id, n] : count)
        EXPECT_NEAR(n, kDraws / 13.0, 200) << id;
}

TEST(XingGe, ThresholdExtremes) {
    // The minimums start above every threshold in the table and the maximum below, so real rows
    // must replace them.
    int lowestBengKui = 1000, lowestShuShi = 1000, highestShuShi = 0;
    for (int id = 1; id <= 13; ++id) {
        auto row = XingGeTable::find(id);
        lowestBengKui = std::min(lowestBengKui, row->bengKui);
        lowestShuShi = std::min(lowestShuShi, row->shuShi);
        highestShuShi = std::max(highestShuShi, row->shuShi);
    }
    // Kind 8 holds both minimums, 20 and 700, while the top value 925 is shared by kinds 9 and 13.
    EXPECT_EQ(lowestBengKui, XingGeTable::find(8)->bengKui);
    EXPECT_EQ(lowestShuShi, XingGeTable::find(8)->shuShi);
    EXPECT_EQ(highestShuShi, 925);
    EXPECT_EQ(XingGeTable::find(9)->shuShi, 925);
    EXPECT_EQ(XingGeTable::find(13)->shuShi, 925);
}

TEST(XingGeGetXingWei, ActionThenSpeechFromTwoDraws) {
    {
        testing_support::GameDraws draws;
        // These are the last entries of kind 1: index 3 of its 4 actions and index 4 of its 5
        // speeches. The two phrases are joined with nothing in between.
        draws->ints({3, 4});
        EXPECT_EQ(XingGe::getXingWei(1), "沉默地站在旁边一句话也不说");
    }
    {
        testing_support::GameDraws draws;
        draws->ints({0, 2});
        EXPECT_EQ(XingGe::getXingWei(2), "蹦蹦跳跳地跑过来说师傅~");
    }
    {
        // One speech phrase: no second draw.
        testing_support::GameDraws draws;
        draws->ints({1});
        EXPECT_EQ(XingGe::getXingWei(8), "不急不慢地向你走来耐心地给你看了样东西");
    }
}

TEST(XingGeGetXingWei, KindEightAlwaysEndsPatiently) {
    MyUtils::seed(5);
    const std::string tail = "耐心地给你看了样东西";
    for (int i = 0; i < 50; ++i) {
        const std::string s = XingGe::getXingWei(8);
        // Strictly longer means that an action phrase must precede the ending. It also keeps the
        // unsigned subtraction below from wrapping, as a failed ASSERT leaves the test.
        ASSERT_GT(s.size(), tail.size());
        EXPECT_EQ(s.substr(s.size() - tail.size()), tail);
    }
}

TEST(XingGeGetXingWei, UnknownKindsAreEmptyWithoutADraw) {
    testing_support::GameDraws draws;
    EXPECT_EQ(XingGe::getXingWei(0), "");
    EXPECT_EQ(XingGe::getXingWei(14), "");
    EXPECT_EQ(XingGe::getXingWei(-3), "");
}

}  // namespace
