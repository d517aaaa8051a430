#pragma once
// Shared helpers of the world and record tests: scripted game draws, a hand-driven scaled clock, and
// a guard that gives each test a fresh world and puts the old one back afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/ZongMen.h"
#include "support/IsolatedWorld.h"
#include "support/ScopedDraws.h"

namespace world_test {

using testing_support::GameDraws;

// Scaled game time that the test moves by hand.
class ScaledClock {
public:
    ScaledClock() {
        old_ = MyTime::setScaledClock([this] { return now; });
    }
    ~ScaledClock() { MyTime::setScaledClock(old_); }
    ScaledClock(const ScaledClock&) = delete;
    ScaledClock& operator=(const ScaledClock&) = delete;
    double now = 0.0;

private:
    std::function<double()> old_;
};

// The guard of tests/support/IsolatedWorld.h, with a helper that fills the sect list.
class WorldState : public testing_support::IsolatedWorld {
public:
    // A sect listed in the sect list, with a name and no members.
    static RecordRef<ZongMen> addSect(const std::string& name, bool destroyed = false) {
        auto zm = RecordRef<ZongMen>::make();
        zm->zmName = name;
        zm->isDestroy = destroyed;
        ZongMen::zongMenList.push_back(zm);
        return zm;
    }
};

}  // namespace world_test
