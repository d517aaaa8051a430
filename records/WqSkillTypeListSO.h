#pragma once
// The data asset that lists every weapon-skill kind record; one per game, the same object all run.
#include <memory>
#include <vector>

#include "records/SingletonScriptObject.h"
#include "records/WqSkillTypeSO.h"

struct WqSkillTypeListSO : SingletonScriptObject<WqSkillTypeListSO> {
    std::vector<std::shared_ptr<WqSkillTypeSO>> list;

    // The first record of that kind, or null.
    std::shared_ptr<WqSkillTypeSO> Get(WqSkillType wqSkillType) const;
    std::shared_ptr<WqSkillTypeSO> Get(int wqSkillType) const;
    // A record drawn uniformly from the list; null when the list is empty.
    std::shared_ptr<WqSkillTypeSO> GetRandom() const;

    // Reads the asset's "data" object: {"list": [records]}; throws engine::json::JsonError.
    void load(const engine::json::Json& data) override;
};
