/*
 * Checks a tick-driven calendar whose seconds, days and years count from 1, along with the shared
 * current clock, its JSON form and a replaceable source of scaled time. The current clock and the
 * scaled source are static state, so the tests that touch them reset or reinstall them at the end.
 */
#include "records/MyTime.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/JsonRecord.h"

namespace {

TEST(MyTime, TicksRollDaysAndYears) {
    MyTime t;
    EXPECT_EQ(t.timeScale, 0.0f);
    // A new clock stands at second 1, so nine ticks reach 10 without leaving day 1.
    for (int i = 0; i < 9; ++i)
        t.updateTime();
    EXPECT_EQ(t.seconds, 10);
    EXPECT_EQ(t.days, 1);
    t.updateTime();  // the 10th tick begins day 2
    EXPECT_EQ(t.seconds, 1);
    EXPECT_EQ(t.days, 2);
    // Ticks 11 to 400 finish 40 days of ten ticks each.
    for (int i = 10; i < 400; ++i)
        t.updateTime();  // the 400th tick begins year 2
    EXPECT_EQ(t.seconds, 1);
    EXPECT_EQ(t.days, 1);
    EXPECT_EQ(t.years, 2);
    EXPECT_EQ(MyTime::oneDay * MyTime::oneYear, 400);
}

TEST(MyTime, HostileValuesNeverOverflow) {
    MyTime t;
    t.seconds = std::numeric_limits<int>::max();
    t.days = std::numeric_limits<int>::max();
    t.years = std::numeric_limits<int>::max();
    // One tick rolls seconds and days back to 1 but holds the year at the int limit, since signed
    // overflow is undefined.
    t.updateTime();
    EXPECT_EQ(t.seconds, 1);
    EXPECT_EQ(t.days, 1);
    EXPECT_EQ(t.years, std::numeric_limits<int>::max());
}

TEST(MyTime, CurrentClockResetAndInstall) {
    MyTime saved;
    saved.timeScale = 3.0f;
    saved.seconds = 4;
    saved.days = 17;
    saved.years = 3;
    MyTime::setTime(saved);
    EXPECT_EQ(MyTime::getTime().days, 17);
    EXPECT_EQ(MyTime::getTime().timeScale, 3.0f);
    // getTime gives access to the live clock, so this tick shows in the next call.
    MyTime::getTime().updateTime();
    EXPECT_EQ(MyTime::getTime().seconds, 5);
    MyTime::reset();
    EXPECT_EQ(MyTime::getTime().years, 1);
    EXPECT_EQ(MyTime::getTime().days, 1);
    EXPECT_EQ(MyTime::getTime().seconds, 1);
    EXPECT_EQ(MyTime::getTime().timeScale, 0.0f);
}

TEST(MyTime, JsonKeysAndRoundTrip) {
    EXPECT_EQ(engine::json::fieldNames<MyTime>(),
              (std::vector<std::string>{"timeScale", "seconds", "days", "years"}));
    MyTime t;
    t.timeScale = 5.0f;
    t.seconds = 9;
    t.days = 40;
    t.years = 12;
    MyTime back;
    engine::json::fromJson(engine::json::parse(engine::json::dump(engine::json::toJson(t))), back);
    EXPECT_EQ(back.timeScale, 5.0f);
    EXPECT_EQ(back.seconds, 9);
    EXPECT_EQ(back.days, 40);
    EXPECT_EQ(back.years, 12);
}

TEST(MyTime, ScaledClockIsReplaceable) {
    auto old = MyTime::setScaledClock([] { return 123.5; });
    EXPECT_EQ(MyTime::scaledNow(), 123.5);
    MyTime::setScaledClock(old);
}

}  // namespace
