// The rebuild of every site from its record after a save was read: controllers, icons, interiors
// and members, fresh timers, a new summon lair, and the captives back in their captors' prisons.
#include <vector>

#include "agents/MapSites.h"
#include "agents/MyRoleCtrl0.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "records/MyUtils.h"
#include "records/ZongMen.h"
#include "world/MapCtrl.h"
#include "world/RouteCtrl.h"

namespace {

enum class Timers { Run, FaZhan, None };

struct KindRow {
    std::vector<RecordRef<ZongMen>>* records;
    ZongMenCtrl* (*builder)(const RecordRef<ZongMen>&);
    int kind;
    bool iconActive;
    Timers timers;
};

// One kind: a record marked ended leaves its list, every other gets its controller.
void rebuildKind(const KindRow& row) {
    std::vector<RecordRef<ZongMen>>& records = *row.records;
    for (size_t i = 0; i < records.size();) {
        const RecordRef<ZongMen> zm = records[i];
        if (!zm || zm->isDestroy) {
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
        ZongMenCtrl* c = row.builder(zm);
        if (c == nullptr)
            continue;
        ZongMenCtrl::listOfKind(row.kind)->push_back(engine::Ref<ZongMenCtrl>(c));
        c->object().setActive(row.iconActive);
        if (row.timers == Timers::Run)
            c->startRun();
        else if (row.timers == Timers::FaZhan)
            c->faZhan();
    }
}

ZongMenCtrl* firstCity() {
    for (const auto& c : ZongMenCtrl::chengZhenList) {
        if (c.get() != nullptr)
            return c.get();
    }
    return nullptr;
}

// A captive of a sect: jailed by a captor that is still there, else taken in by the first city
// (or, with no city at all, freed at home) and sent to the sect it was listed in.
void placeCaptive(ZongMenCtrl& listedIn, MyRoleCtrl0& b) {
    MyRole* r = b.person();
    if (r == nullptr)
        return;
    r->fuLuState = 1;
    ZongMenCtrl* captor = b.getZmOfFuLu();
    if (captor != nullptr) {
        ZmNeiBuCtrl* inner = captor->zmnbc.get();
        engine::ui::CanvasGroup* jail = inner ? inner->zm_jianyu.get() : nullptr;
        if (jail != nullptr) {
            b.object().setParent(&jail->object(), false);
            b.object().setLocalPosition(MyUtils::getRandomPos(150));
            b.object().setLocalScale({1, 1, 1});
        }
    } else {
        if (ZongMenCtrl* city = firstCity()) {
            city->shouRuDiZi(&b);
        } else {
            r->fuLuState = 0;
        }
        b.clearWorkAndTask(&b);
        RouteCtrl* route = b.routeCtrl.get();
        ZmNeiBuCtrl* home = listedIn.zmnbc.get();
        if (route != nullptr && home != nullptr)
            route->setTarget(&home->object());
    }
    if (captor != nullptr && captor == b.zmCtrl.get()) {
        r->fuLuState = 0;
        b.clearWorkAndTask(&b);
    }
}

}  // namespace

void ZongMenCtrl::loadZongMenS() {
    const KindRow rows[] = {
        {&ZongMen::zongMenList, &ZongMenCtrl::initZongMenCtrl, ZongMen::kSect, true, Timers::Run},
        {&ZongMen::BossList, &ZongMenCtrl::createBossLingDi, ZongMen::kBossDen, false, Timers::Run},
        {&ZongMen::chengZhenList, &ZongMenCtrl::initChengZhenCtrl, ZongMen::kCity, true, Timers::FaZhan},
        {&ZongMen::guaiWuList, &ZongMenCtrl::initChaoXue, ZongMen::kMonsterLair, true, Timers::Run},
        {&ZongMen::yiZhiList, &ZongMenCtrl::initYiZhi, ZongMen::kRuin, true, Timers::Run},
        {&ZongMen::dongFuList, &ZongMenCtrl::initDongFu, ZongMen::kCave, true, Timers::None},
    };
    for (const KindRow& row : rows)
        rebuildKind(row);

    // The saved summon lair is not read back; the new one keeps to the cell the first one took.
    MapSites::initZhaoHuanWuChaoXue(false);

    for (const engine::Ref<ZongMenCtrl>& c : std::vector<engine::Ref<ZongMenCtrl>>(zmCtrlList)) {
        ZongMenCtrl* site = c.get();
        if (site == nullptr)
            continue;
        for (const engine::Ref<MyRoleCtrl0>& m : std::vector<engine::Ref<MyRoleCtrl0>>(site->roleCtrlList)) {
            MyRoleCtrl0* b = m.get();
            if (b != nullptr && b->person() != nullptr && b->person()->fuLuState > 0)
                placeCaptive(*site, *b);
        }
    }
}
