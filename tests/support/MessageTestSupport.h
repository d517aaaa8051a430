#pragma once
// The message list of the real scene with a founded player's sect (its controller and record),
// stepped in quarter seconds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agents/ZongMenCtrl.h"
#include "engine/EngineTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "records/MyMessage.h"
#include "records/ZongMen.h"
#include "support/IsolatedWorld.h"
#include "support/TitleScreen.h"
#include "ui/panels/MsgCtrl.h"
#include "ui/panels/MsgTipCtrl.h"
#include "ui/panels/MyMsgCtrl.h"

namespace msg_test {

inline MyMessage message(int type, int fromRoleId, const std::string& text, int taskId = 0) {
    MyMessage m;
    m.mYype = type;
    m.fromRoleId = fromRoleId;
    m.msg = text;
    m.taskId = taskId;
    return m;
}

class MessageScene : public engine_test::EngineTest {
protected:
    static constexpr float kFrame = 0.25f;

    MessageScene() {
        // The scene's start-up takes the popup's and the list's parts in the first frame.
        EXPECT_TRUE(engine.loadSceneNow("mainScene"));
        testing_support::leaveTitleScreen();
        engine.step(kFrame);
        sect = RecordRef<ZongMen>::make();
        sect->isPlayer = true;
        sect->zmId = "zm1";
        ZongMen::myZongMenOfPlayer = sect;
        auto* c = engine.createObject("playerSect")->addComponent<ZongMenCtrl>();
        c->myZm = sect;
        ZongMenCtrl::zmCtrlList.emplace_back(c);
        ZongMenCtrl::zmc_player = engine::Ref<ZongMenCtrl>(c);
        player = c;
    }

    void frames(int n) { steps(n, kFrame); }
    engine::Object* rows() const { return MyMsgCtrl::msggzs.get(); }
    static std::string rowPath(int id) { return "msgcanvas/msgmb/msggzs/msg" + std::to_string(id); }
    engine::Object* row(int id) const { return rows()->find("msg" + std::to_string(id)); }
    // The texts of the shown rows, oldest first.
    std::vector<std::string> rowTexts() const {
        std::vector<std::string> out;
        for (int i = 0; i < rows()->childCount(); ++i) {
            engine::Object* r = rows()->child(i);
            if (r->activeSelf())
                out.push_back(r->find("content")->getComponent<engine::ui::Text>()->text());
        }
        return out;
    }
    std::string noticeText() const { return MsgCtrl::msgtext->text(); }

    testing_support::IsolatedWorld world;
    RecordRef<ZongMen> sect;
    ZongMenCtrl* player = nullptr;
};

}  // namespace msg_test
