/*
 * Builds slots that start with no workers and a cap of one; setMaxTo overwrites the cap of the
 * slots already in the list.
 */
#include "records/WorkPlan.h"

WorkPlan& WorkPlan::initWorkPlan() {
    for (int code : {1, 2, 3, 4, 6, 7, 8, 10, 22}) {
        MyWork slot;
        slot.workType = code;
        slot.workName = MyWork::getName(code);
        slot.workerNums = 0;
        slot.maxWorkerNums = 1;
        wpList.push_back(std::move(slot));
    }
    return *this;
}

void WorkPlan::setMaxTo(int max) {
    for (MyWork& slot : wpList)
        slot.maxWorkerNums = max;
}
