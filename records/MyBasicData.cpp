/*
 * Draws random materials from the three tables and holds two small choices, a quality name and a
 * drop type. Each material draw picks a key between the table's first id and a random upper bound,
 * then passes it to the shared draw helper. That helper returns a separate item, so the table rows
 * stay unchanged.
 */
#include "records/MyBasicData.h"

#include "engine/platform/Log.h"
#include "records/MyUtils.h"

namespace {

// Every draw: a = getRandom(1, 2n), an upper bound from n and a, then the key; large a gives the
// first row. The drawn item carries the generic id and name of its kind, so drawn materials stack.
MyItem draw(const std::map<int, MyItem>& rows, int key, int genericId, const char* genericName,
            const char* what) {
    MyItem out;
    out.newSerial();
    auto it = rows.find(key);
    if (it == rows.end()) {
        ZM_LOG_ERROR("records", std::string(what) + ": no row " + std::to_string(key));
        return out;
    }
    out.copyMyItem(&it->second);
    // Written after the copy so that the generic id, name and single count stand.
    out.itemId = genericId;
    out.itemName = genericName;
    out.nums = 1;
    return out;
}

}  // namespace

MyItem MyBasicData::getCaoYaoRandom() {
    const auto& rows = caoYaoMap();
    const int n = static_cast<int>(rows.size());
    const int a = MyUtils::getRandom(1, 2 * n);
    // With 67 herbs, a = 10 allows keys 1 to 57, while a = 67 or more falls back to 1 to 20, the
    // rows of quality 1.
    const int u = n - a > 0 ? n - a : 20;
    return draw(rows, MyUtils::getRandom(1, u), 1, "药草", "herb draw");
}

MyItem MyBasicData::getKuangShiRandom() {
    const auto& rows = kuangShiMap();
    const int n = static_cast<int>(rows.size());
    const int a = MyUtils::getRandom(1, 2 * n);
    const int u = n + 201 - a > 0 ? n + 201 - a : 205;
    const int key = MyUtils::getRandom(201, u);
    MyItem out = draw(rows, key, 201, "矿石", "ore draw");
    // draw sets id 201 only when it found a row, so another id means the key was missing.
    if (out.itemId != 201)
        ZM_LOG_ERROR("records", "矿石的异常index:" + std::to_string(key));
    return out;
}

MyItem MyBasicData::getCaiLiaoRandom(int) {
    const auto& rows = caiLiaoMap();
    const int n = static_cast<int>(rows.size());
    const int a = MyUtils::getRandom(1, 2 * n);
    const int u = n + 401 - a > 0 ? n + 401 - a : 405;
    return draw(rows, MyUtils::getRandom(401, u), 401, "碎骨", "beast-part draw");
}

std::string MyBasicData::getPinZhiName(int pinzhi0) {
    switch (pinzhi0) {
        case 1:
            return "白色";
        case 2:
            return "绿色";
        case 3:
            return "蓝色";
        case 4:
            return "粉色";
        case 5:
            return "史诗";
        default:
            return "无法识别";
    }
}

int MyBasicData::getWpDlType() {
    const int r = MyUtils::getRandom(0, 100);
    // The first match wins: 0 gives 2, 1 to 5 give 1, 6 to 29 give 3, and the rest give 4.
    if (r == 0)
        return 2;
    if (r <= 5)
        return 1;
    if (r <= 29)
        return 3;
    return 4;
}
