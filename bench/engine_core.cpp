// One headless frame of a busy scene, a frame where most components have nothing to do, and
// copying a template, on the engine core alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"

namespace {

class Mover : public engine::Component {
public:
    float speed = 1.0f;
    float travelled = 0.0f;
    std::string label = "mover";
    std::vector<int> slots{1, 2, 3, 4};

protected:
    void update() override {
        travelled += speed * 0.016f;
        if (travelled > 1000.0f)
            travelled = 0.0f;
    }
};

// 10,000 active objects with an updating component, 5,000 repeating calls with periods from
// 0.1 s to 1 s (a game day is 10 s; these are far busier than the world's timers).
void BM_Frame10kObjects5kCalls(benchmark::State& state) {
    engine::log::setMinLevel(engine::log::Level::Error);
    engine::Engine engine;
    std::vector<Mover*> movers;
    for (int group = 0; group < 100; ++group) {
        engine::Object* parent = engine.createObject("group" + std::to_string(group));
        for (int i = 0; i < 99; ++i) {
            engine::Object* o = engine.createObject(std::string("o").append(std::to_string(i)), parent);
            movers.push_back(o->addComponent<Mover>());
        }
        movers.push_back(parent->addComponent<Mover>());
    }
    int64_t fired = 0;
    for (int i = 0; i < 5000; ++i) {
        const float period = 0.1f + 0.9f * static_cast<float>(i % 97) / 96.0f;
        movers[static_cast<size_t>(i) * 2]->invokeRepeating("tick", period, period, [&fired] { ++fired; });
    }
    for (int i = 0; i < 120; ++i)
        engine.step(1.0f / 60.0f);  // everything started, calls in steady state
    fired = 0;
    for (auto _ : state)
        engine.step(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(engine.scene().objectCount());
    state.counters["calls_per_frame"] =
        benchmark::Counter(static_cast<double>(fired) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Frame10kObjects5kCalls)->Unit(benchmark::kMicrosecond);

// Data and calls but no per-frame hook, as most of the world's components are.
class Still : public engine::Component {
public:
    int value = 0;
    std::string label = "still";
};

// Draws nothing and walks nothing: these frames measure what the core itself costs (the drawing
// benchmarks measure the walk of the tree).
class NoDrawing : public engine::Renderer {
public:
    void render(const engine::Scene&) override {}
};

// `updating` objects with a Mover each, in groups of `perGroup` objects whose others hold a
// Still, and `calls` repeating calls on the Still ones with periods of one to ten game days (10 s
// to 100 s). Waiting calls are first due after every frame a run measures, so the frame pays only
// for their being there; daily ones come due from the start, a couple in a frame.
void quietFrame(benchmark::State& state, int updating, int perGroup, int calls, bool waiting) {
    engine::log::setMinLevel(engine::log::Level::Error);
    engine::Engine engine;
    engine.setRenderer(std::make_unique<NoDrawing>());
    std::vector<Still*> still;
    for (int group = 0; group < updating; ++group) {
        engine::Object* parent = engine.createObject("group" + std::to_string(group));
        parent->addComponent<Mover>();
        for (int i = 1; i < perGroup; ++i) {
            engine::Object* o = engine.createObject(std::string("o").append(std::to_string(i)), parent);
            still.push_back(o->addComponent<Still>());
        }
    }
    int64_t fired = 0;
    for (int i = 0; i < calls; ++i) {
        const float period = 10.0f + 90.0f * static_cast<float>(i % 97) / 96.0f;
        const float delay = waiting ? 1.0e6f : period * static_cast<float>(i % 13) / 13.0f;
        still[static_cast<size_t>(i) % still.size()]->invokeRepeating("day", delay, period,
                                                                      [&fired] { ++fired; });
    }
    for (int i = 0; i < 120; ++i)
        engine.step(1.0f / 60.0f);
    fired = 0;
    for (auto _ : state)
        engine.step(1.0f / 60.0f);
    state.counters["components"] = static_cast<double>(engine.liveComponentCount());
    state.counters["calls_per_frame"] =
        benchmark::Counter(static_cast<double>(fired) / static_cast<double>(state.iterations()));
}

// 10,000 components of which 100 override update, 5,000 calls waiting: within 1.5 times the next.
void BM_Frame10kComponents100Updating5kCallsWaiting(benchmark::State& state) {
    quietFrame(state, 100, 100, 5000, true);
}
BENCHMARK(BM_Frame10kComponents100Updating5kCallsWaiting)->Unit(benchmark::kMicrosecond);

// The same 100 updating components alone.
void BM_Frame100UpdatingComponents(benchmark::State& state) {
    quietFrame(state, 100, 1, 0, true);
}
BENCHMARK(BM_Frame100UpdatingComponents)->Unit(benchmark::kMicrosecond);

// As the first, with the calls coming due: what the calls that do run cost.
void BM_Frame10kComponents100Updating5kDailyCalls(benchmark::State& state) {
    quietFrame(state, 100, 100, 5000, false);
}
BENCHMARK(BM_Frame10kComponents100Updating5kDailyCalls)->Unit(benchmark::kMicrosecond);

// A 50-object template (a root, 7 rows of 1 + 6 cells, each object with a component) copied into
// the scene 1,000 times; the copies are destroyed between iterations, outside the timing.
void BM_Copy50ObjectTemplate1000Times(benchmark::State& state) {
    engine::log::setMinLevel(engine::log::Level::Error);
    engine::Engine engine;
    int count = 1;
    // The template is an inactive scene subtree: copies of it wake, it never does.
    engine::Object* holder = engine.createObject("holder");
    holder->setActive(false);
    engine::Object* proto = engine.createObject("panel", holder);
    proto->addComponent<Mover>();
    for (int r = 0; r < 7; ++r) {
        engine::Object* row = engine.createObject("row" + std::to_string(r), proto);
        row->addComponent<Mover>();
        ++count;
        for (int c = 0; c < 6; ++c) {
            engine.createObject("cell" + std::to_string(c), row)->addComponent<Mover>();
            ++count;
        }
    }
    engine::Object* target = engine.createObject("target");
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            engine.instantiate(*proto, target);
        state.PauseTiming();
        while (target->childCount() > 0)
            engine.destroyImmediate(target->child(0));
        state.ResumeTiming();
    }
    state.counters["objects_per_copy"] = count;
}
BENCHMARK(BM_Copy50ObjectTemplate1000Times)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
