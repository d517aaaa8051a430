/*
 * Manages a bag's spirit stones and its items. Stone operations change lingShi directly, while
 * saveSlots and loadSlots carry items between the live slots and the four lists. The operations
 * from putItem on search and edit `list` alone and do not touch the slots. Their erasing loops
 * advance the index only when an entry stays, because an erase moves the next entry into the same
 * position.
 */
#include "records/MyBag.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/platform/Log.h"
#include "records/Numbers.h"

// No lock: everything runs on the game thread.

void MyBag::addLingShi(int num) {
    lingShi = numbers::satAdd(lingShi, num);
}

bool MyBag::getLingShi(int count) {
    // A negative cost would pay the bag instead of charging it.
    if (count < 0)
        return false;
    if (lingShi < count)
        return false;
    lingShi -= count;
    return true;
}

int MyBag::GetLingShi_2(int count) {
    if (count <= 0)
        return 0;
    // A negative balance counts as 0, so the bag never gives a negative amount: asking 50 of 30
    // stones takes 30, and of -5 takes 0.
    const int taken = std::min(count, std::max(lingShi, 0));
    lingShi -= taken;
    return taken;
}

void MyBag::saveSlots() {
    // The overflow items are filed after the slots' items have been written to the lists.
    // `overflow` is only read, so it still holds them after the save.
    slots.writeLists({list, wqList, dyList, fsList});
    for (const AnyItem& item : overflow)
        ItemSlots::fileItem({list, wqList, dyList, fsList}, item);
}

std::vector<AnyItem> MyBag::loadSlots() {
    // Items without a slot go to the caller and are not put in `overflow` here; saveSlots writes
    // back only the slots and `overflow`.
    return slots.readLists({list, wqList, dyList, fsList});
}

bool MyBag::kuoChong() {
    // The price is checked before anything changes. With 15000 stones and 20 slots, the result is
    // 5000 stones and 30 slots. Only maxSize grows here; `slots` keeps its size.
    if (lingShi < 10000)
        return false;
    lingShi -= 10000;
    maxSize = numbers::satAdd(maxSize, 10);
    return true;
}

bool MyBag::putItem(const MyItem* item) {
    if (item == nullptr || item->nums <= 0)
        return false;
    // Pills and materials merge into a stack with the same id and quality; weapons and skills take
    // an entry of their own, and other kinds are refused.
    const bool stacks = item->itemType == MyItem::kPill || item->itemType == MyItem::kMaterial;
    if (stacks) {
        for (AnyItem& e : list) {
            if (e && e->itemId == item->itemId && e->pinZhi == item->pinZhi) {
                // A stack that would pass the int range refuses the units rather than lose them.
                if (static_cast<int64_t>(e->nums) + item->nums > std::numeric_limits<int>::max())
                    return false;
                e->nums += item->nums;
                return true;
            }
        }
    } else if (item->itemType != MyItem::kWeapon && item->itemType != MyItem::kSkill) {
        return false;
    }
    // Checked after the merge, so a full bag still accepts units for a stack it already holds.
    if (static_cast<int64_t>(list.size()) >= maxSize)
        return false;
    // The bag takes the item itself, serial included.
    list.emplace_back(item->clone());
    return true;
}

std::optional<std::vector<MyItem*>> MyBag::getListByItemType(int itemType) {
    // A kind outside the range gives nullopt, while a valid kind with no items gives an empty
    // vector.
    if (itemType < 1 || itemType > 4)
        return std::nullopt;
    std::vector<MyItem*> out;
    for (AnyItem& e : list) {
        if (e && e->itemType == itemType)
            out.push_back(e.get());
    }
    return out;
}

MyItem* MyBag::getItem(int, int, int, int, const std::string&) {
    return nullptr;
}

void MyBag::destroy(int, int, int, int, const std::string&) {}

void MyBag::remove(const MyItem* m) {
    // Matches by address, not by content, so an equal copy elsewhere removes nothing. After a
    // removal the caller's pointer must not be used.
    auto it = std::find_if(list.begin(), list.end(), [m](const AnyItem& e) { return e.get() == m; });
    if (it != list.end())
        list.erase(it);
}

void MyBag::aiAutoClearStore222() {
    for (size_t i = 0; i < list.size();) {
        const MyItem* e = list[i].get();
        // The unit price decides, not the value of the stack. Sold stacks bring a tenth of their
        // worth: 30 units at 50 give 150 stones.
        if (e && e->itemType == MyItem::kMaterial && static_cast<double>(e->itemPrice) < sellMaxPrice) {
            // A negative price or count from a damaged save must not drain the stones.
            const int64_t income = std::max<int64_t>(0, static_cast<int64_t>(e->itemPrice) * e->nums / 10);
            lingShi = numbers::saturateToInt(static_cast<double>(lingShi) + static_cast<double>(income));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
    // Without a positive maxSize there is nothing to divide by, so a bag holding anything counts
    // as full.
    const double fill = maxSize > 0 ? static_cast<double>(list.size()) / static_cast<double>(maxSize)
                                    : (list.empty() ? 0.0 : 1.0);
    // The limit is the float 0.9, slightly under the double 0.9, so 18 of 20 slots reach it.
    // Growth still depends on the stones, including those just earned.
    if (fill >= static_cast<double>(0.9f))
        kuoChong();
}

std::optional<std::vector<AnyItem>> MyBag::takeMaterials(int needs, bool (*matches)(const MyItem&)) {
    // Empty or damaged stacks (count 0 or less) hold nothing to take.
    auto usable = [matches](const MyItem* e) { return e != nullptr && e->nums > 0 && matches(*e); };
    // The total is counted first, in 64 bits, so a refusal leaves the list unchanged. For needs of
    // 5 with stacks of 2 and 4, the first stack leaves whole and the second gives 3 and keeps 1.
    int64_t held = 0;
    for (const AnyItem& e : list) {
        if (usable(e.get()))
            held += e->nums;
    }
    if (held < needs)
        return std::nullopt;
    std::vector<AnyItem> out;
    int need = needs;
    for (size_t i = 0; i < list.size() && need > 0;) {
        MyItem* e = list[i].get();
        if (!usable(e)) {
            ++i;
            continue;
        }
        if (e->nums >= need) {
            auto part = std::make_unique<MyItem>();
            part->newSerial();
            part->copyMyItem(e);
            part->nums = need;
            out.emplace_back(std::move(part));
            // A stack used up exactly is erased, so no entry with count 0 remains.
            if (e->nums == need) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                e->nums -= need;
            }
            need = 0;
        } else {
            need -= e->nums;
            // The whole record moves out before its emptied entry is erased.
            out.push_back(std::move(list[i]));
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return out;
}

std::optional<std::vector<AnyItem>> MyBag::getRandomForLianQi(int needs) {
    // Ores and beast parts count together towards `needs`, so the result may mix both.
    return takeMaterials(needs, [](const MyItem& m) {
        return m.itemType == MyItem::kMaterial &&
               (m.sonType == MyItem::kOre || m.sonType == MyItem::kBeastPart);
    });
}

std::optional<std::vector<AnyItem>> MyBag::getRandomForLianDan(int needs) {
    return takeMaterials(
        needs, [](const MyItem& m) { return m.itemType == MyItem::kMaterial && m.sonType == MyItem::kHerb; });
}

std::optional<DanYao> MyBag::getDanYaoFromCangKu(int itemId) {
    for (size_t i = 0; i < list.size(); ++i) {
        MyItem* e = list[i].get();
        if (!e || e->itemType != MyItem::kPill || e->itemId != itemId || e->nums <= 0)
            continue;
        // The kind code alone does not prove the record's class, so the cast is checked and a
        // mismatch is passed over.
        const DanYao* stack = list[i].as<DanYao>();
        if (stack == nullptr) {
            ZM_LOG_WARN("records", "pill stack " + std::to_string(itemId) + " is not a pill record; skipped");
            continue;
        }
        DanYao one;
        one.newSerial();
        one.CopyDanYao(stack);
        // Set after the copy, so the answer is a single pill whatever the stack's count; the stack
        // then loses one and disappears at 0.
        one.nums = 1;
        e->nums -= 1;
        if (e->nums == 0)
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return one;
    }
    return std::nullopt;
}

std::optional<MyWuQi> MyBag::getWq() {
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i] || list[i]->itemType != MyItem::kWeapon)
            continue;
        MyWuQi* w = list[i].as<MyWuQi>();
        if (w == nullptr) {
            ZM_LOG_WARN("records", "an item of kind 1 that is not a weapon record; skipped");
            continue;
        }
        // `w` points into the list entry, so the record must be moved out before the erase.
        MyWuQi out = std::move(*w);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return out;
    }
    return std::nullopt;
}

bool MyBag::isForSell(const MyItem* item, const std::vector<std::map<int, int>>& ll) {
    if (item == nullptr)
        return false;
    int index = -1;
    switch (item->itemType) {
        case MyItem::kWeapon:
            index = 0;
            break;
        case MyItem::kSkill:
            index = 1;
            break;
        case MyItem::kPill:
            index = 2;
            break;
        case MyItem::kMaterial:
            // Material subkinds 1 to 3 map to sets 3 to 5, so subkind 2 looks in set 4. Other
            // subkinds keep -1 and are not for sale.
            if (item->sonType >= 1 && item->sonType <= 3)
                index = 2 + item->sonType;
            break;
        default:
            break;
    }
    if (index < 0 || index >= static_cast<int>(ll.size()))
        return false;
    // Only the presence of the quality as a key counts; the mapped value is not read.
    return ll[static_cast<size_t>(index)].count(item->pinZhi) > 0;
}

void MyBag::getItemForJingShang(MyBag& rBag, const std::vector<std::map<int, int>>& ll) {
    // With the same bag on both sides the loop would add to and erase from one list.
    if (&rBag == this)
        return;
    for (size_t i = 0; i < list.size();) {
        if (!isForSell(list[i].get(), ll)) {
            ++i;
            continue;
        }
        // putItem stores a clone or adds to a stack, so the original is erased only after it
        // succeeds.
        if (!rBag.putItem(list[i].get()))
            break;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
