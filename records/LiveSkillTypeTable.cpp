#include "records/LiveSkillTypeTable.h"

#include <map>

namespace LiveSkillTypeTable {

std::optional<std::string> find(int skillType) {
    // Kind 6 is "修炼" here, while the work type 6 is named "修练".
    static const std::map<int, std::string> table = {
        {1, "炼丹"}, {2, "炼器"}, {3, "采药"}, {4, "采矿"},
        {5, "经商"}, {6, "修炼"}, {7, "研究"}, {8, "战斗"},
    };
    auto it = table.find(skillType);
    if (it == table.end())
        return std::nullopt;
    return it->second;
}

}  // namespace LiveSkillTypeTable
