/*
 * Numbers snapshots by pre-increment: with the counter at 0, make gives 1.
 */
#include "saves/SaveDatas.h"

#include "records/WorldState.h"

int SaveDatas::idStart_All = 0;
ZM_WORLD_STATE(SaveDatas::idStart_All, Run, "idStart");

SaveDatas SaveDatas::make() {
    SaveDatas d;
    d.idStart = ++idStart_All;
    d.sdId = d.idStart;
    return d;
}
