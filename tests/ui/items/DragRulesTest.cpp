/*
 * Checks the drag_rules functions on plain values, with no scene, pointer or item store. Small
 * builders describe what lies under the pointer or the terms of a sale, and tables pair these with
 * the expected decision. One table covers ordinary drops, one covers drops while giving gifts, and
 * one covers sales with their prices, shares, tips and loss of relation. The remaining tests pin
 * the limits: prices that would overflow an int, and the last roll that still fires the profiteer
 * talent. The rows share no state, so their order does not matter.
 */
#include "ui/items/DragRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "records/MyItem.h"

namespace {

using drag_rules::DropAct;
using drag_rules::DropDecision;
using drag_rules::DropTarget;
using drag_rules::SaleKind;
using drag_rules::SaleTerms;
using drag_rules::Tip;

constexpr int kWeapon = MyItem::kWeapon;
constexpr int kPill = MyItem::kPill;

// The slot itself is the target here, so the item fields keep their defaults; the lock is the
// slot's, not an item's.
DropTarget empty(const std::string& tag, bool locked = false) {
    DropTarget t;
    t.kind = DropTarget::EmptySlot;
    t.slotTag = tag;
    t.slotLocked = locked;
    return t;
}

// The record's lock and the widget's drag switch are separate inputs, because in an ordinary drop
// either one alone is enough to refuse. The defaults describe an item that can be swapped.
DropTarget widget(const std::string& slotTag, int type, bool locked = false, bool dragOn = true) {
    DropTarget t;
    t.kind = DropTarget::Widget;
    t.slotTag = slotTag;
    t.itemType = type;
    t.itemLocked = locked;
    t.dragEnabled = dragOn;
    return t;
}

// A default-constructed target stands for a release over nothing.
DropTarget nothing() {
    return DropTarget{};
}

// The pointer hit an occupied slot rather than the widget inside it, so there is no item to swap
// with and both tables expect a put back.
DropTarget full(const std::string& tag) {
    DropTarget t;
    t.kind = DropTarget::FullSlot;
    t.slotTag = tag;
    return t;
}

// The second value is the flag that the row names call "recomputes". Ordinary drops set it when an
// item enters or leaves equipment, and also for a move to another free equipment slot, but not for
// a swap between two equipped items.
constexpr DropDecision kBack{DropAct::PutBack, false};
constexpr DropDecision kPlace{DropAct::Place, false};
constexpr DropDecision kPlaceRe{DropAct::Place, true};
constexpr DropDecision kSwap{DropAct::Swap, false};
constexpr DropDecision kSwapRe{DropAct::Swap, true};

// `dragged` is the type of the item in hand. giftDrop takes no such argument, so in the gift table
// that column only describes the case.
struct DropRow {
    const char* what;
    std::string origin;
    int dragged;
    DropTarget target;
    DropDecision want;
};

TEST(DragRules, NormalDropTable) {
    // Bag and warehouse exchange items of either type. Equipment takes weapons alone, so a swap
    // with an equipped item needs a weapon on both sides: dropping an equipped weapon onto a bag
    // pill would otherwise send the pill into the equipment slot. The gift box can give to an
    // empty bag slot but accepts nothing and does not swap.
    const std::vector<DropRow> rows = {
        {"bag to empty bag", "baggz", kPill, empty("baggz"), kPlace},
        {"bag to empty warehouse", "baggz", kWeapon, empty("ckgz"), kPlace},
        {"warehouse to empty bag", "ckgz", kPill, empty("baggz"), kPlace},
        {"equipment to empty bag recomputes", "zhuangbeigz", kWeapon, empty("baggz"), kPlaceRe},
        {"equipment to empty warehouse recomputes", "zhuangbeigz", kWeapon, empty("ckgz"), kPlaceRe},
        {"gift box to empty bag", "liwygz", kPill, empty("baggz"), kPlace},
        {"weapon to free equipment slot", "baggz", kWeapon, empty("zhuangbeigz"), kPlaceRe},
        {"weapon from warehouse to equipment", "ckgz", kWeapon, empty("zhuangbeigz"), kPlaceRe},
        {"pill to equipment slot", "baggz", kPill, empty("zhuangbeigz"), kBack},
        {"weapon to locked equipment slot", "baggz", kWeapon, empty("zhuangbeigz", true), kBack},
        {"equipment to other equipment slot", "zhuangbeigz", kWeapon, empty("zhuangbeigz"), kPlaceRe},
        {"to an empty gift box slot", "baggz", kPill, empty("liwygz"), kBack},
        {"to a pavilion slot", "baggz", kPill, empty("cjggz"), kBack},
        {"onto nothing", "baggz", kPill, nothing(), kBack},
        {"onto an occupied slot", "baggz", kPill, full("baggz"), kBack},
        {"onto a locked record", "baggz", kPill, widget("baggz", kPill, true), kBack},
        {"onto a widget whose drag is off", "baggz", kPill, widget("baggz", kPill, false, false), kBack},
        {"onto a locked record with its drag on", "ckgz", kPill, widget("ckgz", kPill, true, true), kBack},
        {"equipped onto equipped", "zhuangbeigz", kWeapon, widget("zhuangbeigz", kWeapon), kSwap},
        {"bag weapon onto equipped", "baggz", kWeapon, widget("zhuangbeigz", kWeapon), kSwapRe},
        {"warehouse weapon onto equipped", "ckgz", kWeapon, widget("zhuangbeigz", kWeapon), kSwapRe},
        {"bag pill onto equipped", "baggz", kPill, widget("zhuangbeigz", kWeapon), kBack},
        {"gift box weapon onto equipped", "liwygz", kWeapon, widget("zhuangbeigz", kWeapon), kBack},
        {"equipped onto bag weapon", "zhuangbeigz", kWeapon, widget("baggz", kWeapon), kSwapRe},
        {"equipped onto warehouse weapon", "zhuangbeigz", kWeapon, widget("ckgz", kWeapon), kSwapRe},
        {"equipped onto bag pill", "zhuangbeigz", kWeapon, widget("baggz", kPill), kBack},
        {"bag onto bag", "baggz", kPill, widget("baggz", kWeapon), kSwap},
        {"bag onto warehouse", "baggz", kWeapon, widget("ckgz", kPill), kSwap},
        {"warehouse onto bag", "ckgz", kPill, widget("baggz", kPill), kSwap},
        {"gift box onto bag widget", "liwygz", kPill, widget("baggz", kPill), kBack},
        {"onto a gift box widget", "baggz", kPill, widget("liwygz", kPill), kBack},
    };
    // A failed row does not stop the loop; the row's name in the message tells which one broke.
    for (const DropRow& r : rows)
        EXPECT_EQ(drag_rules::normalDrop(r.origin, r.dragged, r.target), r.want) << r.what;
}

TEST(DragRules, GiftDropTable) {
    // Only the bag and the gift box take part, in both directions and within themselves; warehouse
    // or equipment on either side means a put back. The lock and the drag switch do not count
    // here: the widget that is locked with its drag off still swaps, while the ordinary table
    // refuses it.
    const std::vector<DropRow> rows = {
        {"bag to empty gift box", "baggz", kPill, empty("liwygz"), kPlace},
        {"gift box to empty bag", "liwygz", kPill, empty("baggz"), kPlace},
        {"bag to empty bag", "baggz", kWeapon, empty("baggz"), kPlace},
        {"gift box to gift box", "liwygz", kPill, empty("liwygz"), kPlace},
        {"warehouse to empty gift box", "ckgz", kPill, empty("liwygz"), kBack},
        {"equipment to empty bag", "zhuangbeigz", kWeapon, empty("baggz"), kBack},
        {"bag to empty warehouse", "baggz", kPill, empty("ckgz"), kBack},
        {"bag to equipment", "baggz", kWeapon, empty("zhuangbeigz"), kBack},
        {"bag onto gift box widget", "baggz", kPill, widget("liwygz", kPill), kSwap},
        {"gift box onto bag widget", "liwygz", kPill, widget("baggz", kWeapon), kSwap},
        {"onto a locked widget", "baggz", kPill, widget("baggz", kPill, true, false), kSwap},
        {"warehouse onto gift box widget", "ckgz", kPill, widget("liwygz", kPill), kBack},
        {"bag onto warehouse widget", "baggz", kPill, widget("ckgz", kPill), kBack},
        {"onto nothing", "baggz", kPill, nothing(), kBack},
        {"onto an occupied slot", "baggz", kPill, full("liwygz"), kBack},
    };
    for (const DropRow& r : rows)
        EXPECT_EQ(drag_rules::giftDrop(r.origin, r.target), r.want) << r.what;
}

// The texts speak to the player. The plain names are for a player who sells, so the other party is
// short of stones; those ending in Own are for a player who buys and is short.
const Tip kFailed{"交易失败", "对方的灵石不足了"};
const Tip kFailedOwn{"交易失败", "你的灵石不足了"};
const Tip kTalentShort{"交易失败", "你的奸商技能发动，可惜对方的灵石不足了"};
const Tip kTalentShortOwn{"交易失败", "对方的奸商技能发动，但是你的灵石不足了"};
const Tip kTalentSold{"奸商技能发动", "你以交易品价格四倍的灵石卖给了对方，对方很不高兴，两宗关系减1"};
const Tip kTalentBought{"亏大发了",
                        "对方奸商技能发动，以交易品价格四倍的灵石卖给了你，你很不高兴，两宗关系减1"};

// An unsold row expects zero for both amounts and no loss of relation. The tip is empty for a
// plain sale that succeeds and for a deal between two computer parties.
struct SaleRow {
    const char* what;
    SaleTerms terms;
    bool sold;
    int pays;
    int gets;
    bool relation;
    std::optional<Tip> tip;
};

// `f` is the seller's share of the price, `talent` says that the profiteer roll has already fired,
// and `stones` is what the buyer holds. The braces fill SaleTerms by position, so the order here
// must follow its members.
SaleTerms terms(SaleKind kind, int count, int price, double f, bool talent, int stones, bool sellerPlayer,
                bool buyerPlayer) {
    return {kind, count, price, f, talent, stones, sellerPlayer, buyerPlayer};
}

TEST(DragRules, SaleTable) {
    const auto A = SaleKind::BagToBag;
    const auto B = SaleKind::WarehouseToBag;
    const auto C = SaleKind::BagToWarehouse;
    // Three at 100 cost 300, and the buyer may hold exactly that: 300 sells, 299 does not. The
    // talent asks 1200 and gives the seller 600, without the added 1. With a player on either
    // side, 1199 stones end the deal although they would cover 300; two computer parties then try
    // the plain price instead. The rounding rows tell the order of steps: 301 × 0.5 + 1 = 151.5
    // gives 152, and 299 × 0.5 + 1 = 150.5 gives 150, whereas rounding first would give 151 both
    // times.
    const std::vector<SaleRow> rows = {
        // A: person to person. The added 1 comes before the rounding.
        {"A plain", terms(A, 3, 100, 0.5, false, 300, true, false), true, 300, 151, false, std::nullopt},
        {"A half rounds up to even", terms(A, 1, 301, 0.5, false, 1000, false, true), true, 301, 152, false,
         std::nullopt},
        {"A half rounds down to even", terms(A, 1, 299, 0.5, false, 1000, false, true), true, 299, 150, false,
         std::nullopt},
        {"A short, player sells", terms(A, 3, 100, 0.5, false, 299, true, false), false, 0, 0, false,
         kFailed},
        {"A short, player buys", terms(A, 3, 100, 0.5, false, 299, false, true), false, 0, 0, false,
         kFailedOwn},
        {"A short, two computer parties", terms(A, 3, 100, 0.5, false, 0, false, false), false, 0, 0, false,
         std::nullopt},
        {"A talent, player sells", terms(A, 3, 100, 0.5, true, 1200, true, false), true, 1200, 600, true,
         kTalentSold},
        {"A talent, player buys", terms(A, 3, 100, 0.5, true, 1200, false, true), true, 1200, 600, true,
         kTalentBought},
        {"A talent between computer parties", terms(A, 3, 100, 0.5, true, 1200, false, false), true, 1200,
         600, true, std::nullopt},
        {"A talent, short, player sells", terms(A, 3, 100, 0.5, true, 1199, true, false), false, 0, 0, false,
         kTalentShort},
        {"A talent, short, player buys", terms(A, 3, 100, 0.5, true, 1199, false, true), false, 0, 0, false,
         kTalentShortOwn},
        {"A talent, short, computers fall back to the plain sale",
         terms(A, 3, 100, 0.5, true, 300, false, false), true, 300, 151, false, std::nullopt},
        {"A talent, short of the plain price too", terms(A, 3, 100, 0.5, true, 299, false, false), false, 0,
         0, false, std::nullopt},
        // B: bought from a warehouse at the plain price, no factor.
        {"B plain", terms(B, 3, 100, 0.5, false, 300, false, true), true, 300, 300, false, std::nullopt},
        {"B short, player buys", terms(B, 3, 100, 0.5, false, 299, false, true), false, 0, 0, false,
         kFailedOwn},
        {"B short, player's warehouse", terms(B, 3, 100, 0.5, false, 299, true, false), false, 0, 0, false,
         kFailed},
        {"B short, computers", terms(B, 3, 100, 0.5, false, 299, false, false), false, 0, 0, false,
         std::nullopt},
        // C: sold to a warehouse; no added 1.
        {"C plain", terms(C, 3, 100, 0.5, false, 300, true, false), true, 300, 150, false, std::nullopt},
        {"C half rounds to even", terms(C, 1, 301, 0.5, false, 301, true, false), true, 301, 150, false,
         std::nullopt},
        {"C short, player sells", terms(C, 3, 100, 0.5, false, 299, true, false), false, 0, 0, false,
         kFailed},
        {"C short, player's warehouse", terms(C, 3, 100, 0.5, false, 299, false, true), false, 0, 0, false,
         kFailedOwn},
        {"C talent", terms(C, 3, 100, 0.5, true, 1200, true, false), true, 1200, 600, true, kTalentSold},
        {"C talent, player's warehouse buys", terms(C, 3, 100, 0.5, true, 1200, false, true), true, 1200, 600,
         true, kTalentBought},
        {"C talent, short, player sells", terms(C, 3, 100, 0.5, true, 0, true, false), false, 0, 0, false,
         kTalentShort},
        {"C talent, short, player's warehouse", terms(C, 3, 100, 0.5, true, 0, false, true), false, 0, 0,
         false, kTalentShortOwn},
        {"C talent, short, computers fall back", terms(C, 3, 100, 0.5, true, 300, false, false), true, 300,
         150, false, std::nullopt},
    };
    // All five results are compared for each row, so a refused sale that still reports an amount
    // or a loss of relation fails too.
    for (const SaleRow& r : rows) {
        const auto out = drag_rules::sale(r.terms);
        EXPECT_EQ(out.sold, r.sold) << r.what;
        EXPECT_EQ(out.buyerPays, r.pays) << r.what;
        EXPECT_EQ(out.sellerGets, r.gets) << r.what;
        EXPECT_EQ(out.relationDrop, r.relation) << r.what;
        EXPECT_EQ(out.tip, r.tip) << r.what;
    }
}

TEST(DragRules, PricesSaturateAndTheBuyerMustHoldTheSaturatedPrice) {
    EXPECT_EQ(drag_rules::salePrice(3, 100), 300);
    // 100000 × 100000 is far above INT_MAX, 2147483647, so the product has to be formed in a wider
    // type before it is capped.
    EXPECT_EQ(drag_rules::salePrice(100000, 100000), INT_MAX) << "ten billion saturates";
    EXPECT_EQ(drag_rules::salePrice(INT_MAX, INT_MAX), INT_MAX);

    // A buyer with every stone there is can pay the saturated price, one short cannot.
    auto t = terms(SaleKind::BagToBag, 100000, 100000, 1.0, false, INT_MAX, false, false);
    // The factor is 1.0, so the share is the whole capped price, and the added 1 would carry it
    // past INT_MAX without a second cap.
    auto out = drag_rules::sale(t);
    EXPECT_TRUE(out.sold);
    EXPECT_EQ(out.buyerPays, INT_MAX);
    EXPECT_EQ(out.sellerGets, INT_MAX) << "the share saturates too";
    // The check is against the capped price, not the true ten billion, which no int could hold.
    t.buyerStones = INT_MAX - 1;
    EXPECT_FALSE(drag_rules::sale(t).sold);

    // Four times a price near the top saturates instead of wrapping to a negative price.
    t = terms(SaleKind::BagToWarehouse, 1, INT_MAX / 2, 0.5, true, INT_MAX, false, false);
    // INT_MAX / 2 is 1073741823, and four times that is 4294967292, which would wrap to -4 in 32
    // bits. A negative price would pass the check for any buyer.
    out = drag_rules::sale(t);
    EXPECT_TRUE(out.sold);
    EXPECT_EQ(out.buyerPays, INT_MAX);
    // Both parties are computers, so the refusal of the fourfold price leads on to the plain one;
    // 1000 stones fall short of that 1073741823 as well.
    t.buyerStones = 1000;
    out = drag_rules::sale(t);
    EXPECT_FALSE(out.sold) << "short of the fourfold and of the plain price";
}

// The talent's value is a share of a hundred and the limit is included: 0.1 covers a roll of 10
// but not 11. With 0.0 even a roll of 1 must fail.
TEST(DragRules, TheProfiteerRollFiresUpToTenOfAHundred) {
    EXPECT_TRUE(drag_rules::profiteerFires(1, 0.1));
    EXPECT_TRUE(drag_rules::profiteerFires(10, 0.1));
    EXPECT_FALSE(drag_rules::profiteerFires(11, 0.1));
    EXPECT_FALSE(drag_rules::profiteerFires(1, 0.0));
}

}  // namespace
