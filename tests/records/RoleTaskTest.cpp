/*
 * Checks how tasks get their serials and how their targets are saved. Default construction
 * advances the shared counter RoleTask::idStart and takes the new value as the id, while blank()
 * and copying leave the counter alone. Because the counter is static, the fixture stores it before
 * each test and restores it after. The last test follows a target handle through saving, reading
 * back and the destruction of its object.
 */
#include "records/RoleTask.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/JsonRecord.h"

namespace {

class RoleTaskSerial : public testing::Test {
protected:
    void SetUp() override { saved_ = RoleTask::idStart; }
    void TearDown() override { RoleTask::idStart = saved_; }
    int saved_ = 0;
};

TEST_F(RoleTaskSerial, ConsecutiveAndContinuingFromALoadedCounter) {
    RoleTask::idStart = 0;
    RoleTask first;
    RoleTask second;
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(second.id, 2);

    RoleTask::idStart = 57;  // as a load writes it back
    RoleTask next;
    EXPECT_EQ(next.id, 58);
    EXPECT_EQ(RoleTask::idStart, 58);
}

TEST_F(RoleTaskSerial, HostileCounterRestartsAtOneInsteadOfOverflowingOrGivingZero) {
    // INT_MAX has no successor, and -1 would step to 0, the id blank() uses. The other two would
    // step to negative ids. In each case the next serial is 1.
    for (int bad : {INT_MAX, -1, -57, INT_MIN}) {
        RoleTask::idStart = bad;
        RoleTask t;
        EXPECT_EQ(t.id, 1) << bad;
    }
}

TEST_F(RoleTaskSerial, FreshTaskHasItsDefaultsAndCountsAsNone) {
    RoleTask t;
    EXPECT_GT(t.id, 0);
    EXPECT_EQ(t.type, 0);
    EXPECT_TRUE(t.isNone());
    EXPECT_EQ(t.targetType, 0);
    EXPECT_EQ(t.shiXiaoTime, 30.0);
    EXPECT_EQ(t.maxGongZuoLiang, 100);
    EXPECT_EQ(t.currentGongZuoLiang, 0);
    EXPECT_EQ(t.speed, 1);
    t.type = 2;
    EXPECT_FALSE(t.isNone());
}

TEST_F(RoleTaskSerial, BlankTakesNoSerial) {
    RoleTask::idStart = 10;
    RoleTask b = RoleTask::blank();
    EXPECT_EQ(b.id, 0);
    EXPECT_TRUE(b.isNone());
    EXPECT_EQ(RoleTask::idStart, 10);
    // Copies keep the serial they were made with.
    RoleTask t;
    // The counter started at 10, so t took 11. A copy that drew its own serial would show 12 and
    // move the counter on.
    RoleTask copy = t;
    EXPECT_EQ(copy.id, 11);
    EXPECT_EQ(RoleTask::idStart, 11);
}

TEST_F(RoleTaskSerial, TargetIsSavedAsItsRunTimeIdentityOnly) {
    engine::Engine eng;
    engine::Object* figure = eng.createObject("dizi_7");
    RoleTask t;
    t.type = 2;
    t.taskTarget = engine::ObjectHandle(figure);
    t.target2 = engine::ObjectHandle(figure);
    EXPECT_TRUE(t.taskTarget);
    const engine::json::Json j = engine::json::toJson(t);
    // 0 is what gets written when there is no target, so the comparison below means something only
    // if the figure's identity is not 0.
    ASSERT_NE(figure->instanceId(), 0);
    EXPECT_EQ(j["taskTarget"]["instanceID"], figure->instanceId());
    EXPECT_FALSE(j.contains("target2"));

    // Read back, the task names no target.
    RoleTask back = RoleTask::blank();
    engine::json::fromJson(j, back);
    EXPECT_EQ(back.id, t.id);
    EXPECT_FALSE(back.taskTarget);

    // The task holds a handle, not ownership: destroying the figure empties the handle, and the
    // next save writes 0 for it.
    eng.destroyImmediate(figure);
    EXPECT_FALSE(t.taskTarget);
    EXPECT_EQ(engine::json::toJson(t)["taskTarget"]["instanceID"], 0);
}

}  // namespace
