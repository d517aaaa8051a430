// One battle's whole life, headless on the game scene: createWar0 between two sects of thirty, all
// sixty join, side 1 wins (plunder, spoils, every survivor released and sent home, the teardown).
// A cycle is timed without the frame that follows it; a frame of 0.1 s runs between cycles, so a
// finished battle's objects go 200 cycles later, as its summons would. After the last cycle the
// clock runs on past those 20 s and whatever the cycles left behind is counted: scene objects,
// live components and resource points (piles), against the world after one cold cycle.
//
// Goal: under 2 ms a cycle, and the 1000th no slower than the first (medians of the first and the
// last 50 cycles, so that one cold cache line decides nothing).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "battles/AutoZhanDouCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/NullRenderer.h"
#include "records/MyUtils.h"
#include "records/ZiYuan.h"
#include "records/ZongMen.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"

namespace {

constexpr int kMembers = 30;
constexpr int kCycles = 1000;
constexpr int kEdge = 50;
constexpr float kFrame = 0.1f;
constexpr double kGoalMs = 2.0;

ZongMenCtrl* sect(int n) {
    auto zm = RecordRef<ZongMen>::make();
    zm->zmType = ZongMen::kSect;
    zm->zmId = std::string("s").append(std::to_string(n));
    zm->zmName = "宗" + std::to_string(n);
    zm->isAi = true;
    zm->iconIndex = 1;
    zm->zmXy = {static_cast<double>(300 * n - 450), 0};
    ZongMenCtrl* c = ZongMenCtrl::initZongMenCtrl(zm);
    if (c == nullptr)
        return nullptr;
    ZongMen::zongMenList.push_back(zm);
    ZongMenCtrl::zmCtrlList.emplace_back(c);
    zm->roleList = zm->createRoles(kMembers);
    c->createRoles(c);
    c->object().setActive(true);
    return c;
}

int countObjects(const engine::Object& o) {
    int n = 1;
    for (int i = 0; i < o.childCount(); ++i)
        n += countObjects(*o.child(i));
    return n;
}

int sceneObjects(engine::Engine& e) {
    return countObjects(e.scene().rootObject()) - 1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_BattleCycle(benchmark::State& state) {
    engine::Engine e;
    e.setRenderer(std::make_unique<engine::NullRenderer>());
    e.loadSceneNow("mainScene");
    e.step(kFrame);
    MyUtils::seed(11);
    ZongMenCtrl* a = sect(1);
    ZongMenCtrl* d = sect(2);
    auto* area = MapCtrl::roles ? MapCtrl::roles->getComponent<AreaNodeCtrl>() : nullptr;
    if (a == nullptr || d == nullptr || area == nullptr) {
        state.SkipWithError("the sects or the map area could not be built");
        return;
    }
    const std::vector<engine::Ref<MyRoleCtrl0>> side1 = a->roleCtrlList;
    const std::vector<engine::Ref<MyRoleCtrl0>> side2 = d->roleCtrlList;
    e.step(kFrame);

    // One cycle: its time in ms, or a negative number when it went wrong.
    auto cycle = [&]() -> double {
        // The plunder takes stones; the store is refilled outside the timing.
        d->zm()->zongMenStore.lingShi = 1000000;
        const auto t0 = std::chrono::steady_clock::now();
        AutoZhanDouCtrl* b = AutoZhanDouCtrl::createWar0(a, d, 2, area, {0, 0, 0});
        if (b == nullptr)
            return -1;
        int joined = 0;
        for (const auto& m : side1)
            joined += b->addRole(m.get(), 1) ? 1 : 0;
        for (const auto& m : side2)
            joined += b->addRole(m.get(), 2) ? 1 : 0;
        b->zhanDouInfo.shengLiFang = 1;
        b->showWin();
        const auto t1 = std::chrono::steady_clock::now();
        if (joined != 2 * kMembers || !AutoZhanDouCtrl::zhanDouList.empty())
            return -1;
        e.step(kFrame);
        return std::chrono::duration<double, std::milli>(t1 - t0).count();
    };
    auto pastTheDiscards = [&] {
        for (int i = 0; i < 220; ++i)
            e.step(kFrame);
    };

    // The very first cycle wakes the members' figures (built inside hidden interiors, their
    // components wake when they first stand in an arena); what stays after it is the baseline.
    const double cold = cycle();
    pastTheDiscards();
    const int objectsBefore = sceneObjects(e);
    const double componentsBefore = static_cast<double>(e.liveComponentCount());
    const double pilesBefore = static_cast<double>(ZiYuan::zyList.size());

    std::vector<double> ms;
    ms.reserve(kCycles);
    for (auto _ : state) {
        ms.clear();
        for (int c = 0; c < kCycles; ++c) {
            const double t = cold < 0 ? -1 : cycle();
            if (t < 0) {
                state.SkipWithError("a cycle made no battle, did not join everyone or did not end");
                return;
            }
            ms.push_back(t);
        }
    }
    pastTheDiscards();
    const std::vector<double> first(ms.begin(), ms.begin() + kEdge);
    const std::vector<double> last(ms.end() - kEdge, ms.end());
    state.counters["cold_first_ms"] = cold;
    state.counters["cycle_ms_median"] = median(ms);
    state.counters["first50_ms"] = median(first);
    state.counters["last50_ms"] = median(last);
    state.counters["goal_ms"] = kGoalMs;
    state.counters["objects_left_per_cycle"] = (sceneObjects(e) - objectsBefore) / double(kCycles);
    state.counters["components_left_per_cycle"] =
        (static_cast<double>(e.liveComponentCount()) - componentsBefore) / kCycles;
    state.counters["piles_left_per_cycle"] =
        (static_cast<double>(ZiYuan::zyList.size()) - pilesBefore) / kCycles;
}
BENCHMARK(BM_BattleCycle)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
