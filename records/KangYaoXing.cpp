#include "records/KangYaoXing.h"

// No lock: everything runs on the game thread.

int KangYaoXing::countOf(int itemId) const {
    int n = 0;
    for (const DanYao& d : kangYaoList) {
        if (d.itemId == itemId)
            ++n;
    }
    return n;
}

bool KangYaoXing::isCanEat(const DanYao& d) const {
    if (d.kangYanXingMax <= 0)
        return true;
    return countOf(d.itemId) < d.kangYanXingMax;
}

bool KangYaoXing::isCanEat(int dyItemId) const {
    auto row = DanYao::getByItemId(dyItemId);
    const int limit = row ? row->kangYanXingMax : 0;
    if (limit <= 0)
        return true;
    // Counted against each eaten pill's own limit, as an eaten record carries it.
    int n = 0;
    for (const DanYao& d : kangYaoList) {
        if (d.itemId != dyItemId)
            continue;
        ++n;
        if (n >= d.kangYanXingMax)
            return false;
    }
    return true;
}

bool KangYaoXing::incKangYaoXing(const DanYao& dy) {
    if (dy.kangYanXingMax < 1)
        return false;
    if (countOf(dy.itemId) >= dy.kangYanXingMax)
        return false;
    // The eaten pill itself is recorded, not a new one.
    kangYaoList.push_back(dy);
    return true;
}

std::vector<DanYao> KangYaoXing::get(int dyIndex) const {
    std::vector<DanYao> out;
    for (const DanYao& d : kangYaoList) {
        if (d.itemId == dyIndex)
            out.push_back(d);
    }
    return out;
}
