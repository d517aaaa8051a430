/*
 * Keeps the fixed rows for levels 1 to 21 in one map, which is built on first use and then shared
 * by both public readers. get() looks up a single level in it and rows() hands out the whole of
 * it. Both return copies, so a caller can change what it receives without touching the shared
 * rows.
 */
#include "records/MyRoleLevelTable.h"

const std::map<int, MyRoleLevel>& MyRoleLevelTable::table() {
    // The lambda runs once, on the first call; C++ makes other threads wait until it has finished.
    // Later calls just return the reference.
    static const std::map<int, MyRoleLevel> rows = [] {
        // The stage "筑基大圆满期" carries an extra "期" that the other great-perfection stages lack.
        const MyRoleLevel list[] = {
            {1, "凡人", 100, 50, 1000, 100, 0, 0},
            {2, "练气初期", 150, 100, 2000, 200, 1, 1},
            {3, "练气中期", 300, 200, 4000, 200, 1, 1},
            {4, "练气后期", 450, 300, 6000, 200, 1, 1},
            {5, "练气大圆满", 600, 400, 8000, 200, 1, 1},
            {6, "筑基初期", 900, 600, 16000, 400, 2, 2},
            {7, "筑基中期", 1200, 800, 32000, 400, 2, 2},
            {8, "筑基后期", 1500, 1000, 48000, 400, 2, 2},
            {9, "筑基大圆满期", 1800, 1200, 64000, 400, 2, 2},
            {10, "金丹初期", 2700, 1800, 128000, 800, 3, 3},
            {11, "金丹中期", 3600, 2400, 192000, 800, 3, 3},
            {12, "金丹后期", 4500, 3000, 256000, 800, 3, 3},
            {13, "金丹大圆满", 5400, 3600, 320000, 800, 3, 3},
            {14, "元婴初期", 8100, 5400, 640000, 1600, 4, 4},
            {15, "元婴中期", 10500, 7200, 960000, 1600, 4, 4},
            {16, "元婴后期", 12900, 9000, 1280000, 1600, 4, 4},
            {17, "元婴大圆满", 15300, 10800, 1600000, 1600, 4, 4},
            {18, "化神初期", 23400, 16200, 3200000, 3200, 5, 5},
            {19, "化神中期", 31500, 21600, 6400000, 3200, 5, 5},
            {20, "化神后期", 39600, 27000, 9600000, 3200, 5, 5},
            {21, "化神大圆满", 47700, 32400, 12800000, 3200, 5, 5},
        };
        std::map<int, MyRoleLevel> m;
        for (const auto& row : list)
            m.emplace(row.level, row);
        return m;
    }();
    return rows;
}

std::optional<MyRoleLevel> MyRoleLevelTable::get(int level) {
    const auto& t = table();
    const auto it = t.find(level);
    // A level such as 0 or 22 has no row and ends here.
    if (it == t.end())
        return std::nullopt;
    return it->second;
}

std::map<int, MyRoleLevel> MyRoleLevelTable::rows() {
    return table();
}
