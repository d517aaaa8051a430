// The physics queries and trigger traffic a battle makes: circle queries among 2,000 figures on
// the map (the aura asks one a frame per owner) and flying triggers crossing a crowd.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerReceiver.h"

namespace {

class Hits : public engine::Component, public engine::TriggerReceiver {
public:
    static inline int64_t count = 0;
    void onTriggerEnter(engine::Collider2D&) override { ++count; }

protected:
    // Turns at the edges of the map, as a sword circling its owner would.
    void update() override {
        auto* body = object().getComponent<engine::Rigidbody2D>();
        const float x = object().position().x;
        if ((x > 2500.0f && body->velocity().x > 0) || (x < -2500.0f && body->velocity().x < 0))
            body->setVelocity({-body->velocity().x, 0.0f});
    }
};

struct Crowd {
    engine::Engine engine;
    std::mt19937 rng{11};

    engine::Object* add(const std::string& name, float x, float y, float radius, int layer, uint32_t mask) {
        engine::Object* o = engine.createObject(name);
        o->setLocalPosition({x, y, 0});
        o->addComponent<engine::Rigidbody2D>();
        auto* c = o->addComponent<engine::CircleCollider2D>();
        c->setRadius(radius);
        c->setTrigger(true);
        c->setLayer(layer);
        c->setContactMask(mask);
        return o;
    }

    explicit Crowd(int figures) {
        std::uniform_real_distribution<float> x(-2500.0f, 2500.0f), y(-1500.0f, 1500.0f);
        // Figures as the frame template has them: layer 1, not touching one another.
        for (int i = 0; i < figures; ++i)
            add("dizi_" + std::to_string(i), x(rng), y(rng), 24.0f, 1, 0xFFFD);
        engine.step(1.0f / 60.0f);
    }
};

void BM_OverlapCircle(benchmark::State& state) {
    Crowd crowd(2000);
    std::uniform_real_distribution<float> x(-2500.0f, 2500.0f), y(-1500.0f, 1500.0f);
    size_t found = 0;
    for (auto _ : state) {
        auto hits = engine::Physics2D::overlapCircle({x(crowd.rng), y(crowd.rng)}, 300.0f);
        found += hits.size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hitsPerQuery"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapCircle)->Unit(benchmark::kMicrosecond);

// 200 swords flying back and forth across 2,000 standing figures, one frame.
void BM_TriggerFrame(benchmark::State& state) {
    Crowd crowd(2000);
    std::uniform_real_distribution<float> y(-1500.0f, 1500.0f);
    for (int i = 0; i < 200; ++i) {
        engine::Object* sword =
            crowd.add("feijian_" + std::to_string(i), -2500.0f, y(crowd.rng), 10.0f, 0, 0xFFFF);
        sword->addComponent<Hits>();
        sword->getComponent<engine::Rigidbody2D>()->setVelocity({i % 2 ? 900.0f : -900.0f, 0.0f});
    }
    for (auto _ : state)
        crowd.engine.step(1.0f / 60.0f);
    state.counters["enters"] = static_cast<double>(Hits::count);
}
BENCHMARK(BM_TriggerFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
