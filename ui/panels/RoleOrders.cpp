// The orders of the work window to one of the player's own disciples, the expulsion, and the
// picker's confirm and cancel while one of this panel's commands is pending.
#include <algorithm>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "agents/RoleTaskCtrl.h"
#include "agents/RosterNotice.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "battles/RoleFightCtrl.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/MyRole.h"
#include "records/MyTime.h"
#include "records/MyWork.h"
#include "records/RoleTask.h"
#include "records/ZongMen.h"
#include "ui/panels/MsgTipCtrl.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "ui/panels/RoleDetailParts.h"
#include "ui/panels/RoleTaskCtrlPicker.h"
#include "world/RouteCtrl.h"

using namespace role_detail;

namespace {

constexpr const char* kFailed = "命令失败";

void refuse(const char* why) {
    MsgTipCtrl::show(kFailed, why);
}

// The shown own disciple when the order may go ahead; otherwise the refusal's tip (dead,
// fighting, a prisoner unless `prisonerToo`) and null. Nothing at all when no own disciple shows.
MyRoleCtrl0* orderable(bool prisonerToo = false) {
    MyRoleCtrl0* m = RoleDetailCtrl2::shown();
    if (m == nullptr || !RoleDetailCtrl2::isOwn(*m))
        return nullptr;
    const MyRole& r = *m->person();
    if (r.isDead) {
        refuse("该弟子已经死亡");
        return nullptr;
    }
    if (r.isInFight) {
        refuse("该弟子正在战斗中");
        return nullptr;
    }
    if (r.fuLuState != 0 && !prisonerToo) {
        refuse("该弟子已被别的宗门俘虏");
        return nullptr;
    }
    return m;
}

void afterOrder(MyRoleCtrl0& m) {
    RoleDetailCtrl2::showWorkRow(*m.person());
    RosterNotice::changeIcon(m);
}

void work(int workType) {
    MyRoleCtrl0* m = orderable();
    if (m == nullptr)
        return;
    m->clearWorkAndTask(m);
    m->setWorkTo(workType);
    afterOrder(*m);
}

void rebindPicker() {
    bind(buttonOf(RoleTaskCtrlPicker::btn_queding), &RoleDetailCtrl2::quedingTask);
    bind(buttonOf(RoleTaskCtrlPicker::btn_quxiao), &RoleDetailCtrl2::quxiao);
}

}  // namespace

void RoleDetailCtrl2::goLianDan() {
    work(1);
}
void RoleDetailCtrl2::goLianQi() {
    work(2);
}
void RoleDetailCtrl2::goCaiYao() {
    work(3);
}
void RoleDetailCtrl2::goCaiKuang() {
    work(4);
}
void RoleDetailCtrl2::goXiuLian() {
    work(6);
}
void RoleDetailCtrl2::goYanJiu() {
    work(7);
}
void RoleDetailCtrl2::goLingWu() {
    work(10);
}
void RoleDetailCtrl2::goXieHuo() {
    work(51);
}

void RoleDetailCtrl2::goKongXian() {
    MyRoleCtrl0* m = orderable();
    if (m == nullptr)
        return;
    m->clearWorkAndTask(m);
    afterOrder(*m);
}

void RoleDetailCtrl2::goZhaoHui() {
    MyRoleCtrl0* m = orderable();
    if (m == nullptr)
        return;
    m->clearWorkAndTask(m);
    // Also for a disciple idle already, which the clearing alone leaves where it is.
    const ZongMenCtrl* site = m->zmCtrl.get();
    const ZmNeiBuCtrl* home = site ? site->zmnbc.get() : nullptr;
    if (RouteCtrl* route = m->routeCtrl.get(); route != nullptr && home != nullptr)
        route->targetObject = home->object().handle();
    afterOrder(*m);
}

void RoleDetailCtrl2::goZanTing() {
    MyRoleCtrl0* m = orderable();
    if (m == nullptr)
        return;
    MyRole& r = *m->person();
    r.isStop = !r.isStop;
    if (r.isStop) {
        r.stopEndTime = static_cast<double>(static_cast<float>(MyTime::scaledNow()) + 1000.0f);
        setWorkRowText("暂停");
    } else {
        showWorkRow(r);
    }
    RosterNotice::changeIcon(*m);
}

void RoleDetailCtrl2::goBaoShi() {
    MyRoleCtrl0* m = orderable(true);
    if (m == nullptr)
        return;
    RoleTask task;
    task.type = 43;
    task.taskName = "解救";
    task.targetType = 1;
    task.taskTarget = m->object().handle();
    ZongMenCtrl* captor = m->getZmOfFuLu();
    if (captor == nullptr)
        return;
    task.target2 = captor->object().handle();
    RoleTaskCtrl::openPicker(task, true);
    rebindPicker();
}

void RoleDetailCtrl2::goTaoPao() {
    MyRoleCtrl0* m = shown();
    if (m == nullptr || !isOwn(*m))
        return;
    const MyRole& r = *m->person();
    if (r.isDead || !r.isInFight || r.fuLuState != 0)
        return;
    if (auto* fighter = m->object().getComponent<RoleFightCtrl>())
        fighter->order_cheTui();
}

void RoleDetailCtrl2::quZhu() {
    MyRoleCtrl0* m = shown();
    if (m == nullptr || !isOwn(*m))
        return;
    // Nothing changes before the confirm: leaving the box keeps the disciple as it was.
    setActive(quZhuTipMb, true);
}

void RoleDetailCtrl2::quXiaoQuZhu() {
    setActive(quZhuTipMb, false);
}

void RoleDetailCtrl2::queDingQuZhu() {
    MyRoleCtrl0* m = shownAlive();
    if (m == nullptr || !isOwn(*m))
        return;
    setActive(quZhuTipMb, false);
    MyRole& r = *m->person();
    // A fighter torn out of its battle would leave the battle's rosters naming a destroyed figure.
    if (r.isInFight) {
        refuse("该弟子正在战斗中");
        return;
    }
    m->clearWorkAndTask(m);
    std::erase_if(RoleTaskCtrl::roleList, [m](const engine::Ref<MyRoleCtrl0>& p) { return p.get() == m; });
    RosterNotice::removePlayerFromList(*m);
    if (ZongMenCtrl* site = m->zmCtrl.get())
        site->removeMember(m);
    r.zongMen.reset();
    m->zmCtrl = nullptr;
    closeRoleDetailMb();
    currentMrc0 = nullptr;
    m->destroyPanels();
    r.markRemoved();
    m->object().setActive(false);
    m->object().destroy();
}

void RoleDetailCtrl2::quedingTask() {
    RoleTaskCtrl::confirmPicker();
}

void RoleDetailCtrl2::quxiao() {
    if (RoleTaskCtrl::roleTaskSelect && RoleTaskCtrl::roleTaskSelect->targetType == 1)
        RoleTaskCtrl::cancelPicker();
    else
        RoleTaskCtrlPicker::hide();
}
