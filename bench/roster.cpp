// The roster and the work plan, headless on the game scene with a player's sect of 300 disciples
// (600 for the ratio of the roster's frame): the first rebuild with its figure copies, a rebuild
// with every cell bound, one new member; the roster's share of a frame (wheel-scrolled while
// shown, the health refresh and the icon refreshes of a third of the sect); the work plan's first
// opening and a reopening.
#include <benchmark/benchmark.h>

#include <memory>

#include "PlayerSect.h"
#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiSystem.h"
#include "newgame/GameCtrl.h"
#include "ui/panels/MainBtnCtrl.h"
#include "ui/panels/WorkPlanCtrl.h"
#include "world/MapCtrl.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct World {
    engine::Engine e;
    ZongMenCtrl* sect = nullptr;

    explicit World(int n) {
        e.setRenderer(std::make_unique<engine::NullRenderer>());
        e.loadSceneNow("mainScene");
        e.step(kFrame);
        sect = panel_bench::buildPlayerSect(n);
        MapCtrl::isStart = true;
        if (engine::Object* bar = MainBtnCtrl::mainbtns.get())
            bar->setActive(true);
        e.step(kFrame);
    }
    ~World() { MapCtrl::isStart = false; }
    static engine::Object* grid() { return MainBtnCtrl::mainRoleGzs.get(); }
    static void clear(engine::Object* holder) {
        while (holder->childCount() > 0)
            engine::destroyImmediate(holder->child(holder->childCount() - 1));
    }
    static void emptyBin() {
        if (engine::Object* bin = GameCtrl::laJiTong.get())
            clear(bin);
    }
};

bool ready(benchmark::State& state, const World& w) {
    if (w.sect == nullptr || World::grid() == nullptr) {
        state.SkipWithError("the sect or the roster was not built");
        return false;
    }
    return true;
}

void BM_RosterFirstRebuild(benchmark::State& state) {
    World w(300);
    if (!ready(state, w))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        World::clear(World::grid());
        state.ResumeTiming();
        MainBtnCtrl::getMainRoleList();
    }
    if (World::grid()->childCount() != 300)
        state.SkipWithError("not one cell per disciple");
}
BENCHMARK(BM_RosterFirstRebuild)->Unit(benchmark::kMillisecond);

void BM_RosterRebuildBound(benchmark::State& state) {
    World w(300);
    if (!ready(state, w))
        return;
    MainBtnCtrl::getMainRoleList();
    for (auto _ : state)
        MainBtnCtrl::getMainRoleList();
}
BENCHMARK(BM_RosterRebuildBound)->Unit(benchmark::kMicrosecond);

void BM_RosterNewMember(benchmark::State& state) {
    World w(301);
    if (!ready(state, w))
        return;
    const engine::Ref<MyRoleCtrl0> last = w.sect->roleCtrlList.back();
    for (auto _ : state) {
        state.PauseTiming();
        w.sect->roleCtrlList.pop_back();
        MainBtnCtrl::getMainRoleList();
        World::emptyBin();
        w.sect->roleCtrlList.push_back(last);
        state.ResumeTiming();
        MainBtnCtrl::getMainRoleList();
    }
}
BENCHMARK(BM_RosterNewMember)->Unit(benchmark::kMicrosecond);

// The roster shown, one wheel notch over it (dispatch and layout), the health refresh and the
// icon refresh of a third of the sect (a paused disciple calls it at every agent step).
void BM_RosterFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World w(n);
    if (!ready(state, w))
        return;
    MainBtnCtrl::show_mainRoleList();
    w.e.step(kFrame);
    // The pointer rests over the first cell; each frame one wheel notch, up and down in turn, and
    // the frame's layout pass.
    if (!engine::ui::Pointer::moveTo("rolescanvas/gzs/mainroleyzt")) {
        state.SkipWithError("the roster is not under the pointer");
        return;
    }
    engine::ui::UiSystem& ui = engine::ui::UiSystem::ensure();
    float notch = -1.0f;
    for (auto _ : state) {
        notch = -notch;
        ui.events().wheel({0.0f, notch});
        ui.layoutNow();
        MainBtnCtrl::updateXueBar();
        for (int i = 0; i < n; i += 3)
            MainBtnCtrl::changeIcon(w.sect->roleCtrlList[static_cast<size_t>(i)].get());
    }
}
BENCHMARK(BM_RosterFrame)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

void BM_WorkPlanFirstOpen(benchmark::State& state) {
    World w(300);
    if (!ready(state, w) || WorkPlanCtrl::gzs.get() == nullptr)
        return;
    for (auto _ : state) {
        state.PauseTiming();
        World::clear(WorkPlanCtrl::gzs.get());
        if (WorkPlanCtrl::workPlanMb->activeSelf())
            WorkPlanCtrl::openWorkPlan();
        state.ResumeTiming();
        WorkPlanCtrl::openWorkPlan();
    }
    if (WorkPlanCtrl::gzs->childCount() != 300)
        state.SkipWithError("not one row per disciple");
}
BENCHMARK(BM_WorkPlanFirstOpen)->Unit(benchmark::kMillisecond);

void BM_WorkPlanReopen(benchmark::State& state) {
    World w(300);
    if (!ready(state, w) || WorkPlanCtrl::gzs.get() == nullptr)
        return;
    WorkPlanCtrl::openWorkPlan();
    for (auto _ : state) {
        state.PauseTiming();
        WorkPlanCtrl::openWorkPlan();
        state.ResumeTiming();
        WorkPlanCtrl::openWorkPlan();
    }
}
BENCHMARK(BM_WorkPlanReopen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
