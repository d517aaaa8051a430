#pragma once
// The agent tests' small map with two sects and their members, and battles made between them by
// the real creation on the shipped templates.
#include <gtest/gtest.h>

#include <string>

#include "agents/AgentWorld.h"
#include "battles/AutoZhanDouCtrl.h"
#include "battles/RoleFightCtrl.h"
#include "engine/core/Object.h"
#include "world/INodeCtrl.h"

namespace battle_test {

class BattleWorld : public agent_test::AgentWorld {
protected:
    BattleWorld()
        : a(addSite(ZongMen::kSect, false, {-300, 0})), b(addSite(ZongMen::kSect, false, {300, 0})) {}

    AreaNodeCtrl* mapArea() const { return roles->getComponent<AreaNodeCtrl>(); }
    AutoZhanDouCtrl* war(int type = 2, engine::Vec3 at = {40, -30, 0}) {
        return AutoZhanDouCtrl::createWar0(a.ctrl, b.ctrl, type, mapArea(), at);
    }
    static engine::Object* arena(const AutoZhanDouCtrl* zd) { return zd->realZhanChang.get(); }
    static RoleFightCtrl* fighter(const MyRoleCtrl0* mrc) {
        return mrc->object().getComponent<RoleFightCtrl>();
    }
    static bool listed(const AutoZhanDouCtrl* zd) {
        for (const auto& ref : AutoZhanDouCtrl::zhanDouList)
            if (ref.get() == zd)
                return true;
        return false;
    }

    Site a;
    Site b;
};

}  // namespace battle_test
