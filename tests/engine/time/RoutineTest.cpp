/*
 * Checks routines: functions a component starts and the engine calls once a frame until they
 * return false. The first call comes inside startRoutine, so a running fade has one step more than
 * the frames that passed. The tests move time with steps, then read the fade's counters and the
 * engine's routine count.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

class RoutineTest : public engine_test::EngineTest {};

// A fade in the manner of the screen fader: opacity from 1 down by the scaled frame time.
class Fade : public engine::Component {
public:
    float alpha = 0.0f;
    int steps = 0;
    bool finished = false;

protected:
    void onEnable() override {
        alpha = 1.0f;
        startRoutine([this] {
            ++steps;
            // Checked before the subtraction, so the call that takes alpha to zero still returns
            // true and the next one finishes.
            if (!(alpha > 0.0f)) {
                finished = true;
                return false;
            }
            alpha -= engine::Time::deltaTime();
            return true;
        });
    }
};

TEST_F(RoutineTest, ARoutineStepsAtOnceThenOnceAFrameUntilItEnds) {
    auto* f = engine.createObject("fader")->addComponent<Fade>();
    EXPECT_EQ(f->steps, 1);
    steps(59);
    EXPECT_FALSE(f->finished);
    EXPECT_EQ(f->steps, 60);
    steps(3);
    EXPECT_TRUE(f->finished);
    EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(RoutineTest, AtScaleZeroARoutineIsResumedButTimeDoesNotMove) {
    auto* f = engine.createObject("fader")->addComponent<Fade>();
    engine.clock().setTimeScale(0.0f);
    steps(100);
    EXPECT_FALSE(f->finished);
    EXPECT_EQ(f->steps, 101);
}

TEST_F(RoutineTest, RoutinesEndWithDeactivationAndDestroyButNotWithDisable) {
    engine::Object* o = engine.createObject("fader");
    auto* f = o->addComponent<Fade>();
    f->setEnabled(false);
    steps(2);
    EXPECT_EQ(f->steps, 3);
    o->setActive(false);
    EXPECT_EQ(engine.routineCount(), 0u);
    o->setActive(true);  // onEnable is not called for the disabled component
    EXPECT_EQ(engine.routineCount(), 0u);
    // Enabling runs onEnable again, which starts a fresh fade; the old one is not taken up.
    f->setEnabled(true);
    EXPECT_EQ(engine.routineCount(), 1u);
    o->destroy();
    steps(1);
    EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndStartAnother) {
    auto* c = engine.createObject("o")->addComponent<engine::Component>();
    std::vector<std::string> log;
    engine::RoutineId first = 0;
    first = c->startRoutine([&] {
        log.push_back("first");
        // The first call runs before startRoutine has returned, while first is still 0. By the
        // second call it holds the id to stop.
        if (log.size() == 2) {
            c->stopRoutine(first);
            c->startRoutine([&] {
                log.push_back("second");
                return false;
            });
        }
        // Returning true does not revive a routine that has stopped itself: "first" is not logged
        // a third time.
        return true;
    });
    steps(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "second"}));
}

}  // namespace
