// A new game's world made through the wizard on the game scene, headless: the generator's world of
// fifteen computer sects (with the resource points, the lair, ruin, cave, city, summon lair, den
// and the relation table) and the founding of the player's sect on a free cell. The goal is printed
// beside the figure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "NewGameWizard.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/NullRenderer.h"
#include "newgame/NewWorld.h"
#include "newgame/StartCtrl.h"
#include "records/ZongMen.h"
#include "world/MapCtrl.h"

namespace {

constexpr int kRivals = 15;
constexpr double kGoalMs = 200.0;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The scene just loaded, the wizard through naming and disciples to the world panel.
struct NewGame {
    engine::Engine e;
    StartCtrl* wizard = nullptr;

    NewGame() {
        e.setRenderer(std::make_unique<engine::NullRenderer>());
        wizard = wizard_bench::openWorldPanel(e, kRivals);
    }
};

void BM_FifteenRivalsAndFounding(benchmark::State& state) {
    double genMs = 0;
    double foundMs = 0;
    int sects = 0;
    for (auto _ : state) {
        auto g = std::make_unique<NewGame>();
        const auto t0 = Clock::now();
        g->wizard->create();
        const double gen = msSince(t0);
        wizard_bench::aimAtFreeCell();
        const auto t1 = Clock::now();
        NewWorld::finish(*MapCtrl::current());
        const double found = msSince(t1);
        state.SetIterationTime((gen + found) / 1000.0);
        genMs += gen;
        foundMs += found;
        sects = static_cast<int>(ZongMen::zongMenList.size());
        if (!MapCtrl::isStart)
            state.SkipWithError("the player's sect was not founded");
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["generate_ms"] = genMs / n;
    state.counters["found_ms"] = foundMs / n;
    state.counters["sects"] = sects;
    state.counters["goal_ms"] = kGoalMs;
}
BENCHMARK(BM_FifteenRivalsAndFounding)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(7)
    ->Repetitions(3)
    ->ReportAggregatesOnly(false);

}  // namespace

BENCHMARK_MAIN();
