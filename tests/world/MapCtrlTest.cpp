/*
 * Checks how the map hands out places: a random cell is drawn, tested against the taken ones and
 * recorded under a text key, and a fallback point is used when too many draws hit taken cells. The
 * taken keys sit in the static list MapCtrl::zms_xy, which the tests fill and read directly.
 * Random numbers are scripted in the order the code asks for them, so a changed order of draws
 * breaks the expected points. The rest covers the saved form of the list and the start of the
 * world.
 */
#include "world/MapCtrl.h"

#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/JsonRecord.h"
#include "engine/ui/RectTransform.h"
#include "support/WorldTestSupport.h"

namespace {

using testing_support::GameDraws;

class PlacementGrid : public ::testing::Test {
protected:
    world_test::WorldState world;
    engine_test::LogWatch log;
};

TEST_F(PlacementGrid, CellKeysAndTheirStrictReading) {
    struct Row {
        int c, d;
        const char* key;
    };
    // The minus sign is both separator and sign: "-3--5" reads as -3, the separator, then -5.
    for (const Row& r : {Row{3, 5, "3-5"}, Row{-3, -5, "-3--5"}, Row{12, -7, "12--7"}, Row{-15, 8, "-15-8"},
                         Row{0, 0, "0-0"}}) {
        EXPECT_EQ(MapCtrl::cellKey(r.c, r.d), r.key);
        int c = 99, d = 99;
        ASSERT_TRUE(MapCtrl::parseCellKey(r.key, c, d)) << r.key;
        EXPECT_EQ(c, r.c);
        EXPECT_EQ(d, r.d);
    }
    // A cell has one spelling only. If "3-05" were read as well as "3-5", one cell could be listed
    // under two keys and seem free under one of them. "16-0" and "0--9" are well formed but off
    // the grid.
    for (const char* bad : {"", "3", "3-", "-3-", "3-05", "03-5", "16-0", "0--9", "a-b", "3-5x", "+3-5",
                            " 3-5", "3 -5", "3---5"}) {
        int c = 0, d = 0;
        EXPECT_FALSE(MapCtrl::parseCellKey(bad, c, d)) << bad;
    }
}

TEST_F(PlacementGrid, FreeCellIsTakenWithItsJitter) {
    GameDraws draws;
    // Column, row, then the two jitters: x = -3 * 100 - 30 = -330 and y = -5 * 100 + 30 = -470.
    draws->ints({-3, -5, -30, 30});
    std::string key = "stale";
    const engine::Vec3 p = MapCtrl::getRandomVectorInMap2(key);
    EXPECT_EQ(key, "-3--5");
    EXPECT_EQ(p, (engine::Vec3{-330.0f, -470.0f, 0.0f}));
    EXPECT_EQ(MapCtrl::zms_xy, (std::vector<std::string>{"-3--5"}));
    EXPECT_FALSE(MapCtrl::xyIsAbled("-3--5"));
}

TEST_F(PlacementGrid, CollisionsDrawAgainUntilSixKeysWereTaken) {
    MapCtrl::zms_xy = {"3-5", "4-5", "5-5", "6-5", "7-5", "8-5"};
    {
        // Two taken cells, then a free one.
        GameDraws draws;
        // A taken cell uses up two draws and no jitter: 3-5 and 8-5 are refused, 15--8 is free,
        // and the last two zeros are its jitter.
        draws->ints({3, 5, 8, 5, 15, -8, 0, 0});
        std::string key;
        const engine::Vec3 p = MapCtrl::getRandomVectorInMap2(key);
        EXPECT_EQ(key, "15--8");
        EXPECT_EQ(p, (engine::Vec3{1500.0f, -800.0f, 0.0f}));
    }
    // Back to the six keys that the next block counts.
    MapCtrl::delXy("15--8");
    {
        // The sixth taken key ends the search: the fallback point, no key, nothing added. Without
        // a map the rectangle is empty, so only the two sides are drawn.
        GameDraws draws;
        draws->ints({3, 5, 4, 5, 5, 5, 6, 5, 7, 5, 8, 5, 1, 2});
        std::string key = "stale";
        log.clear();
        const engine::Vec3 p = MapCtrl::getRandomVectorInMap2(key);
        EXPECT_EQ(key, "");
        EXPECT_EQ(p, (engine::Vec3{100.0f, -100.0f, 0.0f}));
        EXPECT_EQ(MapCtrl::zms_xy.size(), 6u);
    }
    MapCtrl::delXy("");  // freeing the fallback's empty key changes nothing
    EXPECT_EQ(MapCtrl::zms_xy.size(), 6u);
}

TEST_F(PlacementGrid, FallbackPointLiesWithinTheMapRectangle) {
    // a and b pick the side, r and s the distance. Side 2 gives r - 100, side 1 gives 100 - r, and
    // likewise for y. With 1, 2, 1550, 0 that is x = 100 - 1550 = -1450 and y = 0 - 100 = -100, so
    // the farthest draw stays 100 inside the edge.
    struct Row {
        int a, b, r, s;
        float x, y;
    };
    // A 3100 × 1700 map: r up to 1550, s up to 850.
    for (const Row& row : {Row{1, 1, 0, 0, 100, 100}, Row{2, 2, 1550, 850, 1450, 750},
                           Row{1, 2, 1550, 0, -1450, -100}, Row{2, 1, 100, 850, 0, -750}}) {
        GameDraws draws;
        draws->ints({row.a, row.b, row.r, row.s});
        EXPECT_EQ(MapCtrl::fallbackPoint(3100.0f, 1700.0f), (engine::Vec3{row.x, row.y, 0.0f}));
    }
}

TEST(PlacementGridOnAMap, FallbackUsesTheMapRectangle) {
    world_test::WorldState world;
    engine_test::LogWatch log;
    engine::Engine engine;
    engine::Object* map = engine.createObject("ditu");
    map->addComponent<engine::ui::RectTransform>()->setSize({3100.0f, 1700.0f});
    MapCtrl::ditu = map->handle();
    MapCtrl::zms_xy = {"0-0"};
    GameDraws draws;
    // Six draws of the same taken cell end the search as six different ones do. Then side 2 twice
    // with 1550 and 850 gives 1450 and 750.
    draws->ints({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 1550, 850});
    std::string key = "stale";
    EXPECT_EQ(MapCtrl::getRandomVectorInMap2(key), (engine::Vec3{1450.0f, 750.0f, 0.0f}));
    EXPECT_EQ(key, "");
    // The handle is static and would outlive the engine that owns the map.
    MapCtrl::ditu = {};
}

TEST_F(PlacementGrid, TestingAndFreeingKeys) {
    EXPECT_FALSE(MapCtrl::xyIsAbled(""));
    EXPECT_TRUE(MapCtrl::xyIsAbled("1-1"));
    MapCtrl::zms_xy = {"1-1", "2-2", "1-1"};
    MapCtrl::delXy("9-9");
    EXPECT_EQ(MapCtrl::zms_xy.size(), 3u);
    // Only the first match goes, so the cell stays taken until its second entry is freed too.
    MapCtrl::delXy("1-1");
    EXPECT_EQ(MapCtrl::zms_xy, (std::vector<std::string>{"2-2", "1-1"}))
        << "a key listed twice loses one entry";
    EXPECT_FALSE(MapCtrl::xyIsAbled("1-1"));
}

TEST_F(PlacementGrid, OccupiedCellsSurviveASaveAndALoad) {
    MapCtrl::zms_xy = {"-3--5", "12--7", "0-0", "-15-8"};
    const std::string text = engine::json::dump(MapCtrl::zmsXyToJson());
    const auto keys = MapCtrl::zmsXyFromJson(engine::json::parse(text));
    EXPECT_EQ(keys, MapCtrl::zms_xy);
    EXPECT_NE(text.find("\"-3--5\""), std::string::npos);
}

TEST_F(PlacementGrid, BadOccupiedCellsAreRefusedWithTheirPlace) {
    using engine::json::Json;
    // Gives the error's message, or "accepted" when nothing is thrown. Another kind of exception
    // is not caught and fails the test.
    auto refusal = [](const Json& j) -> std::string {
        try {
            MapCtrl::zmsXyFromJson(j);
        } catch (const engine::json::JsonError& e) {
            return e.what();
        }
        return "accepted";
    };
    EXPECT_NE(refusal(Json::object()).find("zms_xy"), std::string::npos);
    EXPECT_NE(refusal(Json::parse(R"(["1-1", 7])")).find("zms_xy[1]"), std::string::npos);
    EXPECT_NE(refusal(Json::parse(R"(["1-1", "99-0"])")).find("zms_xy[1]"), std::string::npos);
    EXPECT_NE(refusal(Json::parse(R"(["../../x"])")).find("zms_xy[0]"), std::string::npos);
    Json many = Json::array();
    // One entry more than the grid has cells, each a valid key, so it is the list that is refused
    // and not a key.
    for (int i = 0; i <= MapCtrl::kCellCount; ++i)
        many.push_back("0-0");
    EXPECT_NE(refusal(many), "accepted");
    EXPECT_EQ(refusal(Json::array()), "accepted");
}

TEST_F(PlacementGrid, SetToStartLetsTheWorldRun) {
    int shown = 0;
    // The hook is static and the new one refers to a local counter, so the old one has to be put
    // back before the test returns.
    auto oldHook = std::exchange(MapCtrl::showMainBtns, [&] { ++shown; });
    MapCtrl::isStart = false;
    MapCtrl::setToStart();
    EXPECT_TRUE(MapCtrl::isStart);
    EXPECT_EQ(shown, 1);
    MapCtrl::showMainBtns = oldHook;
}

}  // namespace
