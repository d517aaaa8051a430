/*
 * Follows war records from creation to removal and the isInWar flag that sites carry beside them.
 * createWarRelation appends to the static warList and sets the flag on both sites, but delWar only
 * removes records. The flag is brought up to date when a site calls changeWarState, so that call
 * has to come after the removal.
 */
#include "records/WarRelation0.h"

#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "support/WorldTestSupport.h"

namespace {

using world_test::WorldState;

class WarRecords : public ::testing::Test {
protected:
    WorldState world;
    engine_test::LogWatch log;
};

TEST_F(WarRecords, AttackingOpensARecordEachTimeAndMarksBothSites) {
    auto p = WorldState::addSect("云 宵 宗");
    auto t = WorldState::addSect("赤 霄 门");
    auto other = WorldState::addSect("天 衍 阁");
    // The counter is compared with its value at this point, so the test does not depend on where
    // it starts.
    const int before = WarRelation0::wId;
    WarRelation0::createWarRelation(p, t);
    WarRelation0::createWarRelation(p, t);
    ASSERT_EQ(WarRelation0::warList.size(), 2u);
    EXPECT_EQ(WarRelation0::wId, before + 2);
    const WarRelation0& w = WarRelation0::warList[0];
    EXPECT_EQ(w.zm1, p);
    EXPECT_EQ(w.zm2, t);
    EXPECT_EQ(w.warType, 1);
    EXPECT_EQ(w.warRoleMax, 5);
    EXPECT_EQ(w.beiZhanMax, 5);
    EXPECT_EQ(w.shiQi1, 100);
    EXPECT_EQ(w.shiQi2, 100);
    EXPECT_TRUE(p->isInWar);
    EXPECT_TRUE(t->isInWar);
    EXPECT_FALSE(other->isInWar);

    EXPECT_TRUE(WarRelation0::hasWar(t.get()));
    EXPECT_FALSE(WarRelation0::hasWar(other.get()));
    EXPECT_TRUE(WarRelation0::hasWar(t.get(), p.get())) << "either order";
    EXPECT_FALSE(WarRelation0::hasWar(p.get(), other.get()));

    // Ending the war removes both records; the flags stay until the site asks again.
    WarRelation0::delWar(t.get(), p.get());
    // The pair was given in the opposite order to the one used at creation, and one call removed
    // both records.
    EXPECT_TRUE(WarRelation0::warList.empty());
    EXPECT_TRUE(p->isInWar);
    p->changeWarState();
    EXPECT_FALSE(p->isInWar);
}

TEST_F(WarRecords, ChangeWarStateKeepsTheFlagWhileAnyWarNamesTheSite) {
    auto p = WorldState::addSect("云 宵 宗");
    auto a = WorldState::addSect("赤 霄 门");
    auto b = WorldState::addSect("天 衍 阁");
    WarRelation0::createWarRelation(p, a);
    // Here p is the second site, while in the war with a it is the first. Once that war is gone, p
    // keeps its flag only if the check looks at both sides of a record.
    WarRelation0::createWarRelation(b, p);
    WarRelation0::delWar(p.get(), a.get());
    p->changeWarState();
    a->changeWarState();
    EXPECT_TRUE(p->isInWar);
    EXPECT_FALSE(a->isInWar);
}

TEST_F(WarRecords, MissingSitesAreRefusedAndClearForgetsAnEarlierWorld) {
    auto p = WorldState::addSect("云 宵 宗");
    {
        // Errors are allowed only within this block, around the call with a missing site. That
        // call must leave no trace on the valid site either.
        auto allowed = log.expectErrors();
        WarRelation0::createWarRelation(p, nullptr);
    }
    EXPECT_TRUE(WarRelation0::warList.empty());
    EXPECT_FALSE(p->isInWar);
    // Null sites are valid arguments to hasWar and simply match no war.
    EXPECT_FALSE(WarRelation0::hasWar(nullptr));
    EXPECT_FALSE(WarRelation0::hasWar(p.get(), nullptr));

    auto t = WorldState::addSect("赤 霄 门");
    WarRelation0::createWarRelation(p, t);
    WarRelation0::clear();
    EXPECT_TRUE(WarRelation0::warList.empty());
    EXPECT_FALSE(WarRelation0::hasWar(p.get()));
}

}  // namespace
