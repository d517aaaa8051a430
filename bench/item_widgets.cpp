// The item panels' costs on the real scene and templates, headless: 1,000 item widgets made and
// dressed into the slots of a shown container, and the first-empty scan of a 500-slot grid
// through the slot store.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/ItemBenchItems.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "records/DanYao.h"
#include "records/MyWuQi.h"
#include "ui/items/SlotGridView.h"
#include "ui/items/SlotStore.h"

namespace {

using item_bench::item;

struct Scene {
    engine::Engine engine;
    engine::Object* grid = nullptr;
    std::shared_ptr<ItemSlots> slots;

    explicit Scene(int n) {
        engine::log::setMinLevel(engine::log::Level::Error);
        engine.loadSceneNow("mainScene");
        engine.step(1.0f / 60.0f);
        engine::Object* canvas = engine.createObject("benchcanvas");
        canvas->addComponent<engine::ui::RectTransform>();
        canvas->addComponent<engine::ui::Canvas>();
        grid = engine.createObject("gzs", canvas);
        grid->addComponent<engine::ui::RectTransform>();
        auto* view = grid->addComponent<SlotGridView>();
        view->tag = "ckgz";
        slots = std::make_shared<ItemSlots>(n);
        view->showContainer(*slots, slots);
    }
};

// Every iteration fills 1,000 empty slots: each put makes a widget from the item template, places
// it and dresses it (frame, icon, count, lock). Emptying them again is not timed.
void BM_MakeAndDress1000Widgets(benchmark::State& state) {
    Scene s(1000);
    std::vector<AnyItem> items;
    for (auto _ : state) {
        state.PauseTiming();
        items.clear();
        for (int i = 0; i < 1000; ++i)
            items.push_back(item(i));
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i)
            s.slots->put(i, std::move(items[static_cast<size_t>(i)]));
        state.PauseTiming();
        for (int i = 0; i < 1000; ++i)
            s.slots->take(i);
        s.engine.step(1.0f / 60.0f);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MakeAndDress1000Widgets)->Unit(benchmark::kMillisecond);

// 500 slots, all full but the last: the longest first-empty scan of a shown grid.
void BM_FirstEmptySlotOf500(benchmark::State& state) {
    Scene s(500);
    for (int i = 0; i < 499; ++i)
        s.slots->put(i, item(i));
    for (auto _ : state)
        benchmark::DoNotOptimize(SlotStore::firstEmptySlot(s.grid));
}
BENCHMARK(BM_FirstEmptySlotOf500);

// The same scan over the slot objects of a grid that shows no container (the rule without the
// record): a slot is empty when it has no child.
void BM_FirstEmptySlotOf500ByObjects(benchmark::State& state) {
    Scene s(500);
    for (int i = 0; i < 499; ++i)
        s.slots->put(i, item(i));
    s.grid->getComponent<SlotGridView>()->detach();
    s.engine.step(1.0f / 60.0f);
    for (int i = 0; i < 499; ++i)
        s.engine.createObject("w", s.grid->child(i));
    for (auto _ : state)
        benchmark::DoNotOptimize(SlotStore::firstEmptySlot(s.grid));
}
BENCHMARK(BM_FirstEmptySlotOf500ByObjects);

}  // namespace

BENCHMARK_MAIN();
