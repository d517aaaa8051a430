// A person's plunder of a site's warehouse: the jail escape and the victors of a battle against a
// sect both take goods and spirit stones this way.
#include <algorithm>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "records/MyUtils.h"
#include "records/Numbers.h"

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
    // What the store has and the bag can still hold: stones move, they are never made or lost.
    const int taken = numbers::roomFor(r->bag.lingShi, std::min(b, zm->zongMenStore.lingShi));
    zm->zongMenStore.lingShi -= taken;
    r->bag.lingShi = numbers::satAdd(r->bag.lingShi, taken);
}
