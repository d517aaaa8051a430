// The person's bag and slot operations, on its containers (records/ItemSlots.h); the panels' grids
// make, move and dress the widgets to match.
#include <cstdint>
#include <limits>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/FightSkill2.h"
#include "records/ItemSlots.h"
#include "records/ZongMen.h"

namespace {

// The widget a slot object holds: its first child unless that is the drag placeholder.
engine::Object* widgetIn(const engine::Object* slot) {
    // Only child 0 is examined, so a slot that begins with "gzlock" reads as empty here even if a
    // widget follows it.
    if (slot == nullptr || slot->childCount() == 0 || slot->child(0)->name() == "gzlock")
        return nullptr;
    return slot->child(0);
}

// The widget's drag handler of type `drag`, added when it has none.
engine::Component* dragOf(engine::Object& widget, const std::string& drag) {
    // A handler already marked for destruction is passed over, so that the caller does not enable
    // one that is about to go; a new one is added beside it.
    for (int i = 0; i < widget.componentCount(); ++i) {
        engine::Component* c = widget.component(i);
        if (c->typeName() == drag && !c->destroyRequested())
            return c;
    }
    // A drag name with no registered component type gives null, and the callers then leave the
    // widget as it is.
    if (const engine::ComponentType* type = engine::ComponentRegistry::find(drag))
        return widget.addComponent(type->create(), type);
    return nullptr;
}

}  // namespace

// Accepts a null grid, so callers can pass a widget's grandparent without checking it first.
SlotViewBinder* MyRoleCtrl0::slotViewOf(const engine::Object* grid) {
    if (grid == nullptr)
        return nullptr;
    for (int i = 0; i < grid->componentCount(); ++i) {
        if (auto* b = dynamic_cast<SlotViewBinder*>(grid->component(i)))
            return b;
    }
    return nullptr;
}

// Inside the body the named parameter is an lvalue, so this reaches the AnyItem& overload and does
// not call itself.
bool MyRoleCtrl0::putItemToBag(AnyItem&& item) {
    return putItemToBag(item);
}

// With no person, an empty item or a full bag it returns before touching the item, which then
// still belongs to the caller.
bool MyRoleCtrl0::putItemToBag(AnyItem& item) {
    MyRole* r = person();
    if (r == nullptr || !item)
        return false;
    ItemSlots& bag = r->bag.slots;
    const int at = bag.firstEmpty();
    if (at < 0)
        return false;
    // A computer sect's person holds nothing locked; the panel shows its items undraggable.
    if (!isPlayers())
        item->isLocked = false;
    return bag.put(at, std::move(item));
}

// The source is worked out from the object tree: the widget's parent is the slot, the slot's
// parent is the grid, and the grid's binder gives the container and the slot's index in it.
bool MyRoleCtrl0::putItemToBag(engine::Object* widget) {
    MyRole* r = person();
    engine::Object* slot = widget ? widget->parent() : nullptr;
    SlotViewBinder* from = MyRoleCtrl0::slotViewOf(slot ? slot->parent() : nullptr);
    if (r == nullptr || from == nullptr || from->shownSlots() == nullptr)
        return false;
    ItemSlots& bag = r->bag.slots;
    const int j = bag.firstEmpty();
    const int i = from->indexOfSlot(slot);
    if (j < 0 || i < 0 || !ItemSlots::move(*from->shownSlots(), i, bag, j))
        return false;
    // A computer sect's person gets draggable items only while isInJiaoYi is set.
    const bool on = r->isInJiaoYi || isPlayers();
    // The records have moved by now, so a missing grid, too few children or an absent widget only
    // skips the drag setting and the result stays true.
    if (engine::Object* grid = bagGzs.get(); grid && j < grid->childCount()) {
        if (engine::Object* w = widgetIn(grid->child(j)))
            if (engine::Component* d = dragOf(*w, "DragItemCtrl"))
                d->setEnabled(on);
    }
    return true;
}

// The result is true even with no person, so it does not tell whether a slot came free; bagRoom
// asks firstEmpty() again afterwards. Merging goes first because joined stacks can leave gaps for
// compact() to close.
bool MyRoleCtrl0::autoZhengLiBag() {
    MyRole* r = person();
    if (r == nullptr)
        return true;
    ItemSlots& s = r->bag.slots;
    s.mergeEqualStacks(true);
    s.compact();
    return true;
}

void MyRoleCtrl0::zhengLiBag() {
    autoZhengLiBag();
}

// Slot i of the container is paired with child i of the grid, up to the shorter of the two. A null
// tag leaves both the widgets' tags and the skills' selfTaught flag alone.
void MyRoleCtrl0::setRegionDrag(ItemSlots& slots, engine::Object* grid, bool on, const char* drag,
                                const char* tag, bool skipLocked) {
    if (grid == nullptr)
        return;
    if (SlotViewBinder* b = MyRoleCtrl0::slotViewOf(grid))
        b->setDraggable(on);
    for (int i = 0; i < grid->childCount() && i < slots.size(); ++i) {
        // A skipped slot keeps its handler state, tag and selfTaught flag as they were, whichever
        // way `on` goes.
        if (skipLocked && slots.isLocked(i))
            continue;
        // A retag makes a self-taught skill a member's like any other.
        if (auto* skill = tag != nullptr ? itemCast<FightSkill2>(slots.itemAt(i)) : nullptr)
            skill->selfTaught = false;
        // The skill record has been changed before this check, so selfTaught is cleared even where
        // no widget is shown.
        engine::Object* w = widgetIn(grid->child(i));
        if (w == nullptr)
            continue;
        if (engine::Component* d = dragOf(*w, drag))
            d->setEnabled(on);
        if (tag != nullptr)
            w->setTag(tag);
    }
}

void MyRoleCtrl0::setBagItemDragTo(bool on) {
    if (MyRole* r = person())
        setRegionDrag(r->bag.slots, bagGzs.get(), on, "DragItemCtrl", nullptr, false);
}

void MyRoleCtrl0::setZhuangBeiDragTo(bool on) {
    if (MyRole* r = person())
        setRegionDrag(r->zbSlots, zbgzs.get(), on, "DragItemCtrl", nullptr, true);
}

// Passing a tag means that switching drag off also retags the widgets and clears selfTaught, just
// as switching it on does.
void MyRoleCtrl0::setJiNengDragTo(bool on) {
    engine::Object* jn = jiNengs.get();
    if (MyRole* r = person(); r && jn)
        setRegionDrag(r->jnSlots, jn->find("jns"), on, "DragSkillCtrl", "fightskill", true);
}

// Unlike the jnSlots call, this one includes locked slots.
void MyRoleCtrl0::setAllJiNengDragTo(bool on) {
    engine::Object* jn = jiNengs.get();
    if (MyRole* r = person(); r && jn)
        setRegionDrag(r->allJnSlots, jn->find("jnmb/alljns/gzs"), on, "DragSkillCtrl", "fightskill", false);
}

void MyRoleCtrl0::setLingWuJiNengDragTo(bool on) {
    engine::Object* jn = jiNengs.get();
    if (MyRole* r = person(); r && jn)
        setRegionDrag(r->lingWuSlot, jn->find("jnmb/lingwuing"), on, "DragShouLuCtrl", "shoulubook", false);
}

// Finds the source as putItemToBag(widget) does, then moves the record to the first empty place in
// jnSlots; when that is full, nothing changes.
void MyRoleCtrl0::zhuangBeiJiNeng(engine::Object* widget) {
    MyRole* r = person();
    engine::Object* slot = widget ? widget->parent() : nullptr;
    SlotViewBinder* from = MyRoleCtrl0::slotViewOf(slot ? slot->parent() : nullptr);
    if (r == nullptr || from == nullptr || from->shownSlots() == nullptr)
        return;
    const int j = r->jnSlots.firstEmpty();
    const int i = from->indexOfSlot(slot);
    if (j >= 0 && i >= 0)
        ItemSlots::move(*from->shownSlots(), i, r->jnSlots, j);
}

// Merges only when the store's autoZhengLi flag is set, and without the compact() that follows in
// the bag's pass. The result is true either way.
bool MyRoleCtrl0::autoZhengLiCk000() {
    ZongMenCtrl* site = zmCtrl.get();
    ZongMen* zm = site ? site->zm() : nullptr;
    if (zm == nullptr || !zm->zongMenStore.autoZhengLi)
        return true;
    // The older pass does not look at the lock state.
    zm->zongMenStore.slots.mergeEqualStacks(false);
    return true;
}
