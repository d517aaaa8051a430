#pragma once
// What a dropped item widget does, as plain tables: the drop in normal play, the drop into a gift
// box, and the sale when two parties trade. Nothing here touches a widget or a container; the drag
// component (DragItemCtrl) reads the scene into these inputs and carries the answer out through
// the slot layer, so each rule can be checked row by row on its own.
#include <cstdint>
#include <optional>
#include <string>

namespace drag_rules {

// Slot tags that the drop rules read.
inline constexpr const char* kBag = "baggz";
inline constexpr const char* kWarehouse = "ckgz";
inline constexpr const char* kEquipment = "zhuangbeigz";
inline constexpr const char* kGiftBox = "liwygz";
// The child of an equipment slot that, while active, locks the slot.
inline constexpr const char* kSlotLock = "suoding";

// What lies under the pointer when the drag ends.
struct DropTarget {
    enum Kind {
        Nothing,    // over nothing, or over something that is neither a slot nor an item widget
        EmptySlot,  // a slot with no child at all
        FullSlot,   // a slot that holds something (a widget, the placeholder): never a target
        Widget,     // an item widget; `slotTag` is the tag of the slot it lies in
    };
    Kind kind = Nothing;
    std::string slotTag;
    // EmptySlot: an active "suoding" child locks an equipment slot.
    bool slotLocked = false;
    // Widget: the item widget's own drag component is switched on (a locked widget's is off).
    bool dragEnabled = true;
    // Widget: its record.
    int itemType = 0;
    bool itemLocked = false;
};

enum class DropAct { PutBack, Place, Swap };

struct DropDecision {
    DropAct act = DropAct::PutBack;
    // The detail panel's disciple is recomputed after the drop.
    bool recompute = false;
    friend bool operator==(const DropDecision&, const DropDecision&) = default;
};

// Moves between bags, warehouses and equipment slots.
DropDecision normalDrop(const std::string& originTag, int draggedType, const DropTarget& target);
// While the gift panel is open: bag and gift box only, no prices, no recompute.
DropDecision giftDrop(const std::string& originTag, const DropTarget& target);

// A sale while the trade panel is open. The caller has decided that the drop is one of the three
// sales (into an empty slot of the other party) and who the parties are.
enum class SaleKind {
    BagToBag,        // between two persons' bags
    WarehouseToBag,  // a person buys from a sect's warehouse
    BagToWarehouse,  // a person sells to a sect's warehouse
};

struct SaleTerms {
    SaleKind kind = SaleKind::BagToBag;
    // The stack count that the widget shows, and the record's unit price.
    int count = 1;
    int itemPrice = 0;
    // The selling person's trade factor (unused when the warehouse sells).
    double factor = 0;
    // The profiteer talent fired for the seller (never rolled when the warehouse sells).
    bool talentFired = false;
    // What the buyer holds: a bag's or the warehouse store's spirit stones.
    int buyerStones = 0;
    bool sellerIsPlayer = false;
    bool buyerIsPlayer = false;
};

struct Tip {
    std::string header;
    std::string content;
    friend bool operator==(const Tip&, const Tip&) = default;
};

struct SaleOutcome {
    // The item changes hands; otherwise it is put back and no stones move.
    bool sold = false;
    int buyerPays = 0;
    int sellerGets = 0;
    // The two sects' relation falls by one (only a sale the talent made).
    bool relationDrop = false;
    std::optional<Tip> tip;
};

// count × price, worked out in 64 bits and saturated at the int range: what the buyer must hold.
int salePrice(int count, int itemPrice);
SaleOutcome sale(const SaleTerms& terms);

// The roll that fires the profiteer talent: a draw of 1 to 100 not above its value × 100.
bool profiteerFires(int roll, double talentValue);

}  // namespace drag_rules
