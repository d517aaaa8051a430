/*
 * Works out what lies under the pointer when a drag ends and carries the drop out on widgets and
 * records together. land() only reads: it turns the hit object into a Landing, which the caller
 * then gives to moveTo() for an empty slot or swapTo() for a widget. Both take the source from
 * shared().origin, so that origin must still be valid when they run.
 */
#include "ui/items/SlotWidgetDrag.h"

#include "engine/core/Object.h"
#include "ui/items/DragItemCtrl.h"
#include "ui/items/SlotStore.h"

namespace {

bool isWidgetTag(std::string_view tag) {
    return tag == SlotStore::kItem || tag == SlotStore::kManual || tag == SlotStore::kFightSkill ||
           tag == SlotStore::kFightSkill0;
}

}  // namespace

std::string SlotWidgetDrag::placeholderTemplate() const {
    return DragItemCtrl::kPlaceholderTemplate;
}

void SlotWidgetDrag::dressPlaceholder(engine::Object& placeholder) const {
    DragItemCtrl::dressAsPlaceholder(placeholder);
}

std::optional<SlotPlace> SlotWidgetDrag::locate(engine::Object& slot) const {
    return DragItemCtrl::placeOf(slot);
}

MyItem* SlotWidgetDrag::draggedItem() const {
    // The record stays in its origin slot until a move or swap, so it is read from there.
    const SlotPlace& o = shared().origin;
    return o.valid() ? const_cast<MyItem*>(o.slots->contents(o.index)) : nullptr;
}

SlotWidgetDrag::Landing SlotWidgetDrag::land(engine::Object* hit, const char* widgetTag) const {
    Landing at;
    const SlotStore::Hit h = SlotStore::hitSlot(hit, isWidgetTag);
    at.slot = h.slot;
    at.widget = h.widget;
    if (at.widget != nullptr)
        at.kind = at.widget->compareTag(widgetTag) ? Landing::Widget : Landing::Foreign;
    // A widget with no parent has no slot either, so this overrides the kind set just above.
    if (at.slot == nullptr) {
        at.kind = Landing::Nothing;
        return at;
    }
    at.slotTag = at.slot->tag();
    at.place = locate(*at.slot);
    if (at.kind == Landing::Foreign)
        return at;
    if (at.widget != nullptr) {
        // Only the widget its container shows in that slot is a target.
        const bool shown = at.place && at.place->slots->itemAt(at.place->index) != nullptr &&
                           SlotStore::widgetIn(at.slot) == at.widget;
        if (!shown)
            at.kind = Landing::FullSlot;
        return at;
    }
    // Empty: its container says so and it holds nothing but switched-off lock overlays. The delete
    // zone is a slot of no container.
    bool locked = false;
    // A delete zone has no place, so its tag alone makes it an EmptySlot; moveTo() still refuses
    // it, and the caller has to handle that drop itself.
    const bool empty = at.place ? at.place->slots->isEmpty(at.place->index) &&
                                      DragItemCtrl::holdsNothing(*at.slot, locked) && !locked
                                : at.slotTag == SlotStore::kDelete;
    at.kind = empty ? Landing::EmptySlot : Landing::FullSlot;
    return at;
}

bool SlotWidgetDrag::moveTo(const Landing& at) {
    const SlotPlace& o = shared().origin;
    // land() sets a place only together with a slot, so this test also covers the use of at.slot
    // below.
    if (!at.place || !o.valid() || !at.place->slots->isEmpty(at.place->index))
        return false;
    placeInto(*at.slot);
    return ItemSlots::move(*o.slots, o.index, *at.place->slots, at.place->index);
}

bool SlotWidgetDrag::swapTo(const Landing& at) {
    const SlotPlace& o = shared().origin;
    if (!at.place || !o.valid() || at.widget == nullptr ||
        at.place->slots->itemAt(at.place->index) == nullptr)
        return false;
    swapWith(*at.widget);
    if (ItemSlots::swap(*o.slots, o.index, *at.place->slots, at.place->index))
        return true;
    // The other widget goes home again; this one is put back by the protocol.
    placeWidget(*at.widget, *at.slot);
    return false;
}
