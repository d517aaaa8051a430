/*
 * Keeps items in one list per kind and trades them for lingShi. Pills and materials merge into one
 * entry per itemId, while other kinds keep an entry per item and are told apart by the serial id0.
 * Adding stores a clone, so the caller's object stays its own; taking out hands the caller an
 * owned item. Kinds are looked up through getListByItemType, which creates no list. A refusal,
 * given as false or an empty AnyItem, leaves the store as it was.
 */
#include "records/StoreManage.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "records/Numbers.h"

// No lock: everything runs on the game thread.

namespace {

bool stacks(int itemType) {
    return itemType == MyItem::kPill || itemType == MyItem::kMaterial;
}

// The store takes the item itself, serial included.
void append(std::vector<AnyItem>& l, const MyItem* item) {
    l.emplace_back(item->clone());
}

// The whole text must be a decimal id; anything else matches nothing.
bool parseId(const std::string& text, int& out) {
    // from_chars stops at the first bad character, so the ptr test rejects "601a". It takes no
    // leading blanks or plus sign, and a number beyond int comes back as an error.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

StoreManage::StoreManage() : StoreManage(50) {}

StoreManage::StoreManage(int maxSize0) : maxSize(maxSize0) {
    // Indexing creates the empty list. Only these four kinds ever get one, so any other kind is
    // refused later.
    for (int kind = 1; kind <= 4; ++kind)
        storeMap[kind];
}

std::vector<AnyItem>::iterator StoreManage::findStack(std::vector<AnyItem>& l, int itemId) {
    return std::find_if(l.begin(), l.end(), [itemId](const AnyItem& e) { return e && e->itemId == itemId; });
}

// Stacking is tried before the size limit, so a full list still takes more units of an id it
// holds. maxSize bounds the entries of each list, not the units or the whole store.
bool StoreManage::putItem(const MyItem* item) {
    if (item == nullptr)
        return false;
    auto* l = getListByItemType(item->itemType);
    if (l == nullptr)
        return false;
    if (stacks(item->itemType)) {
        if (auto it = findStack(*l, item->itemId); it != l->end()) {
            // The quality is not compared here; counts saturate instead of overflowing.
            (*it)->nums = numbers::satAdd((*it)->nums, item->nums);
            return true;
        }
    }
    if (static_cast<int64_t>(l->size()) >= maxSize)
        return false;
    append(*l, item);
    return true;
}

void StoreManage::putOne000000000(const MyItem* item) {
    if (item == nullptr)
        return;
    auto* l = getListByItemType(item->itemType);
    if (l == nullptr)
        return;
    if (stacks(item->itemType)) {
        if (auto it = findStack(*l, item->itemId); it != l->end()) {
            (*it)->nums = numbers::satAdd((*it)->nums, item->nums);
            return;
        }
    }
    append(*l, item);
}

std::vector<AnyItem>* StoreManage::getListByItemType(int itemType) {
    auto it = storeMap.find(itemType);
    return it == storeMap.end() ? nullptr : &it->second;
}

// Here id0 is the item kind; the serial is in uid and is compared as text, so "007" does not match
// serial 7.
AnyItem StoreManage::getItemByUid(int id0, const std::string* uid) {
    auto* l = getListByItemType(id0);
    if (l == nullptr || uid == nullptr)
        return {};
    for (auto it = l->begin(); it != l->end(); ++it) {
        if (*it && std::to_string((*it)->id0) == *uid) {
            AnyItem out = std::move(*it);
            l->erase(it);
            return out;
        }
    }
    return {};
}

// The kind comes in as `it`. Asking for 8 from a stack of 5 returns 5 and removes the stack;
// asking for 3 returns 3 and leaves 2.
AnyItem StoreManage::getByItemId(int it, const std::string& itemId, int num) {
    int id = 0;
    if (!stacks(it) || num <= 0 || !parseId(itemId, id))
        return {};
    auto* l = getListByItemType(it);
    auto e = findStack(*l, id);
    if (e == l->end())
        return {};
    const int taken = std::min(num, (*e)->nums);
    // The units taken are a new item.
    AnyItem out((*e)->clone());
    // Without a new serial the units taken would share one with the stack they were cloned from.
    out->newSerial();
    out->nums = taken;
    (*e)->nums -= taken;
    if ((*e)->nums <= 0)
        l->erase(e);
    return out;
}

// Pays only for units held: 8 asked from a stack of 5 at price 10 adds 50 stones, removes the
// entry and still returns true.
bool StoreManage::sellItemByItemId(const std::string& itemId, int itemType, int num) {
    int id = 0;
    // A negative amount would add units and take stones.
    if (!stacks(itemType) || num <= 0 || !parseId(itemId, id))
        return false;
    auto* l = getListByItemType(itemType);
    auto e = findStack(*l, id);
    if (e == l->end())
        return false;
    const int sold = std::min(num, std::max((*e)->nums, 0));
    const int64_t income = static_cast<int64_t>(sold) * (*e)->itemPrice;
    lingShi = numbers::saturateToInt(static_cast<double>(lingShi) + static_cast<double>(income));
    if (num >= (*e)->nums) {
        l->erase(e);
    } else {
        (*e)->nums -= num;
    }
    return true;
}

void StoreManage::addLingShi(int num) {
    lingShi = numbers::satAdd(lingShi, num);
}

// Income counts toward the cost: with 100 stones, 30 of sales and 120 of purchases, the trade
// passes and leaves 10. Either list may be null, and so may entries in it.
bool StoreManage::buyAndSell(const std::vector<const MyItem*>* buys,
                             const std::vector<const MyItem*>* sells) {
    int64_t cost = 0;
    int64_t income = 0;
    if (buys) {
        for (const MyItem* b : *buys)
            cost += b ? b->itemPrice : 0;
    }
    if (sells) {
        for (const MyItem* s : *sells)
            income += s ? s->itemPrice : 0;
    }
    if (static_cast<int64_t>(lingShi) + income < cost)
        return false;
    lingShi = numbers::saturateToInt(static_cast<double>(static_cast<int64_t>(lingShi) + income - cost));
    if (buys) {
        for (const MyItem* b : *buys)
            putItem(b);
    }
    if (!sells)
        return true;
    // Read every sold entry before any leaves the store: one may point into the store itself.
    struct Sold {
        // Only compared as an address later, never followed, because an earlier pass of the
        // removal loop may have destroyed the item.
        const MyItem* ptr;
        int itemType, itemId, nums, id0;
    };
    std::vector<Sold> sold;
    for (const MyItem* s : *sells) {
        if (s)
            sold.push_back({s, s->itemType, s->itemId, s->nums, s->id0});
    }
    for (const Sold& s : sold) {
        auto* l = getListByItemType(s.itemType);
        if (l == nullptr)
            continue;
        if (stacks(s.itemType)) {
            auto e = findStack(*l, s.itemId);
            if (e == l->end())
                continue;
            (*e)->nums = numbers::saturateToInt(static_cast<double>((*e)->nums) - s.nums);
            if ((*e)->nums <= 0)
                l->erase(e);
        } else {
            // The sold record itself, or the entry that carries its serial.
            auto e = std::find_if(l->begin(), l->end(), [&s](const AnyItem& x) {
                return x.get() == s.ptr || (x && x->id0 == s.id0);
            });
            if (e != l->end())
                l->erase(e);
        }
    }
    return true;
}
