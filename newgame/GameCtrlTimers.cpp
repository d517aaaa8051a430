// The world timers of the game controller: the daily spawner that keeps the map populated, the
// two culls of emptied sects and the forced deaths nothing calls. Each acts only while a game runs.
#include <string>
#include <vector>

#include "agents/MapSites.h"
#include "agents/MyRoleCtrl0.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "newgame/GameCtrl.h"
#include "records/GameSettings.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/ZmGuanXi2.h"
#include "world/MapCtrl.h"

namespace {

using CtrlList = std::vector<engine::Ref<ZongMenCtrl>>;

// The sites of `list` still there.
std::vector<ZongMenCtrl*> live(const CtrlList& list) {
    std::vector<ZongMenCtrl*> out;
    for (const auto& c : list) {
        if (c.get() != nullptr)
            out.push_back(c.get());
    }
    return out;
}

int liveCount(const CtrlList& list) {
    return static_cast<int>(live(list).size());
}

}  // namespace

void GameCtrl::startWorldTimers() {
    invokeRepeating(kDingShiQi, MyTime::oneDay, MyTime::oneDay, [this] { DingShiQi(); });
    invokeRepeating(kClearZmData, 4 * MyTime::oneDay, 4 * MyTime::oneDay, [this] { clearZmData(); });
    invokeRepeating(kClearZdData, 4 * MyTime::oneDay, 4 * MyTime::oneDay, [this] { clearZdData(); });
    constexpr float year = MyTime::oneDay * MyTime::oneYear;
    invokeRepeating(kAutoSave, year, year, [this] { autoSave(); });
}

void GameCtrl::DingShiQi() {
    if (!MapCtrl::isStart)
        return;
    createZongMen();
    createZiYuan();
    createYeGuai();
    createYiZhi();
    createDongFu();
}

void GameCtrl::clearZmData() {
    if (MapCtrl::isStart)
        ZongMenCtrl::delZongMenByRoleCount();
}

void GameCtrl::clearZdData() {
    if (MapCtrl::isStart)
        ZongMenCtrl::delZongMenByRoleCount();
}

void GameCtrl::createZongMen() {
    if (MyUtils::getRandom(1, 5 * MyTime::oneYear) != 1)
        return;
    ZongMenCtrl::delZongMenByRoleCount();
    // The player's sect counts towards the cap.
    if (liveCount(ZongMenCtrl::zmCtrlList) >= MapCtrl::zmCount)
        return;
    ZongMenCtrl* made = MapSites::initZms_Ai2();
    if (made == nullptr || made->zm() == nullptr)
        return;
    ZmGuanXi2::InitRandomZmGx(*made->zm());
    ZmGuanXi2::initZmGx(*made->zm());
    made->startRun();
}

void GameCtrl::createZiYuan() {
    if (MyUtils::getRandom(0, 10) != 0)
        return;
    ZiYuanCtrl::delZyByCount();
    if (ZiYuanCtrl::zycList.size() <= 9)
        MapSites::initZiYuan();
}

void GameCtrl::createYeGuai() {
    if (MyUtils::getRandom(1, 20) != 1)
        return;
    ZongMenCtrl::delYeGuaiByRoleCount();
    if (liveCount(ZongMenCtrl::guaiWuCtrlList) < GameSettings::chaoXueNums)
        MapSites::init_guaiWuChaoXue();
}

void GameCtrl::createYiZhi() {
    if (MyUtils::getRandom(1, 2 * MyTime::oneYear) != 1)
        return;
    ZongMenCtrl::delYiZhiByRoleCount();
    if (liveCount(ZongMenCtrl::yiZhiList) <= 1)
        MapSites::init_yiZhi();
}

void GameCtrl::createDongFu() {
    if (MyUtils::getRandom(1, 5 * MyTime::oneYear) != 1)
        return;
    ZongMenCtrl::delDongFuByRoleCount();
    if (liveCount(ZongMenCtrl::dongFuList) <= 1)
        MapSites::init_dongFu();
}

void GameCtrl::QiangZhiSiWang() {
    using ZC = ZongMenCtrl;
    size_t total = 0;
    for (const CtrlList* list : {&ZC::yiZhiList, &ZC::zmCtrlList, &ZC::guaiWuCtrlList}) {
        for (ZongMenCtrl* s : live(*list))
            total += s->roleCtrlList.size();
    }
    const size_t deaths = total / 150;
    for (size_t i = 0; i < deaths; ++i) {
        const int r = MyUtils::getRandom(1, 10);
        const CtrlList& from = r == 1 ? ZC::yiZhiList : r <= 5 ? ZC::guaiWuCtrlList : ZC::zmCtrlList;
        if (from.empty())
            continue;
        ZongMenCtrl* site = from[MyUtils::getRandom(0, static_cast<int>(from.size()) - 1)].get();
        // A site gone or emptied meanwhile, or a member already gone, gives no death this time.
        if (site == nullptr || site->roleCtrlList.empty())
            continue;
        const auto& members = site->roleCtrlList;
        MyRoleCtrl0* a = members[MyUtils::getRandom(0, static_cast<int>(members.size()) - 1)].get();
        if (a != nullptr && !a->isDeadAndGone())
            a->die();
    }
}
