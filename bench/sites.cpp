// Sixteen sects of thirty members built by the site builders on the game scene, then the world's
// headless frame at fivefold game speed with every member living in its sect: stepping, choosing
// work and walking to it as far as the agents go. The goal is printed beside the figure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/NullRenderer.h"
#include "records/ZongMen.h"
#include "world/MapCtrl.h"

namespace {

constexpr int kSects = 16;
constexpr int kMembers = 30;
constexpr double kGoalMs = 1.0;
constexpr float kFrame = 1.0f / 60.0f;

struct SiteWorld {
    engine::Engine e;
    double buildMs = 0;
    int members = 0;

    std::vector<RecordRef<ZongMen>> records;

    // The scene and the sixteen records; build() makes their sites.
    SiteWorld() {
        e.setRenderer(std::make_unique<engine::NullRenderer>());
        e.loadSceneNow("mainScene");
        e.step(kFrame);
        for (int k = 0; k < kSects; ++k) {
            auto zm = RecordRef<ZongMen>::make();
            zm->zmType = ZongMen::kSect;
            // Appended rather than added: GCC 12 warns wrongly of an overlap in "b" + to_string.
            zm->zmId = std::to_string(k);
            zm->zmId.insert(0, 1, 'b');
            zm->zmName = std::string("宗").append(std::to_string(k));
            zm->isPlayer = k == 0;
            zm->isAi = k != 0;
            zm->iconIndex = 1 + k % 8;
            zm->zmXy = {-1200.0 + 800.0 * (k % 4), -600.0 + 400.0 * (k / 4)};
            zm->roleList = zm->createRoles(kMembers);
            records.push_back(zm);
        }
    }

    void build() {
        const auto t0 = std::chrono::steady_clock::now();
        for (const RecordRef<ZongMen>& zm : records) {
            ZongMenCtrl* c = ZongMenCtrl::initZongMenCtrl(zm);
            if (c == nullptr)
                continue;
            ZongMen::zongMenList.push_back(zm);
            ZongMenCtrl::zmCtrlList.emplace_back(c);
            c->object().setActive(true);
            members += static_cast<int>(c->roleCtrlList.size());
        }
        buildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        MapCtrl::isStart = true;
        e.clock().setTimeScale(5.0f);
    }
};

// The builders alone, on a freshly loaded scene each time.
void BM_BuildSixteenSects(benchmark::State& state) {
    int members = 0;
    for (auto _ : state) {
        auto w = std::make_unique<SiteWorld>();
        w->build();
        state.SetIterationTime(w->buildMs / 1000.0);
        members = w->members;
    }
    state.counters["members"] = members;
}
BENCHMARK(BM_BuildSixteenSects)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_SixteenSectsFrame(benchmark::State& state) {
    SiteWorld w;
    w.build();
    for (int i = 0; i < 120; ++i)
        w.e.step(kFrame);  // everybody awake, most on their way to work
    for (auto _ : state)
        w.e.step(kFrame);
    int walking = 0;
    for (const engine::Ref<ZongMenCtrl>& c : ZongMenCtrl::zmCtrlList) {
        for (const engine::Ref<MyRoleCtrl0>& m : c->roleCtrlList) {
            if (m && m->object().parent() != &c->zmnbc->object())
                ++walking;
        }
    }
    state.counters["sects"] = kSects;
    state.counters["members"] = w.members;
    state.counters["away_from_square"] = walking;
    state.counters["build_ms"] = w.buildMs;
    state.counters["goal_ms"] = kGoalMs;
}
BENCHMARK(BM_SixteenSectsFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
