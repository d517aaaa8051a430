// One headless frame of 2,000 figures walking between the rooms of 16 sites, each through its
// room, its square, the map and the other site's square and room: bodies, triggers and followers.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/RoutingWorld.h"

namespace {

using routing_bench::Traveller;
using routing_bench::World;

void BM_RoutingFrame(benchmark::State& state) {
    const int figures = static_cast<int>(state.range(0));
    auto world = std::make_unique<World>(figures, state.range(1) != 0);
    for (int i = 0; i < 120; ++i)
        world->engine.step(1.0f / 60.0f);  // everybody under way, some at a door
    for (auto _ : state)
        world->engine.step(1.0f / 60.0f);
    int arrivals = 0;
    for (const Traveller* t : world->travellers)
        arrivals += t->arrivals;
    state.counters["figures"] = figures;
    state.counters["arrivals"] = arrivals;
    state.SetItemsProcessed(state.iterations() * figures);
}
BENCHMARK(BM_RoutingFrame)
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->ArgNames({"figures", "labels"})
    ->Unit(benchmark::kMillisecond);

// Five-fold game speed: longer steps, so the physics splits them.
void BM_RoutingFrameFastSpeed(benchmark::State& state) {
    auto world = std::make_unique<World>(2000, false);
    world->engine.clock().setTimeScale(5.0f);
    for (int i = 0; i < 60; ++i)
        world->engine.step(1.0f / 60.0f);
    for (auto _ : state)
        world->engine.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_RoutingFrameFastSpeed)->Unit(benchmark::kMillisecond);

// Planning alone: every figure is given a new far target in one frame.
void BM_RouteBuild(benchmark::State& state) {
    auto world = std::make_unique<World>(2000, false);
    size_t k = 0;
    for (auto _ : state) {
        for (Traveller* t : world->travellers) {
            t->object().getComponent<RouteCtrl>()->setTarget(world->points[k++ % world->points.size()].get());
        }
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_RouteBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
