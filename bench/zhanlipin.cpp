// Tidying a war-spoils pile of 400 items, headless on the game scene with its panel's grid showing
// them: 200 pill stacks in pairs of equal kinds (they merge into 100) and 200 weapons (they stay
// apart), spread over 500 slots with gaps, so that the tidy merges, destroys 100 widgets and moves
// the rest to the front. The goal is under 5 ms. The refill between runs is not measured.
#include <benchmark/benchmark.h>

#include <memory>

#include "agents/ZiYuanCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/render/NullRenderer.h"
#include "records/DanYao.h"
#include "records/MyWuQi.h"
#include "records/ZiYuan.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSlots = 500;
constexpr int kItems = 400;

AnyItem itemFor(int i) {
    if (i % 2 == 0) {
        DanYao d;
        d.itemType = MyItem::kPill;
        d.itemId = 1000 + (i / 2) % 100;
        d.pinZhi = 1;
        d.nums = 3;
        return AnyItem(std::move(d));
    }
    MyWuQi w;
    w.itemType = MyItem::kWeapon;
    w.itemId = 1;
    w.pinZhi = 2;
    return AnyItem(std::move(w));
}

// 400 items over 500 slots: every fifth slot stays empty.
void fill(ItemSlots& s) {
    int n = 0;
    for (int i = 0; i < kSlots && n < kItems; ++i) {
        if (i % 5 != 2)
            s.put(i, itemFor(n++));
    }
}

void clear(ItemSlots& s) {
    for (int i = 0; i < s.size(); ++i)
        s.take(i);
}

void BM_TidyPileOf400(benchmark::State& state) {
    engine::log::setMinLevel(engine::log::Level::Error);
    engine::Engine e;
    e.setRenderer(std::make_unique<engine::NullRenderer>());
    e.loadSceneNow("mainScene");
    e.step(kFrame);
    auto zy = RecordRef<ZiYuan>::make();
    zy->type = ZiYuan::kZhanLiPin;
    ZiYuanCtrl* c = ZiYuanCtrl::createZiYuan(zy);
    if (c == nullptr) {
        state.SkipWithError("the pile was not built");
        return;
    }
    zy->slots.resize(kSlots);
    c->mb_zlp->setActive(true);
    int held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear(zy->slots);
        e.step(kFrame);
        fill(zy->slots);
        e.step(kFrame);
        state.ResumeTiming();
        c->zhengliZhanLiPin();
    }
    for (int i = 0; i < zy->slots.size(); ++i)
        held += zy->slots.contents(i) != nullptr;
    state.counters["items_after"] = held;
    state.counters["slots"] = c->gzs_zlp->childCount();
}
BENCHMARK(BM_TidyPileOf400)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
