#pragma once
// The slot layer: a container's contents, slot by slot, in its record.
//
// Who owns what. A container (a person's bag, its equipment and skill slots, a sect warehouse, a
// pavilion, a war-spoils pile) owns one ItemSlots, and each slot owns its item. Slot widgets and
// item widgets are views: the container's view makes, moves and destroys them when it is told that
// a slot changed or that the number of slots changed. A widget never holds the only copy of an
// item, and a slot changes only through the operations below, each of which tells the view, so a
// headless run and the real window hold the same state.
//
// The view. SlotView is implemented by the interface layer, one per container panel. A container
// keeps at most one and does not own it; a view detaches itself (setView(nullptr)) before it goes.
// Copies of a container do not copy its view.
//
// The drag rule. A drag in flight leaves its item in the origin slot: beginDrag marks the slot,
// which the interface shows with its placeholder ("gzlock"). A marked slot is occupied but hands
// out no item (itemAt is null, count is 0), so first-empty scans never fill it and merges and tidying
// skip it. The drop is one operation, move, swap, merge or split from the marked slot, and every one
// of them clears the mark; a drop that does not happen calls cancelDrag. Only the origin of a drop
// may be marked; a marked slot is never a target.
//
// Locked slots. A weapon or skill slot beyond the person's allowance is locked (the interface shows
// its overlay "suoding"): it is never empty, so first-empty scans and drops pass it by, and
// itemAt hands out no item from it; an item already lying there stays in it (contents still
// shows it, so a save keeps it).
//
// A save reads the records. writeLists replaces the saved lists with the contents of the slots in
// slot order, an item in flight included where it came from; readLists empties the slots and
// refills them from the lists after a load. The slots themselves are never saved.
#include <cstddef>
#include <memory>
#include <vector>

#include "records/DanYao.h"
#include "records/FightSkill2.h"
#include "records/MyItem.h"
#include "records/MyWuQi.h"

class ItemSlots;
namespace engine {
class Object;
}

// What the interface layer implements to keep a panel in step with its container.
class SlotView {
public:
    virtual ~SlotView() = default;
    // The contents or the drag mark of slot `index` changed.
    virtual void slotChanged(int index) = 0;
    // Slots were added or removed; every slot may have changed.
    virtual void slotCountChanged(int count) = 0;
};

// What a container's owner (a person's agent, a site) finds on a panel it made, to have the
// container shown there; the interface layer's slot grids implement it. `keepAlive` holds the
// record that owns the slots for as long as the panel shows them.
class SlotViewBinder {
public:
    virtual ~SlotViewBinder() = default;
    virtual void showContainer(ItemSlots& slots, std::shared_ptr<const void> keepAlive) = 0;
    // Whether the player may drag the widgets of unlocked items out of the panel.
    virtual void setDraggable(bool on) = 0;
    // The container shown (null for none), and the index of one of the panel's slot objects in it
    // (-1 for an object that is none of them).
    virtual ItemSlots* shownSlots() const = 0;
    virtual int indexOfSlot(const engine::Object* slot) const = 0;
};

// The saved lists of a mixed container, one per item class: `MyBag` (list, wqList, dyList, fsList)
// and a war-spoils pile (items, wuQis, danYaos, fightSkill2s).
struct ItemLists {
    std::vector<AnyItem>& list;
    std::vector<MyWuQi>& wqList;
    std::vector<DanYao>& dyList;
    std::vector<FightSkill2>& fsList;
};

class ItemSlots {
public:
    ItemSlots() = default;
    explicit ItemSlots(int count);
    ItemSlots(const ItemSlots& other) : slots_(other.slots_) {}
    ItemSlots& operator=(const ItemSlots& other);
    ItemSlots(ItemSlots&& other) noexcept : slots_(std::move(other.slots_)) {}
    ItemSlots& operator=(ItemSlots&& other) noexcept;

    void setView(SlotView* view) { view_ = view; }
    SlotView* view() const { return view_; }

    int size() const { return static_cast<int>(slots_.size()); }
    // Adds empty slots or removes trailing ones; refused (false, nothing changed) when a removed
    // slot is occupied.
    bool resize(int count);

    // Neither an item nor a drag in flight nor a lock.
    bool isEmpty(int index) const;
    bool isLocked(int index) const;
    // Locks or frees a slot; its item, if any, stays.
    void setLocked(int index, bool on);
    // Occupied by a drag in flight: its item stays here until the drop.
    bool isPlaceholder(int index) const;
    // The item that item operations see: null for an empty slot, a slot in flight, a locked slot
    // or an index out of range.
    MyItem* itemAt(int index) const;
    // What the slot holds, an item in flight included; what a save reads.
    const MyItem* contents(int index) const;
    // The first empty slot, or -1.
    int firstEmpty() const;
    // The stack count of the slot's item; 0 when itemAt is null.
    int count(int index) const;
    // Sets the count of a pill or material stack; refused for other kinds and below 1.
    bool setCount(int index, int n);

    // Into an empty slot; the item is taken only when it was placed.
    bool put(int index, AnyItem&& item);
    // Into the first empty slot: its index, or -1 (the item is then left with the caller).
    int putFirstEmpty(AnyItem&& item);
    // Takes the item out of the slot; nothing for an empty slot or one in flight.
    AnyItem take(int index);
    // The slot's item record itself, shared (a person's equipped weapons and active skills are
    // these records), an item in flight included; null for an empty or locked slot or an item of
    // another class.
    template <class T>
    std::shared_ptr<T> share(int index) const {
        return valid(index) && !slot(index).locked ? slot(index).item.template share<T>() : nullptr;
    }

    bool beginDrag(int index);
    void cancelDrag(int index);

    // The drop operations; the source may be in flight, the target never. Each answers whether it
    // happened and changes nothing when it did not.
    // Into an empty slot.
    static bool move(ItemSlots& from, int i, ItemSlots& to, int j);
    // Two items trade places.
    static bool swap(ItemSlots& a, int i, ItemSlots& b, int j);
    // The source stack joins a pill or material stack of the same id, kind, sub-kind and quality
    // (the caller applies its own further conditions); refused where the count would pass the int
    // range.
    static bool merge(ItemSlots& from, int i, ItemSlots& to, int j);
    // `n` units of the source stack, 0 < n < its count, become a new stack (a new item with its
    // own serial) in the empty slot `j`.
    static bool split(ItemSlots& from, int i, ItemSlots& to, int j, int n);

    // The save's side: the lists replaced by the slots' items in slot order, each to the list of
    // its class (kind 1 weapons, 2 manuals, 3 pills, any other kind the plain list).
    void writeLists(ItemLists out) const;
    // Appends one record to the list of its class.
    static void fileItem(ItemLists out, const AnyItem& item);
    // After a load: empties the slots and refills them from `list`, `wqList`, `dyList` and `fsList`,
    // in that order, each into the first empty slot. Answers the records that found no slot, so that
    // the caller decides where they go instead of losing them.
    std::vector<AnyItem> readLists(const ItemLists& in);

    // Each pill or material stack takes in every later stack of the same id, kind, sub-kind and
    // quality (and lock state when `lockMatters`). A sum past the int range saturates, the rest
    // staying in the later stack. Slots in flight and locked slots take no part.
    void mergeEqualStacks(bool lockMatters);
    // The tidying pass after a merge: a back cursor from the last slot and a front cursor from the
    // first; each item from the back moves into the earliest empty slot before it, until the
    // cursors meet, so every empty slot ends up after every filled one (the order of items changes).
    // A slot in flight or locked neither moves nor is filled.
    void compact();

    static bool stacks(const MyItem& item) {
        return item.itemType == MyItem::kPill || item.itemType == MyItem::kMaterial;
    }

private:
    struct Slot {
        AnyItem item;
        bool inFlight = false;
        bool locked = false;
    };

    bool valid(int index) const { return index >= 0 && index < size(); }
    Slot& slot(int index) { return slots_[static_cast<size_t>(index)]; }
    const Slot& slot(int index) const { return slots_[static_cast<size_t>(index)]; }
    // A drop's source: it holds an item, in flight or not.
    bool holds(int index) const { return valid(index) && slot(index).item; }
    // Ends a drop from `i` onto `j`: the origin's drag mark goes and both views hear of it.
    static bool dropped(ItemSlots& from, int i, ItemSlots& to, int j);
    void changed(int index) const;
    void countChanged() const;

    std::vector<Slot> slots_;
    SlotView* view_ = nullptr;
};
