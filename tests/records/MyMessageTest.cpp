/*
 * Checks how messages are accepted, handed out and saved. A MyMessage also serves as a box: add1
 * files a message after testing its sender and type against the class-wide pinlvKongZhi, and get1
 * takes the newest one back out. addOne and getOne work on a separate class-wide queue that hands
 * out the oldest first. The fixture supplies the clock and empties this shared state, which would
 * otherwise carry over from test to test.
 */
#include "records/MyMessage.h"

#include <gtest/gtest.h>

#include "engine/platform/JsonRecord.h"
#include "records/MyTime.h"

namespace {

// Drives the scaled clock the throttle reads and clears the class-wide state around each test.
class MyMessageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock reads now_ at each call, so a test moves time by assigning to it. The lambda
        // holds this, so TearDown must put the old clock back before the fixture is destroyed.
        oldClock_ = MyTime::setScaledClock([this] { return now_; });
        MyMessage::pinlvKongZhi.clear();
        MyMessage::messages.clear();
        MyMessage::mCount = 0;
    }
    void TearDown() override {
        MyTime::setScaledClock(oldClock_);
        MyMessage::pinlvKongZhi.clear();
        MyMessage::messages.clear();
        MyMessage::mCount = 0;
    }
    static MyMessage from(int roleId, int type, const std::string& text = "") {
        MyMessage m;
        m.fromRoleId = roleId;
        m.mYype = type;
        m.msg = text;
        return m;
    }
    double now_ = 1000.0;
    std::function<double()> oldClock_;
};

TEST_F(MyMessageTest, SerialsAreTakenByMessagesAndBoxesAndKeptByCopies) {
    MyMessage box;
    MyMessage m;
    EXPECT_EQ(m.id, box.id + 1);
    EXPECT_EQ(MyMessage::idStart, m.id);
    MyMessage copy = m;
    EXPECT_EQ(copy.id, m.id);
    EXPECT_EQ(MyMessage::idStart, m.id);
}

TEST_F(MyMessageTest, NoSenderIsRefusedWhateverTheType) {
    MyMessage box;
    for (int type : {0, 3, 10, 13, 37, 41})
        EXPECT_FALSE(box.add1(from(0, type))) << type;
    EXPECT_FALSE(box.get1().has_value());
    // A refused message must leave no throttle entry behind.
    EXPECT_TRUE(MyMessage::pinlvKongZhi.empty());
}

TEST_F(MyMessageTest, ThrottlePerSenderAndTypeAcrossBoxes) {
    MyMessage a, b;
    EXPECT_TRUE(a.add1(from(5, 13)));
    EXPECT_TRUE(a.add1(from(5, 14))) << "another type of the same sender";
    EXPECT_TRUE(a.add1(from(6, 13))) << "another sender";
    // At 1099.99 the wait that began at 1000 is still running. The refusals here must not restart
    // it, or the attempt at 1100 would fail too.
    now_ += 99.99;
    EXPECT_FALSE(a.add1(from(5, 13)));
    EXPECT_FALSE(b.add1(from(5, 13))) << "the throttle is shared by every box";
    now_ = 1100.0;  // exactly 100 s after the first acceptance
    EXPECT_TRUE(b.add1(from(5, 13)));
    EXPECT_FALSE(a.add1(from(5, 13))) << "the acceptance renewed the entry";
}

TEST_F(MyMessageTest, PausedClockKeepsThrottling) {
    MyMessage box;
    EXPECT_TRUE(box.add1(from(8, 30)));
    // now_ never moves, so no time passes however often the sender tries.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(box.add1(from(8, 30)));
}

TEST_F(MyMessageTest, DeleteLiftsTheThrottle) {
    MyMessage box;
    MyMessage first = from(9, 15);
    ASSERT_TRUE(box.add1(first));
    EXPECT_FALSE(box.add1(from(9, 15)));
    // The entry is found by the sender and type of the message itself, here 9 and 15, so the next
    // one passes although the clock stands still.
    first.del1();
    EXPECT_TRUE(box.add1(from(9, 15)));
    from(0, 15).del1();    // no sender: nothing happens
    from(777, 15).del1();  // no entry: nothing happens
}

TEST_F(MyMessageTest, BoxHandsOutNewestFirst) {
    MyMessage box;
    // Three different senders are used because the throttle would refuse a second message of type
    // 13 from the same one.
    ASSERT_TRUE(box.add1(from(1, 13, "A")));
    ASSERT_TRUE(box.add1(from(2, 13, "B")));
    ASSERT_TRUE(box.add1(from(3, 13, "C")));
    EXPECT_EQ(box.get1()->msg, "C");
    EXPECT_EQ(box.get1()->msg, "B");
    EXPECT_EQ(box.get1()->msg, "A");
    EXPECT_FALSE(box.get1().has_value());
}

TEST_F(MyMessageTest, GlobalQueueIsFirstInFirstOutAndBounded) {
    EXPECT_FALSE(MyMessage::getOne().has_value());
    // Unlike add1, the global queue takes messages without a sender and does not throttle a
    // repeated type.
    EXPECT_TRUE(MyMessage::addOne(from(0, 10, "1")));
    EXPECT_TRUE(MyMessage::addOne(from(0, 10, "2")));
    EXPECT_EQ(MyMessage::mCount, 2);
    EXPECT_EQ(MyMessage::getOne()->msg, "1");
    EXPECT_EQ(MyMessage::getOne()->msg, "2");
    EXPECT_FALSE(MyMessage::getOne().has_value());
    EXPECT_EQ(MyMessage::mCount, 0);

    // Five more than the limit are added, so texts 0 to 4 are pushed out and 5 is the first one
    // left.
    for (int i = 0; i < MyMessage::maxQueued + 5; ++i)
        MyMessage::addOne(from(0, 10, std::to_string(i)));
    EXPECT_EQ(MyMessage::mCount, MyMessage::maxQueued);
    EXPECT_EQ(MyMessage::getOne()->msg, "5") << "the oldest give way";
}

TEST_F(MyMessageTest, SavedAsRecordFieldsWithoutContent) {
    MyMessage box;
    box.mYype = 37;
    box.fromZmId = "12";
    box.fromRoleId = 4;
    box.zhanDouId = 3;
    ASSERT_TRUE(box.add1(from(44, 13)));
    EXPECT_EQ(engine::json::fieldNames<MyMessage>(),
              (std::vector<std::string>{"id", "mYype", "msg", "fromZmId", "fromRoleId", "toZmId", "toRoleId",
                                        "taskId", "zhanDouId"}));
    MyMessage back;
    engine::json::fromJson(engine::json::parse(engine::json::dump(engine::json::toJson(box))), back);
    // The new message took a serial of its own when it was constructed, and loading replaces it
    // with the saved one.
    EXPECT_EQ(back.id, box.id);
    EXPECT_EQ(back.mYype, 37);
    EXPECT_EQ(back.fromZmId, "12");
    EXPECT_EQ(back.fromRoleId, 4);
    EXPECT_EQ(back.zhanDouId, 3);
    EXPECT_FALSE(back.get1().has_value()) << "box content is not saved";
}

}  // namespace
