// The handlers of 200 disciples of a computer sect gathering at 5 resource points (two herb
// gardens, two ore veins, a spirit-stone vein; 40 at each), headless on the game scene: one frame's
// worth, every one of them running its point's handler once through the task dispatch. The goal
// is under 1 ms. With progress spread over the amount about one in a hundred finishes an action
// (a draw into the bag, the point reduced); the second case has every one of them finish one. A
// person that went to unload gets its task back with an empty bag between runs, unmeasured.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/render/NullRenderer.h"
#include "records/MyRole.h"
#include "records/MyTime.h"
#include "records/MyWork.h"
#include "records/RoleTask.h"
#include "records/WorkPlan.h"
#include "records/XingGe.h"
#include "records/ZiYuan.h"
#include "records/ZongMen.h"
#include "world/MapCtrl.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPerPoint = 40;

struct Gatherer {
    MyRoleCtrl0* mrc;
    const ZiYuanCtrl* point;
    int type;
};

void give(const Gatherer& g, int progress) {
    RoleTask t;
    t.targetType = 4;
    t.type = g.type;
    t.taskTarget = g.point->icon;
    t.shiXiaoTime = 1e12;
    t.currentGongZuoLiang = progress;
    MyRole& r = *g.mrc->role;
    r.roleTask = RecordRef<RoleTask>(std::move(t));
    r.myWork->workType = 9;
}

void BM_GatherersAtFivePoints(benchmark::State& state) {
    const bool allFinish = state.range(0) != 0;
    engine::log::setMinLevel(engine::log::Level::Error);
    engine::Engine e;
    e.setRenderer(std::make_unique<engine::NullRenderer>());
    e.loadSceneNow("mainScene");
    e.step(kFrame);

    auto zm = RecordRef<ZongMen>::make();
    zm->zmId = std::to_string(1);
    zm->zmType = ZongMen::kSect;
    zm->isAi = true;
    ZongMen::zongMenList.push_back(zm);
    ZongMenCtrl* site = ZongMenCtrl::initZongMenCtrl(zm);
    if (site == nullptr) {
        state.SkipWithError("the sect was not built");
        return;
    }
    ZongMenCtrl::zmCtrlList.emplace_back(site);

    const int kinds[] = {ZiYuan::kYaoYuan, ZiYuan::kYaoYuan, ZiYuan::kKuangMai, ZiYuan::kKuangMai,
                         ZiYuan::kLingShiMai};
    std::vector<Gatherer> gatherers;
    int id = 0;
    for (int p = 0; p < 5; ++p) {
        auto zy = RecordRef<ZiYuan>::make();
        zy->type = kinds[p];
        zy->ziYuanCount = zy->ziYuanMax = 1e12;
        ZiYuanCtrl* point = ZiYuanCtrl::createZiYuan(zy);
        if (point == nullptr) {
            state.SkipWithError("a point was not built");
            return;
        }
        ZiYuan::addToList(zy);
        point->addToList();
        point->icon->setActive(true);
        engine::Object* area = point->mb_rolesFuJin->find("roles");
        const int type = kinds[p] == ZiYuan::kYaoYuan ? 25 : kinds[p] == ZiYuan::kKuangMai ? 26 : 27;
        for (int m = 0; m < kPerPoint; ++m) {
            auto role = RecordRef<MyRole>::make();
            role->userId = ++id;
            role->userName = "弟子" + std::to_string(id);
            role->zongMen = zm.shared();
            role->myWork = RecordRef<MyWork>::make();
            role->xg = RecordRef<XingGe>::make();
            role->worksYouXianJi = WorkPlan().initWorkPlan().wpList;
            zm->roleList.push_back(role);
            MyRoleCtrl0* mrc = ZongMenCtrl::createMyRoleCtrl0(role);
            if (mrc == nullptr) {
                state.SkipWithError("a disciple was not built");
                return;
            }
            mrc->zmCtrl = engine::Ref<ZongMenCtrl>(site);
            mrc->object().setParent(area, false);
            site->roleCtrlList.emplace_back(mrc);
            gatherers.push_back({mrc, point, type});
            give(gatherers.back(), allFinish ? 100 : (id * 37) % 100);
        }
    }
    // The handlers are called here, not by the agents' own steps.
    MapCtrl::isStart = false;
    e.step(kFrame);

    int64_t actions = 0;
    for (auto _ : state) {
        for (const Gatherer& g : gatherers) {
            MyRole& r = *g.mrc->role;
            if (!r.roleTask) {
                for (int i = 0; i < r.bag.slots.size(); ++i)
                    r.bag.slots.take(i);
                give(g, allFinish ? 100 : 0);
            } else if (allFinish) {
                r.roleTask->currentGongZuoLiang = 100;
            }
        }
        const auto start = std::chrono::steady_clock::now();
        for (const Gatherer& g : gatherers)
            g.mrc->toDoTask();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        for (const Gatherer& g : gatherers) {
            const RoleTask* t = g.mrc->role->roleTask.get();
            actions += t == nullptr || t->currentGongZuoLiang == 0 ? 1 : 0;
        }
    }
    state.counters["gatherers"] = static_cast<double>(gatherers.size());
    state.counters["actions_per_frame"] =
        static_cast<double>(actions) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_GatherersAtFivePoints)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("allFinish")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
