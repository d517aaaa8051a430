#include "records/RoleTask.h"

#include <gtest/gtest.h>

#include <climits>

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
    RoleTask copy = t;
    EXPECT_EQ(copy.id, 11);
    EXPECT_EQ(RoleTask::idStart, 11);
}

}  // namespace
