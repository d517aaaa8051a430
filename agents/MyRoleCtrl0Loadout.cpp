// The loadout tasks a sect gives its members at the warehouse: equip and re-equip weapons from the
// sect's store, put better skills of the skill list into action, and break through with a gate
// pill from the store.
#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/time/Time.h"
#include "records/DanYao.h"
#include "records/ItemSlots.h"
#include "records/MyWuQi.h"
#include "records/Numbers.h"

namespace {

ItemSlots* storeOf(const MyRoleCtrl0& m) {
    ZongMen* zm = m.zmCtrl ? m.zmCtrl->zm() : nullptr;
    return zm ? &zm->zongMenStore.slots : nullptr;
}

const MyItem* itemOfKind(const ItemSlots& slots, int i, int itemType) {
    const MyItem* item = slots.itemAt(i);
    return item != nullptr && item->itemType == itemType ? item : nullptr;
}

// The first slot of `slots` holding an item of `itemType` priced below `price`, or -1.
int firstCheaper(const ItemSlots& slots, int itemType, int price) {
    for (int j = 0; j < slots.size(); ++j) {
        const MyItem* held = itemOfKind(slots, j, itemType);
        if (held != nullptr && held->itemPrice < price)
            return j;
    }
    return -1;
}

// The gate pill of a breakthrough level, 0 for a level without one.
int gatePill(int level) {
    switch (level) {
        case 1:
            return 1020;
        case 5:
            return 1021;
        case 9:
            return 1022;
        case 13:
            return 1024;
        default:
            return 0;
    }
}

}  // namespace

namespace {

// The warehouse slots holding a weapon, in order, until as many were seen as the person has weapon
// slots (whether `fn` moved them or not).
template <class Fn>
void eachStoreWeapon(ItemSlots& store, int wuqiMaxCount, Fn fn) {
    int seen = 0;
    for (int i = 0; i < store.size(); ++i) {
        const MyItem* w = itemOfKind(store, i, MyItem::kWeapon);
        if (w == nullptr)
            continue;
        fn(i, *w);
        if (++seen >= wuqiMaxCount)
            return;
    }
}

}  // namespace

void MyRoleCtrl0::toChuanZhuangBei() {
    MyRole* r = person();
    ItemSlots* store = storeOf(*this);
    if (r == nullptr || store == nullptr)
        return;
    eachStoreWeapon(*store, r->wuqiMaxCount, [&](int i, const MyItem&) {
        // A weapon without a free slot stays, but counts.
        const int free = r->zbSlots.firstEmpty();
        if (free >= 0)
            ItemSlots::move(*store, i, r->zbSlots, free);
    });
}

void MyRoleCtrl0::toHuanZhuangBei() {
    MyRole* r = person();
    ItemSlots* store = storeOf(*this);
    if (r == nullptr || store == nullptr)
        return;
    eachStoreWeapon(*store, r->wuqiMaxCount, [&](int i, const MyItem& w) {
        // The first cheaper one, not the cheapest; the replaced weapon takes the new one's place.
        const int j = firstCheaper(r->zbSlots, MyItem::kWeapon, w.itemPrice);
        if (j >= 0)
            ItemSlots::swap(*store, i, r->zbSlots, j);
    });
}

void MyRoleCtrl0::toTiaoZhengGongFa() {
    MyRole* r = person();
    if (r == nullptr)
        return;
    for (int i = 0; i < r->allJnSlots.size(); ++i) {
        const MyItem* s = itemOfKind(r->allJnSlots, i, MyItem::kSkill);
        if (s == nullptr)
            continue;
        const int j = firstCheaper(r->jnSlots, MyItem::kSkill, s->itemPrice);
        if (j < 0)
            continue;
        // The two trade places: the skill put out of action goes back into the list, not away.
        ItemSlots::swap(r->allJnSlots, i, r->jnSlots, j);
        return;
    }
}

void MyRoleCtrl0::zhuangBeiTask() {
    toChuanZhuangBei();
    resetShuXing();
    clearWorkAndTask(this);
}

void MyRoleCtrl0::huanZhuangBeiTask() {
    toHuanZhuangBei();
    toTiaoZhengGongFa();
    resetShuXing();
    clearWorkAndTask(this);
}

void MyRoleCtrl0::autoFindDyToToPoInCk_AI() {
    MyRole* r = person();
    if (r == nullptr)
        return;
    if (!r->roleTask) {
        clearWorkAndTask(this);
        return;
    }
    RoleTask& task = *r->roleTask;
    if (task.currentGongZuoLiang < task.maxGongZuoLiang) {
        showTaskIcon(42);
        const float gain = engine::Time::deltaTime() * 60.0f * static_cast<float>(task.speed);
        task.currentGongZuoLiang = numbers::satAdd(task.currentGongZuoLiang, numbers::roundFloat(gain));
        return;
    }
    if (!r->atBreakthrough()) {
        clearWorkAndTask(this);
        return;
    }
    // An eligible captive or fighter keeps its task for later.
    if (r->fuLuState != 0 || r->isInFight)
        return;
    const int pillId = gatePill(r->level);
    ItemSlots* store = pillId != 0 ? storeOf(*this) : nullptr;
    for (int i = 0; store != nullptr && i < store->size(); ++i) {
        const auto* pill = itemCast<DanYao>(itemOfKind(*store, i, MyItem::kPill));
        const int n = store->count(i);
        // A stack that holds no units gives nothing.
        if (pill == nullptr || pill->itemId != pillId || n < 1)
            continue;
        r->level += 1;
        resetShuXing();
        resetJiNengLan();
        resetWuQiLan();
        r->kyx.incKangYaoXing(*pill);
        if (n - 1 <= 0)
            store->take(i);
        else
            store->setCount(i, n - 1);
        break;
    }
    clearWorkAndTask(this);
}

bool MyRoleCtrl0::toChuanZhuangBeiFromBag() {
    MyRole* r = person();
    if (r == nullptr)
        return false;
    ItemSlots& bag = r->bag.slots;
    for (int i = 0; i < bag.size(); ++i) {
        if (itemOfKind(bag, i, MyItem::kWeapon) == nullptr)
            continue;
        const int free = r->zbSlots.firstEmpty();
        return free >= 0 && ItemSlots::move(bag, i, r->zbSlots, free);
    }
    return false;
}
