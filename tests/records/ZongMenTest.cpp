/*
 * Checks the ZongMen record: ids given on construction, the drawing of new members, stone and
 * relation arithmetic, the static site lists and the JSON round trip. Tests that depend on chance
 * install a scripted source through the fixture before the call that draws, because the record
 * code reads whatever source MyUtils holds at that moment. After each test the fixture puts the
 * earlier source back and empties the shared site list and the player's site. Other process-wide
 * state, such as the id counter and the relation tables, is reset inside the tests that change it.
 */
#include "records/ZongMen.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/JsonRecord.h"
#include "records/MyUtils.h"
#include "records/WarRelation0.h"
#include "records/ZmGuanXi2.h"
#include "tests/support/ScriptedRandom.h"

namespace {

// Scripts the draws of the game's generator; `fill` answers every draw beyond the script with
// the lowest value of its range, for the many draws of a person that a test does not care about.
class LenientScript : public engine::RandomSource {
public:
    // Each entry pairs a range, written with both ends included, with the answer to give for it.
    // For example {{0, 100}, 40} answers the draw intRange(0, 101) with 40.
    explicit LenientScript(std::vector<std::pair<std::pair<int64_t, int64_t>, int64_t>> script)
        : script_(std::move(script)) {}
    // Searches forward from the first open entry for one with exactly this range. A draw that
    // matches nothing leaves the script where it is, so a person's own draws can fall between two
    // scripted ones. Entries jumped over by a match are not offered again.
    int64_t intRange(int64_t lo, int64_t hiExclusive) override {
        for (size_t i = next_; i < script_.size(); ++i) {
            // The caller passes an exclusive upper end while the script stores the last possible
            // value, hence the minus one.
            if (script_[i].first == std::make_pair(lo, hiExclusive - 1)) {
                next_ = i + 1;
                return script_[i].second;
            }
        }
        return lo;
    }
    float floatRange(float lo, float) override { return lo; }
    float value01() override { return 0; }
    // True once the last entry has been answered, which tells a test that the draw it scripted was
    // really made.
    bool used() const { return next_ == script_.size(); }

private:
    std::vector<std::pair<std::pair<int64_t, int64_t>, int64_t>> script_;
    size_t next_ = 0;
};

class ZongMenTest : public ::testing::Test {
protected:
    // When no source was installed old_ is empty and the current source is left alone.
    void TearDown() override {
        if (old_)
            MyUtils::setSource(old_);
        ZongMen::zongMenList.clear();
        ZongMen::myZongMenOfPlayer.reset();
    }
    void install(std::shared_ptr<engine::RandomSource> src) {
        auto prev = MyUtils::setSource(std::move(src));
        // Only the first install keeps what it replaced. A test may install many times, once per
        // row of a table, and later calls get back an earlier script, which must not become the
        // source that TearDown restores.
        if (!old_)
            old_ = prev;
    }
    std::shared_ptr<engine::RandomSource> old_;
};

TEST_F(ZongMenTest, ConstructionAndIdCounter) {
    // The counter is raised before it is used, so a start of 40 gives "41" and then "42".
    ZongMen::idIndexStart = 40;  // as after loading a save whose zmIdStart is 40
    ZongMen a;
    EXPECT_EQ(a.zmId, "41");
    EXPECT_TRUE(a.isAi);
    EXPECT_FALSE(a.isPlayer);
    EXPECT_EQ(a.zmType, ZongMen::kSect);
    EXPECT_EQ(a.faZhanSd, 1);
    // The coefficient is a float widened to double. Comparing with the double literal 0.01 would
    // fail, because the two differ from about the tenth decimal on.
    EXPECT_EQ(a.getHaoZhanXiShu(), static_cast<double>(0.01f));
    EXPECT_EQ(a.abledNums, 1);
    EXPECT_EQ(a.zongMenStore.maxSize, 20);
    EXPECT_EQ(a.workPlan.wpList.size(), 9u);
    EXPECT_EQ(a.node.nId, 0);
    // Pins the order in which the two message records take their ids: msgManage first, yesNoMsg
    // directly after it.
    EXPECT_EQ(a.yesNoMsg.id, a.msgManage.id + 1);
    ZongMen b;
    EXPECT_EQ(b.zmId, "42");

    ZongMen::idIndexStart = std::numeric_limits<int>::max();
    ZongMen c;
    EXPECT_EQ(c.zmId, std::to_string(std::numeric_limits<int>::max())) << "saturates instead of overflowing";
    // Brings the counter down from the ceiling. Otherwise sites made by later tests in this
    // process would all get the same id.
    ZongMen::idIndexStart = 42;
}

TEST_F(ZongMenTest, CreateRolesCountsAndBackReference) {
    auto zm = RecordRef<ZongMen>::make();
    EXPECT_TRUE(zm->createRoles(0).empty());
    EXPECT_TRUE(zm->createRoles(-3).empty());
    const auto one = zm->createRoles(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->getZongMen().get(), zm.get());
    EXPECT_TRUE(zm->roleList.empty()) << "the caller stores the members";

    ZongMen onStack;  // not owned by a reference: its members find no site
    const auto orphans = onStack.createRoles(1);
    EXPECT_TRUE(orphans[0]->getZongMen() == nullptr);
}

// The draws are the two ends of each band: 0 to 5, 6 to 15, 16 to 50, 51 to 90 and 91 to 100. An
// edge moved by one changes the level of some row.
TEST_F(ZongMenTest, LevelBandsOfNewMembers) {
    struct Band {
        int draw;
        // The step drawn from 1 to 10; 0 marks a row whose band has one fixed level. Step 10 adds
        // 3 to the base of the band, so draw 5 gives 14 + 3 = 17 and draw 90 gives 2 + 3 = 5.
        int e;
        int level;
    };
    const Band bands[] = {
        {0, 1, 14}, {5, 4, 14}, {5, 10, 17}, {6, 1, 10}, {15, 5, 11}, {16, 8, 8},
        {50, 9, 8}, {51, 1, 2}, {90, 10, 5}, {91, 0, 1}, {100, 0, 1},
    };
    for (const Band& b : bands) {
        // The band draw comes first; then the person's own draws; then the step within the band.
        std::vector<std::pair<std::pair<int64_t, int64_t>, int64_t>> script = {{{0, 100}, b.draw}};
        if (b.e != 0)
            script.push_back({{1, 10}, b.e});
        auto src = std::make_shared<LenientScript>(script);
        install(src);
        auto zm = RecordRef<ZongMen>::make();
        const auto roles = zm->createRoles(1);
        EXPECT_TRUE(src->used()) << b.draw;
        ASSERT_EQ(roles.size(), 1u);
        EXPECT_EQ(roles[0]->level, b.level) << "draw " << b.draw << " step " << b.e;
        // The stored lifespan must equal what getMaxAge gives for the final level, so a value left
        // from before the level was set would show here.
        EXPECT_EQ(roles[0]->maxAge, roles[0]->getMaxAge());
        EXPECT_EQ(roles[0]->maxHealth, roles[0]->currentHealth) << "statistics recomputed";
    }
}

TEST_F(ZongMenTest, AgeRangeFollowsTheStep) {
    // Level 6 + 3 = 9, lifespan 400: ages 400 / 7 to 400 / 2; the lenient script gives the lowest.
    auto src = std::make_shared<LenientScript>(
        std::vector<std::pair<std::pair<int64_t, int64_t>, int64_t>>{{{0, 100}, 40}, {{1, 10}, 10}});
    install(src);
    auto zm = RecordRef<ZongMen>::make();
    const auto roles = zm->createRoles(1);
    // Draw 40 lies in the band from 16 to 50, whose base level is 6.
    EXPECT_EQ(roles[0]->level, 9);
    // Integer division: the expected age is 57.
    EXPECT_EQ(roles[0]->age, 400 / 7);
}

TEST_F(ZongMenTest, RandomMemberCounts) {
    struct Case {
        int r;
        int lo;
        int hi;
    };
    for (const Case& c :
         {Case{5, 25, 35}, Case{6, 20, 30}, Case{20, 15, 25}, Case{40, 10, 20}, Case{41, 5, 15}}) {
        auto src = std::make_shared<testing_support::ScriptedRandom>();
        // The first number picks the range of the count and the second is the count itself, here
        // the low end of that range. A draw of 5 still gives 25, a draw of 6 already gives 20.
        src->ints({c.r, c.lo});
        install(src);
        EXPECT_EQ(ZongMen::randomRolesNums(), c.lo) << c.r;
        EXPECT_TRUE(src->exhausted());
    }
}

TEST_F(ZongMenTest, StonesAndGoodAndEvil) {
    ZongMen zm;
    zm.zongMenStore.lingShi = 10;
    EXPECT_TRUE(zm.changeLingShi(-10)) << "exactly 0 is allowed";
    EXPECT_EQ(zm.zongMenStore.lingShi, 0);
    EXPECT_FALSE(zm.changeLingShi(-1));
    EXPECT_EQ(zm.zongMenStore.lingShi, 0);
    zm.zongMenStore.lingShi = std::numeric_limits<int>::max() - 1;
    EXPECT_FALSE(zm.changeLingShi(2)) << "an overflow is refused, not wrapped";
    EXPECT_EQ(zm.zongMenStore.lingShi, std::numeric_limits<int>::max() - 1);

    // Unlike the stones, this value saturates: -30 plus the lowest int stays at the lowest int.
    zm.changeShaE(-30);
    zm.changeShaE(std::numeric_limits<int>::min());
    EXPECT_EQ(zm.shanE, std::numeric_limits<int>::min());
}

TEST_F(ZongMenTest, GiftOfStonesImprovesTheRelation) {
    ZongMen a, b;
    a.zongMenStore.lingShi = 5000;
    auto row = RecordRef<ZmGuanXi2>::make();
    row->zmId1 = a.zmId;
    row->zmId2 = b.zmId;
    // The gift finds its relation through this table by the ids of both sites, so the row must be
    // in place before the first call.
    ZmGuanXi2::gxs = {row};
    EXPECT_TRUE(a.gaiShanGxWhis(b, 2500));
    EXPECT_EQ(a.zongMenStore.lingShi, 2500);
    EXPECT_EQ(b.zongMenStore.lingShi, 2500);
    // 2500 stones raise the relation by 2, in keeping with one point per full thousand.
    EXPECT_EQ(row->guanXiZhi, 2);
    EXPECT_FALSE(a.gaiShanGxWhis(b, 2501)) << "more than the store holds";
    EXPECT_FALSE(a.gaiShanGxWhis(b, -1000)) << "a negative gift would take from the target";
    // The target's store is full, so even 10 stones cannot be added. Neither the payer's stones
    // nor the relation may change.
    b.zongMenStore.lingShi = std::numeric_limits<int>::max();
    EXPECT_FALSE(a.gaiShanGxWhis(b, 10));
    EXPECT_EQ(a.zongMenStore.lingShi, 2500) << "a refused payment is given back";
    EXPECT_EQ(row->guanXiZhi, 2);
    // The table is static, and the row names sites that end with this test.
    ZmGuanXi2::gxs.clear();

    auto x = RecordRef<ZongMen>::make();
    auto y = RecordRef<ZongMen>::make();
    WarRelation0::clear();
    WarRelation0::createWarRelation(x, y);
    x->isInWar = true;
    x->changeWarState();
    EXPECT_TRUE(x->isInWar) << "still at war";
    WarRelation0::clear();
    // The flag falls only when no war relation names the site any more; the call itself does not
    // end a war.
    x->changeWarState();
    EXPECT_FALSE(x->isInWar);
}

TEST_F(ZongMenTest, ListsAndLookups) {
    auto a = RecordRef<ZongMen>::make();
    auto b = RecordRef<ZongMen>::make();
    b->isDestroy = true;
    ZongMen::zongMenList = {a, b};
    EXPECT_EQ(ZongMen::getList().size(), 2u);
    const auto live = ZongMen::getListNotDestroy();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_TRUE(live[0] == a);
    EXPECT_TRUE(a->getById(b->zmId) == b);
    EXPECT_TRUE(a->getById("nope") == nullptr);

    ZongMen::zongMenList = {a};
    EXPECT_TRUE(a->getRandomZmFromGxs() == nullptr) << "twenty draws find only itself";
    ZongMen::zongMenList.clear();
    EXPECT_TRUE(a->getRandomZmFromGxs() == nullptr) << "an empty list draws nothing";

    a->roleList = a->createRoles(2);
    // A member without a work record must be left out of the result, not returned as an empty
    // reference.
    a->roleList[1]->myWork.reset();
    ZongMen::zongMenList = {a, b};
    const auto works = ZongMen::getGongZuoJinDu();
    ASSERT_EQ(works.size(), 1u);
    EXPECT_TRUE(works[0] == a->roleList[0]->myWork) << "the members' own work records";
}

TEST_F(ZongMenTest, OlderPlayerSectAndDebugLine) {
    // Scripts the size of the new sect: the draw from 3 to 5 gives 4 members.
    auto src = std::make_shared<LenientScript>(
        std::vector<std::pair<std::pair<int64_t, int64_t>, int64_t>>{{{3, 5}, 4}});
    install(src);
    // A site already in the list, to show that creating the player's sect does not append to it.
    ZongMen::zongMenList = {RecordRef<ZongMen>::make()};
    const auto first = ZongMen::createPlayerZongMen();
    ASSERT_EQ(ZongMen::zongMenList.size(), 1u) << "the list is replaced";
    const auto& sect = ZongMen::myZongMenOfPlayer;
    EXPECT_TRUE(sect == ZongMen::zongMenList[0]);
    EXPECT_TRUE(sect->isPlayer);
    EXPECT_FALSE(sect->isAi);
    EXPECT_EQ(sect->getHaoZhanXiShu(), 0);
    ASSERT_EQ(sect->roleList.size(), 4u);
    EXPECT_TRUE(first == sect->roleList[0]);
    EXPECT_TRUE(first->isOfPlayerSect());
    EXPECT_EQ(first->maxHealth, 100) << "recomputed at the level creation gives";

    sect->zmName = "云 宵 宗";
    sect->shanE = -3;
    sect->zongMenStore.lingShi = 500;
    // The float 1.05 widened to double is 1.0499999523162842, and the debug line prints all of
    // those digits.
    sect->faZhanSd = static_cast<double>(1.05f);
    EXPECT_EQ(sect->toString0(),
              sect->zmId + "---云 宵 宗,人数0,善恶值-3,灵石500,发展度1.0499999523162842,0-0-0");
}

TEST_F(ZongMenTest, SavedKeysAndRoundTrip) {
    auto zm = RecordRef<ZongMen>::make();
    zm->zmName = "赤 霄 门";
    // Both coordinates are exact binary fractions, so the text comparison below does not depend on
    // rounding.
    zm->zmXy = MuBiaoDian(-120.5, 33.25);
    zm->xyInMap = "12-7";
    zm->zmType = ZongMen::kMonsterLair;
    zm->guaiWuLevel = 3;
    zm->zongMenStore.lingShi = 99999;
    zm->roleList = zm->createRoles(3);
    const auto j = engine::json::toJson(*zm);
    std::vector<std::string> keys;
    for (const auto& [k, v] : j.items())
        keys.push_back(k);
    const std::vector<std::string> expected = {
        "iconIndex", "zmXy",     "xyInMap",   "muBiaoDian", "node",       "zongMenStore", "diedRole",
        "isDestroy", "isAi",     "isPlayer",  "zmType",     "guaiWuType", "guaiWuLevel",  "zmId",
        "zmName",    "roleNums", "abledNums", "shanE",      "faZhanSd",   "isInWar",      "roleList",
        "workPlan",  "cjg",      "msgManage", "yesNoMsg"};
    // The vectors are compared in sequence, so a key that moves fails as surely as one that is
    // missing or renamed.
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(j["node"]["nId"], 0) << "a site without a node";
    EXPECT_EQ(j["muBiaoDian"].dump(), "[]");

    const std::string text = engine::json::dump(j);
    auto back = RecordRef<ZongMen>::make();
    engine::json::fromJson(engine::json::parse(text), *back);
    // Comparing the texts covers each saved field without naming it, and also shows that reading
    // replaced the new id that `back` got on construction.
    EXPECT_EQ(engine::json::dump(engine::json::toJson(*back)), text);
    EXPECT_EQ(back->node.nId, 0);
    ASSERT_EQ(back->roleList.size(), 3u);
    EXPECT_TRUE(back->roleList[0]->getZongMen() == nullptr) << "the site builders set the link again";
}

}  // namespace
