// The view button of a message row: which panel each message type opens, and the checks that
// tell a message that no longer fits the world (the sender gone, busy or on another task, the
// target gone) from one the player can still act on.
#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "records/MyRole.h"
#include "records/RoleTask.h"
#include "ui/panels/MsgTipCtrl.h"
#include "ui/panels/MyMsgCtrl.h"

namespace {

void stale() {
    MsgTipCtrl::show("操作失败", "消息已过时");
}

const MyRole* personOf(const MyRoleCtrl0* agent) {
    return agent ? agent->person() : nullptr;
}

// The sender still works on the task that posted the message.
bool current(const MyRoleCtrl0& sender, const MyMessage& m) {
    const MyRole* role = personOf(&sender);
    return role && role->roleTask && role->roleTask->id == m.taskId;
}

engine::Object* taskTarget(const MyRoleCtrl0& sender) {
    const MyRole* role = personOf(&sender);
    return role && role->roleTask ? role->roleTask->taskTarget.get() : nullptr;
}

// The person the sender's task aims at, while it is in the world.
MyRoleCtrl0* targetPerson(const MyRoleCtrl0& sender) {
    engine::Object* o = taskTarget(sender);
    auto* agent = o ? o->getComponent<MyRoleCtrl0>() : nullptr;
    return personOf(agent) ? agent : nullptr;
}

// The site the sender's task aims at, while it stands.
ZongMenCtrl* targetSite(const MyRoleCtrl0& sender) {
    engine::Object* o = taskTarget(sender);
    auto* site = o ? o->getComponent<ZongMenCtrl>() : nullptr;
    return site && site->zm() && !site->zm()->isDestroy ? site : nullptr;
}

template <class Fn, class... Args>
void open(const Fn& panel, Args&... args) {
    if (panel)
        panel(args...);
}

}  // namespace

bool MyMsgCtrl::isAvailabled(const MyRoleCtrl0* sender) {
    const MyRole* role = personOf(sender);
    if (role && !role->isDead && !role->isInFight && role->fuLuState == 0)
        return true;
    stale();
    return false;
}

void MyMsgCtrl::view() {
    const MyMessage& m = msg;
    if (m.mYype == 37 || m.mYype == 18) {
        if (m.zhanDouId == 0)
            return;
        if (!panels.battle || !panels.battle(m.zhanDouId))
            MsgTipCtrl::show("操作失败", "战争已结束");
        return;
    }
    if (m.mYype == 41) {
        MyRoleCtrl0* sender = ZongMenCtrl::findRoleCtrlFromChengZhen(m.fromZmId, m.fromRoleId);
        if (!sender || !current(*sender, m))
            return stale();
        return open(panels.joinRequest, *sender);
    }
    MyRoleCtrl0* sender = ZongMenCtrl::findRoleCtrl(m.fromZmId, m.fromRoleId);
    if (!isAvailabled(sender))
        return;
    switch (m.mYype) {
        case 13: {
            MyRoleCtrl0* other = current(*sender, m) ? targetPerson(*sender) : nullptr;
            if (!other)
                return stale();
            return open(panels.tradeWithRole, *sender, *other);
        }
        case 14:
        case 15:
        case 16: {
            ZongMenCtrl* site = current(*sender, m) ? targetSite(*sender) : nullptr;
            if (!site)
                return stale();
            const auto& panel = m.mYype == 14   ? panels.tradeWithWarehouse
                                : m.mYype == 15 ? panels.gift
                                                : panels.sowDiscord;
            return open(panel, *sender, *site);
        }
        case 31:
        case 32:
            if (!current(*sender, m))
                return stale();
            return open(m.mYype == 31 ? panels.warehouseWithRole : panels.roleDetail, *sender);
        case 36:
            return open(panels.ransom, *sender);
        default:  // 30 and every other type: nothing more
            return;
    }
}
