// The sales of DragItemCtrl while the trade panel is open: who sells, who buys, what the
// profiteer talent does, and where the stones go. The prices and tips are drag_rules::sale.
#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "records/MyUtils.h"
#include "records/XianTianSkill.h"
#include "records/ZmGuanXi2.h"
#include "records/ZongMen.h"
#include "ui/items/DragItemCtrl.h"
#include "ui/items/SlotStore.h"
#include "ui/items/ZmCkCtrl.h"
#include "ui/panels/MsgTipCtrl.h"

namespace {

using drag_rules::SaleKind;

// One side of a sale: a person with its bag, or a site with its warehouse store.
struct Party {
    // bagParty fills in only the person, warehouseParty only the site and warehouse; the methods
    // below ask for the person first and fall back to the site.
    MyRoleCtrl0* person = nullptr;
    ZongMenCtrl* site = nullptr;
    ZmCkCtrl* warehouse = nullptr;

    MyRole* role() const { return person ? person->person() : nullptr; }
    // Points into the live record, so a payment through it changes the bag or store itself; null
    // when the party has neither.
    MyBag* purse() const {
        if (MyRole* r = role())
            return &r->bag;
        ZongMen* zm = site ? site->zm() : nullptr;
        return zm ? &zm->zongMenStore : nullptr;
    }
    std::shared_ptr<ZongMen> sect() const {
        if (MyRole* r = role())
            return r->getZongMen();
        return site && site->zm() ? site->myZm.shared() : nullptr;
    }
    // Judged by the sect, not the person: a member of the player's sect counts as the player's
    // side, a party without a sect does not.
    bool isPlayer() const {
        auto zm = sect();
        return zm && zm->isPlayer;
    }
    void refresh() const {
        if (person)
            person->refreshBagLingShi();
        if (warehouse)
            warehouse->refreshLingShi();
    }
};

std::optional<Party> bagParty(const engine::Object* slot) {
    MyRoleCtrl0* owner = SlotStore::bagOwner(slot);
    if (owner == nullptr || owner->person() == nullptr)
        return std::nullopt;
    return Party{owner, nullptr, nullptr};
}

std::optional<Party> warehouseParty(const engine::Object* slot) {
    ZmCkCtrl* ck = SlotStore::warehouseOf(slot);
    ZongMenCtrl* site = ck ? ck->zongMenCtrl.get() : nullptr;
    if (site == nullptr || site->zm() == nullptr)
        return std::nullopt;
    return Party{nullptr, site, ck};
}

// The seller's profiteer talent: drawn only for a seller who has it.
bool talentFires(const MyRole& seller) {
    if (!seller.zhiYe || seller.zhiYe->sId != XianTianSkill::kJianShang)
        return false;
    return drag_rules::profiteerFires(MyUtils::getRandom(1, 100), seller.zhiYe->sValue);
}

const engine::Object* panelOf(const engine::Object* slot) {
    const engine::Object* grid = slot ? slot->parent() : nullptr;
    return grid ? grid->parent() : nullptr;
}

}  // namespace

bool DragItemCtrl::jiaoYi(engine::Object* target) {
    const Landing at = land(target);
    const engine::Object* origin = originSlot();
    if (origin == nullptr || at.rule.kind != drag_rules::DropTarget::EmptySlot || !at.place)
        return false;
    const std::string from = origin->tag();
    const std::string& to = at.rule.slotTag;
    std::optional<Party> seller;
    std::optional<Party> buyer;
    SaleKind kind;
    // Two bag slots make a sale only when their grandparent objects differ; a drop within one bag
    // panel reaches the last branch and is refused.
    if (from == SlotStore::kBag && to == SlotStore::kBag && panelOf(origin) != panelOf(at.slot)) {
        kind = SaleKind::BagToBag;
        seller = bagParty(origin);
        buyer = bagParty(at.slot);
    } else if (from == SlotStore::kWarehouse && to == SlotStore::kBag) {
        kind = SaleKind::WarehouseToBag;
        seller = warehouseParty(origin);
        buyer = bagParty(at.slot);
    } else if (from == SlotStore::kBag && to == SlotStore::kWarehouse) {
        kind = SaleKind::BagToWarehouse;
        seller = bagParty(origin);
        buyer = warehouseParty(at.slot);
    } else {
        return false;
    }
    // A refusal up to here has moved no widget, item or stones, so onEndDrag only has to put the
    // widget back.
    if (!seller || !buyer || !buyer->purse() || !seller->purse() || !drag.origin.valid())
        return false;
    // The item in flight still lies in its origin slot, so its price must be read there before the
    // move.
    const MyItem* item = drag.origin.slots->contents(drag.origin.index);
    if (item == nullptr)
        return false;

    drag_rules::SaleTerms terms;
    terms.kind = kind;
    terms.count = SlotStore::readCount(&object());
    terms.itemPrice = item->itemPrice;
    terms.buyerStones = buyer->purse()->lingShi;
    terms.sellerIsPlayer = seller->isPlayer();
    terms.buyerIsPlayer = buyer->isPlayer();
    // A site has no role, so a warehouse sale keeps the default factor and draws no talent. For a
    // person the draw comes before the buyer's stones are compared, so each new attempt draws
    // again.
    if (MyRole* r = seller->role()) {
        terms.factor = r->jingShangHuoDePer;
        terms.talentFired = kind != SaleKind::WarehouseToBag && talentFires(*r);
    }
    const drag_rules::SaleOutcome out = drag_rules::sale(terms);
    if (out.sold) {
        // The widget goes in before the containers change, so that a view dressing the slot finds
        // it there. If the move is refused, false makes onEndDrag return the widget to its origin,
        // and no stones have been paid yet.
        placeInto(*at.slot);
        if (!ItemSlots::move(*drag.origin.slots, drag.origin.index, *at.place->slots, at.place->index))
            return false;
        // The two amounts may differ: at price 100 and factor 0.5 a bag buyer pays 100 and the
        // seller gets 51; the other 49 go to neither.
        buyer->purse()->addLingShi(-out.buyerPays);
        seller->purse()->addLingShi(out.sellerGets);
        seller->refresh();
        buyer->refresh();
        // A party without a sect has no relation to lower; the sale stands all the same.
        if (out.relationDrop) {
            auto a = seller->sect();
            auto b = buyer->sect();
            if (a && b)
                ZmGuanXi2::changeZmGx(a->zmId, b->zmId, -1);
        }
    }
    // Outside the sold branch because a refused sale can carry a tip too.
    if (out.tip)
        MsgTipCtrl::show(out.tip->header, out.tip->content);
    return out.sold;
}
