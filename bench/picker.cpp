// Refilling the disciple picker's rows for a player's sect of 300 disciples, headless on the game
// scene: each row named, its texts written and a copy of the disciple's body put into its cell.
// The first fill also makes the rows; the measured refills reuse them, as every later opening does.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "PlayerSect.h"
#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/NullRenderer.h"
#include "records/ZongMen.h"
#include "ui/panels/RoleTaskCtrlPicker.h"

namespace {

constexpr int kDisciples = 300;
constexpr float kFrame = 1.0f / 60.0f;

void BM_RefillPickerOf300(benchmark::State& state) {
    engine::Engine e;
    e.setRenderer(std::make_unique<engine::NullRenderer>());
    e.loadSceneNow("mainScene");
    e.step(kFrame);
    if (panel_bench::buildPlayerSect(kDisciples) == nullptr) {
        state.SkipWithError("the sect was not built");
        return;
    }
    RoleTaskCtrlPicker::showRoleTaskListMb();
    e.step(kFrame);
    engine::Object* rows = RoleTaskCtrlPicker::taskGzs.get();
    if (rows == nullptr || rows->childCount() != kDisciples) {
        state.SkipWithError("the picker has no rows");
        return;
    }
    for (auto _ : state) {
        RoleTaskCtrlPicker::initAndUpdateTaskUiList();
        state.PauseTiming();
        // The replaced bodies go at the end of the frame, as they do in play.
        e.step(kFrame);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows->childCount());
}
BENCHMARK(BM_RefillPickerOf300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
