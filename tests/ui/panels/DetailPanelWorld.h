#pragma once
// The game scene with the player's sect, a rival sect and their members, for the detail panel's
// tests: opening it for a person, its windows and buttons by path, and the last tip shown.
#include <gtest/gtest.h>

#include <string>

#include "agents/AgentWorld.h"
#include "engine/core/Object.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "ui/panels/MsgTipCtrl.h"
#include "ui/panels/RoleDetailCtrl2.h"

namespace detail_test {

constexpr const char* kDetail = "roledetailcanvas/detailmb/";

class DetailPanelWorld : public agent_test::AgentWorld {
protected:
    DetailPanelWorld() {
        player = addSite(ZongMen::kSect, true);
        rival = addSite(ZongMen::kSect, false, {400, 0});
    }

    static engine::Object* at(const std::string& path) { return engine::find(kDetail + path, true); }
    static bool shown(const std::string& path) {
        engine::Object* o = at(path);
        return o != nullptr && o->activeInHierarchy();
    }
    static std::string text(const std::string& path) {
        engine::Object* o = at(path);
        auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
        return t ? t->text() : std::string("<no text " + path + ">");
    }
    static bool click(const std::string& path) { return engine::ui::Pointer::click(kDetail + path); }

    // The tip shown since the last call: "header/content", or "" when none was.
    static std::string lastTip() {
        if (MsgTipCtrl::shownCount == tipsSeen_)
            return "";
        tipsSeen_ = MsgTipCtrl::shownCount;
        return MsgTipCtrl::header + "/" + MsgTipCtrl::content;
    }
    static void forgetTips() { tipsSeen_ = MsgTipCtrl::shownCount; }

    MyRoleCtrl0* open(MyRoleCtrl0* m) {
        RoleDetailCtrl2::showRoleDetailMb(m);
        engine.step(kFrame);
        forgetTips();
        return m;
    }

    Site player, rival;

private:
    static inline int tipsSeen_ = 0;
};

}  // namespace detail_test
