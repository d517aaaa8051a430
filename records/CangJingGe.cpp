#include "records/CangJingGe.h"

#include <algorithm>

#include "records/MyUtils.h"

// No lock: everything runs on the game thread.

void CangJingGe::add(const FightSkill2* s) {
    if (s == nullptr)
        return;
    list.push_back(*s);
    list.back().id0 = s->id0;
}

void CangJingGe::add(FightSkill2&& s) {
    list.push_back(std::move(s));
}

std::optional<FightSkill2> CangJingGe::getRandom() const {
    if (list.empty())
        return std::nullopt;
    const auto& pick = list[static_cast<size_t>(MyUtils::getRandom(0, static_cast<int>(list.size()) - 1))];
    FightSkill2 copy;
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
            copy.copyFightSkill(s);
            return copy;
        }
    }
    return std::nullopt;
}

void CangJingGe::del(const std::string&) {}
