// The person's three panels: made by initData from the class-wide templates, each a view of the
// person's containers, and destroyed with the person.
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "records/ItemSlots.h"

namespace {

// Builds a person's bag, equipment and skill panels and keeps their locked slots in step with the
// person's limits. initData copies the templates, ties the grids to containers in the MyRole
// record and keeps handles, through which the reset methods and destroyPanels later reach the
// panels. fillSlotLimit does the locking both at building and on each reset. A missing template,
// holder or grid costs only its own part; the others are still made.
constexpr const char* kSlotLock = "suoding";

// A copy of `yzt` under `holder`, at the holder's place, named `name`, hidden; null (and an error
// naming what is missing) when either is missing.
engine::Object* makePanel(const engine::ObjectHandle& yzt, const engine::ObjectHandle& holder,
                          const char* what, const std::string& name) {
    const engine::Object* t = yzt.get();
    engine::Object* h = holder.get();
    if (t == nullptr || h == nullptr) {
        ZM_LOG_ERROR("agents", std::string(what) + (t == nullptr ? " template" : " holder") +
                                   " is missing; " + name + " is not made");
        return nullptr;
    }
    engine::Object* panel = engine::instantiate(*t, h);
    if (panel == nullptr)
        return nullptr;
    panel->setName(name);
    panel->setLocalPosition({0.0f, 0.0f, 0.0f});
    panel->setLocalScale({1.0f, 1.0f, 1.0f});
    panel->setActive(false);
    return panel;
}

// The grid at `path` under `panel` shows `slots`; false (and an error) when it has no slot view.
bool show(engine::Object* panel, const char* path, ItemSlots& slots, const RecordRef<MyRole>& owner,
          bool draggable) {
    engine::Object* grid = panel ? panel->find(path) : nullptr;
    SlotViewBinder* binder = MyRoleCtrl0::slotViewOf(grid);
    if (binder == nullptr) {
        ZM_LOG_ERROR("agents",
                     (panel ? panel->path() : std::string("a panel")) + " has no slot grid '" + path + "'");
        return false;
    }
    binder->setDraggable(draggable);
    // The slots are a part of the person's record, so the record's shared owner is handed over
    // along with them.
    binder->showContainer(slots, owner.shared());
    return true;
}

// Looks at direct children only; a null slot simply has no overlay.
engine::Object* overlayIn(const engine::Object* slot) {
    for (int i = 0; slot && i < slot->childCount(); ++i) {
        if (slot->child(i)->name() == kSlotLock)
            return slot->child(i);
    }
    return nullptr;
}

}  // namespace

void MyRoleCtrl0::bindButton(engine::Object* o, void (MyRoleCtrl0::*fn)()) {
    auto* button = o ? o->getComponent<engine::ui::Button>() : nullptr;
    if (button == nullptr)
        return;
    // Cleared first, so binding the same button again does not run the method twice per click.
    button->onClick.removeAll();
    // The click holds a Ref rather than a bare this: if the person is gone before the button, the
    // click does nothing.
    button->onClick.add([self = engine::Ref<MyRoleCtrl0>(this), fn] {
        if (MyRoleCtrl0* m = self.get())
            (m->*fn)();
    });
}

bool MyRoleCtrl0::isInFight() const {
    const MyRole* r = person();
    return r != nullptr && r->isInFight;
}

// Each call makes new copies while the handles hold one set, so panels that already exist must go
// through destroyPanels first.
void MyRoleCtrl0::initData() {
    MyRole* r = person();
    if (r == nullptr)
        return;
    initRoute();
    const std::string id = std::to_string(r->userId);
    // Only the player's own people get grids that can be dragged from; the panels of others are
    // for viewing.
    const bool own = isPlayers();

    if (engine::Object* bag = makePanel(bagYzt, bags, "bag panel", "bag_" + id)) {
        showBag(bag);
        if (SlotViewBinder* b = MyRoleCtrl0::slotViewOf(bag->find("m1/gzs")))
            b->setDraggable(own);
        if (engine::Object* sort = bag->find("header/zhengli")) {
            sort->setActive(true);
            bindButton(sort, &MyRoleCtrl0::zhengLiBag);
        }
    }

    if (engine::Object* zb = makePanel(zbgzsyzt, zbgzs_all, "equipment panel", "zbs_" + id)) {
        engine::Object* grid = zb->find("zbs");
        // The handle is to the grid, not the panel, and is kept only if the grid has a slot view.
        // Without it resetWuQiLan finds nothing to update.
        if (show(zb, "zbs", r->zbSlots, role, own))
            zbgzs = grid->handle();
        fillSlotLimit(r->zbSlots, grid, r->wuqiMaxCount);
    }

    if (engine::Object* jn = makePanel(jiNengsYzt, jiNengs_all, "skill panel", "jns_" + id)) {
        jiNengs = jn->handle();
        show(jn, "jns", r->jnSlots, role, own);
        // Only the active skills have a limit; the skill list and the comprehension slot below are
        // not passed to fillSlotLimit.
        fillSlotLimit(r->jnSlots, jn->find("jns"), r->maxFightSkillCount);
        show(jn, "jnmb/alljns/gzs", r->allJnSlots, role, own);
        show(jn, "jnmb/lingwuing", r->lingWuSlot, role, own);
        // This part starts closed inside the panel, so activating the panel alone does not open
        // the skill list and comprehension slot.
        if (engine::Object* mb = jn->find("jnmb"))
            mb->setActive(false);
        bindButton(jn->find("jnmb/lingwuing/btn_xuanze"), &MyRoleCtrl0::xuanZeGongFa);
        engine::Object* gz = jn->find("jnmb/lingwuing/gz");
        jnLingWuIngGz = gz ? gz->handle() : engine::ObjectHandle();
        if (gz == nullptr)
            ZM_LOG_ERROR("agents", jn->path() + " has no comprehension slot 'jnmb/lingwuing/gz'");
    }
}

// Opens the first slots up to the limit and locks the rest: with limit 3 and 8 slots, 0 to 2 are
// open and 3 to 7 locked. Where grid and container differ in length, the shorter one counts. It
// can be repeated, as an overlay already in place is kept.
void MyRoleCtrl0::fillSlotLimit(ItemSlots& slots, engine::Object* grid, int limit) {
    if (grid == nullptr)
        return;
    for (int i = 0; i < grid->childCount() && i < slots.size(); ++i) {
        engine::Object* slot = grid->child(i);
        engine::Object* overlay = overlayIn(slot);
        if (i < limit) {
            if (overlay != nullptr) {
                // Taken out of the slot before destroying, so that a search of the slot's children
                // no longer finds it, whenever the destruction takes effect.
                overlay->setParent(nullptr, false);
                engine::destroy(overlay);
            }
            slots.setLocked(i, false);
            continue;
        }
        if (overlay == nullptr) {
            const engine::Object* yzt = suoDing.get();
            overlay = yzt ? engine::instantiate(*yzt, slot) : nullptr;
            if (overlay == nullptr) {
                ZM_LOG_ERROR("agents", "lock overlay template 'suodingytz' is missing; " + slot->path() +
                                           " is locked without it");
            } else {
                // The slot operations look for the overlay by this name.
                overlay->setName(kSlotLock);
                overlay->setLocalPosition({0.0f, 0.0f, 0.0f});
                overlay->setLocalScale({1.0f, 1.0f, 1.0f});
                overlay->setActive(true);
            }
        }
        // The lock itself lives in the container and the overlay only shows it, so the slot is
        // locked even when no overlay could be made.
        slots.setLocked(i, true);
    }
}

// Reads the limit as it is now, so call it after the limit has changed. Going from 3 to 4 removes
// the overlay of slot 3 and unlocks it.
void MyRoleCtrl0::resetJiNengLan() {
    MyRole* r = person();
    engine::Object* jn = jiNengs.get();
    if (r != nullptr && jn != nullptr)
        fillSlotLimit(r->jnSlots, jn->find("jns"), r->maxFightSkillCount);
}

void MyRoleCtrl0::resetWuQiLan() {
    MyRole* r = person();
    if (r != nullptr)
        fillSlotLimit(r->zbSlots, zbgzs.get(), r->wuqiMaxCount);
}

void MyRoleCtrl0::destroyPanels() {
    engine::Object* zb = zbgzs.get();
    // Destroying the grid alone would leave the equipment panel behind, so its parent is taken.
    engine::Object* equipment = zb ? zb->parent() : nullptr;
    for (engine::Object* panel : {myBag.get(), equipment, jiNengs.get()}) {
        if (panel != nullptr)
            engine::destroy(panel);
    }
    // Handles to inner parts, such as jnLingWuIngGz, are emptied along with those of the panels,
    // so a later reset or second call finds nothing to work on.
    myBag = {};
    bagGzs = {};
    zbgzs = {};
    jiNengs = {};
    jnLingWuIngGz = {};
}
