// The sort button of a 1,000-slot sect warehouse on the real window: mixed stacks (60 kinds of pill
// and herb at five qualities, weapons and manuals between them) with gaps, merged and then
// compacted, the slot grid's widgets following. Also the same sort on the store without a window.
#include <benchmark/benchmark.h>

#include <utility>

#include "agents/ZongMenCtrl.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/DanYao.h"
#include "records/FightSkill2.h"
#include "records/MyBag.h"
#include "records/MyWuQi.h"
#include "records/ZongMen.h"
#include "ui/items/ZmCkCtrl.h"

namespace {

constexpr int kSlots = 1000;

AnyItem mixed(int i) {
    if (i % 9 == 0) {
        MyWuQi w;
        w.itemType = MyItem::kWeapon;
        w.wQType = i % 6 + 1;
        w.pinZhi = i % 5 + 1;
        return AnyItem(std::move(w));
    }
    if (i % 13 == 0) {
        FightSkill2 f;
        f.itemType = MyItem::kSkill;
        f.itemId = 2001 + i % 28;
        f.pinZhi = i % 5 + 1;
        return AnyItem(std::move(f));
    }
    if (i % 2 == 0) {
        DanYao d;
        d.itemType = MyItem::kPill;
        d.itemId = 1000 + i % 30;
        d.pinZhi = i % 5 + 1;
        d.nums = i % 17 + 1;
        return AnyItem(std::move(d));
    }
    MyItem m;
    m.itemType = MyItem::kMaterial;
    m.sonType = i % 3 + 1;
    m.itemId = 4000 + i % 30;
    m.pinZhi = i % 5 + 1;
    m.nums = i % 23 + 1;
    return AnyItem(std::move(m));
}

// Seven slots in ten filled, the gaps spread over the whole grid.
void fill(ItemSlots& s) {
    for (int i = 0; i < s.size(); ++i) {
        s.take(i);
        if ((i * 7) % 10 < 7)
            s.put(i, mixed(i));
    }
}

struct Warehouse {
    engine::Engine engine;
    ZmCkCtrl* ck = nullptr;
    RecordRef<ZongMen> zm;

    Warehouse() {
        engine::log::setMinLevel(engine::log::Level::Error);
        engine.loadSceneNow("mainScene");
        engine.step(1.0f / 60.0f);
        zm = RecordRef<ZongMen>::make();
        zm->zmId = "b1";
        zm->zmName = "青云宗";
        zm->isPlayer = true;
        zm->zongMenStore.maxSize = kSlots;
        engine::Object* o = engine.createObject("zmc_b1");
        auto* ctrl = o->addComponent<ZongMenCtrl>();
        ctrl->myZm = zm;
        engine::Object* window =
            engine::instantiate("prefabs/zmckyzt", engine::find("zmckscanvas/zmcks", true));
        ck = window ? window->getComponent<ZmCkCtrl>() : nullptr;
        if (ck == nullptr)
            return;
        ck->attachSite(*ctrl);
        ck->initData();
        window->setActive(true);
        engine.step(1.0f / 60.0f);
    }
};

void BM_WarehouseSort1000OnTheWindow(benchmark::State& state) {
    Warehouse w;
    if (w.ck == nullptr || w.ck->gzs->childCount() != kSlots) {
        state.SkipWithError("no warehouse window of 1000 slots");
        return;
    }
    ItemSlots& s = w.zm->zongMenStore.slots;
    for (auto _ : state) {
        state.PauseTiming();
        fill(s);
        // The widgets the last sort let go are destroyed at the end of a frame.
        w.engine.step(1.0f / 60.0f);
        state.ResumeTiming();
        w.ck->zhengLiCk();
    }
}
BENCHMARK(BM_WarehouseSort1000OnTheWindow)->Unit(benchmark::kMicrosecond);

void BM_WarehouseSort1000Store(benchmark::State& state) {
    ItemSlots s(kSlots);
    for (auto _ : state) {
        state.PauseTiming();
        fill(s);
        state.ResumeTiming();
        s.mergeEqualStacks(false);
        s.compact();
    }
}
BENCHMARK(BM_WarehouseSort1000Store)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
