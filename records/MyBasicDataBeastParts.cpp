// The beast-part table: 22 rows, ids 401 to 422; no row of quality 5.
#include "records/MyBasicData.h"

// Built once, on the first call, and shared by const reference afterwards. Keep the ids
// consecutive from 401: getCaiLiaoRandom derives its key range from the row count, and a gap would
// make a draw miss.
const std::map<int, MyItem>& MyBasicData::caiLiaoMap() {
    static const std::map<int, MyItem> rows = [] {
        struct Row {
            int id, q;
            const char* name;
        };
        const Row r[] = {
            {401, 1, "鸟羽"},   {402, 1, "鸟皮"},   {403, 1, "碎骨"},   {404, 1, "尖刺"}, {405, 1, "兽牙"},
            {406, 1, "皮毛"},   {407, 1, "眼珠"},   {408, 2, "皮革"},   {409, 2, "鳞片"}, {410, 2, "尾骨"},
            {411, 2, "利爪"},   {412, 2, "精血"},   {413, 3, "兽骨"},   {414, 3, "兽皮"}, {415, 3, "精核"},
            {416, 3, "血灵"},   {417, 3, "褐翼"},   {418, 4, "青龙麟"}, {419, 4, "内丹"}, {420, 4, "玄龟甲"},
            {421, 4, "凤凰羽"}, {422, 4, "白虎爪"},
        };
        std::map<int, MyItem> m;
        for (const Row& row : r) {
            MyItem it = materialRow(row.id, MyItem::kBeastPart, row.q, row.name);
            // emplace keeps the first row of a repeated id and ignores the later one.
            m.emplace(row.id, std::move(it));
        }
        return m;
    }();
    return rows;
}
