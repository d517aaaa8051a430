// Tasks as far as the agent carries them so far: routing to the target and, on arrival, the
// expiry of a computer site's task (the handlers come with the tasks); and the plunder of a site's
// warehouse by one person, which an escaping prisoner uses.
#include <algorithm>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "agents/RosterNotice.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/Numbers.h"
#include "world/RouteCtrl.h"
#include "world/ZongMenCtrl.h"

void MyRoleCtrl0::setTaskTarget() {
    MyRole* r = person();
    if (r == nullptr || !r->roleTask)
        return;
    engine::Object* target = r->roleTask->taskTarget.get();
    RouteCtrl* route = routeCtrl.get();
    // Setting the current target again keeps the route.
    if (target != nullptr && route != nullptr)
        route->setTarget(target);
}

void MyRoleCtrl0::toDoTask() {
    MyRole* r = person();
    if (r == nullptr)
        return;
    if (!r->roleTask || r->roleTask->type == 0 || r->roleTask->taskTarget.get() == nullptr) {
        clearWorkAndTask(this);
        routeHome();
        return;
    }
    if (isPlayers()) {
        refreshRoster();
    } else if (r->roleTask->shiXiaoTime < MyTime::scaledNow()) {
        // The player's disciples keep their tasks; a computer site's lapse quietly.
        ZM_LOG_INFO("agents", r->userName + "任务失效了");
        clearWorkAndTask(this);
        routeHome();
        return;
    }
}

void MyRoleCtrl0::LveDuo(ZongMenCtrl* currentZm, int lveDuoCiShu) {
    MyRole* r = person();
    ZongMen* zm = currentZm ? currentZm->zm() : nullptr;
    if (r == nullptr || zm == nullptr)
        return;
    ItemSlots& store = zm->zongMenStore.slots;
    ItemSlots& bag = r->bag.slots;
    for (int i = 0; i < lveDuoCiShu && store.size() > 0; ++i) {
        const int slot = MyUtils::getRandom(0, store.size() - 1);
        // An empty slot or one whose item is being dragged gives nothing.
        if (store.itemAt(slot) == nullptr)
            continue;
        const int free = bag.firstEmpty();
        if (free < 0 || !ItemSlots::move(store, slot, bag, free) || bag.firstEmpty() < 0)
            break;
    }
    const int b = MyUtils::getRandom(2000, 10000);
    const int taken = std::max(0, std::min(b, zm->zongMenStore.lingShi));
    zm->zongMenStore.lingShi -= taken;
    r->bag.lingShi = numbers::satAdd(r->bag.lingShi, taken);
}
