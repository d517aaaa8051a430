/*
 * Answers which area a route node stands in by looking for an AreaNodeCtrl on the direct parent
 * object, no higher. Each call asks the tree again, so a reparented node reports its new area.
 */
#include "world/INodeCtrl.h"

#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"

ZM_REGISTER_COMPONENT(AreaNodeCtrl);
ZM_REGISTER_COMPONENT(FixedNodeCtrl);
ZM_REGISTER_COMPONENT(AliveNodeCtrl);
ZM_REGISTER_COMPONENT(TempNodeCtrl);

namespace {

AreaNodeCtrl* areaOfParentObject(const engine::Object& o) {
    const engine::Object* p = o.parent();
    return p ? p->getComponent<AreaNodeCtrl>() : nullptr;
}

}  // namespace

AreaNodeCtrl* FixedNodeCtrl::getParentNode() {
    AreaNodeCtrl* area = areaOfParentObject(object());
    // An area found in the tree replaces the stored one; without one the stored parent stands.
    if (area && area != parent.get())
        parent = area;
    return parent.get();
}

AreaNodeCtrl* AliveNodeCtrl::getParentNode() const {
    return areaOfParentObject(object());
}

AreaNodeCtrl* TempNodeCtrl::getParentNode() const {
    return areaOfParentObject(object());
}
