/*
 * Numbers item records and copies one record's content into another. The counter is shared by the
 * whole class: getId0() advances it for the long constructor and for newSerial(), while
 * copyMyItem() leaves the target's serial alone.
 */
#include "records/MyItem.h"
#include "records/WorldState.h"

#include <limits>

int MyItem::idStart = 0;
ZM_WORLD_STATE(MyItem::idStart, Run, WorldState::kNotSaved);

MyItem::MyItem(int itemId0, int it0, int sonType0, int pz0, std::string itemName0, std::string shuoMing0,
               int itemPrice0, std::string icoPath0)
    : id0(getId0()),
      itemId(itemId0),
      itemType(it0),
      sonType(sonType0),
      pinZhi(pz0),
      itemName(std::move(itemName0)),
      shuoMing(std::move(shuoMing0)),
      icoPath(std::move(icoPath0)),
      itemPrice(itemPrice0) {}

MyItem& MyItem::copyMyItem(const MyItem* inm) {
    if (inm == nullptr || inm == this)
        return *this;
    icoPath = inm->icoPath;
    itemId = inm->itemId;
    itemName = inm->itemName;
    itemPrice = inm->itemPrice;
    itemType = inm->itemType;
    nums = inm->nums;
    pinZhi = inm->pinZhi;
    shuoMing = inm->shuoMing;
    sonType = inm->sonType;
    stackLimit = inm->stackLimit;
    isLocked = inm->isLocked;
    return *this;
}

int MyItem::getId0() {
    // Serials only need to differ within a run; wrap instead of overflowing.
    if (idStart == std::numeric_limits<int>::max())
        idStart = 0;
    // Incrementing first makes 1 the lowest serial, so 0 is left for records that never took one.
    return ++idStart;
}

// Written in place of an entry that holds no record.
const MyItem& AnyItem::blank() {
    static const MyItem empty;
    return empty;
}
