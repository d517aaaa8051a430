#pragma once
// The talent tree: 51 talents in five levels with their effects and prerequisites.
#include <optional>
#include <vector>

#include "records/XianTianSkill.h"

namespace XianTianSkillTable {

// A copy of the row `id`, or nothing.
std::optional<XianTianSkill> find(int id);
// Every id, in table order.
std::vector<int> ids();

}  // namespace XianTianSkillTable
