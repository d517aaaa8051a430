/*
 * Checks that the scene view holds its own list of rows: initData fills it from the records, and
 * emptying the record list afterwards leaves the view's row in place.
 */
#include "agents/ZmGxCtrl0.h"

#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/platform/Paths.h"
#include "records/ZmGuanXi2.h"
#include "support/WorldTestSupport.h"

namespace {

TEST(ZmGxCtrl0, TheSceneViewTakesTheRowsWhenAskedAndOnlyThen) {
    world_test::WorldState world;
    engine_test::LogWatch log;
    engine::Paths::reset();
    engine::Engine engine;
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    ASSERT_TRUE(ZmGxCtrl0::Instance);
    auto a = world_test::WorldState::addSect("甲");
    auto b = world_test::WorldState::addSect("乙");
    // With two sects added, this one call leaves a single row, the count expected after initData.
    ZmGuanXi2::initZmGx(*b);
    ZmGxCtrl0::Instance->initData();
    ASSERT_EQ(ZmGxCtrl0::Instance->gxs.size(), 1u);
    EXPECT_EQ(ZmGxCtrl0::Instance->gxs[0], ZmGuanXi2::gxs[0]);
    ZmGuanXi2::gxs.clear();
    EXPECT_EQ(ZmGxCtrl0::Instance->gxs.size(), 1u) << "stale until the next initData";
}

}  // namespace
