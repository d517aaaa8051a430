// Interface layer costs: one frame of 2,000 visible widgets with 500 text labels drawn by the SDL
// software renderer (needs a display: run under Xvfb), the same frame standing still, and hit
// testing, layout and the draw pass headless.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::Object;

// "w12"; appended, clear of a false GCC warning in release builds.
std::string numbered(const char* prefix, int n) {
    std::string s = prefix;
    s += std::to_string(n);
    return s;
}

Object* widget(engine::Engine& e, Object* parent, const std::string& name, engine::Vec2 pos,
               engine::Vec2 size) {
    Object* o = e.createObject(name, parent);
    auto* rt = o->addComponent<engine::ui::RectTransform>();
    rt->setAnchors({0, 1}, {0, 1});
    rt->setPivot({0, 1});
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    return o;
}

Object* canvas(engine::Engine& e) {
    Object* c = e.createObject("canvas");
    c->addComponent<engine::ui::RectTransform>();
    c->addComponent<engine::ui::Canvas>();
    return c;
}

// 2,000 widgets on a 50 x 40 grid of cells filling the screen: 1,500 images (a third with a drawn
// sprite) and 500 labels with their own texts. Returns the first image.
engine::ui::Image* buildFrame(engine::Engine& e) {
    Object* c = canvas(e);
    const engine::Sprite sprites[] = {engine::Sprites::find("img/ui/sucai/pinzhi_3"),
                                      engine::Sprites::find("img/xue1")};
    int labels = 0;
    for (int i = 0; i < 2000; ++i) {
        const int col = i % 50, row = i / 50;
        Object* o = widget(e, c, numbered("w", i), {col * 38.4f, -row * 27.0f}, {36, 25});
        if (i % 4 == 3 && labels < 500) {
            auto* t = o->addComponent<engine::ui::Text>();
            t->setText(numbered("弟子", i));
            t->setFontSize(16);
            ++labels;
        } else {
            auto* img = o->addComponent<engine::ui::Image>();
            img->setColor(engine::Color::rgba8(40 + i % 200, 90, 160, i % 2 ? 255 : 180));
            if (i % 3 == 0)
                img->setSprite(sprites[i % 2]);
        }
    }
    return c->child(0)->getComponent<engine::ui::Image>();
}

// `changing`: one cell changes colour every frame, so that every frame is drawn; without it the
// frame stands still and is drawn once.
void drawFrame(benchmark::State& state, bool present, bool changing) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    engine::log::setMinLevel(engine::log::Level::Error);
    auto window = engine::Window::open({"宗门", 1280, 720, false});
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    engine::Engine e;
    auto r = engine::SdlRenderer::create(*window, {true, present});
    engine::SdlRenderer* renderer = r.get();
    e.setRenderer(std::move(r));
    window->attach(engine::ui::UiSystem::ensure());
    engine::ui::Image* cell = buildFrame(e);
    for (int i = 0; i < 3; ++i)
        e.step(1.0f / 60.0f);  // rasterise sprites and texts once
    const int64_t drawnBefore = renderer->framesDrawn();
    bool flip = false;
    for (auto _ : state) {
        if (changing) {
            flip = !flip;
            cell->setColor(flip ? engine::Color::white() : engine::Color::black());
        }
        e.step(1.0f / 60.0f);
    }
    state.counters["images"] = renderer->lastStats().images;
    state.counters["texts"] = renderer->lastStats().texts;
    state.counters["drawn"] = static_cast<double>(renderer->framesDrawn() - drawnBefore) /
                              static_cast<double>(std::max<int64_t>(1, state.iterations()));
    e.setRenderer(std::make_unique<engine::NullRenderer>());
}
// The whole frame: layout, drawing and showing it in the window.
void BM_DrawFrame2000Widgets500Labels(benchmark::State& state) {
    drawFrame(state, true, true);
}
BENCHMARK(BM_DrawFrame2000Widgets500Labels)->Unit(benchmark::kMillisecond);
// Drawing alone, without handing the frame to the X server.
void BM_DrawFrameNoPresent(benchmark::State& state) {
    drawFrame(state, false, true);
}
BENCHMARK(BM_DrawFrameNoPresent)->Unit(benchmark::kMillisecond);
// The same window standing still: the frame is not drawn again (the events are still read).
void BM_DrawFrameStill(benchmark::State& state) {
    drawFrame(state, true, false);
}
BENCHMARK(BM_DrawFrameStill)->Unit(benchmark::kMicrosecond);

// 5,000 widgets: 50 panels of 100 cells, every one catching the pointer.
void BM_HitTest5000Widgets(benchmark::State& state) {
    engine::log::setMinLevel(engine::log::Level::Error);
    engine::Engine e;
    Object* c = canvas(e);
    for (int p = 0; p < 50; ++p) {
        Object* panel = widget(e, c, numbered("p", p), {(p % 10) * 190.0f, -(p / 10) * 215.0f}, {190, 215});
        panel->addComponent<engine::ui::Image>();
        for (int i = 0; i < 99; ++i) {
            Object* o = widget(e, panel, numbered("c", i), {(i % 10) * 19.0f, -(i / 10) * 21.0f}, {18, 20});
            o->addComponent<engine::ui::Image>();
        }
    }
    engine::ui::UiSystem::ensure().layoutNow();
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(0, 1920), y(0, 1080);
    int64_t hits = 0;
    for (auto _ : state) {
        Object* h = engine::ui::Raycaster::hit(e.scene(), {x(rng), y(rng)});
        hits += h != nullptr;
        benchmark::DoNotOptimize(h);
    }
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HitTest5000Widgets)->Unit(benchmark::kMicrosecond);

// The layout pass over 5,000 widgets, run twice a frame: as most frames find them (unchanged), and
// with the screen changing size every time (everything placed anew).
void layoutPass(benchmark::State& state, bool resize) {
    engine::log::setMinLevel(engine::log::Level::Error);
    engine::Engine e;
    Object* c = canvas(e);
    for (int p = 0; p < 50; ++p) {
        Object* panel = widget(e, c, numbered("p", p), {(p % 10) * 190.0f, -(p / 10) * 215.0f}, {190, 215});
        for (int i = 0; i < 99; ++i)
            widget(e, panel, numbered("c", i), {(i % 10) * 19.0f, 0}, {18, 20});
    }
    bool wide = false;
    for (auto _ : state) {
        if (resize) {
            wide = !wide;
            engine::ui::Screen::setDesignSize(wide ? 2560.0f : 1920.0f, 1080.0f);
        }
        engine::ui::UiSystem::ensure().layoutNow();
    }
    engine::ui::Screen::reset();
}
void BM_LayoutPass5000Widgets(benchmark::State& state) {
    layoutPass(state, false);
}
BENCHMARK(BM_LayoutPass5000Widgets)->Unit(benchmark::kMicrosecond);
void BM_LayoutPass5000WidgetsResized(benchmark::State& state) {
    layoutPass(state, true);
}
BENCHMARK(BM_LayoutPass5000WidgetsResized)->Unit(benchmark::kMicrosecond);

// The game's figure frame (a body with a name label) 2,000 times under 64 rooms of a map that has
// no interface rectangle: what every per-frame walk of the interface pays for labelled figures.
struct Figures {
    engine::Engine e;
    explicit Figures(int count) {
        engine::log::setMinLevel(engine::log::Level::Error);
        const Object* frame = e.resources().loadTemplate("prefabs/myrole_2");
        Object* map = e.createObject("roles");
        std::vector<Object*> rooms;
        for (int r = 0; r < 64; ++r)
            rooms.push_back(e.createObject(numbered("room", r), map));
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> spread(-2000.0f, 2000.0f);
        for (int i = 0; i < count; ++i) {
            Object* o = e.instantiate(*frame, rooms[static_cast<size_t>(i) % rooms.size()]);
            o->setLocalPosition({spread(rng), spread(rng), 0});
        }
        engine::ui::UiSystem::ensure().layoutNow();
    }
    ~Figures() { engine::log::setMinLevel(engine::log::Level::Info); }
};

void BM_FigureLabelsLayout(benchmark::State& state) {
    Figures f(2000);
    for (auto _ : state)
        engine::ui::UiSystem::ensure().layoutNow();
}
BENCHMARK(BM_FigureLabelsLayout)->Unit(benchmark::kMicrosecond);

void BM_FigureLabelsHitTest(benchmark::State& state) {
    Figures f(2000);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::ui::Raycaster::hit(f.e.scene(), {960, 540}));
}
BENCHMARK(BM_FigureLabelsHitTest)->Unit(benchmark::kMicrosecond);

// The draw pass over the standing figures: nothing changed, nothing made anew.
void BM_FigureLabelsDrawPass(benchmark::State& state) {
    Figures f(2000);
    auto& list = f.e.service<engine::DrawList>();
    engine::ui::DrawPass& pass = engine::ui::UiSystem::ensure().drawPass();
    for (auto _ : state)
        pass.run(f.e.scene(), list);
}
BENCHMARK(BM_FigureLabelsDrawPass)->Unit(benchmark::kMicrosecond);

// The same figures named, with the map moving every frame: the draw list of 2,000 labels is made
// anew each time.
void BM_FigureLabelsNamedMovingDrawPass(benchmark::State& state) {
    Figures f(2000);
    int n = 0;
    for (auto* t : f.e.scene().findComponents<engine::ui::Text>())
        t->setText(numbered("弟子", n++));
    Object* map = f.e.scene().find("roles");
    auto& list = f.e.service<engine::DrawList>();
    engine::ui::DrawPass& pass = engine::ui::UiSystem::ensure().drawPass();
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 100.0f ? 0.0f : x + 1.0f;
        map->setLocalPosition({x, 0, 0});
        pass.run(f.e.scene(), list);
    }
    state.counters["commands"] = static_cast<double>(list.commands().size());
}
BENCHMARK(BM_FigureLabelsNamedMovingDrawPass)->Unit(benchmark::kMicrosecond);

// A whole headless frame of the same figures: input, updates, the two layout passes, the hover
// test and the draw pass.
void BM_FigureLabelsFrame(benchmark::State& state) {
    Figures f(2000);
    for (auto _ : state)
        f.e.step(1.0f / 60.0f);
}
BENCHMARK(BM_FigureLabelsFrame)->Unit(benchmark::kMicrosecond);

// The same frame, the figures named, with the pointer moving over them every frame (the hover test
// runs each time). The goal is printed beside the figure.
void BM_FigureLabelsFramePointerMoving(benchmark::State& state) {
    Figures f(2000);
    int n = 0;
    for (auto* t : f.e.scene().findComponents<engine::ui::Text>())
        t->setText(numbered("弟子", n++));
    engine::ui::EventSystem& events = engine::ui::UiSystem::ensure().events();
    for (int i = 0; i < 3; ++i)
        f.e.step(1.0f / 60.0f);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> x(0, 1920), y(0, 1080);
    int64_t hovered = 0;
    for (auto _ : state) {
        events.pointerMove({x(rng), y(rng)});
        f.e.step(1.0f / 60.0f);
        hovered += events.hovered() != nullptr;
    }
    state.counters["hoverRate"] = static_cast<double>(hovered) / static_cast<double>(state.iterations());
    state.counters["goal_us"] = 400;
}
BENCHMARK(BM_FigureLabelsFramePointerMoving)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
