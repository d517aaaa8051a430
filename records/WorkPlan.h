#pragma once
// A list of work slots: a sect's worker counts per work type, or one person's work priorities.
#include <vector>

#include "records/MyWork.h"

struct WorkPlan {
    std::vector<MyWork> wpList;

    // Appends the nine plannable work types (calling it twice appends them twice).
    WorkPlan& initWorkPlan();
    void setMaxTo(int max);

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("wpList", self.wpList);
    }
};
