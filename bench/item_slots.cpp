// The record side of the item slots: the scans and the save rebuild that panels and saves run.
#include <benchmark/benchmark.h>

#include "records/MyBag.h"

namespace {

AnyItem pill(int q) {
    DanYao d;
    d.itemId = 1000;
    d.itemType = MyItem::kPill;
    d.pinZhi = q;
    return AnyItem(d);
}

// 500 slots, all full but the last: the longest first-empty scan a panel of that size can run.
void BM_FirstEmptyOf500(benchmark::State& state) {
    ItemSlots slots(500);
    for (int i = 0; i < 499; ++i)
        slots.put(i, pill(i % 5 + 1));
    for (auto _ : state)
        benchmark::DoNotOptimize(slots.firstEmpty());
}
BENCHMARK(BM_FirstEmptyOf500);

// A 500-slot warehouse of mixed kinds filled into its saved lists and refilled from them.
void BM_WarehouseSaveAndRefill500(benchmark::State& state) {
    MyBag store(500);
    for (int i = 0; i < 500; ++i) {
        if (i % 3 == 0) {
            MyWuQi w;
            w.itemId = 601;
            store.slots.put(i, AnyItem(w));
        } else {
            store.slots.put(i, pill(i % 5 + 1));
        }
    }
    for (auto _ : state) {
        store.saveSlots();
        benchmark::DoNotOptimize(store.loadSlots());
    }
}
BENCHMARK(BM_WarehouseSaveAndRefill500);

}  // namespace

BENCHMARK_MAIN();
