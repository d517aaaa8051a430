// Hands the sites and the agents (agents/BattleLinks.h) what they use of the battles.
#include "agents/BattleLinks.h"
#include "agents/MyRoleCtrl0.h"
#include "battles/AutoZhanDouCtrl.h"
#include "battles/FightSkillCtrl.h"
#include "battles/RoleFightCtrl.h"
#include "battles/SiteBattleChoice.h"
#include "engine/core/Object.h"

namespace {

// Initializing this constant runs the lambda, which fills the shared BattleLinks object during
// static initialization; the returned true merely gives the constant a value.
const bool installed = [] {
    BattleLinks& links = BattleLinks::installed();
    links.battleAt = [](const engine::Object& target) {
        BattleLinks::Target t;
        // An object without a battle component yields the default Target, so callers read isBattle
        // before the other fields.
        if (const auto* battle = target.getComponent<AutoZhanDouCtrl>()) {
            t.isBattle = true;
            t.stopped = battle->zhanDouInfo.isStopZd;
            t.marker = battle->icon.get();
        }
        return t;
    };
    // Null both for a fighter in no battle and for a battle whose marker is gone.
    links.markerOfBattle = [](const MyRoleCtrl0& fighter) -> engine::Object* {
        const AutoZhanDouCtrl* battle = fighter.autoZdCtrl.get();
        return battle ? battle->icon.get() : nullptr;
    };
    // A figure without a fighter is left as it is, here and in switchOffFighter.
    links.clearSwordsAndAura = [](engine::Object& figure) {
        if (auto* fighter = figure.getComponent<RoleFightCtrl>())
            fighter->clearSwordsAndAura();
    };
    links.switchOffFighter = [](engine::Object& figure) {
        if (auto* fighter = figure.getComponent<RoleFightCtrl>())
            fighter->setEnabled(false);
    };
    links.hasSkillIcon = [](int itemId) { return FightSkillCtrl::skillIconsMap.count(itemId) > 0; };
    links.sidesOf = &SiteBattleChoice::sidesOf;
    links.battlesOf = &SiteBattleChoice::battlesOf;
    links.anPaiZhanDou = &SiteBattleChoice::anPaiZhanDou;
    return true;
}();

}  // namespace
