// Filing a manual into a sect's pavilion, choosing one for a disciple, and the study bar.
#include "agents/MyRoleCtrl0.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "records/ItemSlots.h"
#include "records/TipNotice.h"
#include "ui/items/CangJingGeCtrl.h"
#include "ui/items/DragItemCtrl.h"
#include "world/ZongMenCtrl.h"

namespace {

// The person has the skill in an unlocked active slot or in its skill list; a skill in flight or
// in a locked slot does not count (itemAt hands out neither).
bool knows(const MyRole& r, const MyItem& manual) {
    for (const ItemSlots* slots : {&r.jnSlots, &r.allJnSlots}) {
        for (int i = 0; i < slots->size(); ++i) {
            const MyItem* s = slots->itemAt(i);
            if (s != nullptr && s->itemId == manual.itemId && s->pinZhi == manual.pinZhi)
                return true;
        }
    }
    return false;
}

}  // namespace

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

bool CangJingGeCtrl::shouLu(ZongMenCtrl* zmc0, engine::Object* skill0) {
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
    window.setActive(!window.activeSelf());
}

FightSkill2* CangJingGeCtrl::getOne(MyRoleCtrl0& m0) {
    MyRole* r = m0.person();
    ZongMenCtrl* site = m0.zmCtrl.get();
    ZongMen* zm = site ? site->zm() : nullptr;
    if (r == nullptr || zm == nullptr || !r->lingWuSlot.isEmpty(0))
        return nullptr;
    ItemSlots& cjg = zm->cjg.slots;
    for (int i = 0; i < cjg.size(); ++i) {
        const auto* manual = itemCast<FightSkill2>(cjg.itemAt(i));
        if (manual == nullptr || knows(*r, *manual))
            continue;
        if (!ItemSlots::move(cjg, i, r->lingWuSlot, 0))
            return nullptr;
        auto* moved = itemCast<FightSkill2>(r->lingWuSlot.itemAt(0));
        moved->currentjingyan = 0;
        moved->isLearned = false;
        setBar(m0.jnLingWuIngGz.get(), barFill(moved));
        return moved;
    }
    return nullptr;
}

float CangJingGeCtrl::barFill(const FightSkill2* manual) {
    if (manual == nullptr || manual->maxjingyan <= 0)
        return 0.0f;
    const float left =
        1.0f - static_cast<float>(manual->currentjingyan) / static_cast<float>(manual->maxjingyan);
    return left < 0.0f ? 0.0f : left > 1.0f ? 1.0f : left;
}

void CangJingGeCtrl::setBar(engine::Object* studySlot, float fill) {
    engine::Object* holder = studySlot ? studySlot->parent() : nullptr;
    engine::Object* bar = holder ? holder->find("bar") : nullptr;
    if (auto* image = bar ? bar->getComponent<engine::ui::Image>() : nullptr)
        image->setFillAmount(fill);
}
