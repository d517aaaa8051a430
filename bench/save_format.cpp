// The save files of a full world (16 sects at full population, every bag, equipment, skill and
// warehouse slot filled, the other sites and points): snapshot to text and text to checked
// records, each beside the JSON library's own dump and parse of the same bytes; and the save
// with its file write, the load with its file read. Goal: within 1.5 times the library's figure.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/platform/JsonRecord.h"
#include "saves/SaveCodec.h"
#include "tests/support/SaveWorld.h"

namespace {

constexpr int kSects = 16;
constexpr int kMembers = 40;
constexpr double kGoalRatio = 1.5;

struct World {
    SaveDatas datas = save_world::snapshot(2024, {kSects, kMembers, true});
    std::string text = writeSaveDatas(datas);
    engine::json::Json tree = engine::json::parse(text);
    std::string folder = (std::filesystem::temp_directory_path() / "zm-bench-save").string();

    World() {
        std::filesystem::create_directories(folder);
        std::printf("full world: %zu bytes, %d sects of %d members\n", text.size(), kSects, kMembers);
    }
    ~World() { std::filesystem::remove_all(folder); }
};

World& world() {
    static World w;
    return w;
}

void counters(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * world().text.size()));
    state.counters["goal_ratio"] = kGoalRatio;
}

void BM_SaveText(benchmark::State& state) {
    World& w = world();  // made before the clock runs, as in every benchmark here
    for (auto _ : state)
        benchmark::DoNotOptimize(writeSaveDatas(w.datas));
    counters(state);
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMillisecond);

// The library's dump of a tree built beforehand: the figure the writer is held to.
void BM_SaveText_LibraryDump(benchmark::State& state) {
    World& w = world();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::json::dump(w.tree));
    counters(state);
}
BENCHMARK(BM_SaveText_LibraryDump)->Unit(benchmark::kMillisecond);

// The road through a tree: build it from the records, then dump it.
void BM_SaveText_ThroughTree(benchmark::State& state) {
    World& w = world();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::json::dump(engine::json::toJson(w.datas)));
    counters(state);
}
BENCHMARK(BM_SaveText_ThroughTree)->Unit(benchmark::kMillisecond);

void BM_LoadRecords(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        ReadResult<SaveDatas> r = readSaveDatas(w.text);
        if (!r)
            state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r);
    }
    counters(state);
}
BENCHMARK(BM_LoadRecords)->Unit(benchmark::kMillisecond);

// The library's parse of the same bytes into its ordered tree (the kind the game's records use),
// and into its plain tree; no record is filled, nothing is checked.
void BM_LoadRecords_LibraryParse(benchmark::State& state) {
    World& w = world();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::json::Json::parse(w.text));
    counters(state);
}
BENCHMARK(BM_LoadRecords_LibraryParse)->Unit(benchmark::kMillisecond);

void BM_LoadRecords_LibraryParsePlain(benchmark::State& state) {
    World& w = world();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(w.text));
    counters(state);
}
BENCHMARK(BM_LoadRecords_LibraryParsePlain)->Unit(benchmark::kMillisecond);

// The road through a tree: the library's parse, then the records filled from it.
void BM_LoadRecords_ThroughTree(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        SaveDatas d;
        engine::json::fromJson(engine::json::parse(w.text), d);
        benchmark::DoNotOptimize(d);
    }
    counters(state);
}
BENCHMARK(BM_LoadRecords_ThroughTree)->Unit(benchmark::kMillisecond);

// The whole save of the snapshot: text, then the atomic write (temporary file, flush, rename).
void BM_SaveFile(benchmark::State& state) {
    World& w = world();
    const std::string path = w.folder + "/dang1";
    for (auto _ : state) {
        if (!engine::Files::writeText(path, writeSaveDatas(w.datas)))
            state.SkipWithError("cannot write");
    }
    counters(state);
}
BENCHMARK(BM_SaveFile)->Unit(benchmark::kMillisecond);

// The file read and parsed into checked records (the site rebuild is not part of it).
void BM_LoadFile(benchmark::State& state) {
    World& w = world();
    const std::string path = w.folder + "/dang2";
    engine::Files::writeText(path, w.text);
    for (auto _ : state) {
        const auto text = engine::Files::readText(path);
        ReadResult<SaveDatas> r = readSaveDatas(*text);
        if (!r)
            state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r);
    }
    counters(state);
}
BENCHMARK(BM_LoadFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
