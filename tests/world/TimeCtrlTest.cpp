/*
 * Drives the game clock and its panel through the loaded main scene and checks the date text, the
 * speed buttons and the start of the game. ClockPanel loads the scene, leaves the title screen and
 * sets the clock up; its tests then step frames of real time and read the result as a plain count
 * of ticks or as the shown date. NoClock skips the scene so that the set-up has no panel to find.
 * Both fixtures hold a WorldState, since the clock and the map's start flag are static and would
 * otherwise carry over between tests.
 */
#include "world/TimeCtrl.h"

#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "support/TitleScreen.h"
#include "support/WorldTestSupport.h"
#include "world/MapCtrl.h"

namespace {

using engine::ui::Pointer;

constexpr const char* kButtons[4] = {"timecanvas/timemb/btns/zanting", "timecanvas/timemb/btns/speed1",
                                     "timecanvas/timemb/btns/speed2", "timecanvas/timemb/btns/speed3"};

// The real scene, stepped in frames of an eighth of a real second (exact in binary, so that
// scaled time meets the clock's whole seconds exactly).
class ClockPanel : public engine_test::EngineTest {
protected:
    static constexpr float kFrame = 0.125f;

    ClockPanel() {
        EXPECT_TRUE(engine.loadSceneNow("mainScene"));
        testing_support::leaveTitleScreen();
        TimeCtrl::initData();
        engine.step(kFrame);
    }
    // The cast drops a part frame, so s should be a multiple of 0.125: 30 seconds are 240 frames,
    // 0.25 are 2.
    void realSeconds(float s) { steps(static_cast<int>(s / kFrame), kFrame); }
    std::string dateShown() const { return TimeCtrl::tc->timer->text(); }
    engine::Color colourOf(int i) {
        return engine.scene().find(kButtons[i])->getComponent<engine::ui::Image>()->color();
    }
    // Years, days and seconds count from 1, so each loses 1 before it is weighed and a fresh clock
    // gives 0. At 10 ticks a day, year 1, day 2, second 1 gives (0 + 1) * 10 + 0 = 10.
    int ticks() const {
        const MyTime& t = MyTime::getTime();
        return ((t.years - 1) * MyTime::oneYear + (t.days - 1)) * MyTime::oneDay + (t.seconds - 1);
    }

    // Members are built before the constructor's body, so the clock is already reset when the
    // scene loads.
    world_test::WorldState world;
};

TEST_F(ClockPanel, StandsStillUntilTheGameRuns) {
    ASSERT_TRUE(TimeCtrl::tc);
    ASSERT_TRUE(TimeCtrl::mb);
    EXPECT_EQ(TimeCtrl::mb.get(), engine.scene().find("timecanvas/timemb", true)) << "named by its settings";
    EXPECT_FALSE(TimeCtrl::mb->activeSelf()) << "hidden in the main menu";
    MapCtrl::isStart = false;
    const std::string before = dateShown();
    realSeconds(30);
    EXPECT_EQ(ticks(), 0);
    EXPECT_EQ(dateShown(), before);
    EXPECT_TRUE(TimeCtrl::tc->isInvoking("updateTime")) << "the timer runs, it only does nothing";

    MapCtrl::setToStart();
    EXPECT_TRUE(TimeCtrl::mb->activeInHierarchy());
    realSeconds(1);
    EXPECT_EQ(ticks(), 1);
    EXPECT_EQ(dateShown(), "1年第1天");
}

TEST_F(ClockPanel, SpeedButtonsSetTheTimeScaleAndTheClockFollows) {
    MapCtrl::setToStart();
    EXPECT_EQ(colourOf(1), TimeCtrl::kChosen) << "normal speed is shown chosen from the start";
    EXPECT_EQ(colourOf(0), TimeCtrl::kOther);

    struct Row {
        int button;
        float scale;
        int ticksPerSecond;
    };
    // The rows run in one session, so each starts from the speed the last one left: out of pause
    // as well as into it. The repeated last row clicks the button that is already chosen, which
    // must change nothing.
    for (const Row& row :
         {Row{3, 5.0f, 5}, Row{0, 0.0f, 0}, Row{2, 3.0f, 3}, Row{1, 1.0f, 1}, Row{1, 1.0f, 1}}) {
        ASSERT_TRUE(Pointer::click(kButtons[row.button])) << kButtons[row.button];
        EXPECT_EQ(engine::Time::timeScale(), row.scale);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(colourOf(i), i == row.button ? TimeCtrl::kChosen : TimeCtrl::kOther)
                << row.button << "/" << i;
        // Ticks add up over the rows, so only the difference counts: 10 real seconds at speed 3
        // give 30.
        const int before = ticks();
        realSeconds(10);
        EXPECT_EQ(ticks() - before, 10 * row.ticksPerSecond) << "at speed " << row.scale;
    }
}

TEST_F(ClockPanel, DaysAndYearsRollOverInTheDateText) {
    MapCtrl::setToStart();
    ASSERT_TRUE(Pointer::click(kButtons[3]));
    realSeconds(2);  // 10 ticks: day 2 begins
    EXPECT_EQ(dateShown(), "1年第2天");
    realSeconds(78);  // 400 ticks in all: a game year
    EXPECT_EQ(MyTime::getTime().years, 2);
    EXPECT_EQ(dateShown(), "2年第1天");
    MyTime t;
    t.years = 3;
    t.days = 16;
    t.seconds = 10;
    // Second 10 is the last of day 16. A quarter of a real second at speed 5 is 1.25 scaled
    // seconds, enough for the one tick that starts day 17.
    MyTime::setTime(t);
    realSeconds(0.25f);
    EXPECT_EQ(dateShown(), "3年第17天");
}

TEST_F(ClockPanel, PanelGoesHomeAndAReloadBindsEachButtonOnce) {
    MapCtrl::setToStart();
    const engine::Vec3 home = TimeCtrl::chuShiPos;
    TimeCtrl::mb->setLocalPosition({-300.0f, 12.0f, 0.0f});
    TimeCtrl::mbFuWei();
    EXPECT_EQ(TimeCtrl::mb->localPosition(), home);

    engine.loadScene("mainScene");
    engine.step(kFrame);
    TimeCtrl::initData();
    engine.step(kFrame);
    for (const char* path : kButtons) {
        // The set-up has run again since the first load; a second listener on a button would make
        // one click act twice.
        auto* b = engine.scene().find(path, true)->getComponent<engine::ui::Button>();
        EXPECT_EQ(b->onClick.count(), 1) << path;
    }
    EXPECT_EQ(TimeCtrl::tc->object().path(), "timecanvas");
    EXPECT_EQ(TimeCtrl::chuShiPos, home);
}

// The panel comes from the component's settings; a scene without the clock says so.
class NoClock : public engine_test::EngineTest {
protected:
    world_test::WorldState world;
};

TEST_F(NoClock, SettingUpWithoutAClockPanelIsAnErrorAndLeavesNoPanel) {
    TimeCtrl::tc = {};
    // The handle starts on a live object, so the last check proves that the failed set-up clears
    // it, and not merely that it was empty before.
    TimeCtrl::mb = engine::createObject("stale")->handle();
    {
        auto allow = log.expectErrors();
        TimeCtrl::initData();
    }
    EXPECT_TRUE(log.contains("the scene has no clock panel"));
    EXPECT_FALSE(TimeCtrl::mb);
}

}  // namespace
