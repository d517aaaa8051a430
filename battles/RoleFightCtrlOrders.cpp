// The fighter's retreat order: the player's flee command, the retreat of a whole side and the
// dismissal of a fighter all send it to its own side's spawn area, where it leaves the battle.
#include "agents/MyRoleCtrl0.h"
#include "battles/AutoZhanDouCtrl.h"
#include "battles/RoleFightCtrl.h"
#include "engine/core/Object.h"
#include "world/RouteCtrl.h"

void RoleFightCtrl::order_cheTui() {
    MyRoleCtrl0* agent = mrc0.get();
    if (agent == nullptr)
        agent = object().getComponent<MyRoleCtrl0>();
    AutoZhanDouCtrl* battle = agent ? agent->autoZdCtrl.get() : nullptr;
    engine::Object* arena = battle ? battle->realZhanChang.get() : nullptr;
    engine::Object* spawn = arena ? arena->find(shiLi == 1 ? "chushidian1" : "chushidian2") : nullptr;
    if (RouteCtrl* route = agent ? agent->routeCtrl.get() : nullptr; route != nullptr && spawn != nullptr)
        route->targetObject = spawn->handle();
    isCheTui = true;
}
