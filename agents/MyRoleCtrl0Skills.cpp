// Instant comprehension: how an immortal of a new cave learns the manuals in its bag.
#include "agents/MyRoleCtrl0.h"

namespace {

bool sameSkill(const MyItem* a, const FightSkill2& b) {
    return a != nullptr && a->itemType == MyItem::kSkill && a->itemId == b.itemId && a->pinZhi == b.pinZhi;
}

// The person has the skill in an unlocked active slot or in its skill list; an item in flight or
// a locked slot's does not count (itemAt hands out neither).
bool knows(const MyRole& r, const FightSkill2& f) {
    for (const ItemSlots* slots : {&r.jnSlots, &r.allJnSlots}) {
        for (int i = 0; i < slots->size(); ++i) {
            if (sameSkill(slots->itemAt(i), f))
                return true;
        }
    }
    return false;
}

}  // namespace

FightSkill2* MyRoleCtrl0::getBookFromBag() {
    MyRole* r = person();
    if (r == nullptr || !r->lingWuSlot.isEmpty(0))
        return nullptr;
    ItemSlots& bag = r->bag.slots;
    for (int i = 0; i < bag.size(); ++i) {
        const auto* manual = itemCast<FightSkill2>(bag.itemAt(i));
        if (manual == nullptr || knows(*r, *manual))
            continue;
        if (!ItemSlots::move(bag, i, r->lingWuSlot, 0))
            return nullptr;
        auto* moved = itemCast<FightSkill2>(r->lingWuSlot.itemAt(0));
        moved->currentjingyan = 0;
        moved->isLearned = false;
        return moved;
    }
    return nullptr;
}

bool MyRoleCtrl0::lingWu_xianRen() {
    getBookFromBag();
    MyRole* r = person();
    auto* manual = r ? itemCast<FightSkill2>(r->lingWuSlot.itemAt(0)) : nullptr;
    if (manual == nullptr)
        return false;
    manual->currentjingyan = manual->maxjingyan;
    // The skill list must have room, although the learned skill does not go there.
    if (r->allJnSlots.firstEmpty() < 0)
        return false;
    const int active = r->jnSlots.firstEmpty();
    if (active >= 0)
        ItemSlots::move(r->lingWuSlot, 0, r->jnSlots, active);
    return true;
}
