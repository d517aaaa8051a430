// The warehouse's slot operations: putting a widget's item in, taking one unit out, the sort and
// the cleanup sale, on the sect's store (the slots the panel shows).
#include <algorithm>
#include <cstdint>

#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "records/ItemSlots.h"
#include "records/MyBag.h"
#include "records/Numbers.h"
#include "ui/items/DragItemCtrl.h"
#include "ui/items/SlotGridView.h"
#include "ui/items/ZmCkCtrl.h"

namespace {

MyBag* storeOf(const ZmCkCtrl& ck) {
    const ZongMenCtrl* site = ck.zongMenCtrl.get();
    ZongMen* zm = site ? site->zm() : nullptr;
    return zm ? &zm->zongMenStore : nullptr;
}

}  // namespace

bool ZmCkCtrl::putItem(ItemSlots& from, int index) {
    MyBag* store = storeOf(*this);
    if (store == nullptr || from.itemAt(index) == nullptr)
        return false;
    ItemSlots& to = store->slots;
    const int j = to.firstEmpty();
    // Whether the widget can be dragged here is the grid's switch: on in the player's warehouse
    // and, through the trade panel, during a trade.
    return j >= 0 && ItemSlots::move(from, index, to, j);
}

bool ZmCkCtrl::putItem(engine::Object* widget) {
    engine::Object* slot = widget ? widget->parent() : nullptr;
    const std::optional<SlotPlace> place = slot ? DragItemCtrl::placeOf(*slot) : std::nullopt;
    return place && place->valid() && putItem(*place->slots, place->index);
}

bool ZmCkCtrl::jianShaoByOne(const MyItem& item0) {
    MyBag* store = storeOf(*this);
    if (store == nullptr)
        return false;
    ItemSlots& s = store->slots;
    for (int i = 0; i < s.size(); ++i) {
        const MyItem* item = s.itemAt(i);
        if (item == nullptr || item->itemId != item0.itemId || item->pinZhi != item0.pinZhi)
            continue;
        const int c = s.count(i);
        // A stack of no units (a bad save) gives nothing; a later one may.
        if (c < 1)
            continue;
        if (c - 1 <= 0)
            s.take(i);
        else
            s.setCount(i, c - 1);
        return true;
    }
    return false;
}

void ZmCkCtrl::zhengLiCk() {
    autoZhengLi();
}

bool ZmCkCtrl::autoZhengLi() {
    MyBag* store = storeOf(*this);
    if (store == nullptr)
        return true;
    ItemSlots& s = store->slots;
    auto sort = [&s] {
        // Locked stacks merge like any other.
        s.mergeEqualStacks(false);
        s.compact();
    };
    engine::Object* grid = gzs.get();
    if (auto* view = grid ? grid->getComponent<SlotGridView>() : nullptr)
        view->batch(sort);
    else
        sort();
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
        // A stack of no units (a bad save) sells for nothing rather than charging the sect.
        const int64_t n = ItemSlots::stacks(*item) ? std::max(0, s.count(i)) : 1;
        store->addLingShi(numbers::roundToInt(static_cast<double>(n) * item->itemPrice / 5.0));
        s.take(i);
    }
    refreshLingShi();
}
