// Opens the real SDL window on the main scene, draws a few frames and reads them back. Runs under
// Xvfb in CI; skips where there is no display.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "support/RealWindow.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

struct Rgb {
    int r, g, b;
};
Rgb rgb(uint32_t argb) {
    return {int((argb >> 16) & 255), int((argb >> 8) & 255), int(argb & 255)};
}

class SdlWindowTest : public engine_test::EngineTest {
protected:
    void SetUp() override {
        if (const std::string why = real.open(engine, 640, 360); !why.empty())
            GTEST_SKIP() << why;
        window = real.window.get();
        renderer = real.renderer;
    }

    testing_support::RealWindow real;
    engine::Window* window = nullptr;
    engine::SdlRenderer* renderer = nullptr;
};

// Past the second in which the scene fades in from black.
constexpr int kFadedIn = 65;

TEST_F(SdlWindowTest, TheMainSceneDrawsItsChineseTitle) {
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    steps(kFadedIn);
    const auto& px = renderer->capturedPixels();
    ASSERT_EQ(px.size(), static_cast<size_t>(renderer->capturedWidth()) * renderer->capturedHeight());
    ASSERT_FALSE(px.empty());
    std::set<uint32_t> colours(px.begin(), px.end());
    EXPECT_GT(colours.size(), 8u) << "the frame is blank";
    // The title is drawn in gold on the dark background: many bright, warm pixels.
    int gold = 0;
    for (uint32_t p : px) {
        const Rgb c = rgb(p);
        if (c.r > 150 && c.g > 120 && c.b < 140 && c.r > c.b + 60)
            ++gold;
    }
    EXPECT_GT(gold, 200) << "no title text was drawn";
    EXPECT_GT(real.keepScreenshot("title.bmp"), 8u);
    EXPECT_GT(renderer->lastStats().texts, 0);
    EXPECT_GT(renderer->textCache().size(), 0u);
    // Unchanged labels are not rendered again.
    const auto misses = renderer->textCache().misses();
    steps(2);
    EXPECT_EQ(renderer->textCache().misses(), misses);
}

// The difficulty dialog lies under the menu's object "root"; shown, it covers the title.
TEST_F(SdlWindowTest, TheDifficultyDialogDrawsAboveTheTitle) {
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    steps(kFadedIn);
    auto isGold = [](uint32_t p) {
        const Rgb c = rgb(p);
        return c.r > 150 && c.g > 120 && c.b < 140 && c.r > c.b + 60;
    };
    // The title's pixels above the dialog's (golden) buttons.
    const int w = renderer->capturedWidth();
    const int aboveButtons = static_cast<int>(engine::ui::Screen::designToWindow({0, 600}).y);
    std::vector<size_t> title;
    for (size_t i = 0; i < static_cast<size_t>(w) * aboveButtons; ++i) {
        if (isGold(renderer->capturedPixels()[i]))
            title.push_back(i);
    }
    ASSERT_GT(title.size(), 100u);
    engine::Object* dialog = engine.scene().find("root/nanyidumb", true);
    ASSERT_NE(dialog, nullptr);
    dialog->setActive(true);
    steps(1);
    const auto shown = std::count_if(title.begin(), title.end(),
                                     [&](size_t i) { return isGold(renderer->capturedPixels()[i]); });
    EXPECT_EQ(shown, 0) << "the title shows through the dialog";
    // Its window's colour where the title's middle was.
    const engine::Vec2 p = engine::ui::Screen::designToWindow({960, 610});
    const Rgb c = rgb(renderer->capturedPixels()[static_cast<size_t>(int(p.y)) * w + int(p.x)]);
    EXPECT_NEAR(c.r, 36, 8);
    EXPECT_NEAR(c.g, 40, 8);
    EXPECT_NEAR(c.b, 52, 8);
}

TEST_F(SdlWindowTest, AMissingSpriteIsDrawnMagentaAndAFillAmountCutsTheBar) {
    engine::Object* canvas = engine.createObject("c");
    canvas->addComponent<engine::ui::RectTransform>();
    canvas->addComponent<engine::ui::Canvas>();
    engine::Object* bad = engine.createObject("bad", canvas);
    bad->addComponent<engine::ui::RectTransform>()->setSizeDelta({400, 400});
    bad->getComponent<engine::ui::RectTransform>()->setAnchoredPosition({-400, 0});
    bad->addComponent<engine::ui::Image>()->setSprite(engine::Sprites::placeholder("img/none"));
    engine::Object* bar = engine.createObject("bar", canvas);
    bar->addComponent<engine::ui::RectTransform>()->setSizeDelta({400, 100});
    bar->getComponent<engine::ui::RectTransform>()->setAnchoredPosition({400, 0});
    auto* img = bar->addComponent<engine::ui::Image>();
    img->setColor(engine::Color::rgba8(0, 255, 0));
    img->setFillAmount(0.5f);
    steps(1);
    const int w = renderer->capturedWidth(), h = renderer->capturedHeight();
    auto at = [&](engine::Vec2 design) {
        const engine::Vec2 p = engine::ui::Screen::designToWindow(design);
        return rgb(renderer->capturedPixels()[static_cast<size_t>(int(p.y)) * w + int(p.x)]);
    };
    ASSERT_GT(w * h, 0);
    const Rgb m = at({960 - 400 - 100, 540 + 100});
    EXPECT_GT(m.r, 200);
    EXPECT_LT(m.g, 60);
    EXPECT_GT(m.b, 200);
    EXPECT_GT(at({960 + 400 - 100, 540}).g, 200);  // the filled left half
    EXPECT_LT(at({960 + 400 + 100, 540}).g, 60);   // the empty right half
}

// A panel anchored to the top right corner stays in the corner of the letterboxed design screen as
// the window changes shape; the bars beside or above it are the background.
TEST_F(SdlWindowTest, ACornerPanelStaysInTheCornerWhenTheWindowIsResized) {
    engine::Object* canvas = engine.createObject("c");
    canvas->addComponent<engine::ui::RectTransform>();
    canvas->addComponent<engine::ui::Canvas>();
    engine::Object* panel = engine.createObject("panel", canvas);
    auto* rt = panel->addComponent<engine::ui::RectTransform>();
    rt->setAnchors({1, 1}, {1, 1});
    rt->setPivot({1, 1});
    rt->setSizeDelta({300, 200});
    panel->addComponent<engine::ui::Image>()->setColor(engine::Color::rgba8(255, 0, 0));
    struct Size {
        int w, h;
    };
    for (Size size : {Size{640, 360}, Size{900, 360}, Size{640, 600}, Size{400, 300}}) {
        window->setSize(size.w, size.h);
        steps(2);
        const int w = renderer->capturedWidth(), h = renderer->capturedHeight();
        ASSERT_EQ(w, size.w);
        ASSERT_EQ(h, size.h);
        auto at = [&](engine::Vec2 design) {
            const engine::Vec2 p = engine::ui::Screen::designToWindow(design);
            const int x = std::clamp(int(p.x), 0, w - 1), y = std::clamp(int(p.y), 0, h - 1);
            return rgb(renderer->capturedPixels()[static_cast<size_t>(y) * w + x]);
        };
        EXPECT_GT(at({1920 - 10, 1080 - 10}).r, 200) << size.w << "x" << size.h;
        EXPECT_LT(at({1920 - 310, 1080 - 10}).r, 60) << size.w << "x" << size.h;
        EXPECT_LT(at({1920 - 10, 1080 - 210}).r, 60) << size.w << "x" << size.h;
        // The bar beside (a wider window) or above it (a taller one).
        const engine::Vec2 corner = engine::ui::Screen::designToWindow({1920, 1080});
        const bool beside = corner.x + 3 < w, above = corner.y - 3 >= 0;
        EXPECT_EQ(beside, size.w * 9 > size.h * 16) << size.w << "x" << size.h;
        EXPECT_EQ(above, size.w * 9 < size.h * 16) << size.w << "x" << size.h;
        if (beside || above) {
            const int x = beside ? int(corner.x) + 3 : int(corner.x) - 3;
            const int y = above ? int(corner.y) - 3 : int(corner.y) + 3;
            EXPECT_LT(rgb(renderer->capturedPixels()[static_cast<size_t>(y) * w + x]).r, 60)
                << size.w << "x" << size.h;
        }
    }
}

// A filled sprite shows the part its fill keeps, mirrored or not, whether it is drawn at the size
// it is shown or (too large for that, or past the frame's share of new drawings) scaled from the
// sprite's own texture.
TEST_F(SdlWindowTest, ASpriteFillKeepsItsStartEdgeMirroredOrNotAtAnySize) {
    engine::Object* canvas = engine.createObject("c");
    canvas->addComponent<engine::ui::RectTransform>();
    canvas->addComponent<engine::ui::Canvas>();
    auto green = std::make_shared<engine::SpriteDef>();
    green->path = "test/green";
    green->shape = engine::SpriteShape::Rect;
    green->fill = engine::Color::rgba8(0, 255, 0);
    green->borderWidth = 0;
    struct Case {
        bool mirrored;
        engine::ui::FillOrigin origin;
        float width;  // design units; 4000 is past the largest sprite drawn at its shown size
        bool leftShown;
    };
    const Case cases[] = {
        {false, engine::ui::FillOrigin::Start, 600, true},
        {false, engine::ui::FillOrigin::End, 600, false},
        {true, engine::ui::FillOrigin::Start, 600, false},
        {true, engine::ui::FillOrigin::End, 600, true},
        {false, engine::ui::FillOrigin::Start, 4000, true},
        {true, engine::ui::FillOrigin::Start, 4000, false},
    };
    engine::Object* bar = engine.createObject("bar", canvas);
    auto* rt = bar->addComponent<engine::ui::RectTransform>();
    auto* img = bar->addComponent<engine::ui::Image>();
    img->setSprite(green);
    img->setFillAmount(0.5f);
    for (const Case& c : cases) {
        rt->setSizeDelta({c.width, 200});
        bar->setLocalScale({c.mirrored ? -1.0f : 1.0f, 1, 1});
        img->setFillOrigin(c.origin);
        steps(1);
        const int w = renderer->capturedWidth();
        ASSERT_GT(w, 0);
        auto greenAt = [&](float x) {
            const engine::Vec2 p = engine::ui::Screen::designToWindow({x, 540});
            return rgb(renderer->capturedPixels()[static_cast<size_t>(int(p.y)) * w + int(p.x)]).g > 200;
        };
        EXPECT_EQ(greenAt(960 - 150), c.leftShown) << c.mirrored << " " << int(c.origin) << " " << c.width;
        EXPECT_EQ(greenAt(960 + 150), !c.leftShown) << c.mirrored << " " << int(c.origin) << " " << c.width;
    }
    // Many new sizes in one frame: all are drawn in it, the ones past its share scaled.
    std::vector<engine::Object*> tiles;
    for (int i = 0; i < 30; ++i) {
        engine::Object* t = engine.createObject("t" + std::to_string(i), canvas);
        auto* trt = t->addComponent<engine::ui::RectTransform>();
        trt->setSizeDelta({50.0f, 3000.0f - 6.0f * i});  // about 16 x 1000 window pixels, all different
        trt->setAnchoredPosition({-900.0f + i * 60.0f, 0.0f});
        t->addComponent<engine::ui::Image>()->setSprite(green);
        tiles.push_back(t);
    }
    bar->setActive(false);
    steps(1);
    const int w = renderer->capturedWidth();
    for (engine::Object* t : tiles) {
        const engine::Vec2 p = engine::ui::Screen::designToWindow(
            t->getComponent<engine::ui::RectTransform>()->worldRect().center());
        EXPECT_GT(rgb(renderer->capturedPixels()[static_cast<size_t>(int(p.y)) * w + int(p.x)]).g, 200)
            << t->name();
    }
}

// A window standing still is neither drawn nor shown again; a change, an exposed window and a new
// window size are.
TEST_F(SdlWindowTest, AStillWindowIsNotDrawnAgainButAChangeOrAnExposureIs) {
    engine::Object* canvas = engine.createObject("c");
    canvas->addComponent<engine::ui::RectTransform>();
    canvas->addComponent<engine::ui::Canvas>();
    engine::Object* box = engine.createObject("box", canvas);
    box->addComponent<engine::ui::RectTransform>()->setSizeDelta({400, 400});
    auto* img = box->addComponent<engine::ui::Image>();
    img->setColor(engine::Color::rgba8(255, 0, 0));
    steps(5);  // the window's first events come and go
    const int w = renderer->capturedWidth();
    auto centre = [&] {
        const engine::Vec2 p = engine::ui::Screen::designToWindow({960, 540});
        return rgb(renderer->capturedPixels()[static_cast<size_t>(int(p.y)) * w + int(p.x)]);
    };
    ASSERT_GT(w, 0);
    EXPECT_GT(centre().r, 200);
    const int64_t still = renderer->framesDrawn();
    steps(5);
    EXPECT_EQ(renderer->framesDrawn(), still);

    img->setColor(engine::Color::rgba8(0, 0, 255));
    steps(3);
    EXPECT_EQ(renderer->framesDrawn(), still + 1);
    EXPECT_GT(centre().b, 200);
    EXPECT_LT(centre().r, 60);

    SDL_Event expose{};
    expose.type = SDL_WINDOWEVENT;
    expose.window.event = SDL_WINDOWEVENT_EXPOSED;
    expose.window.windowID = SDL_GetWindowID(window->sdl());
    ASSERT_EQ(SDL_PushEvent(&expose), 1);
    steps(3);
    EXPECT_EQ(renderer->framesDrawn(), still + 2);

    window->setSize(800, 450);
    steps(3);
    EXPECT_GT(renderer->framesDrawn(), still + 2);
    EXPECT_EQ(renderer->capturedWidth(), 800);
    EXPECT_GT(rgb(renderer->capturedPixels()[static_cast<size_t>(225) * 800 + 400]).b, 200);
}

}  // namespace
