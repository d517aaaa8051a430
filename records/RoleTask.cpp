#include "records/RoleTask.h"
#include "records/WorldState.h"

#include <limits>

// The class-wide lock around the serial guards nothing on our one game thread.

ZM_WORLD_STATE(RoleTask::idStart, Run, "taskIdStart");

RoleTask::RoleTask() : id(nextId()) {}

RoleTask RoleTask::blank() {
    return RoleTask(NoSerial{});
}

int RoleTask::nextId() {
    // A counter read from a save may be negative or at the top of the range; restart at 1 rather
    // than overflow or hand out 0, which would read as "no task".
    idStart = (idStart > 0 && idStart < std::numeric_limits<int>::max()) ? idStart + 1 : 1;
    return idStart;
}

int RoleTask::targetInstanceId(const engine::ObjectHandle& handle) {
    // A destroyed target answers 0 like no target.
    return handle.instanceId();
}
