/*
 * Finds slots, widgets and items in the object tree and writes a widget's look. The lookups rest
 * on one layout: a slot's first child is its widget or a drag's placeholder, and the widget's
 * MyItemTipCtrl leads to the item. dress puts back the template's icon and count, sets the item's
 * icon and ends in redressCount, which SlotGridView also calls alone when only count, lock or drag
 * switch can differ. discard moves an object out of its place before destroying it.
 */
#include "ui/items/SlotStore.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "agents/MyBagCtrl.h"
#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "newgame/GameCtrl.h"
#include "records/ItemSlots.h"
#include "records/MyItem.h"
#include "ui/items/ItemIconCtrl.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/SlotGridView.h"
#include "ui/items/ZmCkCtrl.h"

namespace {

engine::ui::Text* numsText(const engine::Object* widget) {
    engine::Object* o = widget ? widget->find(SlotStore::kNums) : nullptr;
    return o ? o->getComponent<engine::ui::Text>() : nullptr;
}

void setActive(engine::Object* widget, const char* part, bool on) {
    SlotStore::setShown(widget ? widget->find(part) : nullptr, on);
}

}  // namespace

bool SlotStore::isSlotTag(std::string_view tag) {
    for (std::string_view t :
         {kBag, kWarehouse, kEquipment, kGift, kPavilion, kStudy, kSkill, kAllSkills, kDelete}) {
        if (tag == t)
            return true;
    }
    return false;
}

SlotStore::Hit SlotStore::hitSlot(engine::Object* hit, bool (*isWidget)(std::string_view tag)) {
    // Walks up from the object hit, so a hit on an icon or text inside a widget finds the widget.
    // The widget test comes first, and the widget's parent is taken as the slot whatever its tag.
    // A slot reached without meeting a widget is answered with a null widget.
    for (engine::Object* o = hit; o != nullptr; o = o->parent()) {
        if (isWidget(o->tag()))
            return {o->parent(), o};
        if (isSlotTag(o->tag()))
            return {o, nullptr};
    }
    return {};
}

bool SlotStore::isEmpty(const engine::Object* slot) {
    // A null slot counts as not empty, so it is not mistaken for a free place.
    return slot != nullptr && slot->childCount() == 0;
}

bool SlotStore::holdsPlaceholder(const engine::Object* slot) {
    // Only the first child is looked at; a placeholder further back does not count.
    return slot != nullptr && slot->childCount() > 0 && slot->child(0)->name() == kPlaceholder;
}

engine::Object* SlotStore::widgetIn(const engine::Object* slot) {
    if (slot == nullptr || slot->childCount() == 0 || holdsPlaceholder(slot))
        return nullptr;
    return slot->child(0);
}

MyItem* SlotStore::itemOf(const engine::Object* widget) {
    const auto* tip = widget ? widget->getComponent<MyItemTipCtrl>() : nullptr;
    return tip ? tip->item() : nullptr;
}

MyItem* SlotStore::itemIn(const engine::Object* slot) {
    return itemOf(widgetIn(slot));
}

engine::Object* SlotStore::firstEmptySlot(const engine::Object* grid) {
    if (grid == nullptr)
        return nullptr;
    // A grid showing a container is answered from the record rather than from the children.
    // slotObject turns an index outside the grid into null.
    if (const auto* view = grid->getComponent<SlotGridView>(); view && view->store())
        return view->slotObject(view->store()->firstEmpty());
    for (int i = 0; i < grid->childCount(); ++i) {
        if (isEmpty(grid->child(i)))
            return grid->child(i);
    }
    return nullptr;
}

int SlotStore::readCount(const engine::Object* widget) {
    const engine::ui::Text* text = numsText(widget);
    if (text == nullptr)
        return 0;
    const std::string& s = text->text();
    int64_t n = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // from_chars skips no white space itself. Leading spaces are passed over here, but the rest
    // must be a number to its end: "  12" gives 12, while "12 " and "3x" give 0.
    while (first < last && *first == ' ')
        ++first;
    auto [end, ec] = std::from_chars(first, last, n);
    // Beyond 64 bits from_chars leaves n unchanged, so the text's sign decides which limit is
    // answered.
    if (ec == std::errc::result_out_of_range)
        return (first < last && *first == '-') ? std::numeric_limits<int>::min()
                                               : std::numeric_limits<int>::max();
    if (ec != std::errc() || end != last)
        return 0;
    // A value such as 3000000000 fits in 64 bits but not in an int, and is cut to 2147483647.
    if (n > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (n < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(n);
}

bool SlotStore::writeCount(engine::Object* widget, int n) {
    // A count below 1 is refused, so this cannot be used to empty a slot.
    if (widget == nullptr || n < 1)
        return false;
    auto* tip = widget->getComponent<MyItemTipCtrl>();
    // In a grid the container holds the count: it is set there and the container's answer is
    // passed on, without touching the text here.
    if (tip != nullptr && tip->view() != nullptr && tip->view()->store() != nullptr)
        return tip->view()->store()->setCount(tip->slotIndex(), n);
    const MyItem* item = tip ? tip->item() : nullptr;
    // Outside a grid only the text is written and the item's own nums stays as it was. Kinds that
    // do not stack are refused.
    if (item == nullptr || !ItemSlots::stacks(*item))
        return false;
    if (engine::ui::Text* text = numsText(widget))
        text->setText(std::to_string(n));
    return true;
}

MyRoleCtrl0* SlotStore::bagOwner(const engine::Object* slot) {
    // The grid lies in the panel's scroll area, not right under the panel.
    const engine::Object* grid = slot ? slot->parent() : nullptr;
    const auto* bag = grid ? grid->getComponentInParent<MyBagCtrl>() : nullptr;
    return bag ? bag->mrc.get() : nullptr;
}

ZmCkCtrl* SlotStore::warehouseOf(const engine::Object* slot) {
    const engine::Object* o = slot;
    // The component is looked for on the fourth ancestor alone, so another level in the panel's
    // layout between slot and warehouse would break this lookup. A shorter chain gives null.
    for (int i = 0; i < 4 && o != nullptr; ++i)
        o = o->parent();
    return o ? o->getComponent<ZmCkCtrl>() : nullptr;
}

ZongMenCtrl* SlotStore::warehouseOwner(const engine::Object* slot) {
    const ZmCkCtrl* ck = warehouseOf(slot);
    return ck ? ck->zongMenCtrl.get() : nullptr;
}

void SlotStore::setDragEnabled(engine::Object* widget, bool on) {
    if (widget == nullptr)
        return;
    for (int i = 0; i < widget->componentCount(); ++i) {
        engine::Component* c = widget->component(i);
        const std::string& t = c->typeName();
        // A component already asked to go is left alone; otherwise the item drag that
        // SlotGridView::makeWidget switched off would come on again during dress.
        if ((t == "DragItemCtrl" || t == "DragSkillCtrl" || t == "DragShouLuCtrl") &&
            !c->destroyRequested() && c->enabled() != on)
            c->setEnabled(on);
    }
}

void SlotStore::dress(engine::Object* widget, const MyItem& item, bool draggable) {
    // A widget the grid reuses for another item starts again from the template's icon and count,
    // which kinds without an entry keep.
    if (const engine::Object* yzt = ZmCkCtrl::itemTemplate()) {
        const engine::Object* icon = yzt->find(kIcon);
        const auto* original = icon ? icon->getComponent<engine::ui::Image>() : nullptr;
        engine::Object* own = widget->find(kIcon);
        if (auto* image = own ? own->getComponent<engine::ui::Image>() : nullptr; image && original)
            image->setSprite(original->sprite());
        const engine::ui::Text* nums = numsText(yzt);
        // An item that does not stack keeps this text unless the icon setter changes it, so a
        // count left from a former item must not remain.
        if (engine::ui::Text* text = numsText(widget); text && nums && text->text() != nums->text())
            text->setText(nums->text());
    }
    // Shown whatever the item is; a caller that wants no count hides it after dress.
    setActive(widget, kNums, true);
    ItemIconCtrl::setMyItemIcon(item, widget);
    // Comes last so that the record's count and lock are what the widget finally shows.
    redressCount(widget, item, draggable);
}

void SlotStore::redressCount(engine::Object* widget, const MyItem& item, bool draggable) {
    // Every stack shows its record's count, beast parts included (the icon setter leaves them).
    if (ItemSlots::stacks(item)) {
        if (engine::ui::Text* text = numsText(widget)) {
            std::string n = std::to_string(item.nums);
            // Compared first, so an unchanged count does not set the text again.
            if (text->text() != n)
                text->setText(std::move(n));
        }
    }
    setActive(widget, kSuo, item.isLocked);
    // The lock wins over the grid's switch: a locked item cannot be dragged even where draggable
    // is true.
    setDragEnabled(widget, draggable && !item.isLocked);
}

void SlotStore::setShown(engine::Object* o, bool on) {
    if (o != nullptr && o->activeSelf() != on)
        o->setActive(on);
}

engine::Object* SlotStore::laJiTong() {
    if (engine::Object* holder = GameCtrl::laJiTong.get())
        return holder;
    // Before the start-up has found it (a panel made in a test without the scene's start-up).
    return engine::find(GameCtrl::kLaJiTong, true);
}

void SlotStore::discard(engine::Object* o) {
    if (o == nullptr)
        return;
    engine::Object* holder = laJiTong();
    // An object cannot be put under itself or its own descendant. When the holder is o or lies
    // inside it, or there is no holder, o goes to the top level instead.
    if (holder != nullptr && holder != o && !holder->isChildOf(o))
        o->setParent(holder, false);
    else
        o->setParent(nullptr, false);
    o->setActive(false);
    o->destroy();
}
