/*
 * Connects a person's live agent to its bag and equipment panels. Both show methods keep the panel
 * or grid as a handle and bind the record's own slot container to the grid's view. The stone count
 * is plain text instead, so a later change of stones needs another refreshBagLingShi call.
 */
#include "agents/MyRoleCtrl0.h"

#include <string>

#include "agents/MyBagCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

ZM_REGISTER_COMPONENT(MyRoleCtrl0);

namespace {

// Shows the container on the grid's slot view; false when the grid has none.
bool bindGrid(engine::Object* grid, ItemSlots& slots, const RecordRef<MyRole>& owner) {
    SlotViewBinder* binder = MyRoleCtrl0::slotViewOf(grid);
    if (binder == nullptr)
        return false;
    binder->showContainer(slots, owner.shared());
    return true;
}

}  // namespace

bool MyRoleCtrl0::isPlayers() const {
    const ZongMenCtrl* site = zmCtrl.get();
    return site != nullptr && site->isPlayer();
}

void MyRoleCtrl0::showBag(engine::Object* panel) {
    MyRole* r = person();
    if (panel == nullptr || r == nullptr)
        return;
    // Must be set before refreshBagLingShi runs below, which finds the panel through this handle.
    myBag = panel->handle();
    if (auto* bag = panel->getComponent<MyBagCtrl>())
        bag->mrc = engine::Ref<MyRoleCtrl0>(this);
    engine::Object* grid = panel->find("m1/gzs");
    // Without a grid the handle is emptied, so none from an earlier panel lingers.
    bagGzs = grid ? grid->handle() : engine::ObjectHandle();
    if (!bindGrid(grid, r->bag.slots, role))
        ZM_LOG_ERROR("agents", "bag panel " + panel->path() + " has no slot grid 'm1/gzs'");
    if (engine::Object* name = panel->find("header/name")) {
        if (auto* text = name->getComponent<engine::ui::Text>())
            text->setText(r->userName + "的背包");
    }
    refreshBagLingShi();
}

void MyRoleCtrl0::showEquipment(engine::Object* grid) {
    MyRole* r = person();
    if (grid == nullptr || r == nullptr)
        return;
    // Kept even when the binding below fails and is logged.
    zbgzs = grid->handle();
    if (!bindGrid(grid, r->zbSlots, role))
        ZM_LOG_ERROR("agents", "equipment grid " + grid->path() + " has no slot view");
}

void MyRoleCtrl0::refreshBagLingShi() {
    const MyRole* r = person();
    engine::Object* panel = myBag.get();
    // Looked up anew on each call; with the panel or its text gone, nothing is written.
    engine::Object* o = panel ? panel->find(kLingShiText) : nullptr;
    auto* text = o ? o->getComponent<engine::ui::Text>() : nullptr;
    if (r != nullptr && text != nullptr)
        text->setText(std::to_string(r->bag.lingShi));
}
