/*
 * Looks a work code up in a constant map that is built on the first call and shared by later ones.
 */
#include "records/WorkTypeTable.h"

#include <map>

namespace WorkTypeTable {

namespace {

const std::map<int, std::string>& rows() {
    static const std::map<int, std::string> table = {
        {1, "炼丹"},  {2, "炼器"},  {3, "采药"},        {4, "采矿"},        {5, "经商"},
        {6, "修练"},  {7, "研究"},  {8, "战斗"},        {9, "空闲"},        {10, "领悟"},
        {22, "搬运"}, {51, "卸货"}, {52, "拿炼丹材料"}, {53, "拿炼器材料"}, {54, "挑选功法"},
    };
    return table;
}

}  // namespace

std::optional<std::string> find(int code) {
    const auto& table = rows();
    auto it = table.find(code);
    // The codes have gaps, 11 to 21 for one, so a miss is an ordinary answer.
    if (it == table.end())
        return std::nullopt;
    return it->second;
}

}  // namespace WorkTypeTable
