#pragma once
// A request a person can hold; nothing in the game fills it.
#include <string>
#include <vector>

struct QingQiu {
    int type = 0;
    std::string content;

    // Nothing creates or fills it.
    static inline std::vector<int> filter;

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("type", self.type);
        v("content", self.content);
    }
};
