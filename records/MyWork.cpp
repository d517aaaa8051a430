#include "records/MyWork.h"

#include "records/WorkPlan.h"
#include "records/WorkTypeTable.h"
#include "records/WorldState.h"

// The class-wide locks of these records guard nothing on our one game thread; there are none.

ZM_WORLD_STATE(MyWork::gongZuoLiangMax_default, Run, WorldState::kNotSaved);

std::string MyWork::getName(int type0) {
    return WorkTypeTable::find(type0).value_or(std::string());
}

void MyWork::setTo(int personWorkType, WorkPlan& sectPlan, int type0, int /*state0*/) {
    for (MyWork& slot : sectPlan.wpList) {
        if (slot.workType != personWorkType)
            continue;
        if (slot.workerNums <= 0) {
            slot.workerNums = 0;
            break;
        }
        --slot.workerNums;
    }
    for (MyWork& slot : sectPlan.wpList) {
        if (slot.workType != type0)
            continue;
        // Compared in 64 bits: a plan read from a save may hold any count.
        if (static_cast<long long>(slot.workerNums) + 1 > slot.maxWorkerNums) {
            workType = 9;
            workName = getName(9);
        } else {
            ++slot.workerNums;
            workType = type0;
            workName = getName(type0);
        }
    }
}

void MyWork::initWorkList() {
    if (ws)
        return;
    ws.emplace();
    for (int code : {1, 2, 3, 4, 6, 7, 10})
        ws->push_back(MyWork(code, getName(code)));
}
