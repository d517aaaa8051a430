// One headless frame of a busy scene, and copying a template, on the engine core alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"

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
