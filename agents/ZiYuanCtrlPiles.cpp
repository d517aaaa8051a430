// War-spoils piles: what a battle's fallen leave, shown when the battle ends, tidied by the player,
// carried off by disciples. The pile's record holds its slots; the panel's grid only shows them.
#include <string>
#include <utility>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZiYuanCtrl.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "records/Numbers.h"

namespace {

// Stones added to `to` from `from`, as many as `to` can count; the rest stays in `from`.
void moveLingShi(int& from, int& to) {
    if (from <= 0)
        return;
    const int moved = numbers::roomFor(to, from);
    to += moved;
    from -= moved;
}

// The item of slot `i` that a move may take: not in flight, not locked.
bool movable(const ItemSlots& s, int i) {
    return s.itemAt(i) != nullptr;
}

}  // namespace

bool ZiYuanCtrl::pileHoldsSomething() const {
    const ZiYuan* z = zy.get();
    if (z == nullptr)
        return false;
    if (z->lingShiCount > 0)
        return true;
    // Every slot counts, not only the first: a pile whose items sit further on still holds them. An
    // item in flight (the player drags it out) is still the pile's until it is dropped.
    for (int i = 0; i < z->slots.size(); ++i) {
        if (z->slots.contents(i) != nullptr)
            return true;
    }
    return false;
}

void ZiYuanCtrl::initZhanLiPin_duDang() {
    ZiYuan* z = zy.get();
    if (z == nullptr)
        return;
    if (SlotViewBinder* view = MyRoleCtrl0::slotViewOf(gzs_zlp.get()))
        view->showContainer(z->slots, zy.shared());
    else if (gzs_zlp)
        ZM_LOG_ERROR("world", gzs_zlp->path() + " has no slot view: the pile's items are not shown");
    if (z->lingShiCount > 0)
        refreshLingShi();
    // The lists are a save's snapshot; taken into the slots they are emptied, so that a second
    // call cannot put the same items in twice.
    auto fill = [this](auto& list) {
        for (auto& record : list) {
            AnyItem item(std::move(record));
            if (!putItemToZhanLiPin(item)) {
                kuoRongZhanLiPinGz(zy->slots);
                putItemToZhanLiPin(item);
            }
        }
        list.clear();
    };
    fill(z->items);
    fill(z->wuQis);
    fill(z->danYaos);
    fill(z->fightSkill2s);
}

void ZiYuanCtrl::refreshLingShi() {
    const ZiYuan* z = zy.get();
    engine::Object* panel = mb_zlp.get();
    engine::Object* o = panel ? panel->find("header/lingshi/lingshicount") : nullptr;
    auto* text = o ? o->getComponent<engine::ui::Text>() : nullptr;
    if (z != nullptr && text != nullptr)
        text->setText(std::to_string(z->lingShiCount));
}

bool ZiYuanCtrl::putItemToZhanLiPin(AnyItem&& item) {
    return putItemToZhanLiPin(item);
}

bool ZiYuanCtrl::putItemToZhanLiPin(AnyItem& item) {
    ZiYuan* z = zy.get();
    if (z == nullptr || !item)
        return false;
    return z->slots.putFirstEmpty(std::move(item)) >= 0;
}

void ZiYuanCtrl::kuoRongZhanLiPinGz(ItemSlots& gzs) {
    gzs.resize(gzs.size() + kKuoRong);
}

bool ZiYuanCtrl::putToZhanLiPin(ItemSlots& from, int index) {
    ZiYuan* z = zy.get();
    if (z == nullptr || &from == &z->slots || !movable(from, index))
        return false;
    const int j = z->slots.firstEmpty();
    if (j < 0)
        return false;
    // Unlocked before the move, so that the pile's widget is drawn without the lock.
    from.itemAt(index)->isLocked = false;
    return ItemSlots::move(from, index, z->slots, j);
}

bool ZiYuanCtrl::putToZhanLiPin(engine::Object* widget) {
    engine::Object* slot = widget ? widget->parent() : nullptr;
    SlotViewBinder* view = MyRoleCtrl0::slotViewOf(slot ? slot->parent() : nullptr);
    ItemSlots* from = view ? view->shownSlots() : nullptr;
    const int i = view ? view->indexOfSlot(slot) : -1;
    return from != nullptr && i >= 0 && putToZhanLiPin(*from, i);
}

namespace {

// Every movable item of `from`, by index (the slots stay where they are, so nothing is passed
// over or taken twice), into the pile, which grows by 10 whenever it is full.
void pourInto(ZiYuanCtrl& pile, ItemSlots& from) {
    for (int i = 0; i < from.size(); ++i) {
        if (!movable(from, i))
            continue;
        if (!pile.putToZhanLiPin(from, i)) {
            ZiYuanCtrl::kuoRongZhanLiPinGz(pile.zy->slots);
            pile.putToZhanLiPin(from, i);
        }
    }
}

}  // namespace

void ZiYuanCtrl::shouJiZhanLiPin_inBag(MyRoleCtrl0* a) {
    ZiYuan* z = zy.get();
    // The fallen may already be marked dead: its record is read directly, not through person().
    MyRole* r = a ? a->role.get() : nullptr;
    if (z == nullptr || r == nullptr)
        return;
    moveLingShi(r->bag.lingShi, z->lingShiCount);
    refreshLingShi();
    a->refreshBagLingShi();
    pourInto(*this, r->bag.slots);
}

void ZiYuanCtrl::shouJiZhanLiPin(MyRoleCtrl0* a) {
    shouJiZhanLiPin_inBag(a);
    MyRole* r = a && zy ? a->role.get() : nullptr;
    if (r != nullptr)
        pourInto(*this, r->zbSlots);
}

void ZiYuanCtrl::open_mb_zhanLiPin() {
    engine::Object* panel = mb_zlp.get();
    if (panel == nullptr)
        return;
    panel->setActive(!panel->activeSelf());
    if (!panel->activeSelf())
        return;
    engine::Object* o = panel->find("header/zhengli");
    if (auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr) {
        b->onClick.removeAll();
        const engine::Ref<ZiYuanCtrl> self(this);
        b->onClick.add([self] {
            if (ZiYuanCtrl* c = self.get())
                c->zhengliZhanLiPin();
        });
    }
}

void ZiYuanCtrl::zhengliZhanLiPin() {
    ZiYuan* z = zy.get();
    if (z == nullptr)
        return;
    // Merged whatever their lock state: a pile's items are nobody's.
    z->slots.mergeEqualStacks(false);
    z->slots.compact();
}

void ZiYuanCtrl::showZhanLiPinIcon() {
    ZiYuan* z = zy.get();
    if (z == nullptr)
        return;
    z->zhanLiPinIsAbled = true;
    if (pileHoldsSomething()) {
        if (engine::Object* ic = icon.get())
            ic->setActive(true);
        addToList();
    } else {
        tryDelThis();
    }
}

void ZiYuanCtrl::banYun(MyRoleCtrl0* a) {
    ZiYuan* z = zy.get();
    MyRole* r = a ? a->person() : nullptr;
    if (z == nullptr || r == nullptr || deleted_)
        return;
    moveLingShi(z->lingShiCount, r->bag.lingShi);
    a->refreshBagLingShi();
    refreshLingShi();
    moveItemFormTo(z->slots, r->bag.slots, a);
    tryDelThis();
}

int ZiYuanCtrl::moveItemFormTo(ItemSlots& gzsFrom0, ItemSlots& gzsTo0, MyRoleCtrl0* /*r0To*/) {
    if (&gzsFrom0 == &gzsTo0)
        return 0;
    int moved = 0;
    for (int i = 0; i < gzsFrom0.size(); ++i) {
        if (!movable(gzsFrom0, i))
            continue;
        const int j = gzsTo0.firstEmpty();
        if (j < 0)
            break;
        if (ItemSlots::move(gzsFrom0, i, gzsTo0, j))
            ++moved;
    }
    return moved;
}
