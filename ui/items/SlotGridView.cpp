/*
 * Keeps a grid of slot objects and item widgets in step with one ItemSlots container.
 * showContainer attaches the grid as the container's view and syncs each slot; later changes come
 * in through slotChanged and slotCountChanged, and a batch ends in reconcile. Four vectors indexed
 * by slot hold the slot object, its widget, the item shown and how it was dressed, and fitSlots
 * keeps them equally long. New widgets are made from sync, while a single spare carries a widget
 * from an emptied slot to the one its item enters next.
 */
#include "ui/items/SlotGridView.h"

#include "engine/assets/FieldReader.h"

#include <unordered_map>

#include "battles/FightSkillCtrl.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/FightSkill2.h"
#include "ui/items/ItemIconCtrl.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/SlotStore.h"
#include "ui/items/ZmCkCtrl.h"

ZM_REGISTER_COMPONENT(SlotGridView);

void SlotGridView::showContainer(ItemSlots& slots, std::shared_ptr<const void> keepAlive) {
    // Lets go of the old container and its widgets first. If the same record is shown again, the
    // keepAlive parameter still holds it while detach resets keep_.
    detach();
    // Growing before setView means the resize is not answered slot by slot here; the
    // slotCountChanged below builds everything once. With count 20, a container of 12 grows to 20
    // and one of 30 stays as it is.
    if (count > slots.size())
        slots.resize(count);
    slots_ = &slots;
    keep_ = std::move(keepAlive);
    slots.setView(this);
    slotCountChanged(slots.size());
}

void SlotGridView::detach() {
    // Another grid may have become the container's view since, and its registration must survive.
    if (slots_ != nullptr && slots_->view() == this)
        slots_->setView(nullptr);
    slots_ = nullptr;
    keep_.reset();
    // shown_ keeps its old pointers here. They count only beside a live widget and are compared,
    // not dereferenced.
    for (engine::ObjectHandle& w : widgets_) {
        SlotStore::discard(w.get());
        w = {};
    }
}

void SlotGridView::onDestroy() {
    // The spare hangs outside the grid's slots, so it is destroyed by hand; widgets still in their
    // slots are not touched here.
    dropSpare();
    if (slots_ != nullptr && slots_->view() == this)
        slots_->setView(nullptr);
    slots_ = nullptr;
    keep_.reset();
}

engine::Object* SlotGridView::slotObject(int index) const {
    return index >= 0 && index < size() ? slotObjects_[static_cast<size_t>(index)].get() : nullptr;
}

int SlotGridView::indexOf(const engine::Object* slot) const {
    if (slot == nullptr)
        return -1;
    for (int i = 0; i < size(); ++i) {
        if (slotObjects_[static_cast<size_t>(i)].get() == slot)
            return i;
    }
    return -1;
}

engine::Object* SlotGridView::widgetAt(int index) const {
    return index >= 0 && index < static_cast<int>(widgets_.size())
               ? widgets_[static_cast<size_t>(index)].get()
               : nullptr;
}

engine::Object* SlotGridView::release(int index) {
    if (index < 0 || index >= static_cast<int>(widgets_.size()))
        return nullptr;
    engine::Object* w = widgets_[static_cast<size_t>(index)].get();
    // The widget stays a child of the slot until the caller moves it. If the record still holds
    // the item at the next sync, the slot gets a new widget.
    widgets_[static_cast<size_t>(index)] = {};
    shown_[static_cast<size_t>(index)] = nullptr;
    return w;
}

MyItem* SlotGridView::contents(int index) const {
    return slots_ != nullptr ? const_cast<MyItem*>(slots_->contents(index)) : nullptr;
}

SlotGridView* SlotGridView::of(const engine::Object* slot) {
    const engine::Object* grid = slot ? slot->parent() : nullptr;
    return grid ? grid->getComponent<SlotGridView>() : nullptr;
}

void SlotGridView::fitSlots(int n) {
    engine::Object& grid = object();
    // Slots the template already has are taken over in order.
    while (static_cast<int>(slotObjects_.size()) < n) {
        // The next index is the current length, so child i becomes slot i. A template with 3
        // children and n of 5 has 0 to 2 taken over and 3 and 4 instantiated.
        const int i = static_cast<int>(slotObjects_.size());
        engine::Object* slot = i < grid.childCount() ? grid.child(i) : nullptr;
        if (slot == nullptr) {
            slot = engine::instantiate(cell, &grid);
            if (slot == nullptr) {
                ZM_LOG_ERROR("ui",
                             "slot template '" + cell + "' is missing; " + grid.path() + " shows no slots");
                // The grid may now be shorter than the container. size() counts the slot objects,
                // so the loops over slots stay in range.
                break;
            }
        }
        if (!keepNames)
            slot->setName("gz_" + std::to_string(i));
        if (!tag.empty())
            slot->setTag(tag);
        slotObjects_.push_back(slot->handle());
    }
    while (static_cast<int>(slotObjects_.size()) > n) {
        // widgets_ still has its old length here, so the last slot's widget can be found and
        // discarded before the slot itself. Shrinking from 5 to 3 removes slot 4, then slot 3.
        SlotStore::discard(widgetAt(size() - 1));
        SlotStore::discard(slotObjects_.back().get());
        slotObjects_.pop_back();
    }
    widgets_.resize(slotObjects_.size());
    shown_.resize(slotObjects_.size(), nullptr);
    dressed_.resize(slotObjects_.size());
}

void SlotGridView::slotCountChanged(int n) {
    fitSlots(n);
    for (int i = 0; i < size(); ++i)
        sync(i);
}

void SlotGridView::reconcile() {
    dropSpare();
    // The passes below index the container by this grid's slots and need equal sizes. Otherwise
    // every slot is synced, and with no container the grid shrinks to none.
    if (slots_ == nullptr || slots_->size() != size()) {
        slotCountChanged(slots_ ? slots_->size() : 0);
        return;
    }
    // A widget whose item still lies in its slot stays as it is (most of a sort that found the
    // store in order); the others are matched with their items wherever these went.
    std::unordered_map<const MyItem*, engine::Object*> byItem;
    // Collects the widgets whose item moved or left. If slots showing A, B, C now hold C, B and
    // nothing, B stays, A and C are collected, C's widget moves to slot 0 and A's is destroyed.
    for (int i = 0; i < size(); ++i) {
        const auto k = static_cast<size_t>(i);
        engine::Object* w = widgets_[k].get();
        if (slots_->isPlaceholder(i) || w == nullptr || w->destroying() || shown_[k] == nullptr ||
            (slots_->contents(i) == shown_[k] && w->parent() == slotObject(i)))
            continue;
        byItem.emplace(shown_[k], w);
        widgets_[k] = {};
        shown_[k] = nullptr;
    }
    std::vector<int> fresh;
    for (int i = 0; i < size(); ++i) {
        if (slots_->isPlaceholder(i))
            continue;
        const auto k = static_cast<size_t>(i);
        const MyItem* item = slots_->contents(i);
        if (engine::Object* w = widgets_[k].get(); item != nullptr && item == shown_[k] && w != nullptr &&
                                                   !w->destroying() && w->parent() == slotObject(i)) {
            // A stack that went from 5 to 6 without moving is rewritten here.
            if (!(dressed_[k] == Dressed::of(*item, draggable))) {
                SlotStore::redressCount(w, *item, draggable);
                dressed_[k] = Dressed::of(*item, draggable);
            }
            continue;
        }
        const auto kept = item ? byItem.find(item) : byItem.end();
        if (kept == byItem.end()) {
            // This also catches an item whose widget is being destroyed: it was not collected
            // above, and sync replaces it.
            if (item != nullptr)
                fresh.push_back(i);
            continue;
        }
        engine::Object* w = kept->second;
        // Erasing claims the widget; what is left in the map after this loop belongs to no slot
        // and is destroyed.
        byItem.erase(kept);
        engine::Object* slot = slotObject(i);
        if (w->parent() != slot) {
            w->setParent(slot, false);
            w->setAsFirstSibling();
            w->setLocalPosition({0.0f, 0.0f, 0.0f});
            w->setLocalScale({1.0f, 1.0f, 1.0f});
        }
        widgets_[k] = w->handle();
        shown_[k] = item;
        // SlotStore::writeCount finds the container and the slot through the tip, so it has to
        // follow the widget to its new index.
        if (auto* tip = w->getComponent<MyItemTipCtrl>())
            tip->bindSlot(this, i);
        retag(w, *item);
        // The widget still shows the same item, so its icon holds and a full dress is not needed.
        SlotStore::redressCount(w, *item, draggable);
        dressed_[k] = Dressed::of(*item, draggable);
    }
    // The widgets of items that left go before the frame is drawn; out of their slots now, so that
    // a scan of the slot objects finds them empty. Not hidden one by one: the destroy does it.
    engine::Object* holder = SlotStore::laJiTong();
    for (const auto& [item, w] : byItem) {
        w->setParent(holder != nullptr && holder != w ? holder : nullptr, false);
        w->destroy();
    }
    // Runs after the leftovers are out, so a new widget does not join an old one in its slot.
    for (int i : fresh)
        sync(i);
}

void SlotGridView::slotChanged(int index) {
    if (index >= 0 && index < size())
        sync(index);
}

void SlotGridView::sync(int index) {
    engine::Object* slot = slotObject(index);
    if (slot == nullptr || slots_ == nullptr)
        return;
    // The drag owns the widget and the placeholder until the drop.
    if (slots_->isPlaceholder(index))
        return;
    engine::ObjectHandle& handle = widgets_[static_cast<size_t>(index)];
    // References into the vectors: assigning them updates the grid's own record, and nothing below
    // may resize the vectors while they are in use.
    const MyItem*& shown = shown_[static_cast<size_t>(index)];
    const MyItem* item = slots_->contents(index);
    engine::Object* widget = handle.get();
    if (widget != nullptr && widget->destroying()) {
        // Going (destroyed in flight, say): the slot gets a widget of its own again.
        widget = nullptr;
        handle = {};
    }
    if (item == nullptr) {
        // park needs the old item to label the spare, so shown is cleared only afterwards.
        park(widget, shown);
        handle = {};
        shown = nullptr;
        return;
    }
    // A move from slot 2 to slot 5 has to arrive as 2 emptied, then 5 filled, for the widget to be
    // reused. The other way round, 5 gets a new copy and the old widget is parked and then
    // destroyed.
    if (widget == nullptr)
        widget = takeSpare(item);
    else
        dropSpare();
    if (widget == nullptr) {
        widget = makeWidget(slot, *item);
        if (widget == nullptr)
            return;
        handle = widget->handle();
    } else if (widget->parent() != slot) {
        widget->setParent(slot, false);
    }
    handle = widget->handle();
    shown = item;
    retag(widget, *item);
    if (!widget->activeSelf())
        widget->setActive(true);
    // SlotStore::widgetIn looks at the slot's first child only, so the widget must stand there.
    widget->setAsFirstSibling();
    widget->setLocalPosition({0.0f, 0.0f, 0.0f});
    widget->setLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* tip = widget->getComponent<MyItemTipCtrl>())
        tip->bindSlot(this, index);
    SlotStore::dress(widget, *item, draggable);
    dressed_[static_cast<size_t>(index)] = Dressed::of(*item, draggable);
    // dress turns the count on each time, so this follows it. redressCount leaves its visibility
    // alone, which is why reconcile need not repeat this.
    if (!showNums)
        SlotStore::setShown(widget->find(SlotStore::kNums), false);
}

void SlotGridView::retag(engine::Object* widget, const MyItem& item) const {
    const auto* skill = item.itemType == MyItem::kSkill ? itemCast<FightSkill2>(&item) : nullptr;
    const std::string_view want =
        skill && skill->selfTaught ? SlotStore::kFightSkill0 : std::string_view(widgetTag);
    // An empty widgetTag leaves the widget the tag it already has.
    if (!want.empty() && widget->tag() != want)
        widget->setTag(std::string(want));
}

void SlotGridView::park(engine::Object* widget, const MyItem* item) {
    // There is room for one spare: when slots 1 and 2 empty in turn, only the widget of slot 2 is
    // still waiting.
    dropSpare();
    if (widget == nullptr)
        return;
    // A skill's widget is made from its own template: it is never handed to another item.
    if (item == nullptr || drag == "DragSkillCtrl") {
        SlotStore::discard(widget);
        return;
    }
    engine::Object* holder = SlotStore::laJiTong();
    widget->setParent(holder != nullptr && holder != widget ? holder : nullptr, false);
    widget->setActive(false);
    spare_ = widget->handle();
    // Kept for comparison in takeSpare and not dereferenced, so the item itself may be gone by
    // then.
    spareItem_ = item;
    // The delay gives a move in the same frame time to claim the widget, and the unscaled clock
    // does not depend on the game's speed. A call already pending serves a later spare as well.
    if (!isInvoking("dropSpare"))
        invoke(
            "dropSpare", 0.0f, [this] { dropSpare(); }, engine::Clock::Unscaled);
}

engine::Object* SlotGridView::takeSpare(const MyItem* item) {
    engine::Object* spare = spare_.get();
    // A spare shown for another item is dropped rather than dressed anew.
    if (spare == nullptr || spare->destroying() || item != spareItem_) {
        dropSpare();
        return nullptr;
    }
    spare_ = {};
    spareItem_ = nullptr;
    return spare;
}

void SlotGridView::dropSpare() {
    // Already out of its slot and hidden: only the destroy is left.
    if (engine::Object* spare = spare_.get(); spare != nullptr && !spare->destroying())
        spare->destroy();
    spare_ = {};
    spareItem_ = nullptr;
}

void SlotGridView::setDraggable(bool on) {
    draggable = on;
    // sync passes over a slot in flight, so its widget takes the new switch when the slot is next
    // synced after the drop.
    for (int i = 0; i < size(); ++i)
        sync(i);
}

engine::Object* SlotGridView::makeWidget(engine::Object* slot, const MyItem& item) {
    const engine::Object* itemYzt = ZmCkCtrl::itemTemplate();
    const engine::Object* yzt =
        drag == "DragSkillCtrl" ? FightSkillCtrl::widgetTemplate(item.itemId, itemYzt) : itemYzt;
    engine::Object* widget = yzt ? engine::instantiate(*yzt, slot) : nullptr;
    if (widget == nullptr) {
        ZM_LOG_ERROR("ui", std::string("item widget template '") + ZmCkCtrl::itemYztPath + "' is missing; " +
                               slot->path() + " shows no widget");
        return nullptr;
    }
    if (!drag.empty() && drag != "DragItemCtrl") {
        // Skills and manuals have drag rules of their own: the item drag leaves the widget.
        for (int i = 0; i < widget->componentCount(); ++i) {
            engine::Component* c = widget->component(i);
            if (c->typeName() == "DragItemCtrl") {
                // Switched off as well as destroyed, so that it takes no drag before it is
                // removed.
                c->setEnabled(false);
                c->destroy();
            }
        }
        // drag must equal the registered type name of a component. With an unknown name the widget
        // is still answered, but without a drag handler.
        if (const engine::ComponentType* type = engine::ComponentRegistry::find(drag))
            widget->addComponent(type->create(), type);
        else
            ZM_LOG_ERROR("ui", "no drag handler '" + drag + "' for " + slot->path());
    }
    return widget;
}
