// What the computer-run sites do when their timers fire: a sect looks after its battles (the
// battles' own part, battles/SiteBattleChoice.h) or, in peace, ransoms a captive, works a resource
// point or sends one envoy; a monster lair raids and reinforces; a battlefield ruin defends itself.
// Everything ends in tasks handed to single members through the task-kind table.
//
// Nothing here throws: an empty list, a gone site, a missing relation row or a missing battle side
// ends the run where it stands.
#include <vector>

#include "agents/BattleLinks.h"
#include "agents/MyRoleCtrl0.h"
#include "agents/RoleTaskCtrl.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/GameSettings.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/Numbers.h"
#include "records/RoleTask.h"
#include "records/ZiYuan.h"
#include "records/ZmGuanXi2.h"
#include "world/MapCtrl.h"

namespace {

bool hasNoTask(const MyRole& r) {
    return !r.roleTask || r.roleTask->type == 0;
}

bool isFree(const MyRole& r) {
    return r.fuLuState == 0 && !r.isInFight;
}

// Clears `m` for the new task, then hands it over; the table's answer.
bool qingKongBingPai(MyRoleCtrl0* m, int targetType, int taskType, engine::Object* tar) {
    m->clearWorkAndTask(m);
    return RoleTaskCtrl::anPaiRenWu(targetType, taskType, m, tar);
}

}  // namespace

MyRoleCtrl0* ZongMenCtrl::getDiZiRandom() const {
    for (auto it = roleCtrlList.rbegin(); it != roleCtrlList.rend(); ++it) {
        MyRoleCtrl0* m = it->get();
        const MyRole* r = m ? m->person() : nullptr;
        if (r != nullptr && !r->isDead && hasNoTask(*r) && isFree(*r))
            return m;
    }
    return nullptr;
}

MyRoleCtrl0* ZongMenCtrl::getDiZiNotInFight() const {
    for (auto it = roleCtrlList.rbegin(); it != roleCtrlList.rend(); ++it) {
        MyRoleCtrl0* m = it->get();
        const MyRole* r = m ? m->person() : nullptr;
        if (r != nullptr && isFree(*r))
            return m;
    }
    return nullptr;
}

void ZongMenCtrl::anPaiRenWuRandom() {
    if (!MapCtrl::isStart || zm() == nullptr || zm()->isDestroy)
        return;
    const BattleLinks& battles = BattleLinks::installed();
    const BattleLinks::Sides sides = battles.sidesOf ? battles.sidesOf(*this) : BattleLinks::Sides{};
    if (sides.s1 || sides.s2) {
        if (battles.anPaiZhanDou)
            battles.anPaiZhanDou(*this, sides.s1, sides.s2);
        return;
    }
    if (anPaiShuRenRenWu())
        return;
    // Seven times in ten.
    if (MyUtils::getRandom(1, 10) >= 4 && anPaiZiYuanRenWu())
        return;
    paiShiZhe();
}

bool ZongMenCtrl::anPaiShuRenRenWu() {
    ZongMen* own = zm();
    if (own == nullptr)
        return false;
    const double now = MyTime::scaledNow();
    MyRoleCtrl0* c = nullptr;
    if (now > shuRenTimerStart) {
        for (const auto& ref : roleCtrlList) {
            const MyRole* r = ref ? ref->person() : nullptr;
            if (r != nullptr && r->fuLuState != 0) {
                c = ref.get();
                break;
            }
        }
        shuRenTimerStart = static_cast<float>(now + MyUtils::getRandom(20, 40) * MyTime::oneDay);
    }
    if (c == nullptr || c->getZmOfFuLu() == nullptr)
        return false;
    MyRoleCtrl0* envoy = getDiZiRandom();
    if (envoy == nullptr)
        return false;
    const int ransom = numbers::roundFloat(static_cast<float>(c->person()->zhanDouLi) * 2.0f);
    if (!own->zongMenStore.getLingShi(ransom))
        return false;
    MyBag& bag = envoy->person()->bag;
    own->zongMenStore.addLingShi(bag.lingShi);
    bag.lingShi = ransom;
    qingKongBingPai(envoy, 1, 43, &c->object());
    return true;
}

bool ZongMenCtrl::anPaiZiYuanRenWu() {
    std::vector<ZiYuanCtrl*> points;
    for (const auto& ref : ZiYuanCtrl::zycList)
        if (ZiYuanCtrl* p = ref.get())
            points.push_back(p);
    if (points.empty())
        return false;
    ZiYuanCtrl* p = points[static_cast<size_t>(MyUtils::getRandom(0, static_cast<int>(points.size()) - 1))];
    MyRoleCtrl0* m = getDiZiRandom();
    if (m == nullptr)
        return false;
    m->clearWorkAndTask(m);
    const ZiYuan* zy = p->zy.get();
    if (zy == nullptr)
        return false;
    int taskType = 0;
    switch (zy->type) {
        case ZiYuan::kZhanLiPin:
            taskType = zy->zhanLiPinIsAbled ? 22 : 0;
            break;
        case ZiYuan::kYaoYuan:
            taskType = 25;
            break;
        case ZiYuan::kKuangMai:
            taskType = 26;
            break;
        case ZiYuan::kLingShiMai:
            taskType = 27;
            break;
        default:
            break;
    }
    if (taskType == 0)
        return false;
    // Handed out counts, whatever the table answers.
    RoleTaskCtrl::anPaiRenWu(4, taskType, m, &p->object());
    return true;
}

void ZongMenCtrl::paiShiZhe() {
    ZongMenCtrl* r = getRandom();
    if (r == nullptr || r->zm() == nullptr)
        return;
    MyRoleCtrl0* m = getDiZiRandom();
    if (m == nullptr)
        return;
    m->clearWorkAndTask(m);
    const RecordRef<ZmGuanXi2> gx = ZmGuanXi2::getGx(zm()->zmId, r->zm()->zmId);
    if (!gx)
        return;
    const int v = gx->guanXiZhi;
    engine::Object* tar = &r->object();
    if (v >= 100) {
        RoleTaskCtrl::anPaiRenWu(2, 1, m, tar);
    } else if (v >= 0) {
        const int x = MyUtils::getRandom(0, 100);
        RoleTaskCtrl::anPaiRenWu(2, x < v ? 4 : 1, m, tar);
    } else if (v >= -20) {
        // A little friction: no errand.
    } else if (v >= -59) {
        RoleTaskCtrl::anPaiRenWu(2, 3, m, tar);
    } else if (roleCtrlList.size() >= 21) {
        RoleTaskCtrl::anPaiRenWu(2, 2, m, tar);
        // Two more, not cleared first; a missing one is refused by the table.
        RoleTaskCtrl::anPaiRenWu(2, 2, getDiZiRandom(), tar);
        RoleTaskCtrl::anPaiRenWu(2, 2, getDiZiRandom(), tar);
        ZM_LOG_INFO("world", gx->zmName1 + "派出弟子攻打" + gx->zmName2);
    }
}

void ZongMenCtrl::anPaiRenWuRandom_cx() {
    if (!MapCtrl::isStart || zm() == nullptr)
        return;
    if (GameSettings::autoAttack)
        anPaiRenWuRandom_cx_1();
}

void ZongMenCtrl::paiQunTi(int cap, int targetType, int taskType, engine::Object* tar) {
    const int count = static_cast<int>(roleCtrlList.size());
    int n = count - 10 * MyUtils::getRandom(1, count);
    if (n <= 0)
        n = MyUtils::getRandom(1, cap);
    const int k = MyUtils::getRandom(1, n);
    for (int i = 0; i < k; ++i) {
        MyRoleCtrl0* m = getDiZiRandom();
        if (m == nullptr)
            continue;
        // Members without a task stand hidden in the lair.
        m->object().setActive(true);
        RoleTaskCtrl::anPaiRenWu(targetType, taskType, m, tar);
    }
}

void ZongMenCtrl::anPaiRenWuRandom_cx_1() {
    if (MyUtils::getRandom(1, 10) != 1)
        return;
    const BattleLinks& battles = BattleLinks::installed();
    const BattleLinks::Sides sides = battles.sidesOf ? battles.sidesOf(*this) : BattleLinks::Sides{};
    if (!sides.s1 && !sides.s2) {
        ZongMenCtrl* r = getRandom();
        if (r != nullptr && r->zm() != nullptr)
            paiQunTi(5, 2, 2, &r->object());
        return;
    }
    // Attacked, it sends its groups to the battles against it; else to those it attacks.
    if (!battles.battlesOf)
        return;
    for (const engine::ObjectHandle& b : battles.battlesOf(*this, sides.s2 ? 2 : 1)) {
        if (engine::Object* battle = b.get())
            paiQunTi(10, 3, sides.s2 ? 14 : 13, battle);
    }
}

void ZongMenCtrl::anPaiRenWuRandom_yz() {
    if (!MapCtrl::isStart || zm() == nullptr)
        return;
    const BattleLinks& battles = BattleLinks::installed();
    if (!battles.sidesOf || !battles.battlesOf || !battles.sidesOf(*this).s2)
        return;
    for (const engine::ObjectHandle& b : battles.battlesOf(*this, 2)) {
        engine::Object* battle = b.get();
        if (battle == nullptr)
            continue;
        const size_t n = roleCtrlList.size();
        for (size_t i = 0; i < n; ++i) {
            if (MyRoleCtrl0* m = getDiZiRandom())
                RoleTaskCtrl::anPaiRenWu(3, 14, m, battle);
        }
    }
}
