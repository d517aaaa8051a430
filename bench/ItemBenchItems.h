#pragma once
// The items the item panel benchmarks fill their slots with: a weapon in every fourth slot, pill
// stacks of all qualities and a dozen kinds elsewhere.
#include <utility>

#include "records/DanYao.h"
#include "records/MyItem.h"
#include "records/MyWuQi.h"

namespace item_bench {

inline AnyItem item(int i) {
    if (i % 4 == 0) {
        MyWuQi w;
        w.itemType = MyItem::kWeapon;
        w.wQType = i % 6 + 1;
        w.pinZhi = i % 5 + 1;
        return AnyItem(std::move(w));
    }
    DanYao d;
    d.itemId = 1000 + i % 12;
    d.itemType = MyItem::kPill;
    d.pinZhi = i % 5 + 1;
    d.nums = i + 1;
    return AnyItem(std::move(d));
}

}  // namespace item_bench
