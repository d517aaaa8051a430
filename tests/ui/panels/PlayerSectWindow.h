#pragma once
// The player's sect with a dozen disciples in a real window, reached as a player reaches it: the
// new-game road with the window's own events, then nine newcomers taken in beside the wizard's
// three, with the clock stopped so that nobody wanders off mid-test.
#include <gtest/gtest.h>

#include <string>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "newgame/NewGameRoadWindow.h"
#include "records/MyRole.h"
#include "records/MyRoleRef.h"

namespace panels_test {

class PlayerSectWindow : public road_test::NewGameRoadWindow {
protected:
    static constexpr size_t kDozen = 12;

    static engine::Object* find(const std::string& path) { return engine::find(path, true); }
    static std::string textOf(const std::string& path) {
        return find(path)->getComponent<engine::ui::Text>()->text();
    }

    // Null (with a test failure) when the road or a newcomer failed.
    ZongMenCtrl* foundADozen() {
        found();
        ZongMenCtrl* sect = ZongMenCtrl::zmc_player.get();
        if (sect == nullptr || HasFatalFailure())
            return nullptr;
        while (sect->roleCtrlList.size() < kDozen) {
            MyRoleCtrl0* m = ZongMenCtrl::createMyRoleCtrl0(RecordRef<MyRole>::make(MyRole::createOneRole()));
            if (m == nullptr) {
                ADD_FAILURE() << "a newcomer had no agent";
                return nullptr;
            }
            sect->shouRuDiZi(m);
        }
        steps(2, kFrame);
        return sect;
    }

private:
    void found() {
        ASSERT_NO_FATAL_FAILURE(playToThePlacement());
        ASSERT_NO_FATAL_FAILURE(foundOnAFreeCell());
        ASSERT_TRUE(ZongMenCtrl::zmc_player);
        click("timecanvas/timemb/btns/zanting");
    }
};

}  // namespace panels_test
