/*
 * Decides what a drop does and what a sale costs, without touching any widget, container or purse.
 * normalDrop and giftDrop turn the origin's tag and a description of the target into a decision
 * that the caller carries out. For a sale the caller passes a random roll to profiteerFires first
 * and hands the answer to sale within the terms. The roll comes from outside, so the same input
 * gives the same result.
 */
#include "ui/items/DragRules.h"

#include <cstdint>

#include "records/MyItem.h"
#include "records/Numbers.h"

namespace drag_rules {

namespace {

bool bagOrWarehouse(const std::string& tag) {
    return tag == kBag || tag == kWarehouse;
}

bool bagOrGiftBox(const std::string& tag) {
    return tag == kBag || tag == kGiftBox;
}

constexpr DropDecision kPutBack{DropAct::PutBack, false};

int saturated(int64_t v) {
    return numbers::saturateToInt(static_cast<double>(v));
}

const Tip kFailed{"交易失败", "对方的灵石不足了"};
const Tip kFailedOwn{"交易失败", "你的灵石不足了"};
const Tip kTalentShort{"交易失败", "你的奸商技能发动，可惜对方的灵石不足了"};
const Tip kTalentShortOwn{"交易失败", "对方的奸商技能发动，但是你的灵石不足了"};
// These two texts name the fourfold price from sale and the relation change of -1 from
// DragItemCtrl::jiaoYi; change them together.
const Tip kTalentSold{"奸商技能发动", "你以交易品价格四倍的灵石卖给了对方，对方很不高兴，两宗关系减1"};
const Tip kTalentBought{"亏大发了",
                        "对方奸商技能发动，以交易品价格四倍的灵石卖给了你，你很不高兴，两宗关系减1"};

// The tip for the player's side: the seller's text when the player sells, else the buyer's.
std::optional<Tip> forPlayer(const SaleTerms& t, const Tip& asSeller, const Tip& asBuyer) {
    if (t.sellerIsPlayer)
        return asSeller;
    if (t.buyerIsPlayer)
        return asBuyer;
    return std::nullopt;
}

}  // namespace

// The decision's second field is true for a drop that takes from or puts into an equipment slot,
// except a swap between two equipment slots.
DropDecision normalDrop(const std::string& originTag, int draggedType, const DropTarget& target) {
    const bool weapon = draggedType == MyItem::kWeapon;
    const bool fromEquipment = originTag == kEquipment;
    switch (target.kind) {
        case DropTarget::Nothing:
        case DropTarget::FullSlot:
            return kPutBack;
        case DropTarget::EmptySlot:
            if (bagOrWarehouse(target.slotTag))
                return {DropAct::Place, fromEquipment};
            // The slot's lock is asked only here; bag and warehouse slots above take the widget
            // whatever slotLocked says.
            if (target.slotTag == kEquipment && !target.slotLocked && weapon)
                return {DropAct::Place, true};
            return kPutBack;
        case DropTarget::Widget:
            // A widget whose drag is off refuses every drop, and so does a locked record.
            if (!target.dragEnabled || target.itemLocked)
                return kPutBack;
            if (target.slotTag == kEquipment) {
                if (fromEquipment)
                    return {DropAct::Swap, false};
                if (bagOrWarehouse(originTag) && weapon)
                    return {DropAct::Swap, true};
                return kPutBack;
            }
            if (bagOrWarehouse(target.slotTag)) {
                // The swap sends the target's item back to the equipment slot, so that item must
                // be the weapon, not the dragged one.
                if (fromEquipment)
                    return target.itemType == MyItem::kWeapon ? DropDecision{DropAct::Swap, true} : kPutBack;
                if (bagOrWarehouse(originTag))
                    return {DropAct::Swap, false};
            }
            return kPutBack;
    }
    return kPutBack;
}

DropDecision giftDrop(const std::string& originTag, const DropTarget& target) {
    // Both ends must be a bag or the gift box, so warehouses and equipment take no part in this
    // mode.
    if (!bagOrGiftBox(originTag))
        return kPutBack;
    switch (target.kind) {
        case DropTarget::EmptySlot:
            return bagOrGiftBox(target.slotTag) ? DropDecision{DropAct::Place, false} : kPutBack;
        case DropTarget::Widget:
            // A locked widget swaps too: the gift box asks nothing of the item.
            return bagOrGiftBox(target.slotTag) ? DropDecision{DropAct::Swap, false} : kPutBack;
        default:
            return kPutBack;
    }
}

int salePrice(int count, int itemPrice) {
    // Multiplied in 64 bits because the product can exceed an int: 100000 pieces at 50000 make
    // 5000000000.
    return saturated(static_cast<int64_t>(count) * itemPrice);
}

bool profiteerFires(int roll, double talentValue) {
    // The talent value is a fraction compared with a percentage roll: at 0.25 a roll of 25 fires
    // and 26 does not.
    return roll <= talentValue * 100;
}

SaleOutcome sale(const SaleTerms& t) {
    const int p = salePrice(t.count, t.itemPrice);
    const auto f = static_cast<float>(t.factor);
    SaleOutcome out;
    if (t.kind == SaleKind::WarehouseToBag) {
        // The warehouse's site sells at the plain price and keeps all of it.
        if (t.buyerStones >= p) {
            out.sold = true;
            out.buyerPays = p;
            // Neither the factor nor the talent is read for this kind of sale.
            out.sellerGets = p;
        } else if (t.buyerIsPlayer) {
            out.tip = kFailedOwn;
        } else if (t.sellerIsPlayer) {
            out.tip = kFailed;
        }
        return out;
    }
    if (t.talentFired) {
        const int p4 = saturated(static_cast<int64_t>(p) * 4);
        if (t.buyerStones >= p4) {
            out.sold = true;
            out.buyerPays = p4;
            out.sellerGets = numbers::roundFloat(static_cast<float>(p4) * f);
            out.relationDrop = true;
            out.tip = forPlayer(t, kTalentSold, kTalentBought);
            return out;
        }
        // With the player on either side there is no retreat to the plain price: at price 100 a
        // buyer with 399 stones is refused, though 100 would be affordable.
        if (t.sellerIsPlayer || t.buyerIsPlayer) {
            out.tip = forPlayer(t, kTalentShort, kTalentShortOwn);
            return out;
        }
        // Between two computer parties a failed talent falls back to the plain sale.
    }
    if (t.buyerStones >= p) {
        out.sold = true;
        out.buyerPays = p;
        // A person buying from a person adds one stone before the rounding; a warehouse does not.
        const float share = static_cast<float>(p) * f + (t.kind == SaleKind::BagToBag ? 1.0f : 0.0f);
        out.sellerGets = numbers::roundFloat(share);
        return out;
    }
    // Stays without a tip when neither side is the player's.
    out.tip = forPlayer(t, kFailed, kFailedOwn);
    return out;
}

}  // namespace drag_rules
