// Filing a manual into a sect's pavilion.
#include "records/ItemSlots.h"
#include "records/TipNotice.h"
#include "ui/items/CangJingGeCtrl.h"
#include "world/ZongMenCtrl.h"

bool CangJingGeCtrl::shouLu(ZongMenCtrl& zmc0, ItemSlots& from, int index) {
    ZongMen* zm = zmc0.zm();
    const MyItem* item = from.itemAt(index);
    const int to = zm ? zm->cjg.slots.firstEmpty() : -1;
    if (item == nullptr || item->itemType != MyItem::kSkill || to < 0) {
        if (zmc0.isPlayer())
            TipNotice::show("收录失败", "藏经阁已经满了");
        return false;
    }
    return ItemSlots::move(from, index, zm->cjg.slots, to);
}
