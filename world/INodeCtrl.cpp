#include "world/INodeCtrl.h"

#include <initializer_list>
#include <string>

#include "engine/assets/Settings.h"
#include "engine/core/CloneMap.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"

ZM_REGISTER_COMPONENT(AreaNodeCtrl);
ZM_REGISTER_COMPONENT(FixedNodeCtrl);
ZM_REGISTER_COMPONENT(AliveNodeCtrl);
ZM_REGISTER_COMPONENT(TempNodeCtrl);

namespace {

void refuseUnknownKeys(const engine::Settings& settings, std::initializer_list<const char*> known) {
    for (const auto& [key, value] : settings.json().items()) {
        if (key == "type" || key == "enabled" || (!key.empty() && key.front() == '_'))
            continue;
        bool ok = false;
        for (const char* k : known)
            ok = ok || key == k;
        if (!ok)
            settings.fail("unknown key '" + key + "'");
    }
}

AreaNodeCtrl* areaOfParentObject(const engine::Object& o) {
    const engine::Object* p = o.parent();
    return p ? p->getComponent<AreaNodeCtrl>() : nullptr;
}

}  // namespace

void AreaNodeCtrl::loadSettings(const engine::Settings& settings) {
    refuseUnknownKeys(settings, {"entrance", "exist", "parent"});
    if (settings.has("entrance"))
        entrance = settings.object("entrance");
    if (settings.has("exist"))
        exist = settings.object("exist");
    if (settings.has("parent"))
        parent = settings.component<AreaNodeCtrl>("parent");
}

void AreaNodeCtrl::remapReferences(const engine::CloneMap& map) {
    map.remap(entrance);
    map.remap(exist);
    map.remap(parent);
}

AreaNodeCtrl* FixedNodeCtrl::getParentNode() {
    AreaNodeCtrl* area = areaOfParentObject(object());
    if (area && area != parent.get())
        parent = area;
    return parent.get();
}

void FixedNodeCtrl::loadSettings(const engine::Settings& settings) {
    refuseUnknownKeys(settings, {"parent"});
    if (settings.has("parent"))
        parent = settings.component<AreaNodeCtrl>("parent");
}

void FixedNodeCtrl::remapReferences(const engine::CloneMap& map) {
    map.remap(parent);
}

AreaNodeCtrl* AliveNodeCtrl::getParentNode() const {
    return areaOfParentObject(object());
}

void AliveNodeCtrl::loadSettings(const engine::Settings& settings) {
    refuseUnknownKeys(settings, {"intervalTime"});
    settings.read("intervalTime", intervalTime);
    resetRoutingTime = intervalTime;
}

AreaNodeCtrl* TempNodeCtrl::getParentNode() const {
    return areaOfParentObject(object());
}
