#pragma once
// One order given to one person (attack, capture, recruit, work at a resource point, ...), with
// its target, expiry and progress.
#include <string>

#include "engine/core/Handle.h"
#include "engine/platform/JsonRecord.h"

class RoleTask {
public:
    int id = 0;
    // A live scene object; saved as its run-time identity only, so a reloaded task has no target.
    engine::ObjectHandle taskTarget;
    int targetId = 0;
    int type = 0;
    std::string taskName;
    int targetType = 0;
    // Scaled seconds; every task giver overwrites this default.
    double shiXiaoTime = 30;
    // Not saved.
    engine::ObjectHandle target2;
    int target2Id = 0;
    int maxGongZuoLiang = 100;
    int currentGongZuoLiang = 0;
    int speed = 1;

    // The last serial handed out; the save keeps it so that serials keep rising across loads.
    static inline int idStart = 0;

    // Takes the next serial.
    RoleTask();

    // The record written for a person without a task: defaults, serial 0, no serial taken.
    static RoleTask blank();

    // A task with serial 0 or kind 0 is no task.
    bool isNone() const { return id == 0 || type == 0; }

    static int nextId();

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("id", self.id);
        engine::json::InstanceRef target{targetInstanceId(self.taskTarget)};
        v("taskTarget", target);
        v("targetId", self.targetId);
        v("type", self.type);
        v("taskName", self.taskName);
        v("targetType", self.targetType);
        v("shiXiaoTime", self.shiXiaoTime);
        v("target2Id", self.target2Id);
        v("maxGongZuoLiang", self.maxGongZuoLiang);
        v("currentGongZuoLiang", self.currentGongZuoLiang);
        v("speed", self.speed);
    }

private:
    struct NoSerial {};
    explicit RoleTask(NoSerial) {}
    static int targetInstanceId(const engine::ObjectHandle& handle);
};
