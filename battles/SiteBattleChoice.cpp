// What a computer site does about the battles it stands in, when its task choice finds it in one:
// a sect supports its side (paced), defends its own site (a free member, a busy one, help from a
// third sect, a truce, a surrender); a lair and a ruin send their members to the battles found
// here. Walks over the battle list walk a snapshot, since a truce or a surrender ends a battle in
// the middle of the walk.
#include "battles/SiteBattleChoice.h"

#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/RoleTaskCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "battles/AutoZhanDouCtrl.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/MyTime.h"

namespace {

// Clears `m` for the new task, then hands it over; the table's answer.
bool qingKongBingPai(MyRoleCtrl0* m, int targetType, int taskType, engine::Object* tar) {
    m->clearWorkAndTask(m);
    return RoleTaskCtrl::anPaiRenWu(targetType, taskType, m, tar);
}

// Support for a side is sent at most once in this span (5 game days).
constexpr double kZhiYuanJianGe = 5.0 * MyTime::oneDay;

// A battle that is still on: not gone, not stopped (a stopped battle leaves the list at once).
bool isOn(const engine::Ref<AutoZhanDouCtrl>& b) {
    return b && !b->zhanDouInfo.isStopZd;
}

}  // namespace

BattleLinks::Sides SiteBattleChoice::sidesOf(const ZongMenCtrl& zmc) {
    BattleLinks::Sides s;
    for (const auto& b : AutoZhanDouCtrl::zhanDouList) {
        if (!isOn(b))
            continue;
        s.s1 = s.s1 || b->isSide1(&zmc);
        s.s2 = s.s2 || b->isSide2(&zmc);
    }
    return s;
}

std::vector<engine::ObjectHandle> SiteBattleChoice::battlesOf(const ZongMenCtrl& zmc, int side) {
    std::vector<engine::ObjectHandle> out;
    for (const auto& ref : AutoZhanDouCtrl::snapshot()) {
        AutoZhanDouCtrl* b = ref.get();
        if (isOn(ref) && (side == 2 ? b->isSide2(&zmc) : b->isSide1(&zmc)))
            out.push_back(b->object().handle());
    }
    return out;
}

void SiteBattleChoice::anPaiZhanDou(ZongMenCtrl& zmc, bool s1, bool s2) {
    const double now = MyTime::scaledNow();
    const auto battles = AutoZhanDouCtrl::snapshot();
    if (!s2) {
        for (const auto& ref : battles) {
            AutoZhanDouCtrl* b = ref.get();
            if (!isOn(ref) || !b->isSide1(&zmc))
                continue;
            if (now - b->zhanDouInfo.zhiYuanTime1 <= kZhiYuanJianGe)
                continue;
            if (MyRoleCtrl0* m = zmc.getDiZiRandom()) {
                if (qingKongBingPai(m, 3, 13, &b->object()))
                    b->zhanDouInfo.zhiYuanTime1 = now;
            }
        }
        return;
    }
    for (const auto& ref : battles) {
        // A surrender in an earlier battle disbanded and ended the sect: nothing is left to send.
        if (zmc.zm() == nullptr || zmc.zm()->isDestroy)
            return;
        AutoZhanDouCtrl* b = ref.get();
        if (!isOn(ref) || !b->isSide2(&zmc))
            continue;
        if (b->zhanDouInfo.type == 2) {
            if (!fangShou(zmc, *b, s1))
                return;
        } else if (b->zhanDouInfo.type == 1 && now - b->zhanDouInfo.zhiYuanTime2 > kZhiYuanJianGe) {
            if (MyRoleCtrl0* m = zmc.getDiZiRandom()) {
                if (qingKongBingPai(m, 3, 14, &b->object()))
                    b->zhanDouInfo.zhiYuanTime2 = now;
            }
        }
    }
}

bool SiteBattleChoice::fangShou(ZongMenCtrl& zmc, AutoZhanDouCtrl& b, bool s1) {
    if (MyRoleCtrl0* m = zmc.getDiZiRandom()) {
        qingKongBingPai(m, 3, 14, &b.object());
        return true;
    }
    if (MyRoleCtrl0* m = zmc.getDiZiNotInFight()) {
        qingKongBingPai(m, 3, 14, &b.object());
        return true;
    }
    if (s1)
        return true;
    ZongMenCtrl* enemy = b.shiLi1.get();
    if (enemy == nullptr || enemy->zm() == nullptr)
        return false;
    const std::vector<engine::Ref<ZongMenCtrl>> sects = ZongMenCtrl::zmCtrlList;
    for (const auto& ref : sects) {
        ZongMenCtrl* s = ref.get();
        if (s == nullptr || s->zm() == nullptr || b.isSide1(s) || b.isSide2(s))
            continue;
        if (b.qiuYuan(&zmc, s, enemy))
            return true;
    }
    const int g = b.zhanDouInfo.shiQi1 - b.zhanDouInfo.shiQi2;
    if (g <= 50)
        return true;
    if (b.qingQiuTingZhan(&zmc, enemy)) {
        b.zhanDouInfo.shengLiFang = 1;
        b.showWin();
        return true;
    }
    if (g < 90)
        return true;
    ZM_LOG_INFO("battles", zmc.zm()->zmName + "向" + enemy->zm()->zmName + "发送了投降请求");
    if (b.qingQiuTouXiang(&zmc, enemy)) {
        b.zhanDouInfo.shengLiFang = 1;
        zmc.jieSanDiZi();
        zmc.tryDestroy();
        b.showWin();
    }
    return true;
}
