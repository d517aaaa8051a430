/*
 * Feeds the screen from the two message boxes held in the player's sect record, at most one
 * message from each per update. start copies the component's parts into class-wide handles, which
 * the static methods then use. Notices end up in the text, answers go to MyMsgCtrl as rows, and
 * the tip's timeout is checked last.
 */
#include "ui/panels/MsgCtrl.h"

#include "agents/ZongMenCtrl.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "records/MyMessage.h"
#include "records/WorldState.h"
#include "records/ZongMen.h"
#include "ui/panels/MsgTipCtrl.h"
#include "ui/panels/MyMsgCtrl.h"
#include "world/MapCtrl.h"

ZM_REGISTER_COMPONENT(MsgCtrl);

engine::ObjectHandle MsgCtrl::zmmsg;
engine::Ref<engine::ui::Text> MsgCtrl::msgtext;
int MsgCtrl::msgcount = 0;
ZM_WORLD_STATE(MsgCtrl::zmmsg, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MsgCtrl::msgtext, Scene, WorldState::kNotSaved);
// The notice text lives with the scene, so its count starts again with it.
ZM_WORLD_STATE(MsgCtrl::msgcount, Scene, WorldState::kNotSaved);

void MsgCtrl::start() {
    zmmsg = noticeWindow;
    msgtext = noticeText;
    if (!zmmsg || !msgtext)
        ZM_LOG_ERROR("ui", "the message pump has no notice window (tipmsgcanvas/zmmsg with its msg)");
}

void MsgCtrl::update() {
    if (!MapCtrl::isStart)
        return;
    showZmMsg();
    getShiWu();
    MsgTipCtrl::close();
}

namespace {

ZongMen* playerSect() {
    const ZongMenCtrl* c = ZongMenCtrl::zmc_player.get();
    return c ? c->zm() : nullptr;
}

}  // namespace

// The box is part of the sect record, so the pointer is valid only as long as that record; callers
// fetch it anew each time.
MyMessage* MsgCtrl::noticeBox() {
    ZongMen* zm = playerSect();
    return zm ? &zm->msgManage : nullptr;
}

MyMessage* MsgCtrl::answerBox() {
    ZongMen* zm = playerSect();
    return zm ? &zm->yesNoMsg : nullptr;
}

std::string MsgCtrl::appendNotice(const std::string& text, const std::string& notice) {
    // Counting comes before the test: notices 1 to 7 are appended, and the 8th clears the text,
    // stands alone and resets the count to 0. Seven more can then join it before the 16th clears
    // again.
    msgcount += 1;
    std::string out = text;
    if (msgcount >= kNoticesKept) {
        out.clear();
        msgcount = 0;
    }
    return out + notice + "。\n";
}

void MsgCtrl::showZmMsg() {
    MyMessage* box = noticeBox();
    if (!box)
        return;
    const auto m = box->get1();
    if (!m)
        return;
    // The message has been fetched by now, so it is counted even when there is no text to show it.
    engine::ui::Text* text = msgtext.get();
    const std::string next = appendNotice(text ? text->text() : std::string(), m->msg);
    if (text)
        text->setText(next);
}

void MsgCtrl::getShiWu() {
    MyMessage* box = answerBox();
    if (!box)
        return;
    if (const auto m = box->get1())
        MyMsgCtrl::createMsg(*m);
}
