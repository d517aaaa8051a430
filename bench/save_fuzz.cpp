// The longer fuzz run: seeded mutations of a full world's snapshot through the checking reader.
// The seed is printed (ZM_FUZZ_SEED sets it, else it comes from the clock), so a fault found here
// can be run again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/support/SaveFuzz.h"
#include "tests/support/SaveWorld.h"

namespace {

constexpr int kRuns = 400;

void BM_SaveFuzzFullWorld(benchmark::State& state) {
    const char* env = std::getenv("ZM_FUZZ_SEED");
    const uint64_t seed =
        env ? std::strtoull(env, nullptr, 10)
            : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::printf("save fuzz over a full world: seed %llu (ZM_FUZZ_SEED=%llu runs it again)\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
    const std::string base = writeSaveDatas(save_world::snapshot(seed, {16, 40, true}));
    save_fuzz::Outcome o;
    for (auto _ : state)
        o = save_fuzz::run(base, seed, kRuns, 20);
    for (const std::string& f : o.faults)
        std::printf("FAULT: %s\n", f.c_str());
    if (!o.faults.empty())
        state.SkipWithError("the reader broke a rule; see the faults above");
    state.counters["accepted"] = o.accepted;
    state.counters["refused"] = o.refused;
    state.counters["rewritten"] = o.rewritten;
}
BENCHMARK(BM_SaveFuzzFullWorld)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
