/*
 * Checks the registry of the world's static fields: which exist, how each is grouped, and under
 * what key it is saved. The same registry drives three operations: resetting a category, building
 * a fresh snapshot, and swapping a snapshot with the live fields. Game fields are emptied for a
 * new game, while Run fields such as id counters survive until their own reset. Tests work on the
 * real statics, so the fixture holds an IsolatedWorld member to start each one from a fresh state.
 */
#include "records/WorldState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "records/MyItem.h"
#include "records/MyMessage.h"
#include "records/MyTime.h"
#include "records/ZmGuanXi2.h"
#include "records/ZongMen.h"
#include "support/IsolatedWorld.h"

namespace {

using Category = WorldState::Category;
using Sites = std::vector<RecordRef<ZongMen>>;

// The list is copied once and kept for the life of the process, so the returned pointer stays
// valid after the call. Fields registered after the first call would not be found.
const WorldState::Entry* entryNamed(std::string_view name) {
    static const std::vector<WorldState::Entry> all = WorldState::entries();
    const auto it = std::find_if(all.begin(), all.end(), [&](const auto& e) { return e.name == name; });
    return it == all.end() ? nullptr : &*it;
}

TEST(WorldStateEntries, EachSavedFieldHasItsKeyOfTheSaveRootAndNoOtherHasOne) {
    struct Row {
        const char* name;
        Category category;
        const char* saveKey;  // "" for a field the save leaves out
    };
    // Names and keys are independent strings and need not agree: zhaoHuanWuList is saved as
    // zhanHuanWuList. Renaming a field in code must leave its key alone, or older saves lose that
    // value.
    const std::vector<Row> saved = {
        {"MyTime::getTime()", Category::Game, "myTime"},
        {"ZongMen::zongMenList", Category::Game, "zmList"},
        {"ZongMen::chengZhenList", Category::Game, "chengZhenList"},
        {"ZongMen::guaiWuList", Category::Game, "guaiWuList"},
        {"ZongMen::yiZhiList", Category::Game, "yiZhiList"},
        {"ZongMen::dongFuList", Category::Game, "dongFuList"},
        {"ZongMen::zhaoHuanWuList", Category::Game, "zhanHuanWuList"},
        {"ZongMen::BossList", Category::Game, "bossList"},
        {"ZmGuanXi2::gxs", Category::Game, "guanXis"},
        {"MapCtrl::zms_xy", Category::Game, "zms_xy"},
        {"ZongMen::idIndexStart", Category::Run, "zmIdStart"},
        {"MyRole::idStart", Category::Run, "roleIdStart"},
        {"RoleTask::idStart", Category::Run, "taskIdStart"},
        {"MyMessage::idStart", Category::Run, "msgIdStart"},
        {"NanDuModel::nanDuType", Category::Run, "nanDuModel"},
        {"ZiYuan::zyList", Category::Game, "ziYuanList"},
        {"ZiYuan::idStart", Category::Run, "ziYuanIdStart"},
        {"ZhanDouInfo::idStart", Category::Run, "zdIdStart"},
        {"MapCtrl::bossInInit", Category::Game, "bossInInit"},
        {"MapCtrl::zmCount", Category::Run, "zmCount"},
        {"GameSettings::autoTuPo", Category::Run, "autoTuPo"},
        {"GameSettings::autoSave", Category::Run, "autoSave"},
        {"GameSettings::autoAttack", Category::Run, "autoAttack"},
        {"GameSettings::chaoXueNums", Category::Run, "chaoXueNums"},
        {"GameSettings::chaoXueRolesMax", Category::Run, "chaoXueRolesMax"},
        {"SaveDatas::idStart_All", Category::Run, "idStart"},
        {"MapCtrl::suofang", Category::Run, "mapScale"},
    };
    // Being left out of the save is separate from the category: MyItem::idStart is a Run field
    // like the other counters, yet has no key.
    const std::vector<Row> notSaved = {
        {"MyItem::idStart", Category::Run, ""},        {"MyNode::idStart", Category::Run, ""},
        {"WarRelation0::warList", Category::Game, ""}, {"XuanYan::xuanYanList", Category::Game, ""},
        {"MyMessage::messages", Category::Game, ""},   {"ZongMen::myZongMenOfPlayer", Category::Game, ""},
        {"MapCtrl::isStart", Category::Game, ""},      {"NanDuModel::Instance", Category::Scene, ""},
        {"TimeCtrl::mb", Category::Scene, ""},         {"ZongMenCtrl::bossList", Category::Scene, ""},
        {"ZiYuanCtrl::zycList", Category::Scene, ""},
    };
    // Loops over pointers because an initializer list of the vectors themselves would copy them.
    for (const auto* rows : {&saved, &notSaved}) {
        for (const Row& r : *rows) {
            const WorldState::Entry* e = entryNamed(r.name);
            ASSERT_NE(e, nullptr) << r.name;
            EXPECT_EQ(e->category, r.category) << r.name;
            EXPECT_EQ(e->saveKey, r.saveKey) << r.name;
        }
    }
    // The loop above only proves that listed fields are registered properly. Comparing the full
    // sets of keys works the other way and catches a field registered with a key that the table
    // lacks.
    std::set<std::string> keys;
    for (const auto& e : WorldState::entries()) {
        if (e.saveKey != WorldState::kNotSaved)
            keys.emplace(e.saveKey);
    }
    std::set<std::string> expected;
    for (const Row& r : saved)
        expected.emplace(r.saveKey);
    EXPECT_EQ(keys, expected) << "the save root has no other key that a built field holds";
}

TEST(WorldStateEntries, NamesAreUniqueAndOrdered) {
    const auto all = WorldState::entries();
    ASSERT_FALSE(all.empty());
    // Strictly less between neighbours proves both properties at once: a duplicate name would
    // compare equal and fail.
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(all[i - 1].name, all[i].name);
    for (const auto& e : all)
        EXPECT_NE(e.name.find("::"), std::string_view::npos) << e.name;
}

class WorldStateTest : public ::testing::Test {
protected:
    // Some of every kind: world lists, the clock, a queue, and counters that ran on.
    static void fill() {
        auto sect = RecordRef<ZongMen>::make();
        ZongMen::zongMenList.push_back(sect);
        // Refers to the same record as the list entry, so tests can check that both references
        // survive a swap.
        ZongMen::myZongMenOfPlayer = sect;
        ZmGuanXi2::gxs.push_back(RecordRef<ZmGuanXi2>::make());
        MyTime::getTime().days = 17;
        MyMessage::addOne(MyMessage());
        MyItem::idStart = 41;
    }

    testing_support::IsolatedWorld world;
};

TEST_F(WorldStateTest, ANewGameEmptiesTheWorldAndKeepsTheRunningCounters) {
    EXPECT_TRUE(ZongMen::zongMenList.empty()) << "the isolated world starts fresh";
    EXPECT_EQ(ZongMen::idIndexStart, 0);
    fill();
    // Read after fill(), which has moved the counters. The assertion below makes sure there is a
    // non-zero value for the reset to preserve.
    const int sites = ZongMen::idIndexStart;
    const int messages = MyMessage::idStart;
    ASSERT_GT(sites, 0);

    // Despite its name, resetAll() leaves counters of the Run category as they were, so ids given
    // out in the next game do not repeat earlier ones.
    WorldState::resetAll();
    EXPECT_TRUE(ZongMen::zongMenList.empty());
    EXPECT_FALSE(ZongMen::myZongMenOfPlayer);
    EXPECT_TRUE(ZmGuanXi2::gxs.empty());
    EXPECT_EQ(MyTime::getTime().days, 1);
    EXPECT_EQ(MyTime::getTime().seconds, 1);
    EXPECT_TRUE(MyMessage::messages.empty());
    EXPECT_EQ(MyMessage::mCount, 0);
    EXPECT_EQ(ZongMen::idIndexStart, sites) << "site ids keep rising across games";
    EXPECT_EQ(MyMessage::idStart, messages);
    EXPECT_EQ(MyItem::idStart, 41);
    EXPECT_DOUBLE_EQ(ZongMen::xiShu, 1.0);

    // Only this explicit reset takes the counters back to 0, including the 41 set by fill().
    WorldState::reset(Category::Run);
    EXPECT_EQ(ZongMen::idIndexStart, 0);
    EXPECT_EQ(MyItem::idStart, 0);
    EXPECT_DOUBLE_EQ(ZongMen::xiShu, 1.0) << "back to its initialiser, not to 0";
}

TEST_F(WorldStateTest, AFreshWorldSwappedInKeepsTheOldOneWholeUntilItIsSwappedBack) {
    fill();
    const RecordRef<ZongMen> sect = ZongMen::zongMenList.front();

    // Holds a separate value for each registered field, at its starting state. Writing through
    // find() changes the snapshot alone.
    WorldState::Snapshot s = WorldState::fresh();
    // A load fills the fresh world first and swaps it in only when all of it is good.
    Sites* loaded = s.find<Sites>("ZongMen::zongMenList");
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->empty());
    loaded->push_back(RecordRef<ZongMen>::make());
    *s.find<int>("ZongMen::idIndexStart") = 70;
    EXPECT_EQ(ZongMen::zongMenList.front(), sect) << "the live world is untouched while the new one is built";

    // An exchange, not a copy: the live fields take the fresh values and s now holds the old ones.
    WorldState::swap(s);
    ASSERT_EQ(ZongMen::zongMenList.size(), 1u);
    EXPECT_NE(ZongMen::zongMenList.front(), sect);
    EXPECT_EQ(ZongMen::idIndexStart, 70);
    EXPECT_FALSE(ZongMen::myZongMenOfPlayer) << "every field is swapped, not only those filled";
    EXPECT_EQ(MyTime::getTime().days, 1);
    // Run fields are exchanged too, unlike in resetAll(), where this counter would have stayed at
    // 41.
    EXPECT_EQ(MyItem::idStart, 0);
    EXPECT_EQ(s.find<Sites>("ZongMen::zongMenList")->front(), sect) << "the old world is kept whole";

    // Swapping the same snapshot a second time undoes the first, which is how a caller can go back
    // to the earlier world.
    WorldState::swap(s);
    EXPECT_EQ(ZongMen::zongMenList.front(), sect);
    EXPECT_EQ(ZongMen::myZongMenOfPlayer, sect);
    EXPECT_EQ(MyTime::getTime().days, 17);
    EXPECT_EQ(MyItem::idStart, 41);
}

TEST_F(WorldStateTest, ASnapshotAnswersNullForAnUnknownNameOrAnotherType) {
    WorldState::Snapshot s = WorldState::fresh();
    EXPECT_EQ(s.find<int>("ZongMen::nothing"), nullptr);
    // The field is registered as int. Asking for it as double gives null instead of reading its
    // bytes as another type.
    EXPECT_EQ(s.find<double>("ZongMen::idIndexStart"), nullptr);
    EXPECT_EQ(s.find<int>("zmIdStart"), nullptr) << "found by the field's name, not its save key";
    WorldState::Snapshot empty;
    EXPECT_EQ(empty.find<int>("ZongMen::idIndexStart"), nullptr);
}

TEST_F(WorldStateTest, ASnapshotNotMadeByFreshIsRefusedAndChangesNothing) {
    fill();
    engine_test::LogWatch log;
    // Default construction gives a snapshot without any fields, unlike fresh(). Swapping it in is
    // refused before any live field changes, so the list and the counter below keep what fill()
    // put there.
    WorldState::Snapshot empty;
    {
        auto allowed = log.expectErrors();
        WorldState::swap(empty);
    }
    EXPECT_TRUE(log.contains("refused"));
    EXPECT_EQ(ZongMen::zongMenList.size(), 1u);
    EXPECT_EQ(MyItem::idStart, 41);
}

// The registry takes a function that returns a reference to the field. This one is never
// registered, since both attempts to add it are refused.
int& strayField() {
    static int value = 0;
    return value;
}

TEST_F(WorldStateTest, ASecondOwnerOfANameOrASaveKeyIsRefused) {
    engine_test::LogWatch log;
    const size_t before = WorldState::entries().size();
    {
        auto allowed = log.expectErrors();
        // Each call breaks one rule alone. The first reuses a registered name without claiming a
        // key; the second has a new name but claims zmIdStart, which belongs to
        // ZongMen::idIndexStart.
        EXPECT_FALSE(WorldState::add<int>({"ZongMen::idIndexStart", Category::Run, WorldState::kNotSaved},
                                          &strayField));
        EXPECT_FALSE(WorldState::add<int>({"Stray::field", Category::Run, "zmIdStart"}, &strayField));
    }
    EXPECT_TRUE(log.contains("ZongMen::idIndexStart"));
    // A refused field leaves no partial entry behind, so the count is unchanged.
    EXPECT_EQ(WorldState::entries().size(), before);
}

}  // namespace
