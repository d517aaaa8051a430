// Filing a manual into a sect's pavilion, choosing one for a disciple, and the study bar.
#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "records/ItemSlots.h"
#include "records/TipNotice.h"
#include "ui/items/CangJingGeCtrl.h"
#include "ui/items/DragItemCtrl.h"

bool CangJingGeCtrl::shouLu(ZongMenCtrl& zmc0, ItemSlots& from, int index) {
    ZongMen* zm = zmc0.zm();
    const MyItem* item = from.itemAt(index);
    // One value covers two failures: -1 comes from a missing sect as well as from a pavilion
    // without an empty slot. The test of to below therefore also guarantees that zm is not null at
    // the move.
    const int to = zm ? zm->cjg.slots.firstEmpty() : -1;
    if (item == nullptr || item->itemType != MyItem::kSkill || to < 0) {
        // Only the player's sect raises the tip; for other sects a refused filing is silent.
        if (zmc0.isPlayer())
            TipNotice::show("收录失败", "藏经阁已经满了");
        return false;
    }
    return ItemSlots::move(from, index, zm->cjg.slots, to);
}

bool CangJingGeCtrl::shouLu(ZongMenCtrl* zmc0, engine::Object* skill0) {
    // The grid knows slots, not widgets, so the search starts from the widget's parent. A widget
    // outside any grid with a container gives no place and ends in false.
    engine::Object* slot = skill0 ? skill0->parent() : nullptr;
    const std::optional<SlotPlace> place = slot ? DragItemCtrl::placeOf(*slot) : std::nullopt;
    if (zmc0 == nullptr || !place || !place->valid())
        return false;
    CangJingGeCtrl* pavilion = zmc0->cangJingGeCtrl.get();
    if (pavilion == nullptr)
        return false;
    return pavilion->shouLu(*zmc0, *place->slots, place->index);
}

void CangJingGeCtrl::show(ZongMenCtrl* zmcc) {
    CangJingGeCtrl* pavilion = zmcc ? zmcc->cangJingGeCtrl.get() : nullptr;
    if (pavilion == nullptr)
        return;
    engine::Object& window = pavilion->object();
    // Reads the window's own flag, so the toggle works the same while a parent is hidden.
    window.setActive(!window.activeSelf());
}

FightSkill2* CangJingGeCtrl::getOne(MyRoleCtrl0& m0) {
    ZongMenCtrl* site = m0.zmCtrl.get();
    ZongMen* zm = site ? site->zm() : nullptr;
    // Null when there is no sect or no manual was taken; the bar then keeps its present fill.
    FightSkill2* moved = zm ? m0.takeManual(zm->cjg.slots) : nullptr;
    if (moved != nullptr)
        setBar(m0.jnLingWuIngGz.get(), barFill(moved));
    return moved;
}

float CangJingGeCtrl::barFill(const FightSkill2* manual) {
    return manual != nullptr ? manual->studyLeft() : 0.0f;
}

void CangJingGeCtrl::setBar(engine::Object* studySlot, float fill) {
    // The bar is a sibling of the slot, found by name under their common parent. If any link is
    // missing, nothing is drawn and nothing is reported.
    engine::Object* holder = studySlot ? studySlot->parent() : nullptr;
    engine::Object* bar = holder ? holder->find("bar") : nullptr;
    if (auto* image = bar ? bar->getComponent<engine::ui::Image>() : nullptr)
        image->setFillAmount(fill);
}
