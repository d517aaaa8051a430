// The whole save and the whole load of a full world on the game scene, headless: fifteen rivals
// and the player's sect, every bag and warehouse slot filled. The save is the snapshot with its
// rebuilders, both texts and both atomic writes; the load is the first half (read, parse, check)
// and the frame in which the reloaded scene restores the snapshot and rebuilds every site.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "NewGameWizard.h"
#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/render/NullRenderer.h"
#include "newgame/NewWorld.h"
#include "records/ZongMen.h"
#include "saves/CunDangItemCtrl.h"
#include "saves/LoadDataInfo.h"
#include "tests/support/SaveWorld.h"
#include "world/MapCtrl.h"

namespace {

constexpr int kRivals = 15;
constexpr float kFrame = 1.0f / 60.0f;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Only empty slots are written, so items a slot already holds stay. The slot index also picks the
// item, which gives slot i the same filling in each bag and store.
void fill(ItemSlots& slots) {
    for (int i = 0; i < slots.size(); ++i) {
        if (slots.isEmpty(i))
            slots.put(i, save_world::anyItem(i));
    }
}

// The engine is declared first and so destroyed last: the destructor's body removes the folder and
// resets the paths while the engine still exists.
struct FullWorld {
    engine::Engine e;
    std::string folder;
    int persons = 0;

    FullWorld() {
        folder = (std::filesystem::temp_directory_path() / "zm-bench-save-load").string();
        // Set before the world is made and before a slot path is asked for, so the benchmark's
        // files stay in the temporary folder that the destructor deletes.
        engine::Paths::setDataFolder(folder);
        e.setRenderer(std::make_unique<engine::NullRenderer>());
        wizard_bench::openWorldPanel(e, kRivals)->create();
        wizard_bench::aimAtFreeCell();
        NewWorld::finish(*MapCtrl::current());
        e.step(kFrame);
        for (const auto& c : ZongMenCtrl::zmCtrlList) {
            if (c.get() == nullptr)
                continue;
            ZongMen* zm = c->zm();
            // The resize has to come first, since fill() goes no further than the current size.
            zm->zongMenStore.slots.resize(200);
            fill(zm->zongMenStore.slots);
            for (const auto& m : c->roleCtrlList) {
                if (MyRole* r = m.get() ? m->person() : nullptr) {
                    fill(r->bag.slots);
                    ++persons;
                }
            }
        }
    }
    ~FullWorld() {
        // With an error code the removal reports failure without throwing, which in a destructor
        // would end the program.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        engine::Paths::reset();
    }
};

void BM_WholeSave(benchmark::State& state) {
    FullWorld w;
    for (auto _ : state) {
        if (!CunDangItemCtrl::saveSlot("dang1", nullptr))
            state.SkipWithError("the save failed");
    }
    state.counters["sects"] = static_cast<double>(ZongMen::zongMenList.size());
    state.counters["persons"] = w.persons;
    state.counters["bytes"] =
        static_cast<double>(engine::Files::readText(CunDangItemCtrl::snapshotPath("dang1"))->size());
}
BENCHMARK(BM_WholeSave)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

void BM_WholeLoad(benchmark::State& state) {
    FullWorld w;
    CunDangItemCtrl::saveSlot("dang1", nullptr);
    const std::string path = CunDangItemCtrl::snapshotPath("dang1");
    double firstMs = 0;
    double restoreMs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // This read is done for its time alone: its result is dropped, and loadFrom() below gets
        // the path, outside both timed spans.
        const bool ok = static_cast<bool>(CunDangItemCtrl::readSnapshot(path).datas);
        const double first = msSince(t0);
        if (!ok || !CunDangItemCtrl::loadFrom(path)) {
            state.SkipWithError("the load was refused");
            break;
        }
        double last = 0;
        // Each step overwrites the last figure, so what remains is the frame in which the loading
        // flag cleared. Steps of 2 ms and then 90 ms leave 90; with a first half of 40 ms the
        // iteration counts as 130 ms, passed on as 0.13 s.
        while (LoadDataInfo::isLoad) {
            const auto t1 = Clock::now();
            w.e.step(kFrame);
            last = msSince(t1);
        }
        state.SetIterationTime((first + last) / 1000.0);
        firstMs += first;
        restoreMs += last;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["read_check_ms"] = firstMs / n;
    state.counters["reload_restore_ms"] = restoreMs / n;
}
// Manual time makes the reported figure the sum set in the loop. The five loads of a repetition
// share one world and one saved file; each repetition builds its own.
BENCHMARK(BM_WholeLoad)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
