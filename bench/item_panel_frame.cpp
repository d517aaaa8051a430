// One headless frame of the real scene with two open panels of 500 filled slots each: the layout
// pass, a pointer move over the slots (hit test and hover), the amount slider's mirror and the
// lock cursor following the pointer.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/ItemBenchItems.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "records/DanYao.h"
#include "records/MyWuQi.h"
#include "ui/items/LockItemCtrl.h"
#include "ui/items/MySliderCtrl.h"
#include "ui/items/SlotGridView.h"
#include "ui/items/SlotStore.h"

namespace {

using item_bench::item;

// Builds the scene once, outside the timed loop. The engine is declared first, so it is
// constructed before the slot stores and destroyed after them.
struct Panels {
    engine::Engine engine;
    std::shared_ptr<ItemSlots> slots[2];
    // Plain pointers to objects created in the engine, kept so that the benchmark can check that
    // both panels were filled.
    engine::Object* grids[2] = {};

    Panels() {
        engine::log::setMinLevel(engine::log::Level::Error);
        engine.loadSceneNow("mainScene");
        engine.step(1.0f / 60.0f);
        for (int p = 0; p < 2; ++p) {
            engine::Object* canvas = engine.createObject(p == 0 ? "bagcanvas" : "ckcanvas");
            canvas->addComponent<engine::ui::RectTransform>();
            canvas->addComponent<engine::ui::Canvas>();
            engine::Object* grid = grids[p] = engine.createObject("gzs", canvas);
            auto* rect = grid->addComponent<engine::ui::RectTransform>();
            rect->setSize({900, 1000});
            // The centres lie 960 apart and each grid is 900 wide, which leaves a gap of 60
            // between the panels.
            rect->setAnchoredPosition({p == 0 ? -480.0f : 480.0f, 0});
            grid->addComponent<engine::ui::GridLayout>();
            auto* view = grid->addComponent<SlotGridView>();
            view->tag = p == 0 ? "baggz" : "ckgz";
            slots[p] = std::make_shared<ItemSlots>(500);
            // Shown while still empty: each put below then makes its widget in the grid, as it
            // would in play.
            view->showContainer(*slots[p], slots[p]);
            // Item numbers run on across the panels: 0 to 499 in the first, 500 to 999 in the
            // second.
            for (int i = 0; i < 500; ++i)
                slots[p]->put(i, item(i + p * 500));
        }
        // The split dialog's slider, mirrored into two texts.
        engine::Object* dialog = engine.createObject("dialog");
        auto* slider = engine.createObject("slider", dialog)->addComponent<engine::ui::Slider>();
        slider->setWholeNumbers(true);
        slider->setMaxValue(99);
        slider->setValue(40);
        MySliderCtrl::mirror(*slider, engine.createObject("n", dialog)->addComponent<engine::ui::Text>(),
                             engine.createObject("rest", dialog)->addComponent<engine::ui::Text>());
        // A scene without the cursor is passed over here; the benchmark reports it as an error.
        if (LockItemCtrl* lock = LockItemCtrl::Instance.get())
            lock->setLocking(true);
        // The first frame after filling is run here, so its one-off work is not measured.
        engine.step(1.0f / 60.0f);
    }
};

void BM_FrameTwoPanelsOf500Slots(benchmark::State& state) {
    Panels s;
    // No return is needed after SkipWithError: the timed loop then runs no iterations.
    if (!LockItemCtrl::Instance)
        state.SkipWithError("the scene has no lock cursor");
    // Slots are filled in order, so a widget in the last one shows that filling reached the end.
    // The count is tested first, which keeps child(499) in range.
    for (engine::Object* g : s.grids) {
        if (g->childCount() != 500 || g->child(499)->childCount() == 0)
            state.SkipWithError("a panel is not filled");
    }
    float x = 100;
    for (auto _ : state) {
        // Goes 137, 174 and so on up to 1802, the first value above 1800, then back to 100, so the
        // pointer is somewhere new every frame.
        x = x > 1800 ? 100 : x + 37;
        // Moved before the step, so that the frame being timed deals with the new position.
        engine::ui::Pointer::moveTo(engine::Vec2{x, 540});
        s.engine.step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_FrameTwoPanelsOf500Slots)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
