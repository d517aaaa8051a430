#pragma once
// The game clock: the current date in ticks, days and years, and the clock of scaled game seconds
// that timed records (persons, message throttles) read.
#include <functional>

struct MyTime {
    // The time scale in force when the settings panel was last opened; restored when it closes.
    float timeScale = 0.0f;
    int seconds = 1;
    int days = 1;
    int years = 1;

    // Ticks per day (seconds of scaled time per game day) and days per year.
    static constexpr int oneDay = 10;
    static constexpr int oneYear = 40;

    // One tick forward; the year saturates instead of overflowing on a hostile save.
    void updateTime();

    // The class-wide current clock: a new game resets it, a load installs the saved one.
    static MyTime& getTime();
    static void setTime(const MyTime& t);
    static void reset();

    // Elapsed scaled game time in seconds (stands still while paused): the running engine's frame
    // clock, unless a test installs its own clock; 0 with neither.
    static double scaledNow();
    static std::function<double()> setScaledClock(std::function<double()> clock);

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("timeScale", self.timeScale);
        v("seconds", self.seconds);
        v("days", self.days);
        v("years", self.years);
    }
};
