#pragma once
// The eight life-skill kinds, numbered like the first eight work types, and their names.
#include <optional>
#include <string>

namespace LiveSkillTypeTable {

std::optional<std::string> find(int skillType);

}  // namespace LiveSkillTypeTable
