#pragma once
// The real game scene with sites built by their builders and listed, the world running, and time
// stepped in quarter seconds (exact in binary, so a timer due at a whole second fires on that
// step).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"
#include "records/MyUtils.h"
#include "support/SiteScene.h"
#include "world/MapCtrl.h"

namespace site_test {

// Answers the low end of every draw and keeps the bounds asked for, both inclusive.
class RecordingRandom : public engine::RandomSource {
public:
    std::vector<std::pair<int64_t, int64_t>> asked;
    int64_t intRange(int64_t lo, int64_t hiExclusive) override {
        asked.emplace_back(lo, hiExclusive - 1);
        return lo;
    }
    float floatRange(float lo, float) override { return lo; }
    float value01() override { return 0.0f; }
};

class RecordedDraws {
public:
    RecordedDraws() : source_(std::make_shared<RecordingRandom>()) { old_ = MyUtils::setSource(source_); }
    ~RecordedDraws() { MyUtils::setSource(old_); }
    RecordedDraws(const RecordedDraws&) = delete;
    RecordedDraws& operator=(const RecordedDraws&) = delete;
    const std::vector<std::pair<int64_t, int64_t>>& asked() const { return source_->asked; }

private:
    std::shared_ptr<RecordingRandom> source_;
    std::shared_ptr<engine::RandomSource> old_;
};

class TimerWorld : public SiteScene {
protected:
    static constexpr float kStep = 0.25f;

    TimerWorld() {
        MapCtrl::isStart = true;
        engine::Time::setTimeScale(1);
    }

    // A site of `kind` with `members` drawn members, built, listed and (for `player`) the player's.
    ZongMenCtrl* site(int kind, int members = 2, bool player = false) {
        const int n = ++sites_;
        auto zm = record(kind, std::to_string(n), members, "宗" + std::to_string(n), -600.0 + 150.0 * n, 0.0);
        zm->isPlayer = player;
        zm->isAi = !player;
        ZongMen::zongMenList.push_back(zm);
        ZongMenCtrl* c = build(zm);
        EXPECT_NE(c, nullptr);
        if (c == nullptr)
            return nullptr;
        ZongMenCtrl::listOfKind(kind)->emplace_back(c);
        if (player) {
            ZongMenCtrl::zmc_player = engine::Ref<ZongMenCtrl>(c);
            ZongMen::myZongMenOfPlayer = zm;
        }
        return c;
    }
    static MyRoleCtrl0* member(const ZongMenCtrl* c, size_t i) {
        return i < c->roleCtrlList.size() ? c->roleCtrlList[i].get() : nullptr;
    }
    // Steps the world by `seconds` of scaled time.
    void advance(float seconds) {
        for (float t = 0; t < seconds; t += kStep)
            engine.step(kStep);
    }

private:
    int sites_ = 0;
};

}  // namespace site_test
