#pragma once
// A computer site's part in the battles it stands in: the battle half of its task choice
// (ZongMenCtrl::anPaiRenWuRandom and the lair's and ruin's steps), which reach it through
// BattleLinks.
#include <vector>

#include "agents/BattleLinks.h"
#include "engine/core/Handle.h"

class AutoZhanDouCtrl;
class ZongMenCtrl;

class SiteBattleChoice {
public:
    // The sides `zmc` takes in the live battles that are on.
    static BattleLinks::Sides sidesOf(const ZongMenCtrl& zmc);
    // The battles that are on with `zmc` as side `side` (1 or 2), as their objects.
    static std::vector<engine::ObjectHandle> battlesOf(const ZongMenCtrl& zmc, int side);
    // The battle part of a sect's task choice; `s1`/`s2`: the sect is side 1/2 of some battle.
    static void anPaiZhanDou(ZongMenCtrl& zmc, bool s1, bool s2);
    // The defence of the sect's own site in `b` (side 2, kind 2); false when the attacker is gone,
    // which ends the run.
    static bool fangShou(ZongMenCtrl& zmc, AutoZhanDouCtrl& b, bool s1);

    SiteBattleChoice() = delete;
};
