#pragma once
// A sect's scripture pavilion record: the skill manuals the sect has filed. The live manuals are
// in `slots` (records/ItemSlots.h), shown by the pavilion panel; `list` is what saves carry.
#include <optional>
#include <string>
#include <vector>

#include "records/FightSkill2.h"
#include "records/ItemSlots.h"

struct CangJingGe {
    std::vector<FightSkill2> list;
    // The live store; not saved. The pavilion panel sizes it from its template.
    ItemSlots slots;

    // Before a save: `list` becomes the manuals of the slots in slot order, filed with add.
    void saveSlots();
    // After a load: the slots hold `list` in order; answers the manuals that found no slot.
    std::vector<FightSkill2> loadSlots();

    // Files the manual itself (its serial kept); a missing manual changes nothing.
    void add(const FightSkill2* s);
    void add(FightSkill2&& s);
    // A copy of a random manual; none when the pavilion is empty.
    std::optional<FightSkill2> getRandom() const;
    // A copy of the first manual whose serial matches no skill of `allSkillList`; none without a list.
    std::optional<FightSkill2> getOne(const std::vector<FightSkill2>* allSkillList) const;
    void del(const std::string& uid);

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("list", self.list);
    }
};
