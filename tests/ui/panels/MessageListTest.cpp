/*
 * Drives the sect's message boxes through the running scene and checks what reaches the screen. A
 * message goes into a box with add1; while MapCtrl::isStart is set, a frame takes the newest one
 * out of each box, and those from yesNoMsg become rows of the message panel while those from
 * msgManage are appended to one notice text. Some tests skip the boxes and build rows with
 * MyMsgCtrl::createMsg, to test the list by itself. The panel, its button and its start position
 * are static state of MyMsgCtrl, so they have to survive a scene reload and a repeated initData.
 * The last test runs a separate timed driver and reads its effect from the debug log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "records/MyMessage.h"
#include "records/ZongMen.h"
#include "support/IsolatedWorld.h"
#include "support/MessageTestSupport.h"
#include "support/TitleScreen.h"
#include "ui/panels/MsgCtrl.h"
#include "ui/panels/MsgTipCtrl.h"
#include "ui/panels/MyMsgCtrl.h"
#include "ui/panels/testmsg.h"
#include "world/MapCtrl.h"

namespace {

using engine::ui::Pointer;
using msg_test::message;

class MessageList : public msg_test::MessageScene {};

TEST_F(MessageList, ThePumpRunsOnlyWhileAGameRunsOneOfEachPerFrame) {
    for (int i = 1; i <= 3; ++i) {
        // A box refuses a second message of the same type from the same sender, so the senders
        // differ to let all three in.
        ASSERT_TRUE(sect->yesNoMsg.add1(message(30, 100 + i, "问" + std::to_string(i))));
        ASSERT_TRUE(sect->msgManage.add1(message(50, 200 + i, "告" + std::to_string(i))));
    }
    MapCtrl::isStart = false;
    frames(5);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{})) << "before the game runs they wait";
    EXPECT_EQ(noticeText(), "");

    MapCtrl::isStart = true;
    frames(1);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"问3"})) << "one a frame, the newest first";
    EXPECT_EQ(noticeText(), "告3。\n");
    frames(1);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"问3", "问2"}));
    EXPECT_EQ(noticeText(), "告3。\n告2。\n");
    // One message is left in each box, so the two frames after it also show that an empty box adds
    // nothing.
    frames(3);
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"问3", "问2", "问1"}));
    EXPECT_EQ(noticeText(), "告3。\n告2。\n告1。\n");
    EXPECT_TRUE(sect->yesNoMsg.msg000.empty());
}

TEST_F(MessageList, ALifeSkillNoticeHasNoSenderAndNeverArrives) {
    // The pump has to be running here, or the empty notice text below would prove nothing about
    // the refusal.
    MapCtrl::isStart = true;
    MyMessage notice = message(10, 0, "本宗弟子【甲】将炼丹提高到了2级");
    EXPECT_FALSE(sect->msgManage.add1(notice)) << "every box refuses a message without a sender";
    frames(2);
    EXPECT_EQ(noticeText(), "");
}

TEST_F(MessageList, TheEighthNoticeAfterAClearingStandsAlone) {
    MapCtrl::isStart = true;
    // Notices n<from> to n<to>, one a frame; what they added to the text.
    auto notices = [this](int from, int to) {
        std::string added;
        for (int i = from; i <= to; ++i) {
            // Put straight into the box, so add1's refusals play no part; with one message per
            // frame the newest-first order cannot reshuffle them.
            sect->msgManage.msg000.push_back(message(50, 300 + i, "n" + std::to_string(i)));
            frames(1);
            added += "n" + std::to_string(i) + "。\n";
        }
        return added;
    };
    EXPECT_EQ(noticeText(), "");
    const std::string seven = notices(1, 7);
    // The first round is one shorter than the later ones: n1 to n7 pile up and n8 replaces them,
    // then n8 to n15 make eight and n16 replaces those.
    EXPECT_EQ(noticeText(), seven) << "seven before the first clearing";
    notices(8, 8);
    EXPECT_EQ(noticeText(), "n8。\n");
    const std::string more = notices(9, 15);
    EXPECT_EQ(noticeText(), "n8。\n" + more) << "eight after a clearing";
    notices(16, 16);
    EXPECT_EQ(noticeText(), "n16。\n");
}

TEST_F(MessageList, ElevenRowsAreKeptHiddenOnesIncludedTheOldestGoesFirst) {
    std::vector<int> ids;
    for (int i = 1; i <= 11; ++i) {
        const MyMessage m = message(30, 400 + i, "r" + std::to_string(i));
        // Rows are looked up by message id, so the ids are kept to name rows that are hidden or
        // gone later.
        ids.push_back(m.id);
        MyMsgCtrl::createMsg(m);
    }
    ASSERT_EQ(rows()->childCount(), 11);
    // The panel starts closed, and the pointer can only press the delete buttons once it is open.
    ASSERT_TRUE(Pointer::click("msgcanvas/msgbtn"));
    // Deleted rows stay, hidden, until they are the oldest.
    ASSERT_TRUE(Pointer::click(rowPath(ids[3]) + "/del"));
    ASSERT_TRUE(Pointer::click(rowPath(ids[0]) + "/del"));
    EXPECT_EQ(rows()->childCount(), 11);
    EXPECT_FALSE(row(ids[3])->activeSelf());

    MyMsgCtrl::createMsg(message(30, 412, "r12"));
    EXPECT_EQ(rows()->childCount(), 11);
    EXPECT_EQ(row(ids[0]), nullptr) << "the oldest row went, hidden as it was";
    EXPECT_EQ(rows()->child(10)->getComponent<MyMsgCtrl>()->msg.msg, "r12") << "the new row comes last";
    MyMsgCtrl::createMsg(message(30, 413, "r13"));
    EXPECT_EQ(rows()->childCount(), 11);
    EXPECT_EQ(row(ids[1]), nullptr);
    // r3 to r13 remain, and rowTexts leaves out r4, which was hidden by its delete button: 11 - 1
    // = 10.
    EXPECT_EQ(rowTexts().size(), 10u) << "one of the eleven is hidden";
}

TEST_F(MessageList, DeletingARowLetsTheSenderPostThatTypeAgainAtOnce) {
    MapCtrl::isStart = true;
    const MyMessage first = message(31, 77, "其他宗门的弟子在我宗附近经商，要不要去看看");
    ASSERT_TRUE(sect->yesNoMsg.add1(first));
    // The throttle goes by sender and type; the different text does not help.
    EXPECT_FALSE(sect->yesNoMsg.add1(message(31, 77, "again"))) << "throttled";
    EXPECT_TRUE(sect->yesNoMsg.add1(message(32, 77, "other type"))) << "another type is not";
    // Both accepted messages wait in the same box, which gives up one per frame.
    frames(2);
    ASSERT_TRUE(Pointer::click("msgcanvas/msgbtn"));
    ASSERT_TRUE(Pointer::click(rowPath(first.id) + "/del"));
    EXPECT_FALSE(row(first.id)->activeSelf());
    EXPECT_TRUE(sect->yesNoMsg.add1(message(31, 77, "again"))) << "the delete lifted the throttle";
    EXPECT_FALSE(sect->yesNoMsg.add1(message(32, 77, "other type"))) << "only for its own type";
    EXPECT_EQ(MsgTipCtrl::shownCount, 0) << "a delete says nothing";
}

TEST_F(MessageList, TheButtonTogglesThePanelAndItsPlaceComesBack) {
    engine::Object* panel = MyMsgCtrl::msgmb.get();
    ASSERT_EQ(panel, engine.scene().find("msgcanvas/msgmb", true));
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_TRUE(Pointer::click("msgcanvas/msgbtn"));
    EXPECT_TRUE(panel->activeSelf());
    const engine::Vec3 home = MyMsgCtrl::chiShiPos;
    panel->setLocalPosition({-100, 50, 0});
    MyMsgCtrl::mbFuWei();
    EXPECT_EQ(panel->localPosition().x, home.x);
    EXPECT_EQ(panel->localPosition().y, home.y);
    ASSERT_TRUE(Pointer::click("msgcanvas/msgbtn"));
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(MessageList, AReloadOfTheSceneFindsThePartsAgainAndBindsTheButtonOnce) {
    engine::Object* oldPanel = MyMsgCtrl::msgmb.get();
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    testing_support::leaveTitleScreen();
    frames(1);
    engine::Object* panel = MyMsgCtrl::msgmb.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel, oldPanel);
    EXPECT_EQ(MsgTipCtrl::msgmb.get(), engine.scene().find("tipmsgcanvas/msgmb", true));
    EXPECT_EQ(MsgCtrl::msgtext->object().path(), "root/tipmsgcanvas/zmmsg/msg");
    ASSERT_TRUE(Pointer::click("msgcanvas/msgbtn"));
    EXPECT_TRUE(panel->activeSelf()) << "one toggle per click";
    // A second listener on the button would toggle the panel twice per click and leave it open, so
    // the click below must close it.
    MyMsgCtrl::initData();  // start-up again, as the right alignment does
    ASSERT_TRUE(Pointer::click("msgcanvas/msgbtn"));
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(MessageList, RightAlignmentPutsThePanelsRightEdgeOnTheScreens) {
    engine::Object* panel = MyMsgCtrl::msgmb.get();
    auto* rect = panel->getComponent<engine::ui::RectTransform>();
    struct Case {
        float width;
        float x;  // screen width minus half the width, halves to the even one
    };
    // On a 1920 wide screen, 701 / 2 = 350.5 rounds to 350 and gives 1570, while 703 / 2 = 351.5
    // rounds to 352 and gives 1568. Rounding halves up would give 1569 for 701.
    for (const Case& c : {Case{700, 1570}, Case{701, 1570}, Case{703, 1568}, Case{705, 1568}}) {
        rect->setSize({c.width, 760});
        // The z of 7 makes the reset to 0 visible.
        panel->setPosition({300, 400, 7});
        MyMsgCtrl::tiaoZhengPostion();
        EXPECT_EQ(panel->position().x, c.x) << c.width;
        EXPECT_EQ(panel->position().y, 400) << "y is kept";
        EXPECT_EQ(panel->position().z, 0);
        // The start position is local: 300 less the parent's centre at 960 is -660. Recorded after
        // the move it would be 1570 - 960 = 610 for the first case.
        EXPECT_EQ(MyMsgCtrl::chiShiPos.x, panel->parent() ? 300 - 960 : 300) << "start-up ran again first";
    }
}

// Collects the log lines of category "msg" at debug level for as long as it lives. The tap holds a
// pointer to this object, so it must stay where it was built.
class DebugLines {
public:
    DebugLines()
        : old_(engine::log::minLevel()),
          tap_(testing_support::StrictLog::addTap(
              [this](engine::log::Level, std::string_view category, std::string_view message) {
                  if (category == "msg")
                      lines.emplace_back(message);
              })) {
        engine::log::setMinLevel(engine::log::Level::Debug);
    }
    ~DebugLines() {
        // The tap goes first, so no later log line can reach a list that is being destroyed.
        testing_support::StrictLog::removeTap(tap_);
        engine::log::setMinLevel(old_);
    }
    // Declared before tap_, so the list exists by the time the tap is registered.
    std::vector<std::string> lines;

private:
    engine::log::Level old_;
    int tap_;
};

TEST_F(MessageList, TheQueueDriverSendsEveryTenSecondsAndTakesEveryThree) {
    DebugLines log;
    engine.createObject("driver")->addComponent<testmsg>();
    frames(1);   // it starts
    frames(19);  // 4.75 s
    EXPECT_TRUE(log.lines.empty()) << "first due after 5 s";
    frames(1);
    // Send and take fall due together at 5 s, and the send runs first, so the take finds message
    // 0.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"我发了一个消息", "我取到消息了0"}));
    log.lines.clear();
    // A frame is 0.25 s, so 12 frames make the 3 s to the next take.
    frames(12);  // to 8 s
    EXPECT_EQ(log.lines, (std::vector<std::string>{"没消息"}));
    log.lines.clear();
    frames(28);  // to 15 s: a take at 11 and 14, a send at 15
    EXPECT_EQ(log.lines, (std::vector<std::string>{"没消息", "没消息", "我发了一个消息"}));
    // The message sent at 15 s is still queued, as the next take is due at 17 s.
    ASSERT_EQ(MyMessage::mCount, 1);
    EXPECT_EQ(MyMessage::getOne()->msg, "1") << "its counter";
}

}  // namespace
