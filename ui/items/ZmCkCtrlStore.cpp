// The warehouse's sorting and its cleanup sale, on the sect's store (the slots the panel shows).
#include <cstdint>

#include "records/ItemSlots.h"
#include "records/MyBag.h"
#include "records/Numbers.h"
#include "ui/items/ZmCkCtrl.h"
#include "world/ZongMenCtrl.h"

namespace {

MyBag* storeOf(const ZmCkCtrl& ck) {
    const ZongMenCtrl* site = ck.zongMenCtrl.get();
    ZongMen* zm = site ? site->zm() : nullptr;
    return zm ? &zm->zongMenStore : nullptr;
}

}  // namespace

bool ZmCkCtrl::autoZhengLi() {
    MyBag* store = storeOf(*this);
    if (store == nullptr)
        return true;
    ItemSlots& s = store->slots;
    s.mergeEqualStacks(false);
    // Order kept: each item moves to the earliest empty slot before it; a slot in a drag neither
    // moves nor is filled.
    int front = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (s.itemAt(i) == nullptr)
            continue;
        while (front < i && !s.isEmpty(front))
            ++front;
        if (front < i)
            ItemSlots::move(s, i, s, front);
    }
    return true;
}

void ZmCkCtrl::clearItem(int itemType0, int maxPinZhi0) {
    MyBag* store = storeOf(*this);
    if (store == nullptr)
        return;
    ItemSlots& s = store->slots;
    for (int i = 0; i < s.size(); ++i) {
        const MyItem* item = s.itemAt(i);
        if (item == nullptr || item->itemType != itemType0 || item->pinZhi > maxPinZhi0)
            continue;
        const int64_t n = ItemSlots::stacks(*item) ? s.count(i) : 1;
        store->addLingShi(numbers::roundToInt(static_cast<double>(n) * item->itemPrice / 5.0));
        s.take(i);
    }
    refreshLingShi();
}
