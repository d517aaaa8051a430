// Opening the disciple detail panel, headless on the game scene with a player's sect of 300
// disciples: switching between two disciples with the attributes tab open (the panel closes,
// reopens the tab for the new person, refreshes its buttons and fills the basic window), and a
// refresh of the person shown.
#include <benchmark/benchmark.h>

#include <memory>

#include "PlayerSect.h"
#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/NullRenderer.h"
#include "records/ZongMen.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "world/MapCtrl.h"

namespace {

constexpr int kDisciples = 300;
constexpr float kFrame = 1.0f / 60.0f;

struct World {
    engine::Engine e;
    ZongMenCtrl* sect = nullptr;

    World() {
        e.setRenderer(std::make_unique<engine::NullRenderer>());
        e.loadSceneNow("mainScene");
        e.step(kFrame);
        sect = panel_bench::buildPlayerSect(kDisciples);
        e.step(kFrame);
    }
    MyRoleCtrl0* member(int i) const { return sect->roleCtrlList[static_cast<size_t>(i)].get(); }
};

void BM_DetailPanelOpenOtherDisciple(benchmark::State& state) {
    World w;
    if (w.sect == nullptr) {
        state.SkipWithError("the sect was not built");
        return;
    }
    RoleDetailCtrl2::showRoleDetailMb(w.member(0));
    RoleDetailCtrl2::openShuXingMb();
    int i = 0;
    for (auto _ : state) {
        i = (i + 1) % kDisciples;
        RoleDetailCtrl2::showRoleDetailMb(w.member(i));
    }
    if (RoleDetailCtrl2::shown() != w.member(i))
        state.SkipWithError("the panel did not open");
}
BENCHMARK(BM_DetailPanelOpenOtherDisciple)->Unit(benchmark::kMicrosecond);

void BM_DetailPanelRefresh(benchmark::State& state) {
    World w;
    if (w.sect == nullptr) {
        state.SkipWithError("the sect was not built");
        return;
    }
    MyRoleCtrl0* m = w.member(0);
    RoleDetailCtrl2::showRoleDetailMb(m);
    RoleDetailCtrl2::openXiHaoMb();
    for (auto _ : state)
        RoleDetailCtrl2::showRoleDetailMb(m);
}
BENCHMARK(BM_DetailPanelRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
