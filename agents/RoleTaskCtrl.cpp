#include "agents/RoleTaskCtrl.h"

#include "agents/MyRoleCtrl0.h"
#include "engine/core/Object.h"
#include "records/MyTime.h"
#include "records/RoleTask.h"

std::string RoleTaskCtrl::taskName(int targetType, int taskType) {
    if (targetType != 4)
        return "";
    switch (taskType) {
        case 20:
            return "抢夺资源";
        case 22:
            return "搬运";
        case 24:
            return "灵泉修炼";
        case 25:
            return "药园采药";
        case 26:
            return "矿脉采矿";
        case 27:
            return "采集灵石";
        default:
            return "";
    }
}

bool RoleTaskCtrl::anPaiRenWu(int targetType, int taskType, MyRoleCtrl0* myDizi, engine::Object* tar) {
    MyRole* r = myDizi ? myDizi->person() : nullptr;
    if (r == nullptr || r->fuLuState != 0 || r->isInJiaoYi || r->isStop || r->isInFight || tar == nullptr)
        return false;
    const std::string name = taskName(targetType, taskType);
    if (name.empty())
        return false;
    RoleTask task;
    task.shiXiaoTime = MyTime::scaledNow() + 30.0 * MyTime::oneDay;
    task.targetType = targetType;
    task.taskTarget = tar->handle();
    task.type = taskType;
    task.taskName = name;
    r->roleTask = RecordRef<RoleTask>(std::move(task));
    return true;
}
