// A drag of an item between two warehouse windows of 500 filled slots in the game scene, through
// the pointer's dispatch, with the frame after the drop (the frame alone: item_panel_frame.cpp).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "agents/ZongMenCtrl.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "records/DanYao.h"
#include "records/ZongMen.h"
#include "ui/items/SlotGridView.h"
#include "ui/items/ZmCkCtrl.h"

namespace {

using engine::Object;

constexpr int kSlots = 500;

AnyItem pill(int n) {
    DanYao d;
    d.itemId = 1000 + n % 12;
    d.itemType = MyItem::kPill;
    d.pinZhi = 1 + n % 5;
    d.nums = 1 + n;
    return AnyItem(MyItem::withNewSerial(std::move(d)));
}

// The scene with two sects' warehouse windows side by side, every slot filled.
struct TwoPanels {
    engine::Engine e;
    std::vector<RecordRef<ZongMen>> sects;
    std::vector<Object*> grids;

    TwoPanels() {
        e.setRenderer(std::make_unique<engine::NullRenderer>());
        e.loadSceneNow("mainScene");
        e.step(1.0f / 60.0f);
        for (int k = 0; k < 2; ++k) {
            auto zm = RecordRef<ZongMen>::make();
            zm->isPlayer = k == 0;
            zm->zongMenStore.slots.resize(kSlots);
            for (int i = 0; i < kSlots; ++i)
                zm->zongMenStore.slots.put(i, pill(i));
            Object* site = e.createObject("zm_" + std::to_string(k));
            auto* ctrl = site->addComponent<ZongMenCtrl>();
            ctrl->myZm = zm;
            Object* panel = engine::instantiate("prefabs/zmckyzt");
            panel->setName("ck_" + std::to_string(k));
            panel->getComponent<engine::ui::RectTransform>()->setAnchoredPosition(
                {k == 0 ? -480.0f : 480.0f, 0});
            auto* ck = panel->getComponent<ZmCkCtrl>();
            ck->zongMenCtrl = engine::Ref<ZongMenCtrl>(ctrl);
            ck->initData();
            sects.push_back(zm);
            grids.push_back(panel->find("m1/m2/gzs"));
        }
        e.step(1.0f / 60.0f);
    }
};

// A drag from one window to the other and back, through the pointer's dispatch, with the frame
// after each drop.
void BM_DragBetweenTwo500SlotPanels(benchmark::State& state) {
    engine::log::setMinLevel(engine::log::Level::Error);
    TwoPanels scene;
    scene.sects[1]->zongMenStore.slots.take(0);
    scene.e.step(1.0f / 60.0f);
    int from = 0;
    int64_t landed = 0;
    for (auto _ : state) {
        Object* a = scene.grids[static_cast<size_t>(from)]->child(0);
        Object* b = scene.grids[static_cast<size_t>(1 - from)]->child(0);
        engine::ui::Pointer::drag(a->path() + "/myItem", b->path(), 2);
        scene.e.step(1.0f / 60.0f);
        landed += scene.sects[static_cast<size_t>(1 - from)]->zongMenStore.slots.isEmpty(0) ? 0 : 1;
        from = 1 - from;
    }
    // Every drag lands: 1 means each one moved its item.
    state.counters["landed"] = static_cast<double>(landed) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DragBetweenTwo500SlotPanels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
