// The tooltip's action buttons: reforge, record, destroy, upgrade, and the split dialog.
//
// The split acts on the container: the source's slot splits `n` units into the target slot
// (ItemSlots::split), and the view shows both stacks. The confirm checks again what may have
// changed since the dialog opened: the source may have moved, shrunk or gone, the target filled.
#include <cmath>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "records/ItemSlots.h"
#include "records/MyWuQi.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/MyItemTipMb.h"
#include "ui/items/MySliderCtrl.h"
#include "ui/items/SlotGridView.h"
#include "ui/items/SlotStore.h"

namespace {

void show(const engine::ObjectHandle& h, bool on) {
    SlotStore::setShown(h.get(), on);
}

bool splitSlot(std::string_view tag) {
    return tag == SlotStore::kBag || tag == SlotStore::kWarehouse || tag == SlotStore::kGift;
}

// The widget's place: its grid and slot index, when it sits in a slot of a shown container.
struct Place {
    SlotGridView* view = nullptr;
    int index = -1;
    explicit operator bool() const { return view != nullptr && view->store() != nullptr && index >= 0; }
};

Place placeOf(const engine::Object* widget) {
    const auto* tip = widget ? widget->getComponent<MyItemTipCtrl>() : nullptr;
    SlotGridView* view = tip ? tip->view() : nullptr;
    if (view == nullptr || widget->parent() != view->slotObject(tip->slotIndex()))
        return {};
    return {view, tip->slotIndex()};
}

}  // namespace

void MyItemTipCtrl::chongZhu() {
    if (engine::Object* w = currentItemObject.get(); w && chongZhuHandler)
        chongZhuHandler(w);
    hideTip();
}

void MyItemTipCtrl::shouLu() {
    engine::Object* w = currentItemObject.get();
    ZongMenCtrl* site = itemOfZm.get();
    // From a disciple's bag the manual goes to the pavilion of the disciple's own sect.
    if (site == nullptr && w != nullptr) {
        if (const MyRoleCtrl0* owner = SlotStore::bagOwner(w->parent()))
            site = owner->zmCtrl.get();
    }
    if (w != nullptr && shouLuHandler)
        shouLuHandler(site, w);
    hideTip();
}

void MyItemTipCtrl::xiaoHui() {
    if (engine::Object* w = currentItemObject.get()) {
        // The whole stack goes, without asking.
        if (Place p = placeOf(w))
            p.view->store()->take(p.index);
        else
            SlotStore::discard(w);
    }
    currentItemObject = {};
    hideTip();
}

void MyItemTipCtrl::upgrade() {
    engine::Object* w = currentItemObject.get();
    const MyItem* record = SlotStore::itemOf(w);
    if (record != nullptr && record->itemType == MyItem::kWeapon && upgradeHandler)
        upgradeHandler(w);
}

void MyItemTipCtrl::chaiFen() {
    engine::Object* w = currentItemObject.get();
    const MyItem* record = SlotStore::itemOf(w);
    const engine::Object* slot = w ? w->parent() : nullptr;
    if (record == nullptr || record->itemType < MyItem::kPill || slot == nullptr || !splitSlot(slot->tag()))
        return;
    const int count = SlotStore::readCount(w);
    engine::Object* target = SlotStore::firstEmptySlot(slot->parent());
    MyItemTipMb* mb = MyItemTipMb::instance.get();
    if (count < 2 || target == nullptr || mb == nullptr)
        return;
    show(chaiFenMb, true);
    if (engine::ui::Slider* s = mb->slider.get()) {
        s->setWholeNumbers(true);
        s->setMinValue(0.0f);
        s->setMaxValue(static_cast<float>(count));
        s->setValueWithoutNotify(0.0f);
        // The count text follows the slider through the slider mirror.
        MySliderCtrl::mirror(*s, mb->chaiFencount.get());
        MySliderCtrl::refresh();
    }
    if (engine::ui::Button* ok = mb->queding.get()) {
        ok->onClick.removeAll();
        ok->onClick.add([source = w->handle(), to = target->handle()] { chaiFenQueDing(source, to); });
    }
    hideTip();
}

void MyItemTipCtrl::chaiFenQueDing(engine::ObjectHandle source, engine::ObjectHandle target) {
    const MyItemTipMb* mb = MyItemTipMb::instance.get();
    const engine::ui::Slider* s = mb ? mb->slider.get() : nullptr;
    const int n = s ? static_cast<int>(std::nearbyint(s->value())) : 0;
    engine::Object* w = source.get();
    const Place from = placeOf(w);
    const engine::Object* slot = w ? w->parent() : nullptr;
    if (from && slot != nullptr && splitSlot(slot->tag())) {
        ItemSlots& store = *from.view->store();
        const int now = store.count(from.index);
        int to = from.view->indexOf(target.get());
        if (!store.isEmpty(to))
            to = store.firstEmpty();
        const MyItem* item = store.itemAt(from.index);
        if (item != nullptr && ItemSlots::stacks(*item) && n > 0 && n < now && to >= 0)
            ItemSlots::split(store, from.index, store, to, n);
    }
    show(chaiFenMb, false);
}
