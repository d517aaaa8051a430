#pragma once
// What the sites and the persons' agents use of the battles, which stand above them: the fighter
// beside an agent on its figure, a battle as a task's target, the skills with an icon of their own,
// and a computer site's part in the live battles. The battles install the links once at program
// start (battles/BattleLinksInstall.cpp); until then no figure fights, no object is a battle, no
// skill has an icon and no site stands in a battle.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"

class MyRoleCtrl0;
class ZongMenCtrl;
namespace engine {
class Object;
}

struct BattleLinks {
    // An object as a task's target: whether it is a live battle's object, whether that battle has
    // stopped, and its marker on the map.
    struct Target {
        bool isBattle = false;
        bool stopped = false;
        engine::Object* marker = nullptr;
    };
    std::function<Target(const engine::Object& target)> battleAt;
    // The marker of the battle the agent's person fights in; null without one.
    std::function<engine::Object*(const MyRoleCtrl0& fighter)> markerOfBattle;
    // The fighter on `figure`: its swords and aura go; or it is switched off. Nothing without one.
    std::function<void(engine::Object& figure)> clearSwordsAndAura;
    std::function<void(engine::Object& figure)> switchOffFighter;
    // A skill of this id shows with an icon of its own.
    std::function<bool(int itemId)> hasSkillIcon;

    // The sides `site` takes in the battles that are on (a stopped battle counts for none).
    struct Sides {
        bool s1 = false;
        bool s2 = false;
    };
    std::function<Sides(const ZongMenCtrl& site)> sidesOf;
    // The objects of the battles that are on in which `site` is side `side` (1 attacks, 2 is
    // attacked), in creation order.
    std::function<std::vector<engine::ObjectHandle>(const ZongMenCtrl& site, int side)> battlesOf;
    // A computer sect's step in its battles (support for its side, the defence of its site), given
    // the sides it takes.
    std::function<void(ZongMenCtrl& sect, bool s1, bool s2)> anPaiZhanDou;

    // The installed links; empty functions until the battles install them.
    static BattleLinks& installed();
};
