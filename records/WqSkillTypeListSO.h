#pragma once
// The data asset that lists every weapon-skill kind record; one per game, the same object all run.
#include <memory>
#include <string>
#include <vector>

#include "records/WqSkillTypeSO.h"

struct WqSkillTypeListSO {
    std::vector<std::shared_ptr<WqSkillTypeSO>> list;

    // The first record of that kind, or null.
    std::shared_ptr<WqSkillTypeSO> Get(WqSkillType wqSkillType) const;
    std::shared_ptr<WqSkillTypeSO> Get(int wqSkillType) const;
    // A record drawn uniformly from the list; null when the list is empty.
    std::shared_ptr<WqSkillTypeSO> GetRandom() const;

    // The game's list asset, loaded once from "scriptObject"; throws "error[file is not exist]"
    // when the asset is missing or unreadable.
    static WqSkillTypeListSO& Instance();
    // Reads a list asset from its JSON text; throws engine::json::JsonError on a bad file.
    static WqSkillTypeListSO fromText(const std::string& text, const std::string& source);
};
