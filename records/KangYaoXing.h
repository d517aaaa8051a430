#pragma once
// A person's pill record: the eaten pills of every kind that has an eat limit.
#include <map>
#include <vector>

#include "records/DanYao.h"

struct KangYaoXing {
    // Not saved; nothing uses it.
    std::map<int, std::vector<DanYao>> kyxMap;
    // Oldest first.
    std::vector<DanYao> kangYaoList;

    bool isCanEat(const DanYao& d) const;
    bool isCanEat(int dyItemId) const;
    // Records the pill when its kind has a limit that is not reached yet.
    bool incKangYaoXing(const DanYao& dy);
    // The eaten pills of that kind, in list order.
    std::vector<DanYao> get(int dyIndex) const;

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("kangYaoList", self.kangYaoList);
    }

private:
    int countOf(int itemId) const;
};
