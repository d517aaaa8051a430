// The level tables of MyBasicData (levels 1 to 14) that the running game does not read.
#include <map>

#include "records/MyBasicData.h"
#include "records/MyUtils.h"

namespace {

int lookup(const std::map<int, int>& m, int level) {
    auto it = m.find(level);
    // A level outside the table gives 0 rather than an error, and the callers below build on that.
    return it == m.end() ? 0 : it->second;
}

std::map<int, int> identity14() {
    std::map<int, int> m;
    for (int level = 1; level <= 14; ++level)
        m[level] = level;
    return m;
}

}  // namespace

int MyBasicData::getXiuWeiOfLevel(int level) {
    static const std::map<int, int> xiuWeiOfLevelMap = {
        {1, 1000},  {2, 2000},  {3, 4000},   {4, 6000},    {5, 8000},    {6, 16000},   {7, 32000},
        {8, 48000}, {9, 64000}, {10, 64000}, {11, 128000}, {12, 256000}, {13, 384000}, {14, 512000},
    };
    return lookup(xiuWeiOfLevelMap, level);
}

int MyBasicData::getBasicXlSdOfLevel(int level) {
    static const std::map<int, int> xlSdOfLevelMap = identity14();
    return lookup(xlSdOfLevelMap, level);
}

int MyBasicData::getWpDlCount(int level) {
    static const std::map<int, int> wpDlCountMap = identity14();
    const int v = lookup(wpDlCountMap, level);
    // Drawn in its own statement because C++ does not fix the order of two calls within one
    // expression. The count moves by at most 2 around the level: level 5 with draws 3 and 1 gives
    // 3.
    const int first = MyUtils::getRandom(1, 3);
    const int r = v - first + MyUtils::getRandom(1, 3);
    // Low or unlisted levels can fall under 1 and are raised to 1.
    return r < 1 ? 1 : r;
}

int MyBasicData::getLingShiDlCount(int level) {
    static const std::map<int, int> lingShiDlCountMap = {
        {1, 35},  {2, 70},  {3, 80},    {4, 90},    {5, 100},   {6, 200},   {7, 300},
        {8, 400}, {9, 500}, {10, 1000}, {11, 1200}, {12, 1400}, {13, 1600}, {14, 1800},
    };
    const int v = lookup(lingShiDlCountMap, level);
    // The spread is a fifth of the base either way. Level 6 has base 200 and d = 40, so draws of
    // 10 and 30 give 220.
    const int d = v / 5;
    const int first = MyUtils::getRandom(0, d);
    const int r = v - first + MyUtils::getRandom(0, d);
    // An unlisted level has base 0 and no spread, so it ends here with 20.
    return r <= 0 ? 20 : r;
}
