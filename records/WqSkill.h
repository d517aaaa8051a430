#pragma once
// A weapon skill learned by a growable weapon: its kind, the link to its kind record, level and value.
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/JsonRecord.h"
#include "records/WqSkillTypeSO.h"

struct WqSkillTypeListSO;

struct WqSkill {
    WqSkillType wqSkillType = WqSkillType::GeDang;
    // Not restored by a load: the slot builders link it again by `wqSkillType`.
    std::shared_ptr<WqSkillTypeSO> wqSkillTypeSO;
    int level = 0;
    float value = 0.0f;

    // A skill of a random kind of the list; none when the list is empty.
    static std::optional<WqSkill> CreateRandom(const WqSkillTypeListSO& list);
    static std::optional<WqSkill> CreateRandom();
    // One level up while below the kind's cap; nothing without a link.
    void UpGrade();
    std::string GetDescription() const;

    // The kind the fighters act on: the linked record's, not the saved number; none while the skill
    // is unlinked, and the fighters then skip it.
    std::optional<WqSkillType> linkedType() const;
    // The chance roll: the engine's real draw in [0, 1], both ends possible, is at most `value`. An
    // unlinked skill never fires and draws nothing.
    bool rollsFire() const;
    // How many enemies a sealing or dismissing skill picks: `value` rounded down, none below 1.
    int pickCount() const;

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("wqSkillType", self.wqSkillType);
        engine::json::InstanceRef ref{self.wqSkillTypeSO ? self.wqSkillTypeSO->instanceID : 0};
        v("wqSkillTypeSO", ref);
        v("level", self.level);
        v("value", self.value);
    }
};
