#pragma once
// The data-asset record of one weapon-skill kind: its name, text, level cap and value per level.
#include <string>

#include "records/WqSkillType.h"

struct WqSkillTypeSO {
    std::string wqSkillName;
    WqSkillType wqSkillType = WqSkillType::GeDang;
    std::string description;
    int maxLevel = 0;
    int experience = 0;
    int incAmount = 0;
    float value = 0.0f;

    // Identity of the loaded asset while the program runs (what a save writes as its reference).
    int instanceID = 0;

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("wqSkillName", self.wqSkillName);
        v("wqSkillType", self.wqSkillType);
        v("description", self.description);
        v("maxLevel", self.maxLevel);
        v("experience", self.experience);
        v("incAmount", self.incAmount);
        v("value", self.value);
    }
};
