#pragma once
// The player's sect with `n` drawn disciples, built by the sect builder on the game scene and
// listed as the player's: the world the panels' benchmarks open their windows on.
#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "records/ZongMen.h"

namespace panel_bench {

// Null when the sect could not be built with all its members.
inline ZongMenCtrl* buildPlayerSect(int n) {
    auto zm = RecordRef<ZongMen>::make();
    zm->zmType = ZongMen::kSect;
    // Appended rather than assigned: GCC 12 warns falsely (-Wrestrict) on assigning a literal here.
    zm->zmId.append("1");
    zm->zmName.append("云宵宗");
    zm->isPlayer = true;
    zm->iconIndex = 1;
    zm->roleList = zm->createRoles(n);
    ZongMen::zongMenList.push_back(zm);
    ZongMenCtrl* c = ZongMenCtrl::initZongMenCtrl(zm);
    if (c == nullptr || static_cast<int>(c->roleCtrlList.size()) != n)
        return nullptr;
    ZongMenCtrl::zmCtrlList.emplace_back(c);
    ZongMenCtrl::zmc_player = engine::Ref<ZongMenCtrl>(c);
    return c;
}

}  // namespace panel_bench
