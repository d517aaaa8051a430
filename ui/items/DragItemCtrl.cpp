/*
 * Decides where a dragged item may land and carries the drop out on both the widgets and the slot
 * records. The one drag in progress is shared in the static drag, whose origin names the container
 * and index the item came from. A drop runs in three steps: land describes the slot or widget
 * under the pointer, drag_rules turns that description into a decision, and carryOut moves or
 * swaps. An answer of false means the records were not changed. shelter finds a place in the
 * player's warehouse for an item of the player's.
 */
#include "ui/items/DragItemCtrl.h"

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "records/WorldState.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/SlotGridView.h"
#include "ui/items/SlotStore.h"
#include "ui/panels/JiaoYiCtrl.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "ui/panels/SongLiCtrl.h"

ZM_REGISTER_COMPONENT(DragItemCtrl);

DragShared DragItemCtrl::drag;
ZM_WORLD_STATE(DragItemCtrl::drag, Scene, WorldState::kNotSaved);

engine::Object* DragItemCtrl::draggedWidget() {
    return drag.draggedWidget();
}

engine::Object* DragItemCtrl::draggedFrom() {
    return drag.draggedFrom();
}

std::optional<SlotPlace> DragItemCtrl::draggedPlace() {
    return drag.draggedPlace();
}

void DragItemCtrl::dressPlaceholder(engine::Object& placeholder) const {
    dressAsPlaceholder(placeholder);
}

// The placeholder's tooltip gets an item of its own with id and type -1, so it does not stand for
// a real item. A placeholder without a tooltip component is left as it is.
void DragItemCtrl::dressAsPlaceholder(engine::Object& placeholder) {
    if (auto* tip = placeholder.getComponent<MyItemTipCtrl>()) {
        MyItem none;
        none.itemId = -1;
        none.itemType = -1;
        tip->setOwnItem(AnyItem(std::move(none)));
    }
}

std::optional<SlotPlace> DragItemCtrl::locate(engine::Object& slot) const {
    return placeOf(slot);
}

// The lock mark does not count as content, but any other child does, even an inactive one. A slot
// whose only child is a hidden lock gives true with locked false; if the lock is active, the
// answer is still true and locked is set.
bool DragItemCtrl::holdsNothing(const engine::Object& slot, bool& locked) {
    locked = false;
    for (int i = 0; i < slot.childCount(); ++i) {
        const engine::Object* c = slot.child(i);
        if (c->name() == drag_rules::kSlotLock) {
            locked = locked || c->activeSelf();
            continue;
        }
        return false;
    }
    return true;
}

std::optional<SlotPlace> DragItemCtrl::placeOf(engine::Object& slot) {
    SlotGridView* view = SlotGridView::of(&slot);
    if (view == nullptr || view->store() == nullptr)
        return std::nullopt;
    const int index = view->indexOf(&slot);
    // The grid may show more slots than the container has, so the index is checked against the
    // store too: with a store of 24, only 0 to 23 pass.
    if (index < 0 || index >= view->store()->size())
        return std::nullopt;
    return SlotPlace{view->keepAlive(), view->store(), index};
}

// Whether the container of `place` is the player's: the sect's warehouse or a member's bag.
static bool playersOwn(const SlotPlace& place, const ZongMenCtrl& player) {
    // Ownership is decided by the address of the record that the place keeps alive, not by an id.
    // It is compared with the sect's record first and then with each member's role.
    const void* owner = place.owner.get();
    if (owner == nullptr)
        return false;
    if (owner == player.myZm.get())
        return true;
    for (const auto& member : player.roleCtrlList) {
        if (const MyRoleCtrl0* mrc = member.get(); mrc && mrc->role.get() == owner)
            return true;
    }
    return false;
}

std::optional<SlotPlace> DragItemCtrl::shelter() const {
    ZongMenCtrl* player = ZongMenCtrl::zmc_player.get();
    ZongMen* zm = player ? player->zm() : nullptr;
    // Only the player's own items go to the player's warehouse; another party's item stays in its
    // own container's record, where nothing is lost either.
    if (zm == nullptr || !playersOwn(drag.origin, *player))
        return std::nullopt;
    ItemSlots& store = zm->zongMenStore.slots;
    int index = store.firstEmpty();
    if (index < 0) {
        // Full: one slot more, so that the item has somewhere to go.
        if (!store.resize(store.size() + 1))
            return std::nullopt;
        // The stored size has to follow the slots: a full store of 30 grows to 31, maxSize becomes
        // 31 and the item gets index 30.
        zm->zongMenStore.maxSize = store.size();
        index = store.size() - 1;
    }
    return SlotPlace{player->myZm.shared(), &store, index};
}

// Gives 0 when nothing valid is being dragged or the origin holds no item.
int DragItemCtrl::draggedType() const {
    const MyItem* item = drag.origin.valid() ? drag.origin.slots->contents(drag.origin.index) : nullptr;
    return item ? item->itemType : 0;
}

// Sorts what was hit into an empty slot, a full slot or a widget, and changes nothing. With no
// slot under the pointer, the result has no place, which carryOut refuses.
DragItemCtrl::Landing DragItemCtrl::land(engine::Object* hit) const {
    using drag_rules::DropTarget;
    Landing at;
    const SlotStore::Hit h =
        SlotStore::hitSlot(hit, [](std::string_view tag) { return tag == SlotStore::kItem; });
    at.slot = h.slot;
    at.widget = h.widget;
    if (at.slot == nullptr)
        return at;
    at.place = locate(*at.slot);
    at.rule.slotTag = at.slot->tag();
    if (!at.place) {
        // A slot of no container takes nothing.
        at.rule.kind = DropTarget::FullSlot;
        return at;
    }
    if (at.widget == nullptr) {
        bool locked = false;
        // Screen and record must both be empty; if either still holds something, the slot counts
        // as full.
        const bool empty = holdsNothing(*at.slot, locked) && at.place->slots->isEmpty(at.place->index);
        at.rule.kind = empty ? DropTarget::EmptySlot : DropTarget::FullSlot;
        at.rule.slotLocked = locked;
        return at;
    }
    const MyItem* item = at.place->slots->itemAt(at.place->index);
    // The widget that was hit must be the one in the slot, and the record must hold an item there.
    // Where the two disagree the slot counts as full, so a drop cannot swap with an item other
    // than the one seen.
    if (item == nullptr || SlotStore::widgetIn(at.slot) != at.widget) {
        at.rule.kind = DropTarget::FullSlot;
        return at;
    }
    at.rule.kind = DropTarget::Widget;
    at.rule.itemType = item->itemType;
    at.rule.itemLocked = item->isLocked;
    const auto* handler = at.widget->getComponent<DragItemCtrl>();
    // A widget without a drag handler counts as enabled; only a handler that is switched off bars
    // it.
    at.rule.dragEnabled = handler == nullptr || handler->enabled();
    return at;
}

// An open trade takes the drop before a gift does, and the normal rules apply only when neither is
// under way.
bool DragItemCtrl::drop(engine::Object* target) {
    if (JiaoYiCtrl::isInJiaoYi)
        return jiaoYi(target);
    if (SongLiCtrl::isInSongLi)
        return songLi(target);
    return normalDrop(target);
}

bool DragItemCtrl::normalDrop(engine::Object* target) {
    const Landing at = land(target);
    return carryOut(drag_rules::normalDrop(originTag(), draggedType(), at.rule), at);
}

bool DragItemCtrl::songLi(engine::Object* target) {
    const Landing at = land(target);
    return carryOut(drag_rules::giftDrop(originTag(), at.rule), at);
}

bool DragItemCtrl::carryOut(const drag_rules::DropDecision& d, const Landing& at) {
    using drag_rules::DropAct;
    // A refused drop, a target without a container and a drag whose origin is no longer valid all
    // end here, before any widget or record is touched.
    if (d.act == DropAct::PutBack || !at.place || !drag.origin.valid())
        return false;
    ItemSlots& from = *drag.origin.slots;
    ItemSlots& to = *at.place->slots;
    const int i = drag.origin.index;
    const int j = at.place->index;
    bool done = false;
    if (d.act == DropAct::Place) {
        if (!to.isEmpty(j))
            return false;
        // The widget goes in first and the records follow, so the result of the move alone decides
        // what is answered.
        placeInto(*at.slot);
        done = ItemSlots::move(from, i, to, j);
    } else {
        if (at.widget == nullptr || to.itemAt(j) == nullptr)
            return false;
        // Both widgets change places before the records do, which is why a failed swap has to send
        // the other one back below.
        swapWith(*at.widget);
        done = ItemSlots::swap(from, i, to, j);
        if (!done && at.widget)
            // The other widget goes home again; this one is put back by the protocol.
            placeWidget(*at.widget, *at.slot);
    }
    // Runs only after the records have changed, so the role shown in the detail panel is worked
    // out from its new items. With no role shown there is nothing to refresh.
    if (done && d.recompute) {
        if (MyRoleCtrl0* shown = RoleDetailCtrl2::currentMrc0.get())
            shown->resetShuXing();
    }
    return done;
}
