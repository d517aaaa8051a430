// The whole world in one headless frame, at fivefold game speed; later work adds to it (interiors
// at full population, live battles). Today: 16 site roots with 30 labelled figures each, walking
// between the nested areas of the routing map. The goal is printed beside the figure.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/RoutingWorld.h"

namespace {

constexpr int kFiguresPerSite = 30;
constexpr double kGoalMs = 1.0;

void BM_FullWorldFrame(benchmark::State& state) {
    auto world = std::make_unique<routing_bench::World>(routing_bench::kSites * kFiguresPerSite, true);
    world->engine.clock().setTimeScale(5.0f);
    for (int i = 0; i < 60; ++i)
        world->engine.step(1.0f / 60.0f);  // everybody under way, some at a door
    for (auto _ : state)
        world->engine.step(1.0f / 60.0f);
    int arrivals = 0;
    for (const routing_bench::Traveller* t : world->travellers)
        arrivals += t->arrivals;
    state.counters["sites"] = routing_bench::kSites;
    state.counters["figures"] = static_cast<double>(world->travellers.size());
    state.counters["arrivals"] = arrivals;
    state.counters["goal_ms"] = kGoalMs;
}
BENCHMARK(BM_FullWorldFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
