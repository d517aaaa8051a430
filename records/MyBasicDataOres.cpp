// The ore table: 17 rows, ids 201 to 217.
#include "records/MyBasicData.h"

// The map is built once, on the first call, and later calls return the same object by const
// reference, so callers can read the rows but not change them.
const std::map<int, MyItem>& MyBasicData::kuangShiMap() {
    static const std::map<int, MyItem> rows = [] {
        struct Row {
            int id, q;
            const char* name;
        };
        const Row r[] = {
            {201, 1, "黄铜"},   {202, 1, "黑铁"},   {203, 1, "白银"}, {204, 2, "精铁"},   {205, 2, "精铜"},
            {206, 2, "黄金"},   {207, 2, "秘银"},   {208, 3, "玄铁"}, {209, 3, "钨钢"},   {210, 3, "陨铁"},
            {211, 3, "氪金"},   {212, 4, "艾德曼"}, {213, 4, "振金"}, {214, 4, "赤焰晶"}, {215, 5, "老铁"},
            {216, 5, "星辉铂"}, {217, 5, "天晶"},
        };
        std::map<int, MyItem> m;
        for (const Row& row : r) {
            MyItem it = materialRow(row.id, MyItem::kOre, row.q, row.name);
            // emplace keeps the entry already present, so a repeated id would silently lose its
            // later row.
            m.emplace(row.id, std::move(it));
        }
        return m;
    }();
    return rows;
}
