#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "tests/engine/EngineTestSupport.h"

using engine::Object;

namespace {

// A frame time that binary fractions hold exactly, with periods that are binary fractions too: sums
// of frames then land on a period's edge exactly, and every count below is exact (a call due at
// the very time a frame reaches fires in that frame).
constexpr float kFrame = 1.0f / 64.0f;

class TimerTest : public engine_test::EngineTest {
protected:
    engine::Component* owner(const char* name = "o") {
        return engine.createObject(name)->addComponent<engine::Component>();
    }
    std::vector<std::string> fired;
};

TEST_F(TimerTest, RepeatingCallsFollowTheTimeScale) {
    struct Row {
        float scale;
        int frames;
        int expected;  // calls with a period of 0.125 s after a first delay of 0.125 s
    };
    const Row rows[] = {
        {0.0f, 64, 0},  {1.0f, 7, 0},  // 0.109 s: short of the first call
        {1.0f, 8, 1},                  // 0.125 s: the first call's own edge
        {1.0f, 63, 7},                 // 0.984 s
        {1.0f, 64, 8},                 // 1 s: the eighth call's edge
        {5.0f, 64, 40},                // 5 s of scaled time
        {0.5f, 64, 4},
    };
    for (const Row& r : rows) {
        engine.clock().setTimeScale(r.scale);
        int count = 0;
        auto* c = owner();
        c->invokeRepeating("tick", 0.125f, 0.125f, [&count] { ++count; });
        steps(r.frames, kFrame);
        EXPECT_EQ(count, r.expected) << "scale " << r.scale << ", " << r.frames << " frames";
        c->cancelInvoke();
    }
}

TEST_F(TimerTest, NothingRunsAtScaleZeroNotEvenADelayOfZero) {
    engine.clock().setTimeScale(0.0f);
    int count = 0;
    owner()->invoke("now", 0.0f, [&count] { ++count; });
    steps(10);
    EXPECT_EQ(count, 0);
    engine.clock().setTimeScale(1.0f);
    steps(1);
    EXPECT_EQ(count, 1);
}

TEST_F(TimerTest, UnscaledCallsRunWhilePaused) {
    engine.clock().setTimeScale(0.0f);
    int count = 0;
    owner()->invokeRepeating(
        "ui", 0.5f, 0.5f, [&count] { ++count; }, engine::Clock::Unscaled);
    steps(63, kFrame);
    EXPECT_EQ(count, 1);
    steps(1, kFrame);
    EXPECT_EQ(count, 2);
}

TEST_F(TimerTest, ALongFrameFiresEachDueCallInDueTimeThenRegistrationOrder) {
    engine.clock().setMaximumDeltaTime(10.0f);
    auto* c = owner();
    c->invokeRepeating("a", 0.1f, 0.2f,
                       [this] { fired.push_back("a" + std::to_string(engine::Time::frameCount())); });
    c->invokeRepeating("b", 0.2f, 0.2f, [this] { fired.push_back("b"); });
    c->invoke("c", 0.3f, [this] { fired.push_back("c"); });
    c->invoke("d", 0.3f, [this] { fired.push_back("d"); });  // same due time as c: registered after it
    engine.step(0.75f);
    // a at 0.1 0.3 0.5 0.7; b at 0.2 0.4 0.6; c and d at 0.3 (a's 0.3 was registered first)
    EXPECT_EQ(fired, (std::vector<std::string>{"a1", "b", "a1", "c", "d", "b", "a1", "b", "a1"}));
}

TEST_F(TimerTest, TheMaximumFrameTimeCapsHowManyPeriodsOneFrameCovers) {
    int count = 0;
    owner()->invokeRepeating("t", 0.1f, 0.1f, [&count] { ++count; });
    engine.step(5.0f);  // counted as 1/3 s
    EXPECT_EQ(count, 3);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 3.0f);
}

TEST_F(TimerTest, ACallMayCancelItselfOrDestroyItsObject) {
    auto* c = owner();
    int self = 0;
    c->invokeRepeating("self", 0.0f, 0.01f, [&] {
        ++self;
        c->cancelInvoke("self");
    });
    engine.clock().setMaximumDeltaTime(1.0f);
    engine.step(0.5f);
    EXPECT_EQ(self, 1);
    EXPECT_FALSE(c->isInvoking("self"));

    Object* doomed = engine.createObject("doomed");
    auto* d = doomed->addComponent<engine::Component>();
    int runs = 0;
    d->invokeRepeating("kill", 0.0f, kFrame, [&] {
        ++runs;
        d->object().destroy();
        engine::destroyImmediate(&d->object());  // its own code is running: still at the end of the frame
    });
    engine::ObjectHandle h = doomed->handle();
    engine.step(0.5f);
    EXPECT_FALSE(h.alive());
    // The object goes at the end of the frame, so every period of this frame still fires (due
    // from 0.5 s to 1 s, 33 of them); after that nothing more comes, though 32 more are due.
    EXPECT_EQ(runs, 33);
    engine.step(0.5f);
    EXPECT_EQ(runs, 33);
}

TEST_F(TimerTest, CancelOneCancelAllAndIsInvoking) {
    auto* c = owner();
    int a = 0, b = 0;
    c->invokeRepeating("a", 0.125f, 0.125f, [&] { ++a; });
    c->invokeRepeating("b", 0.125f, 0.125f, [&] { ++b; });
    EXPECT_TRUE(c->isInvoking("a"));
    EXPECT_TRUE(c->isInvoking());
    EXPECT_FALSE(c->isInvoking("c"));
    c->cancelInvoke("a");
    EXPECT_FALSE(c->isInvoking("a"));
    EXPECT_TRUE(c->isInvoking("b"));
    steps(16, kFrame);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 2);
    c->cancelInvoke();
    EXPECT_FALSE(c->isInvoking());
    steps(16, kFrame);
    EXPECT_EQ(b, 2);
}

TEST_F(TimerTest, OneShotIsNoLongerInvokingWhileItRuns) {
    auto* c = owner();
    bool seen = true;
    c->invoke("once", 0.0f, [&] { seen = c->isInvoking("once"); });
    steps(1);
    EXPECT_FALSE(seen);
    EXPECT_FALSE(c->isInvoking());
}

TEST_F(TimerTest, CallsEndWithTheirComponent) {
    Object* o = engine.createObject("o");
    auto* c = o->addComponent<engine::Component>();
    int count = 0;
    c->invokeRepeating("t", 0.0f, 0.0625f, [&] { ++count; });
    steps(7, kFrame);
    EXPECT_EQ(count, 2);  // due at 0 and 0.0625
    c->destroy();
    steps(1, kFrame);
    EXPECT_EQ(count, 3);  // the frame of the destroy reaches 0.125 and still runs it
    EXPECT_EQ(engine.timers().size(), 0u);
    steps(30, kFrame);
    EXPECT_EQ(count, 3);
}

TEST_F(TimerTest, ACallRegisteredByACallWaitsForTheNextFrame) {
    auto* c = owner();
    std::vector<int64_t> frames;
    c->invoke("first", 0.0f, [&] {
        frames.push_back(engine::Time::frameCount());
        c->invoke("second", 0.0f, [&] { frames.push_back(engine::Time::frameCount()); });
    });
    steps(3);
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2}));
}

TEST_F(TimerTest, ARepeatingCallWithoutAPeriodFiresOnceAFrame) {
    auto* c = owner();
    int count = 0;
    c->invokeRepeating("each", 0.0f, 0.0f, [&] { ++count; });
    steps(5);
    EXPECT_EQ(count, 5);
}

TEST_F(TimerTest, TimeReadsTheFrameClock) {
    engine.clock().setTimeScale(2.0f);
    steps(30, 0.01f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.02f);
    EXPECT_NEAR(engine::Time::time(), 0.6f, 1e-5);
    EXPECT_NEAR(engine::Time::unscaledTime(), 0.3f, 1e-5);
    EXPECT_EQ(engine::Time::frameCount(), 30);
    engine::Time::setTimeScale(-1.0f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

}  // namespace

namespace {

TEST_F(TimerTest, CancelledCallsDoNotPileUpInTheQueue) {
    auto* c = owner();
    for (int i = 0; i < 10000; ++i) {
        c->cancelInvoke("autoSave");
        c->invoke("autoSave", 400.0f, [] {});
    }
    EXPECT_EQ(engine.timers().size(), 1u);
    EXPECT_LT(engine.timers().queued(), 200u);
}

}  // namespace

namespace {

// A restored world puts the scaled clock at its saved time: calls pending then keep the delay
// they had left, scaled or not, and a delayed destroy too.
TEST_F(TimerTest, SettingTheScaledClockKeepsEveryPendingDelay) {
    auto* c = owner("keeper");
    Object* doomed = engine.createObject("doomed");
    int repeats = 0, once = 0, unscaled = 0;
    c->invokeRepeating("autoSave", 0.5f, 0.5f, [&repeats] { ++repeats; });
    c->invoke("later", 0.25f, [&once] { ++once; });
    c->invoke(
        "wall", 0.25f, [&unscaled] { ++unscaled; }, engine::Clock::Unscaled);
    engine.destroy(doomed, 0.25f);
    steps(8, kFrame);  // 0.125 s gone
    ASSERT_TRUE(engine.setScaledTime(5000.0));
    EXPECT_EQ(engine.clock().timeAsDouble(), 5000.0);

    steps(7, kFrame);  // 0.234 s: nothing due yet
    EXPECT_EQ(once, 0);
    EXPECT_EQ(unscaled, 0);
    EXPECT_NE(engine::find("doomed"), nullptr);
    steps(1, kFrame);  // 0.25 s: the one-shots and the destroy, at their own edge
    EXPECT_EQ(once, 1);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(engine::find("doomed"), nullptr);
    steps(16, kFrame);  // 0.5 s
    EXPECT_EQ(repeats, 1);
    steps(32, kFrame);  // 1 s
    EXPECT_EQ(repeats, 2);

    // Backwards works alike; a value that is no time is refused and changes nothing.
    ASSERT_TRUE(engine.setScaledTime(10.0));
    steps(31, kFrame);
    EXPECT_EQ(repeats, 2);
    steps(1, kFrame);
    EXPECT_EQ(repeats, 3);
    const double at = engine.clock().timeAsDouble();
    for (double bad :
         {-1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_FALSE(engine.setScaledTime(bad));
    EXPECT_EQ(engine.clock().timeAsDouble(), at);
    steps(32, kFrame);
    EXPECT_EQ(repeats, 4);
}

// A call that sets the clock while the calls of a frame run (a load started from a timer) still
// leaves every call its delay, those held back for the next frame included.
TEST_F(TimerTest, SettingTheClockFromInsideACallKeepsDelays) {
    auto* c = owner();
    int held = 0, later = 0;
    c->invoke("load", 0.125f, [&] {
        c->invoke("nextFrame", 0.0f, [&held] { ++held; });
        c->invoke("later", 0.125f, [&later] { ++later; });
        engine.setScaledTime(100.0);
    });
    steps(8, kFrame);
    EXPECT_EQ(held, 0);
    steps(1, kFrame);
    EXPECT_EQ(held, 1);
    steps(6, kFrame);
    EXPECT_EQ(later, 0);
    steps(1, kFrame);
    EXPECT_EQ(later, 1);
}

}  // namespace
