// The save table: every registered saved field is in a written snapshot and every key of it has
// its field or code of its own; a snapshot written before the table loads, and the world it holds
// saves again into the very bytes the game wrote for it then (live reference ids aside, which are
// the same too in a process of its own); the map scale, read after the rebuild, reaches the
// rebuilt figures.
#include "saves/SaveTable.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "records/WorldState.h"
#include "saves/SaveRoad.h"
#include "world/MapCtrl.h"
#include "world/RouteCtrl.h"

namespace {

// A founded world after a game year, written by the game before its saves walked the table, and
// the same world loaded and saved again then (fixture and its steps as in LoadsAndSavesAgain).
const std::string kDataDir = std::string(ZM_ASSET_DIR) + "/../tests/saves/data/";
const std::string kYearOld = kDataDir + "founded-world-after-a-year.json";
const std::string kYearOldResaved = kDataDir + "founded-world-after-a-year-resaved.json";

std::vector<std::string> keysOf(const std::string& text) {
    std::vector<std::string> keys;
    const nlohmann::ordered_json j = nlohmann::ordered_json::parse(text);
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// The text with every live reference id ("instanceID": n, written and never read back) as 0: the
// ids count the objects and assets this process made before, so only a process of its own (as the
// test command runs each test) writes the very ids of the file.
std::string withoutReferenceIds(const std::string& text) {
    static const std::regex id("\"instanceID\": [0-9]+");
    return std::regex_replace(text, id, "\"instanceID\": 0");
}

std::string lines(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& l : v)
        s += l + "\n";
    return s;
}

std::string firstDifferences(const std::string& a, const std::string& b) {
    std::string s;
    int n = 0;
    for (const auto& [path, values] : save_test::diff(a, b)) {
        if (++n > 20)
            break;
        s += path + ": " + values + "\n";
    }
    return s;
}

class SaveTable : public save_test::SaveRoad {};

TEST_F(SaveTable, AWrittenSnapshotHoldsEveryRegisteredFieldAndNoKeyWithoutOne) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    const std::vector<std::string> keys = keysOf(save());
    EXPECT_EQ(lines(save_table::disagreements(keys)), "");
    // The snapshot written before the table has the same keys.
    EXPECT_EQ(keys, keysOf(read(kYearOld)));

    size_t saved = 0;
    for (const WorldState::Entry& e : WorldState::entries())
        saved += e.saveKey != WorldState::kNotSaved;
    EXPECT_EQ(saved + save_table::kOwnKeys.size(), keys.size()) << "one key, one field";
}

TEST(SaveTableCheck, NamesAMissingFieldAStrayKeyAndLetsOwnKeysGo) {
    std::vector<std::string> keys;
    SaveDatas probe;
    auto collect = [&keys](const char* key, auto&) { keys.emplace_back(key); };
    SaveDatas::jsonFields(probe, collect);
    ASSERT_EQ(lines(save_table::disagreements(keys)), "");

    struct Row {
        const char* what;
        std::vector<std::string> keys;
        std::string said;
    };
    auto without = [&keys](const std::string& k) {
        std::vector<std::string> out;
        for (const std::string& key : keys) {
            if (key != k)
                out.push_back(key);
        }
        return out;
    };
    auto with = [&keys](const std::string& k) {
        std::vector<std::string> out = keys;
        out.push_back(k);
        return out;
    };
    const std::vector<Row> rows = {
        {"a registered field left out", without("zmCount"),
         "the registered field MapCtrl::zmCount (key zmCount) is missing from the snapshot\n"},
        {"a field read after the rebuild left out", without("mapScale"),
         "the registered field MapCtrl::suofang (key mapScale) is missing from the snapshot\n"},
        {"a key without a field", with("zmCount2"), "the snapshot key zmCount2 has no registered field\n"},
        {"an own key left out", without("panelPos"), ""},
    };
    for (const Row& r : rows)
        EXPECT_EQ(lines(save_table::disagreements(r.keys)), r.said) << r.what;
}

TEST_F(SaveTable, ASnapshotWrittenBeforeTheTableLoadsAndSavesAgainIntoTheSameBytes) {
    const std::string before = read(kYearOldResaved);
    ASSERT_NE(before, "<missing>");
    const CunDangItemCtrl::Checked c = CunDangItemCtrl::readSnapshot(kYearOld);
    ASSERT_TRUE(c.datas) << c.error;
    EXPECT_EQ(c.datas->zmList.size(), 3u);
    EXPECT_EQ(c.datas->myTime.years, 2);

    // The steps that wrote the resaved file: the scene and its fade-in, then the load.
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    steps(70, kFrame);
    ASSERT_TRUE(loadAndWait(kYearOld));
    ASSERT_NE(ZongMenCtrl::zmc_player.get(), nullptr);
    EXPECT_EQ(ZongMenCtrl::zmc_player->zm()->zmName, kName);
    const std::string after = save();
    EXPECT_TRUE(withoutReferenceIds(after) == withoutReferenceIds(before)) << "the first differing fields:\n"
                                                                           << firstDifferences(before, after);
}

TEST_F(SaveTable, TheMapScaleOfASaveReachesTheRebuiltFigures) {
    ASSERT_NO_FATAL_FAILURE(startWorld());
    MapCtrl::SetSuoFang(0.5f);
    save();
    MapCtrl::SetSuoFang(1.0f);
    ASSERT_TRUE(loadAndWait());
    EXPECT_FLOAT_EQ(MapCtrl::suofang, 0.5f);
    ZongMenCtrl* sect = ZongMenCtrl::zmc_player.get();
    ASSERT_NE(sect, nullptr);
    ASSERT_FALSE(sect->roleCtrlList.empty());
    for (const auto& ref : sect->roleCtrlList) {
        MyRoleCtrl0* m = ref.get();
        ASSERT_NE(m, nullptr);
        const RouteCtrl* route = m->routeCtrl.get();
        ASSERT_NE(route, nullptr);
        const float full =
            static_cast<float>(m->person()->moveSpeed) * static_cast<float>(MyRoleCtrl0::moveSpeedXiShu);
        EXPECT_FLOAT_EQ(route->moveSpeed, full * 0.5f) << m->object().name();
    }
}

}  // namespace
