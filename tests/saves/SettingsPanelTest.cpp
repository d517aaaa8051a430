// The settings panel on the real scene: pause and resume, the counters' buttons and setters at
// their bounds, the switches' texts, the difficulty rules, back to the main menu, quit and the
// list opener (the position reset: PositionResetTest.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Pointer.h"
#include "newgame/GameCtrl.h"
#include "records/MyTime.h"
#include "saves/GameSetCtrl.h"
#include "support/CapturedTips.h"
#include "support/IsolatedWorld.h"
#include "support/ScenePath.h"
#include "support/TitleScreen.h"
#include "world/MapCtrl.h"
#include "world/NanDuModel.h"

namespace {

using engine::ui::Pointer;
using testing_support::at;
using testing_support::shown;
using testing_support::textAt;

constexpr const char* kMenu = "root/setcanvas/setmb/menu/";

class SettingsPanel : public engine_test::EngineTest {
protected:
    SettingsPanel() {
        EXPECT_TRUE(engine.loadSceneNow("mainScene"));
        testing_support::leaveTitleScreen();
        steps(2);
    }
    // openSetMb is a toggle: called while the panel is shown, it closes it. Call this only with
    // the panel closed, or the check fails.
    void open() {
        GameSetCtrl::openSetMb();
        ASSERT_TRUE(shown("root/setcanvas/setmb"));
    }
    // A failed click ends this helper and not the test; the path in the message tells which button
    // could not be pressed.
    void click(const std::string& path) { ASSERT_TRUE(Pointer::click(path)) << path; }

    testing_support::IsolatedWorld world;
};

TEST_F(SettingsPanel, OpeningPausesAndEachWayOfClosingResumesTheSpeed) {
    // The empty string stands for closing without a button of the panel, through a second call of
    // the toggle.
    for (const char* closer : {"btns/jixuyouxi", "btn_gb", ""}) {
        engine::Time::setTimeScale(3.0f);
        open();
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        // Two values are kept apart while the panel is open: the engine's scale is 0 and the
        // record still holds 3, the speed every way of closing must bring back.
        EXPECT_EQ(MyTime::getTime().timeScale, 3.0f) << "kept in the clock record, and so in a save";
        if (*closer != '\0')
            click(std::string(kMenu) + closer);
        else
            GameSetCtrl::openSetMb();  // the main bar's button again
        EXPECT_FALSE(shown("root/setcanvas/setmb")) << closer;
        EXPECT_EQ(engine::Time::timeScale(), 3.0f) << closer;
    }
}

TEST_F(SettingsPanel, CounterButtonsStepAndStopAtTheirBounds) {
    struct Case {
        const char* counter;
        // A reference to the live static setting, so a case can set the starting value and see
        // what the button made of it.
        int& value;
        int from;
        const char* button;
        int presses;
        int to;
    };
    // The buttons keep chaoXueNums within 1 to 10 and zmNums within 1 to 16, one at a time, and
    // chaoXueRoles within 10 to 50 in tens. A start below the range is pulled up whichever button
    // is pressed: chaoXueNums at 0 goes to 1 on "down". From 50, four presses of "down" reach 10
    // and the fifth changes nothing.
    const std::vector<Case> cases = {
        {"chaoXueNums", GameSetCtrl::chaoXueNums, 10, "up", 1, 10},
        {"chaoXueNums", GameSetCtrl::chaoXueNums, 1, "down", 1, 1},
        {"chaoXueNums", GameSetCtrl::chaoXueNums, 0, "down", 1, 1},
        {"chaoXueNums", GameSetCtrl::chaoXueNums, 4, "up", 3, 7},
        {"chaoXueRoles", GameSetCtrl::chaoXueRolesMax, 50, "down", 4, 10},
        {"chaoXueRoles", GameSetCtrl::chaoXueRolesMax, 50, "down", 5, 10},
        {"chaoXueRoles", GameSetCtrl::chaoXueRolesMax, 50, "up", 1, 50},
        {"zmNums", MapCtrl::zmCount, 16, "up", 1, 16},
        {"zmNums", MapCtrl::zmCount, 1, "down", 1, 1},
        {"zmNums", MapCtrl::zmCount, 0, "up", 1, 1},
        {"zmNums", MapCtrl::zmCount, 7, "down", 2, 5},
    };
    open();
    for (const Case& c : cases) {
        // Written past the setter, which would turn a 0 into the default. The label is not redrawn
        // by this, so its text is compared only after the clicks.
        c.value = c.from;
        const std::string folder = std::string(kMenu) + c.counter + "/";
        for (int i = 0; i < c.presses; ++i)
            click(folder + c.button);
        EXPECT_EQ(c.value, c.to) << c.counter << " " << c.from << " " << c.button << " x" << c.presses;
        EXPECT_EQ(textAt(folder + "Text"), std::to_string(c.to)) << c.counter;
    }
    // chaoXueRolesMax goes 50, 40, 30, 20, 10.
    GameSetCtrl::chaoXueRolesMax = 50;
    std::string seen;
    for (int i = 0; i < 5; ++i) {
        click(std::string(kMenu) + "chaoXueRoles/down");
        seen += textAt(std::string(kMenu) + "chaoXueRoles/Text") + " ";
    }
    // The second 10 is the fifth press, stopped at the lower bound.
    EXPECT_EQ(seen, "40 30 20 10 10 ");
}

TEST_F(SettingsPanel, CounterSettersTakeTheDefaultForZeroThenClamp) {
    struct Case {
        void (*setter)(int);
        const char* counter;
        int& value;
        int given;
        int stored;
    };
    // Zero is replaced by the default before the range applies: SetZmCount(0) gives 7, where
    // clamping alone would give 1, as it does for -1. The setters' range is not always the
    // buttons' range: setChaoXueNumsText(-3) stores 0, below the 1 at which the "down" button
    // stops. Values between the tens are kept, so 35 stays 35.
    const std::vector<Case> cases = {
        {&GameSetCtrl::setChaoXueNumsText, "chaoXueNums", GameSetCtrl::chaoXueNums, 0, 4},
        {&GameSetCtrl::setChaoXueNumsText, "chaoXueNums", GameSetCtrl::chaoXueNums, -3, 0},
        {&GameSetCtrl::setChaoXueNumsText, "chaoXueNums", GameSetCtrl::chaoXueNums, 10, 10},
        {&GameSetCtrl::setChaoXueNumsText, "chaoXueNums", GameSetCtrl::chaoXueNums, 11, 10},
        {&GameSetCtrl::setChaoXueRolesMaxText, "chaoXueRoles", GameSetCtrl::chaoXueRolesMax, 0, 50},
        {&GameSetCtrl::setChaoXueRolesMaxText, "chaoXueRoles", GameSetCtrl::chaoXueRolesMax, 5, 10},
        {&GameSetCtrl::setChaoXueRolesMaxText, "chaoXueRoles", GameSetCtrl::chaoXueRolesMax, 35, 35},
        {&GameSetCtrl::setChaoXueRolesMaxText, "chaoXueRoles", GameSetCtrl::chaoXueRolesMax, 51, 50},
        {&GameSetCtrl::SetZmCount, "zmNums", MapCtrl::zmCount, 0, 7},
        {&GameSetCtrl::SetZmCount, "zmNums", MapCtrl::zmCount, 20, 16},
        {&GameSetCtrl::SetZmCount, "zmNums", MapCtrl::zmCount, -1, 1},
        {&GameSetCtrl::SetZmCount, "zmNums", MapCtrl::zmCount, 1, 1},
    };
    for (const Case& c : cases) {
        // The panel is not opened in this test, so a setter must write its label while the panel
        // is hidden.
        c.setter(c.given);
        EXPECT_EQ(c.value, c.stored) << c.counter << " given " << c.given;
        EXPECT_EQ(textAt(std::string(kMenu) + c.counter + "/Text"), std::to_string(c.stored)) << c.counter;
    }
    // showZmCount takes the number as it is, with neither the default nor the clamp of SetZmCount,
    // which would have made 7 of this 0.
    GameSetCtrl::showZmCount(0);
    EXPECT_EQ(MapCtrl::zmCount, 0) << "a loaded 0 stays 0";
    EXPECT_EQ(textAt(std::string(kMenu) + "zmNums/Text"), "0");
}

TEST_F(SettingsPanel, SwitchesFlipAndReadOnOrOffAfterEveryClick) {
    struct Case {
        const char* name;
        bool& value;
    };
    const std::vector<Case> cases = {{"autoTuPo", GameSetCtrl::autoTuPo},
                                     {"autoSave", GameSetCtrl::autoSave},
                                     {"autoAttack", GameSetCtrl::autoAttack}};
    open();
    for (const Case& c : cases) {
        const std::string button = std::string(kMenu) + c.name + "/btn";
        // Three clicks show the switch going both ways whatever value it starts with.
        for (int i = 0; i < 3; ++i) {
            const bool before = c.value;
            click(button);
            EXPECT_EQ(c.value, !before) << c.name;
            EXPECT_EQ(textAt(button + "/text"), c.value ? "开" : "关") << c.name << " click " << i;
        }
    }
    // A change made from code must redraw the label too, not just one made by a click.
    GameSetCtrl::SetAutoAttack(true);
    EXPECT_EQ(textAt(std::string(kMenu) + "autoAttack/btn/text"), "开");
}

TEST_F(SettingsPanel, ThePanelShowsTheSettingsAsTheyStandAfterAReload) {
    // Set directly, without setters, so no label has been told of the new values. Opening the
    // panel must read them itself.
    GameSetCtrl::autoSave = true;
    GameSetCtrl::chaoXueNums = 9;
    MapCtrl::zmCount = 12;
    open();
    EXPECT_EQ(textAt(std::string(kMenu) + "autoSave/btn/text"), "开");
    EXPECT_EQ(textAt(std::string(kMenu) + "chaoXueNums/Text"), "9");
    EXPECT_EQ(textAt(std::string(kMenu) + "zmNums/Text"), "12");
}

TEST_F(SettingsPanel, TheDifficultyDialogOpensOnTheCurrentOneAndHellCanBeKeptNeverReached) {
    struct Case {
        int current;
        const char* pick;  // "" for none in the run
        int after;
        bool refused;
    };
    // Only a change to diyu from another difficulty is refused, leaving the current one and
    // showing a tip. From 4, picking diyu again is fine and so is going down: 4 with "jiandan"
    // ends at 1. An empty pick confirms the dialog as it opened.
    const std::vector<Case> cases = {
        {3, "diyu", 3, true},    {1, "diyu", 1, true},       {4, "diyu", 4, false}, {4, "jiandan", 1, false},
        {2, "kunnan", 3, false}, {3, "zhongdeng", 2, false}, {3, "", 3, false},     {2, "", 2, false},
    };
    // The dialog's pick marks: only `chosen` shows its mark.
    const char* const names[] = {"jiandan", "zhongdeng", "kunnan", "diyu"};
    // True when the chosen entry shows its mark and no other does; a missing mark and a second one
    // both make it false.
    auto marked = [&](const std::string& chosen) {
        for (const char* n : names) {
            if (shown(std::string("root/setcanvas/nandutiaozhengmb/gzs/") + n + "/xuanzhong") !=
                (chosen == n))
                return false;
        }
        return true;
    };
    open();
    for (const Case& c : cases) {
        // Made anew for each case, so the count of one below cannot include a tip from an earlier
        // refusal.
        testing_support::CapturedTips tips;
        NanDuModel::setNanDuType(c.current);
        // Clears the pending pick, so that the case before cannot decide this one.
        GameSetCtrl::nanDuTemp = 0;
        click(std::string(kMenu) + "btns/nandutiaozheng");
        ASSERT_TRUE(shown("root/setcanvas/nandutiaozhengmb"));
        EXPECT_TRUE(marked(names[c.current - 1])) << "it opens with the current difficulty picked";
        if (*c.pick != '\0') {
            click(std::string("root/setcanvas/nandutiaozhengmb/gzs/") + c.pick);
            EXPECT_TRUE(marked(c.pick));
        }
        click("root/setcanvas/nandutiaozhengmb/queding");
        EXPECT_EQ(NanDuModel::getNanDuType(), c.after) << c.current << " " << c.pick;
        EXPECT_FALSE(shown("root/setcanvas/nandutiaozhengmb")) << "hidden in every case";
        if (c.refused) {
            ASSERT_EQ(tips.tips.size(), 1u);
            EXPECT_EQ(tips.tips[0].first, "调整失败");
            EXPECT_EQ(tips.tips[0].second, "其他难度不能调整为地狱难度");
        } else {
            EXPECT_TRUE(tips.tips.empty()) << c.current << " " << c.pick;
        }
    }
    // An earlier pick is not applied again: the dialog opens on the difficulty as it stands.
    click(std::string(kMenu) + "btns/nandutiaozheng");
    click("root/setcanvas/nandutiaozhengmb/gzs/zhongdeng");
    click("root/setcanvas/nandutiaozhengmb/queding");
    // The difficulty changes behind the dialog's back after 2 was picked and confirmed. Reopening
    // and confirming without a pick must keep 3; a leftover pick would set it back to 2.
    NanDuModel::setNanDuType(3);
    click(std::string(kMenu) + "btns/nandutiaozheng");
    click("root/setcanvas/nandutiaozhengmb/queding");
    EXPECT_EQ(NanDuModel::getNanDuType(), 3);
}

TEST_F(SettingsPanel, BackToTheMainMenuStopsTheWorldAndLeavesTheSpeedAtOne) {
    // The start is a running game at speed 3, which opening the panel then pauses.
    MapCtrl::isStart = true;
    engine::Time::setTimeScale(3.0f);
    GameSetCtrl::autoSave = true;
    open();
    click(std::string(kMenu) + "btns/backzhuye");
    EXPECT_FALSE(MapCtrl::isStart);
    // Checked before a single frame has run: leaving must set the speed at once, neither keeping
    // the panel's 0 nor bringing back the 3 that closing the panel would.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    steps(120);  // the fade, then the new scene
    // Checked again because the scene has been replaced since, and its start must not change the
    // speed.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(shown("root/menu")) << "the title screen and its menu again";
    EXPECT_FALSE(shown("root/setcanvas/setmb"));
    EXPECT_TRUE(GameSetCtrl::autoSave) << "the settings stay for the run";
}

TEST_F(SettingsPanel, QuitAndTheSaveSlotListFromThePanel) {
    open();
    click(std::string(kMenu) + "btns/dudang");
    EXPECT_TRUE(shown("root/gamestartcanvas/cundangsmb"));
    // Hidden directly, so that the next click on the panel does not depend on which of the two
    // lies on top.
    at("root/gamestartcanvas/cundangsmb")->setActive(false);
    // Cleared first so that a request seen below comes from this click, and once more at the end
    // so that it does not carry over into a later test in the same process.
    engine::Application::clearQuitForTests();
    click(std::string(kMenu) + "btns/tuichuyouxi");
    EXPECT_TRUE(engine::Application::quitRequested());
    engine::Application::clearQuitForTests();
}

}  // namespace
