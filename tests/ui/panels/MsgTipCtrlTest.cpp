/*
 * Checks the tip popup from the static state of MsgTipCtrl up to what is visible in the main
 * scene. Tips enter through TipNotice::show or MsgTipCtrl::show, which store the texts and count
 * the tip; where the scene has the popup, it appears and goes away by time or by a click.
 * IsolatedWorld gives each test a fresh count, and the fixture advances the engine in fixed steps,
 * so the moment of hiding can be checked to the frame.
 */
#include "ui/panels/MsgTipCtrl.h"

#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "records/TipNotice.h"
#include "support/IsolatedWorld.h"
#include "support/TitleScreen.h"
#include "world/MapCtrl.h"

namespace {

using engine::ui::Pointer;

// No scene is loaded here: a tip raised through the records' TipNotice must arrive in MsgTipCtrl's
// static header, content and count by itself.
TEST(MsgTipCtrl, TipsOfTheRecordsReachThePopup) {
    testing_support::IsolatedWorld world;
    EXPECT_EQ(MsgTipCtrl::shownCount, 0) << "the isolated world starts without tips";
    TipNotice::show("操作失败", "你已经发送过停战请求了");
    EXPECT_EQ(MsgTipCtrl::header, "操作失败");
    EXPECT_EQ(MsgTipCtrl::content, "你已经发送过停战请求了");
    EXPECT_EQ(MsgTipCtrl::shownCount, 1);
    MsgTipCtrl::show("另一条");
    EXPECT_EQ(MsgTipCtrl::header, "操作失败") << "content only keeps the header";
    EXPECT_EQ(MsgTipCtrl::shownCount, 2);
}

// The popup of the real scene, stepped in quarter seconds (exact in binary, so that the 2 s are
// met exactly).
class TipPopup : public engine_test::EngineTest {
protected:
    // Eight frames make exactly 2.0 s, when the popup must still be up, and the ninth reaches 2.25
    // s, when it must be gone.
    static constexpr float kFrame = 0.25f;

    // The order matters: the step after leaving the title screen fills the static references that
    // the helpers below dereference, and isStart has to be true for the popup to close by time.
    TipPopup() {
        EXPECT_TRUE(engine.loadSceneNow("mainScene"));
        testing_support::leaveTitleScreen();
        engine.step(kFrame);  // the scene's start-up takes the popup's parts
        MapCtrl::isStart = true;
    }
    // The time scale is static, and one test ends with it at 0; resetting it keeps later tests at
    // normal speed.
    ~TipPopup() override { engine::Time::setTimeScale(1.0f); }

    void frames(int n) { steps(n, kFrame); }
    bool shown() const { return MsgTipCtrl::isShown(); }
    std::string headerShown() const { return MsgTipCtrl::headerContent->text(); }
    std::string contentShown() const { return MsgTipCtrl::contentContent->text(); }

    // As a member it is constructed before the constructor's body loads the scene, and it is
    // destroyed after the destructor's body has reset the time scale.
    testing_support::IsolatedWorld world;
};

TEST_F(TipPopup, ShowsItsTextsAndHidesInTheFirstFrameAfterTwoSeconds) {
    ASSERT_EQ(MsgTipCtrl::msgmb.get(), engine.scene().find("tipmsgcanvas/msgmb", true));
    EXPECT_EQ(MsgTipCtrl::headerContent->object().path(), "root/tipmsgcanvas/msgmb/header/content");
    EXPECT_EQ(MsgTipCtrl::contentContent->object().path(), "root/tipmsgcanvas/msgmb/content/content");
    EXPECT_FALSE(shown()) << "hidden until a tip comes";
    MsgTipCtrl::show("操作失败", "消息已过时");
    EXPECT_TRUE(shown());
    EXPECT_EQ(headerShown(), "操作失败");
    EXPECT_EQ(contentShown(), "消息已过时");
    frames(8);
    EXPECT_TRUE(shown()) << "at exactly 2.0 s it is still shown";
    frames(1);
    EXPECT_FALSE(shown());
}

TEST_F(TipPopup, ANewTipReplacesTheTextsAndStartsTheTimeAgain) {
    MsgTipCtrl::show("交易失败", "第一条");
    // Six frames are 1.5 s. Had the first tip's time run on, the popup would hide in the third
    // frame after the second tip; the eight frames below reach 3.5 s from the start with it still
    // up.
    frames(6);
    MsgTipCtrl::show("第二条");
    EXPECT_EQ(headerShown(), "交易失败") << "content only: the old header stays";
    EXPECT_EQ(contentShown(), "第二条");
    frames(8);
    EXPECT_TRUE(shown()) << "2 s after the second tip, not the first";
    frames(1);
    EXPECT_FALSE(shown());
}

// Two seconds of real time at every game speed: a paused game does not keep it up, a fast one does
// not hurry it.
TEST_F(TipPopup, PausedOrFastItStaysTwoSecondsOrUntilClicked) {
    // Measured in game time, speed 0 would keep the tip up for good and speed 3 would count 0.75 s
    // per frame and hide it in the third.
    for (const float scale : {0.0f, 3.0f}) {
        engine::Time::setTimeScale(scale);
        MsgTipCtrl::show("命令失败", "暂停中");
        frames(8);
        EXPECT_TRUE(shown()) << "at 2.0 s, speed " << scale;
        frames(1);
        EXPECT_FALSE(shown()) << "at 2.25 s, speed " << scale;
    }

    MsgTipCtrl::show("命令失败", "再来");
    // The loop left the speed at 3; pausing here shows that a click is handled while game time
    // stands still.
    engine::Time::setTimeScale(0.0f);
    const auto onContent = Pointer::centerOf("tipmsgcanvas/msgmb/content/content");
    ASSERT_TRUE(onContent);
    EXPECT_EQ(Pointer::objectAt(*onContent), MsgTipCtrl::msgmb.get()) << "its texts let the click through";
    Pointer::clickAt(*onContent);
    EXPECT_FALSE(shown()) << "a click anywhere on it hides it";
}

TEST_F(TipPopup, BeforeTheGameRunsNothingClosesIt) {
    MapCtrl::isStart = false;
    MsgTipCtrl::show("提示", "向导中");
    // Forty frames are 10 s, far beyond the 2 s limit, so time does not close the tip while
    // isStart is false; the click below still does.
    frames(40);
    EXPECT_TRUE(shown());
    ASSERT_TRUE(Pointer::click("tipmsgcanvas/msgmb"));
    EXPECT_FALSE(shown());
}

TEST(MsgTipCtrlScene, AMissingPopupIsAnErrorAndTipsStillCount) {
    testing_support::IsolatedWorld world;
    engine::Engine e;
    {
        // Errors are expected only inside this block, where init() finds no popup in the empty
        // engine; the calls after it must log none.
        testing_support::StrictLog::ExpectErrors expect;
        MsgTipCtrl::init();
    }
    MsgTipCtrl::show("操作失败", "无窗口");
    EXPECT_FALSE(MsgTipCtrl::isShown());
    EXPECT_EQ(MsgTipCtrl::content, "无窗口");
    EXPECT_EQ(MsgTipCtrl::shownCount, 1);
    // Closing with no popup present has to be harmless too.
    MsgTipCtrl::close();
}

}  // namespace
