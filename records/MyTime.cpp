/*
 * Advances and shares the game date and supplies scaled time. The date lives in one function-local
 * clock that WorldState registers and that getTime, setTime and reset act on, so a reference from
 * getTime stays valid while its contents change. The time source is kept apart and survives a
 * reset.
 */
#include "records/MyTime.h"

#include <limits>
#include <utility>

#include "engine/core/Engine.h"
#include "records/WorldState.h"

namespace {

MyTime& current() {
    static MyTime clock;
    return clock;
}

[[maybe_unused]] const bool clockRegistered =
    WorldState::add<MyTime>({"MyTime::getTime()", WorldState::Category::Game, "myTime"}, &current);

// The installed clock is a service, not state: tests and the engine put it in place.
std::function<double()>& scaledClock() {
    static std::function<double()> clock;
    return clock;
}

}  // namespace

void MyTime::updateTime() {
    seconds = seconds < std::numeric_limits<int>::max() ? seconds + 1 : seconds;
    // Ticks run from 1 to 10: the step from 10 reaches 11, wraps to 1 and starts a day, so 40 days
    // take 400 ticks.
    if (seconds > oneDay) {
        seconds = 1;
        days = days < std::numeric_limits<int>::max() ? days + 1 : days;
    }
    if (days > oneYear) {
        days = 1;
        if (years < std::numeric_limits<int>::max())
            ++years;
    }
}

MyTime& MyTime::getTime() {
    return current();
}

void MyTime::setTime(const MyTime& t) {
    current() = t;
}

void MyTime::reset() {
    current() = MyTime{};
}

double MyTime::scaledNow() {
    const auto& clock = scaledClock();
    if (clock)
        return clock();
    engine::Engine* running = engine::Engine::current();
    return running ? running->clock().timeAsDouble() : 0.0;
}

std::function<double()> MyTime::setScaledClock(std::function<double()> clock) {
    return std::exchange(scaledClock(), std::move(clock));
}
