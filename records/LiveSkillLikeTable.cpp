/*
 * Finds the row of a like value in a fixed table; a value outside -2 to 2 gives nullopt.
 */
#include "records/LiveSkillLikeTable.h"

#include <map>

namespace LiveSkillLikeTable {

std::optional<Row> find(int likeType) {
    static const std::map<int, Row> table = {
        {-2, {"讨厌", 3}}, {-1, {"不喜欢", 6}}, {0, {"一般", 9}}, {1, {"喜欢", 12}}, {2, {"热爱", 15}},
    };
    auto it = table.find(likeType);
    if (it == table.end())
        return std::nullopt;
    return it->second;
}

}  // namespace LiveSkillLikeTable
