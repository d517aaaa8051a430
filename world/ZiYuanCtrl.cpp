/*
 * Keeps the class-wide list of live resource point controllers: addToList enters a controller
 * once, and initData destroys the listed objects and empties the list.
 */
#include "world/ZiYuanCtrl.h"

#include <algorithm>
#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/WorldState.h"

ZM_REGISTER_COMPONENT(ZiYuanCtrl);

std::vector<engine::Ref<ZiYuanCtrl>> ZiYuanCtrl::zycList;
// Rebuilt from ZiYuan::zyList whenever the scene starts.
ZM_WORLD_STATE(ZiYuanCtrl::zycList, Scene, WorldState::kNotSaved);

void ZiYuanCtrl::initData() {
    try {
        for (const engine::Ref<ZiYuanCtrl>& ref : zycList) {
            // An entry can outlive its controller, so a reference that no longer resolves is
            // passed over.
            if (ZiYuanCtrl* c = ref.get())
                c->object().destroy();
        }
    } catch (const std::exception& e) {
        ZM_LOG_ERROR("world", std::string("clearing the resource points failed: ") + e.what());
    }
    // This stands after the catch, so the list ends up empty even when destroying an object throws
    // partway.
    zycList = {};
}

void ZiYuanCtrl::addToList() {
    const engine::Ref<ZiYuanCtrl> self(this);
    // The linear search makes repeated calls harmless: adding the same controller twice leaves one
    // entry.
    if (std::find(zycList.begin(), zycList.end(), self) == zycList.end())
        zycList.push_back(self);
}

// ---- bodies still to come ----
ZiYuanCtrl* ZiYuanCtrl::createZiYuan(const RecordRef<ZiYuan>&) {
    return nullptr;
}
int ZiYuanCtrl::changeCount(MyRoleCtrl0*, int) {
    return 0;
}
void ZiYuanCtrl::tryDelThis() {}
void ZiYuanCtrl::del() {}
void ZiYuanCtrl::delZyByCount() {}
void ZiYuanCtrl::loadZiYuanS() {}
void ZiYuanCtrl::zaiSheng() {}
void ZiYuanCtrl::start() {}
