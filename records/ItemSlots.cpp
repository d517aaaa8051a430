/*
 * Keeps a container's items slot by slot and tells the attached view about changes. Item
 * operations look through itemAt, which hides marked and locked slots, while saves read the slots
 * directly. A drag starts in beginDrag and ends either in cancelDrag or in move, swap, merge or
 * split, which share dropped as their last step. These check their conditions before touching
 * anything, so a refusal leaves both containers as they were. Tidying runs mergeEqualStacks first
 * and compact after it.
 */
#include "records/ItemSlots.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>

#include "engine/platform/Log.h"

// No lock: everything runs on the game thread.

ItemSlots::ItemSlots(int count) : slots_(static_cast<size_t>(count > 0 ? count : 0)) {}

// Drag marks and locks come over with the slots, but this container keeps its own view, which is
// told to refresh everything.
ItemSlots& ItemSlots::operator=(const ItemSlots& other) {
    if (this != &other) {
        slots_ = other.slots_;
        countChanged();
    }
    return *this;
}

ItemSlots& ItemSlots::operator=(ItemSlots&& other) noexcept {
    if (this != &other) {
        slots_ = std::move(other.slots_);
        countChanged();
    }
    return *this;
}

void ItemSlots::changed(int index) const {
    if (view_)
        view_->slotChanged(index);
}

void ItemSlots::countChanged() const {
    if (view_)
        view_->slotCountChanged(size());
}

// Only the slots to be cut off are checked: going from 8 to 5 looks at 5, 6 and 7. A lock alone
// does not prevent removal, and an unchanged count succeeds without telling the view.
bool ItemSlots::resize(int count) {
    if (count < 0)
        return false;
    for (int i = count; i < size(); ++i) {
        if (slot(i).item || slot(i).inFlight)
            return false;
    }
    if (count == size())
        return true;
    slots_.resize(static_cast<size_t>(count));
    countChanged();
    return true;
}

bool ItemSlots::isEmpty(int index) const {
    return valid(index) && !slot(index).item && !slot(index).inFlight && !slot(index).locked;
}

bool ItemSlots::isLocked(int index) const {
    return valid(index) && slot(index).locked;
}

void ItemSlots::setLocked(int index, bool on) {
    if (!valid(index) || slot(index).locked == on)
        return;
    slot(index).locked = on;
    changed(index);
}

bool ItemSlots::isPlaceholder(int index) const {
    return valid(index) && slot(index).inFlight;
}

MyItem* ItemSlots::itemAt(int index) const {
    if (!valid(index) || slot(index).inFlight || slot(index).locked)
        return nullptr;
    return slot(index).item.get();
}

const MyItem* ItemSlots::contents(int index) const {
    return valid(index) ? slot(index).item.get() : nullptr;
}

int ItemSlots::firstEmpty() const {
    for (int i = 0; i < size(); ++i) {
        if (isEmpty(i))
            return i;
    }
    return -1;
}

int ItemSlots::count(int index) const {
    const MyItem* item = itemAt(index);
    return item ? item->nums : 0;
}

// A count below 1 is refused, so a used-up stack has to be removed with take rather than set to 0.
bool ItemSlots::setCount(int index, int n) {
    MyItem* item = itemAt(index);
    if (item == nullptr || !stacks(*item) || n < 1)
        return false;
    item->nums = n;
    changed(index);
    return true;
}

// The checks come before the move, so after a refusal the caller still owns the item.
bool ItemSlots::put(int index, AnyItem&& item) {
    if (!item || !isEmpty(index))
        return false;
    slot(index).item = std::move(item);
    changed(index);
    return true;
}

int ItemSlots::putFirstEmpty(AnyItem&& item) {
    const int index = firstEmpty();
    // With no empty slot the index is -1, which put rejects as out of range.
    return put(index, std::move(item)) ? index : -1;
}

AnyItem ItemSlots::take(int index) {
    if (itemAt(index) == nullptr)
        return {};
    AnyItem out = std::move(slot(index).item);
    slot(index).item = AnyItem();
    changed(index);
    return out;
}

// A second drag from the same slot fails, because itemAt already answers null for a marked slot.
bool ItemSlots::beginDrag(int index) {
    if (itemAt(index) == nullptr)
        return false;
    slot(index).inFlight = true;
    changed(index);
    return true;
}

void ItemSlots::cancelDrag(int index) {
    if (!isPlaceholder(index))
        return;
    slot(index).inFlight = false;
    changed(index);
}

// Callers have already placed the items and the mark is cleared first, so a view that reads the
// slots when notified finds the finished state.
bool ItemSlots::dropped(ItemSlots& from, int i, ItemSlots& to, int j) {
    from.slot(i).inFlight = false;
    from.changed(i);
    to.changed(j);
    return true;
}

bool ItemSlots::move(ItemSlots& from, int i, ItemSlots& to, int j) {
    // Moving a slot onto itself is refused too: it holds an item and so is not empty.
    if (!from.holds(i) || !to.isEmpty(j))
        return false;
    to.slot(j).item = std::move(from.slot(i).item);
    from.slot(i).item = AnyItem();
    return dropped(from, i, to, j);
}

bool ItemSlots::swap(ItemSlots& a, int i, ItemSlots& b, int j) {
    // A slot in flight is never a target, so the origin cannot be both sides.
    if (!a.holds(i) || b.itemAt(j) == nullptr || (&a == &b && i == j))
        return false;
    // Only the items trade places; locks belong to the slots and stay put.
    std::swap(a.slot(i).item, b.slot(j).item);
    return dropped(a, i, b, j);
}

bool ItemSlots::merge(ItemSlots& from, int i, ItemSlots& to, int j) {
    if (!from.holds(i) || (&from == &to && i == j))
        return false;
    MyItem* src = from.slot(i).item.get();
    MyItem* dst = to.itemAt(j);
    // The target's kind needs no stacks test of its own, since it must equal the source's.
    if (dst == nullptr || !stacks(*src) || src->itemId != dst->itemId || src->itemType != dst->itemType ||
        src->sonType != dst->sonType || src->pinZhi != dst->pinZhi)
        return false;
    // Added in 64 bits, because two valid counts can pass the int range: 2000000000 and 200000000
    // make 2200000000, which is refused.
    const int64_t sum = static_cast<int64_t>(src->nums) + dst->nums;
    if (sum > std::numeric_limits<int>::max())
        return false;
    dst->nums = static_cast<int>(sum);
    from.slot(i).item = AnyItem();
    return dropped(from, i, to, j);
}

bool ItemSlots::split(ItemSlots& from, int i, ItemSlots& to, int j, int n) {
    if (!from.holds(i) || !to.isEmpty(j))
        return false;
    MyItem* src = from.slot(i).item.get();
    // Splitting off the whole stack is refused, as it would leave a stack of 0 behind. From 10
    // units, n = 3 leaves 7 and makes a new stack of 3.
    if (!stacks(*src) || n <= 0 || n >= src->nums)
        return false;
    AnyItem part(src->clone());
    // The clone is a copy of the source record, so it needs a serial of its own to be told apart.
    part->newSerial();
    part->nums = n;
    src->nums -= n;
    to.slot(j).item = std::move(part);
    return dropped(from, i, to, j);
}

void ItemSlots::writeLists(ItemLists out) const {
    out.list.clear();
    out.wqList.clear();
    out.dyList.clear();
    out.fsList.clear();
    for (const Slot& s : slots_)
        fileItem(out, s.item);
}

void ItemSlots::fileItem(ItemLists out, const AnyItem& entry) {
    const MyItem* item = entry.get();
    if (item == nullptr)
        return;
    if (const auto* w = itemCast<MyWuQi>(item)) {
        out.wqList.push_back(*w);
    } else if (const auto* f = itemCast<FightSkill2>(item)) {
        out.fsList.push_back(*f);
    } else if (const auto* d = itemCast<DanYao>(item)) {
        out.dyList.push_back(*d);
    } else {
        // A record whose kind claims a class it was not built as keeps its base keys rather
        // than being dropped.
        if (item->itemType >= MyItem::kWeapon && item->itemType <= MyItem::kPill)
            ZM_LOG_WARN("records", "an item of kind " + std::to_string(item->itemType) +
                                       " is not a record of its class; saved with the base keys");
        out.list.push_back(entry);
    }
}

// Locks survive the reload, so an item saved from a locked slot goes to the first free unlocked
// one, or into the returned rest. Slots are filled without single notices; the one countChanged at
// the end refreshes the view.
std::vector<AnyItem> ItemSlots::readLists(const ItemLists& in) {
    for (Slot& s : slots_) {
        s.item = AnyItem();
        s.inFlight = false;
    }
    std::vector<AnyItem> left;
    auto place = [&](AnyItem item) {
        const int index = firstEmpty();
        if (index < 0) {
            left.push_back(std::move(item));
            return;
        }
        slot(index).item = std::move(item);
    };
    for (const AnyItem& e : in.list) {
        if (e)
            place(e);
    }
    for (const MyWuQi& w : in.wqList)
        place(AnyItem(w));
    for (const DanYao& d : in.dyList)
        place(AnyItem(d));
    for (const FightSkill2& f : in.fsList)
        place(AnyItem(f));
    countChanged();
    return left;
}

// The front cursor never has to go back, as the slots behind it are no longer empty. With empty,
// A, empty, B, the B moves to slot 0 and the cursors meet at A: B, A, empty, empty.
void ItemSlots::compact() {
    int front = 0;
    for (int back = size() - 1; back > front; --back) {
        if (itemAt(back) == nullptr)
            continue;
        while (front < back && !isEmpty(front))
            ++front;
        if (front >= back)
            break;
        move(*this, back, *this, front);
        ++front;
    }
}

namespace {

// What makes two stacks one: id, kind, sub-kind, quality and, where it matters, the lock.
struct StackKey {
    int itemId;
    int itemType;
    int sonType;
    int pinZhi;
    bool locked;
    bool operator==(const StackKey&) const = default;
};

struct StackKeyHash {
    size_t operator()(const StackKey& k) const {
        uint64_t h = static_cast<uint32_t>(k.itemId);
        h = h * 1000003u ^ static_cast<uint32_t>(k.itemType);
        h = h * 1000003u ^ static_cast<uint32_t>(k.sonType);
        h = h * 1000003u ^ static_cast<uint32_t>(k.pinZhi);
        // The lock takes the lowest bit. Keys that still collide cost only time, because equality
        // compares the fields themselves.
        return static_cast<size_t>(h * 2u + (k.locked ? 1u : 0u));
    }
};

}  // namespace

void ItemSlots::mergeEqualStacks(bool lockMatters) {
    constexpr int64_t kMax = std::numeric_limits<int>::max();
    // Each kind of stack has one slot taking in the later ones: the first, and after it saturates
    // the slot holding the rest. Indexed by kind, so a large warehouse sorts in one pass.
    std::unordered_map<StackKey, int, StackKeyHash> taker;
    taker.reserve(static_cast<size_t>(size()));
    for (int i = 0; i < size(); ++i) {
        const MyItem* item = itemAt(i);
        if (item == nullptr || !stacks(*item))
            continue;
        // Unless the lock matters, the field is false for locked and unlocked stacks alike, so
        // they share one key. The key copies the numbers, so it outlives the item that take
        // removes below.
        const StackKey key{item->itemId, item->itemType, item->sonType, item->pinZhi,
                           lockMatters && item->isLocked};
        auto [at, first] = taker.try_emplace(key, i);
        if (first)
            continue;
        const int t = at->second;
        // A stack of no units (a bad save) adds nothing.
        const int64_t sum = static_cast<int64_t>(std::max(count(t), 0)) + std::max(count(i), 0);
        if (sum <= kMax) {
            // setCount refuses 0, so when both stacks are without units the first stays as it is
            // and the later one is still removed.
            if (sum >= 1)
                setCount(t, static_cast<int>(sum));
            take(i);
        } else {
            // For 2000000000 and 500000000 the taker is filled to 2147483647 and this slot keeps
            // 352516353. The rest is at least 1, so setCount accepts it, and this slot takes in
            // the later stacks because the old taker is full.
            setCount(t, static_cast<int>(kMax));
            setCount(i, static_cast<int>(sum - kMax));
            at->second = i;
        }
    }
}
