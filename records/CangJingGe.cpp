/*
 * Moves a pavilion's manuals between the live slots and the saved list, and hands out copies of
 * them. A save rebuilds the list from the slots; a load refills the slots from the list. Both
 * getters read the list, not the slots, so a change made only in the slots reaches them after the
 * next saveSlots.
 */
#include "records/CangJingGe.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "records/MyUtils.h"

// No lock: everything runs on the game thread.

void CangJingGe::add(const FightSkill2* s) {
    if (s == nullptr)
        return;
    list.push_back(*s);
}

void CangJingGe::add(FightSkill2&& s) {
    list.push_back(std::move(s));
}

std::optional<FightSkill2> CangJingGe::getRandom() const {
    // The guard also keeps the draw's upper bound valid: three manuals give 0 to 2, an empty list
    // would give -1.
    if (list.empty())
        return std::nullopt;
    const auto& pick = list[static_cast<size_t>(MyUtils::getRandom(0, static_cast<int>(list.size()) - 1))];
    FightSkill2 copy;
    copy.newSerial();
    copy.copyFightSkill(pick);
    return copy;
}

std::optional<FightSkill2> CangJingGe::getOne(const std::vector<FightSkill2>* allSkillList) const {
    if (allSkillList == nullptr)
        return std::nullopt;
    for (const FightSkill2& s : list) {
        const bool known = std::any_of(allSkillList->begin(), allSkillList->end(),
                                       [&s](const FightSkill2& k) { return k.id0 == s.id0; });
        if (!known) {
            FightSkill2 copy;
            copy.newSerial();
            copy.copyFightSkill(s);
            return copy;
        }
    }
    return std::nullopt;
}

void CangJingGe::del(const std::string&) {}

void CangJingGe::saveSlots() {
    // add appends, so without this a second save would list the manuals twice.
    list.clear();
    for (int i = 0; i < slots.size(); ++i) {
        const MyItem* item = slots.contents(i);
        // Gaps are not recorded: manuals in slots 0, 2 and 5 become list entries 0, 1 and 2.
        if (item == nullptr)
            continue;
        if (const auto* s = itemCast<FightSkill2>(item)) {
            add(s);
        } else {
            // The pavilion takes manuals only: anything else is a fault of our own code.
            ZM_LOG_ERROR("records", "a pavilion slot holds an item of kind " +
                                        std::to_string(item->itemType) +
                                        ", not a manual; not saved in the pavilion");
        }
    }
}

std::vector<FightSkill2> CangJingGe::loadSlots() {
    std::vector<AnyItem> none;
    std::vector<MyWuQi> noWeapons;
    std::vector<DanYao> noPills;
    // Only the manual list has content, so whatever is left over is a manual and is dereferenced
    // as one below.
    std::vector<AnyItem> left = slots.readLists({none, noWeapons, noPills, list});
    std::vector<FightSkill2> out;
    for (AnyItem& e : left)
        out.push_back(*e.as<FightSkill2>());
    return out;
}
