// The battle record: ids that go on from a loaded counter, the deaths and morale table with its
// clamps, and the saved form of the record and of its participant.
#include "records/ZhanDouInfo.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/platform/JsonRecord.h"
#include "records/WorldState.h"
#include "support/IsolatedWorld.h"

namespace {

namespace json = engine::json;
using Keys = std::vector<std::string>;

// Both ends of int are used as starting values below, where a plain step of one or ten would
// overflow.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Collects the top-level keys in the order the object iterates them, so comparing with a list
// checks order as well as presence. Nested objects are not entered.
Keys keysOf(const json::Json& j) {
    Keys keys;
    for (const auto& item : j.items())
        keys.push_back(item.key());
    return keys;
}

// Compared both with the field names and with a written record, so a saved field that is added,
// renamed or moved must be changed here too. The maps qiuYuanMap, tingZhanMap and touXiangMap are
// not in the list.
const Keys kZhanDouInfoKeys = {"zdId",
                               "zhanLiPin",
                               "node",
                               "startTime",
                               "type",
                               "zmId_1",
                               "zmId_2",
                               "roleList_1",
                               "roleList_2",
                               "swNums_1",
                               "swNums_2",
                               "shiQi1",
                               "shiQi2",
                               "zhiYuanTime1",
                               "zhiYuanTime2",
                               "shengLiFang",
                               "isStopZd",
                               "autoZd_isZanTing",
                               "zhanChang_isZanTing",
                               "zhanChang_isReady"};
// The same contract for one entry of roleList_1 or roleList_2.
const Keys kAutoZdRoleKeys = {"zmId", "roleId", "shiLi", "attackTime", "waitTime"};

// The default constructor raises idStart by one and takes the result as zdId, so idStart holds the
// last id given out, not the next one.
TEST(ZhanDouInfoId, BattleIdsGoOnFromTheLoadedCounterAndANewGameKeepsCounting) {
    testing_support::IsolatedWorld world;
    EXPECT_EQ(ZhanDouInfo().zdId, 1) << "the first battle of a run";
    EXPECT_EQ(ZhanDouInfo().zdId, 2);

    WorldState::resetAll();
    EXPECT_EQ(ZhanDouInfo().zdId, 3) << "a new game does not start the ids again";

    // A load fills a fresh world from the save and swaps it in.
    WorldState::Snapshot loaded = WorldState::fresh();
    // The static is looked up by name and type. A failed lookup stops the test here, before the
    // pointer is written through.
    int* counter = loaded.find<int>("ZhanDouInfo::idStart");
    ASSERT_NE(counter, nullptr);
    *counter = 12;
    // After the swap idStart is 12, so the next record raises it to 13 and takes 13 itself.
    WorldState::swap(loaded);
    ZhanDouInfo first;
    EXPECT_EQ(first.zdId, 13);
    EXPECT_EQ(ZhanDouInfo::idStart, 13);
    EXPECT_EQ(ZhanDouInfo().zdId, 14);

    // Copies and blanks take no id.
    const ZhanDouInfo copy = first;
    // A copy keeps the id of its source, so two records can share a zdId; the id alone does not
    // tell them apart.
    EXPECT_EQ(copy.zdId, 13);
    EXPECT_EQ(ZhanDouInfo::blank().zdId, 0);
    EXPECT_EQ(json::fieldNames<ZhanDouInfo>(), kZhanDouInfoKeys);
    // Read last, so it also covers the fieldNames call above: 14 is still the id of the last
    // default-constructed record.
    EXPECT_EQ(ZhanDouInfo::idStart, 14) << "blanks and copies left the counter alone";
}

TEST(ZhanDouInfoId, ACounterAtTheTopOfTheRangeOrBelowZeroStartsAgainAtOne) {
    testing_support::IsolatedWorld world;
    struct Row {
        int counter;
        int id;
    };
    // The largest int is still given out as an id. Only a counter already there, or below zero,
    // leads back to 1.
    for (const Row r : {Row{0, 1}, Row{kIntMax - 1, kIntMax}, Row{kIntMax, 1}, Row{-1, 1}, Row{kIntMin, 1}}) {
        ZhanDouInfo::idStart = r.counter;
        EXPECT_EQ(ZhanDouInfo().zdId, r.id) << r.counter;
        // The restarted value is written back as well, so the record after a restart would take 2
        // and not 1 again.
        EXPECT_EQ(ZhanDouInfo::idStart, r.id) << r.counter;
    }
}

TEST(ZhanDouInfo, ANewRecordHoldsItsStartValues) {
    testing_support::IsolatedWorld world;
    const ZhanDouInfo z;
    EXPECT_TRUE(z.qiuYuanMap.empty());
    EXPECT_TRUE(z.tingZhanMap.empty());
    EXPECT_TRUE(z.touXiangMap.empty());
    // A new record has empty references, which test as false; nothing is built behind them until a
    // pile or node is assigned.
    EXPECT_FALSE(z.zhanLiPin);
    EXPECT_FALSE(z.node);
    EXPECT_EQ(z.startTime, -1);
    EXPECT_EQ(z.type, 0);
    EXPECT_EQ(z.zmId_1, "");
    EXPECT_EQ(z.zmId_2, "");
    EXPECT_TRUE(z.roleList_1.empty());
    EXPECT_TRUE(z.roleList_2.empty());
    EXPECT_EQ(z.swNums_1, 0);
    EXPECT_EQ(z.swNums_2, 0);
    EXPECT_EQ(z.shiQi1, 0);
    EXPECT_EQ(z.shiQi2, 0);
    EXPECT_EQ(z.zhiYuanTime1, 0);
    EXPECT_EQ(z.zhiYuanTime2, 0);
    EXPECT_EQ(z.shengLiFang, 0);
    EXPECT_FALSE(z.isStopZd);
    EXPECT_FALSE(z.autoZd_isZanTing);
    // The one flag of the four that starts true. Code that clears all flags to false does not
    // bring back the start state.
    EXPECT_TRUE(z.zhanChang_isZanTing);
    EXPECT_FALSE(z.zhanChang_isReady);

    const AutoZdRole r;
    EXPECT_EQ(r.zmId, "");
    EXPECT_EQ(r.roleId, 0);
    EXPECT_EQ(r.shiLi, 0);
    EXPECT_EQ(r.attackTime, 0);
    EXPECT_EQ(r.waitTime, 10) << "one game day";
}

// One death: the dead side's count and morale, the other side's morale, each clamp at its edge.
TEST(ZhanDouInfoDeaths, EachDeathMovesBothMoralesByTenWithinZeroToHundred) {
    struct Row {
        int side;
        int shiQi1, shiQi2;    // before
        int wantQi1, wantQi2;  // after
        int wantSw1, wantSw2;
    };
    // Each row is one death on a blank record. In {1, 50, 95, 40, 100, 1, 0} side 1 goes from 50
    // to 40, while side 2 would reach 105 and is held at 100. The two clamps work apart: a side
    // already at 0 still gives the other its ten.
    const Row rows[] = {
        // Side 1 dies: its morale falls, side 2's rises.
        {1, 0, 0, 0, 10, 1, 0},
        {1, 5, 0, 0, 10, 1, 0},
        {1, 10, 0, 0, 10, 1, 0},
        {1, 11, 0, 1, 10, 1, 0},
        {1, 50, 89, 40, 99, 1, 0},
        {1, 50, 90, 40, 100, 1, 0},
        {1, 50, 95, 40, 100, 1, 0},
        {1, 50, 100, 40, 100, 1, 0},
        // Side 2 dies.
        {2, 0, 0, 10, 0, 0, 1},
        {2, 89, 11, 99, 1, 0, 1},
        {2, 90, 10, 100, 0, 0, 1},
        {2, 95, 5, 100, 0, 0, 1},
        {2, 100, 0, 100, 0, 0, 1},
        // Any side but 1 is side 2.
        {0, 20, 20, 30, 10, 0, 1},
        {3, 20, 20, 30, 10, 0, 1},
        {-1, 20, 20, 30, 10, 0, 1},
        // Values set out of range from outside end in range, without overflow.
        {1, kIntMin, kIntMax, 0, 100, 1, 0},
        {2, kIntMax, kIntMin, 100, 0, 0, 1},
    };
    testing_support::IsolatedWorld world;
    for (const Row& r : rows) {
        // A blank record has both death counts at 0, so the wanted counts are simply 1 for the
        // side that died and 0 for the other.
        ZhanDouInfo z = ZhanDouInfo::blank();
        z.shiQi1 = r.shiQi1;
        z.shiQi2 = r.shiQi2;
        z.incSwmunsBy1(r.side);
        const std::string at = "side " + std::to_string(r.side) + " at " + std::to_string(r.shiQi1) + "/" +
                               std::to_string(r.shiQi2);
        EXPECT_EQ(z.shiQi1, r.wantQi1) << at;
        EXPECT_EQ(z.shiQi2, r.wantQi2) << at;
        EXPECT_EQ(z.swNums_1, r.wantSw1) << at;
        EXPECT_EQ(z.swNums_2, r.wantSw2) << at;
    }
}

TEST(ZhanDouInfoDeaths, TwelveDeathsOnSideTwoLeaveItAtZeroAndSideOneAtHundred) {
    ZhanDouInfo z = ZhanDouInfo::blank();
    // From 0, the first ten deaths bring side 1 to 100 and the last two change only the count.
    for (int i = 0; i < 12; ++i)
        z.incSwmunsBy1(2);
    EXPECT_EQ(z.shiQi1, 100);
    EXPECT_EQ(z.shiQi2, 0);
    EXPECT_EQ(z.swNums_1, 0);
    EXPECT_EQ(z.swNums_2, 12);
    // The surplus above 100 and below 0 is not remembered: after twelve deaths, one on side 1
    // moves the morales at once to 90 and 10.
    z.incSwmunsBy1(1);
    EXPECT_EQ(z.shiQi1, 90);
    EXPECT_EQ(z.shiQi2, 10);
    EXPECT_EQ(z.swNums_1, 1);
    EXPECT_EQ(z.swNums_2, 12);
}

TEST(ZhanDouInfoDeaths, OneSidesMoraleStepsByTenWithinZeroToHundredAndLeavesTheOther) {
    struct Row {
        int side;
        bool inc;
        int before, after;
    };
    const Row rows[] = {
        {1, true, 0, 10},        {1, true, 89, 99},      {1, true, 90, 100}, {1, true, 95, 100},
        {1, true, 100, 100},     {1, false, 100, 90},    {1, false, 11, 1},  {1, false, 10, 0},
        {1, false, 5, 0},        {1, false, 0, 0},       {2, true, 90, 100}, {2, true, 91, 100},
        {2, false, 10, 0},       {2, false, 9, 0},       {0, true, 40, 50},  {7, false, 40, 30},
        {1, true, kIntMax, 100}, {2, false, kIntMin, 0},
    };
    for (const Row& r : rows) {
        ZhanDouInfo z = ZhanDouInfo::blank();
        // Rows with side 0 and 7 land on side 2, since any side but 1 counts as side 2. The other
        // morale is set to 33, away from both clamps, so a wrong step in either direction would
        // show as 43 or 23.
        const bool side1 = r.side == 1;
        (side1 ? z.shiQi1 : z.shiQi2) = r.before;
        (side1 ? z.shiQi2 : z.shiQi1) = 33;
        z.incShiQi(r.side, r.inc);
        const std::string at = "side " + std::to_string(r.side) + (r.inc ? " up from " : " down from ") +
                               std::to_string(r.before);
        EXPECT_EQ(side1 ? z.shiQi1 : z.shiQi2, r.after) << at;
        EXPECT_EQ(side1 ? z.shiQi2 : z.shiQi1, 33) << at;
        // incShiQi moves morale alone and counts no death, unlike incSwmunsBy1.
        EXPECT_EQ(z.swNums_1 + z.swNums_2, 0) << at;
    }
}

TEST(ZhanDouInfoJson, KeysInDeclarationOrderWithoutTheCooldowns) {
    testing_support::IsolatedWorld world;
    ZhanDouInfo z;
    // The map is filled so that its absence from the keys is shown for a map with content, not
    // just for an empty one.
    z.qiuYuanMap["a"]["b"] = 50;
    const int piles = ZiYuan::idStart;
    const json::Json j = json::toJson(z);
    EXPECT_EQ(ZiYuan::idStart, piles) << "writing a battle without a pile takes no pile serial";
    EXPECT_EQ(keysOf(j), kZhanDouInfoKeys);
    EXPECT_EQ(json::dump(j).find("null"), std::string::npos)
        << "empty references are written as blank records";
    EXPECT_TRUE(j["roleList_1"].is_array());
    EXPECT_EQ(j["zhanLiPin"]["id"], 0) << "a blank pile, not a new one";
    EXPECT_EQ(j["node"]["nId"], 0);

    z.roleList_1.emplace_back();
    // Written again, because the first JSON value was made before the role was added.
    const json::Json role = json::toJson(z)["roleList_1"][0];
    EXPECT_EQ(keysOf(role), kAutoZdRoleKeys);
    EXPECT_EQ(json::fieldNames<AutoZdRole>(), kAutoZdRoleKeys);
    EXPECT_EQ(role["waitTime"], 10.0);
}

TEST(ZhanDouInfoJson, ARoundTripKeepsEveryValue) {
    testing_support::IsolatedWorld world;
    ZhanDouInfo z;
    z.zdId = 41;
    z.zhanLiPin = RecordRef<ZiYuan>::make();
    z.zhanLiPin->type = ZiYuan::kZhanLiPin;
    z.zhanLiPin->lingShiCount = 900;
    z.node = RecordRef<MyNode>(MyNode(3, MuBiaoDian(1.5, -2)));
    // The odd numbers test precision: this one would lose its last digits in a float, and 1e-300
    // below would become 0.
    z.startTime = 1234.0000001;
    z.type = 2;
    z.zmId_1 = "zm7";
    z.zmId_2 = "宗门3";
    AutoZdRole r;
    r.zmId = "zm7";
    r.roleId = 88;
    r.shiLi = 1;
    // The member holds the float's value widened to double, slightly more than 0.1, and the check
    // after reading expects that value, not 0.1.
    r.attackTime = 0.1f;
    r.waitTime = 12.5;
    z.roleList_1 = {r, AutoZdRole()};
    // roleList_1 already holds its own copy with shiLi 1, so reusing r changes only what goes into
    // roleList_2.
    r.shiLi = 2;
    z.roleList_2 = {r};
    z.swNums_1 = 3;
    z.swNums_2 = 12;
    z.shiQi1 = 100;
    z.shiQi2 = 0;
    z.zhiYuanTime1 = 50.5;
    z.zhiYuanTime2 = 1e-300;
    z.shengLiFang = 1;
    // All four flags are set to the opposite of their start values, so a flag lost in saving
    // cannot pass by falling back to its default.
    z.isStopZd = true;
    z.autoZd_isZanTing = true;
    z.zhanChang_isZanTing = false;
    z.zhanChang_isReady = true;

    const int counter = ZhanDouInfo::idStart;
    const std::string text = json::dump(json::toJson(z));
    ZhanDouInfo back = ZhanDouInfo::blank();
    json::fromJson(json::parse(text), back);
    // Equal text covers the saved fields all at once. The direct checks after it catch a value
    // that is wrong in the same way on writing and on reading.
    EXPECT_EQ(json::dump(json::toJson(back)), text);
    EXPECT_EQ(back.zdId, 41);
    EXPECT_EQ(back.zhanLiPin->lingShiCount, 900);
    EXPECT_EQ(back.node->parentId, 3);
    ASSERT_EQ(back.roleList_1.size(), 2u);
    EXPECT_EQ(back.roleList_1[0].roleId, 88);
    EXPECT_EQ(back.roleList_1[0].attackTime, static_cast<double>(0.1f));
    EXPECT_EQ(back.roleList_1[1].waitTime, 10);
    ASSERT_EQ(back.roleList_2.size(), 1u);
    EXPECT_EQ(back.roleList_2[0].shiLi, 2);
    EXPECT_EQ(back.zhiYuanTime2, 1e-300);
    EXPECT_FALSE(back.zhanChang_isZanTing);
    EXPECT_EQ(ZhanDouInfo::idStart, counter) << "reading a record takes no battle id";
}

TEST(ZhanDouInfoJson, MissingKeysKeepTheStartValues) {
    ZhanDouInfo z = ZhanDouInfo::blank();
    // A key the record does not know, here "later", is passed over without an error. Defaults also
    // hold inside lists: the entry with only a roleId gets shiLi 0 and waitTime 10.
    json::fromJson(json::parse(R"({"zdId": 7, "shiQi1": 30, "roleList_2": [{"roleId": 3}], "later": 1})"), z);
    EXPECT_EQ(z.zdId, 7);
    EXPECT_EQ(z.shiQi1, 30);
    EXPECT_EQ(z.shiQi2, 0);
    EXPECT_EQ(z.startTime, -1);
    EXPECT_FALSE(z.zhanLiPin) << "no pile where the key is missing";
    EXPECT_FALSE(z.node);
    EXPECT_TRUE(z.zhanChang_isZanTing);
    EXPECT_FALSE(z.isStopZd);
    ASSERT_EQ(z.roleList_2.size(), 1u);
    EXPECT_EQ(z.roleList_2[0].roleId, 3);
    EXPECT_EQ(z.roleList_2[0].shiLi, 0);
    EXPECT_EQ(z.roleList_2[0].waitTime, 10);

    // A value of the wrong type is refused with where it stands.
    ZhanDouInfo bad = ZhanDouInfo::blank();
    // The failure line is reached only if fromJson returns. The path carries the list index as
    // well as the keys, so an error in a long list can be found.
    try {
        json::fromJson(json::parse(R"({"roleList_1": [{"shiLi": "一"}]})"), bad);
        ADD_FAILURE() << "accepted a text as a side";
    } catch (const json::JsonError& e) {
        EXPECT_EQ(e.path(), "roleList_1[0].shiLi");
    }
}

}  // namespace
