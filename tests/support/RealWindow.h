#pragma once
// A real SDL window for the tests that draw: a capturing renderer on the engine and the window
// as the interface's event source. Under Xvfb in scripts/test.sh; where there is no display the
// test skips itself with the reason open() gives.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"
#include "support/StrictLog.h"

namespace testing_support {

// The X, input-method and D-Bus client libraries that SDL loads keep some memory for the life of the
// process; with a window open, what is allocated is theirs more than ours (our drawing code is
// checked for leaks by the headless tests).
struct ForeignAllocations {
#if defined(__SANITIZE_ADDRESS__)
    ForeignAllocations() {
        __lsan_disable();
    }
    ~ForeignAllocations() {
        __lsan_enable();
    }
#endif
};

class RealWindow {
public:
    // Empty when the window is open; otherwise why there is none (a reason to skip).
    std::string open(engine::Engine& engine, int width, int height) {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            return "no display";
        lockDisplay();
        {
            StrictLog::ExpectErrors expect;
            window = engine::Window::open({"宗门", width, height, false});
        }
        if (!window)
            return std::string("no window: ") + SDL_GetError();
        auto r = engine::SdlRenderer::create(*window, {true, true});
        if (!r) {
            ADD_FAILURE() << "a window without a renderer";
            window.reset();
            return "no renderer";
        }
        renderer = r.get();
        renderer->setCapture(true);
        engine.setRenderer(std::move(r));
        window->attach(engine::ui::UiSystem::ensure());
        engine_ = &engine;
        return {};
    }
    // Queues a left-button mouse event at a design point, as the system would; the window's pump
    // reads it in the next frame. False (with the reason in the test) when SDL refuses it.
    bool pushMouse(Uint32 type, engine::Vec2 design) {
        const engine::Vec2 p = engine::ui::Screen::designToWindow(design);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window->sdl());
            e.motion.x = static_cast<int>(p.x);
            e.motion.y = static_cast<int>(p.y);
        } else {
            e.button.windowID = SDL_GetWindowID(window->sdl());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<int>(p.x);
            e.button.y = static_cast<int>(p.y);
        }
        const bool queued = SDL_PushEvent(&e) == 1;
        EXPECT_TRUE(queued) << SDL_GetError();
        return queued;
    }

    // Queues a mouse event at a design point and steps the engine a frame, in which the window's
    // pump reads it.
    void mouse(Uint32 type, engine::Vec2 design, float frame) {
        if (pushMouse(type, design))
            engine_->step(frame);
    }
    // A left click, frame by frame, on the centre of the object at `path` after a layout pass.
    void click(const std::string& path, float frame) {
        engine::ui::UiSystem::ensure().layoutNow();
        const auto at = engine::ui::Pointer::centerOf(path);
        ASSERT_TRUE(at) << path;
        mouse(SDL_MOUSEMOTION, *at, frame);
        mouse(SDL_MOUSEBUTTONDOWN, *at, frame);
        mouse(SDL_MOUSEBUTTONUP, *at, frame);
    }

    // The wheel turned `notches` (y > 0 away from the player) with the pointer at a design point,
    // then a frame.
    void wheel(engine::Vec2 design, float notches, float frame) {
        mouse(SDL_MOUSEMOTION, design, frame);
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = SDL_GetWindowID(window->sdl());
        e.wheel.y = static_cast<Sint32>(notches);
        e.wheel.preciseY = notches;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        if (SDL_PushEvent(&e) == 1)
            engine_->step(frame);
        else
            ADD_FAILURE() << SDL_GetError();
    }
    // A press at one design point, a move in `moves` steps and a release at another.
    void drag(engine::Vec2 from, engine::Vec2 to, float frame, int moves = 6) {
        mouse(SDL_MOUSEMOTION, from, frame);
        mouse(SDL_MOUSEBUTTONDOWN, from, frame);
        for (int i = 1; i <= moves; ++i)
            mouse(SDL_MOUSEMOTION, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)),
                  frame);
        mouse(SDL_MOUSEBUTTONUP, to, frame);
    }

    // A key pressed and let go, as the system sends it; the window's pump reads it in the next
    // frame.
    void pushKey(SDL_Keycode key) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.windowID = SDL_GetWindowID(window->sdl());
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = key;
            EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
    }
    // Text committed by the system's input method (UTF-8, at most 31 bytes an event).
    void pushText(const std::string& utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(window->sdl());
        ASSERT_LT(utf8.size(), sizeof(e.text.text));
        std::copy(utf8.begin(), utf8.end(), e.text.text);
        EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    // The captured pixel of the last frame at a design point (ARGB; 0 off the frame).
    uint32_t pixelAt(engine::Vec2 design) const {
        const engine::Vec2 c = engine::ui::Screen::designToWindow(design);
        return pixel(static_cast<int>(c.x), static_cast<int>(c.y));
    }
    // The distinct colours of the last frame within `radius` window pixels of a design point.
    std::set<uint32_t> coloursAround(engine::Vec2 design, int radius) const {
        std::set<uint32_t> out;
        const engine::Vec2 c = engine::ui::Screen::designToWindow(design);
        for (int y = int(c.y) - radius; y <= int(c.y) + radius; ++y) {
            for (int x = int(c.x) - radius; x <= int(c.x) + radius; ++x)
                out.insert(pixel(x, y));
        }
        return out;
    }
    // Keeps the last frame as a BMP beside the test program and reads the file back: the number
    // of distinct colours in it (0, with the reason in the test, when it was not written).
    size_t keepScreenshot(const std::string& name) const {
        const auto file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
        const int w = renderer->capturedWidth(), h = renderer->capturedHeight();
        auto pixels = renderer->capturedPixels();
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
        if (!s) {
            ADD_FAILURE() << SDL_GetError();
            return 0;
        }
        std::filesystem::remove(file);
        const bool saved = SDL_SaveBMP(s, file.c_str()) == 0;
        SDL_FreeSurface(s);
        SDL_Surface* back = saved ? SDL_LoadBMP(file.c_str()) : nullptr;
        SDL_Surface* argb = back ? SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (!argb) {
            ADD_FAILURE() << file << ": " << SDL_GetError();
            SDL_FreeSurface(back);
            return 0;
        }
        std::set<uint32_t> colours;
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                                y * argb->pitch);
            colours.insert(row, row + argb->w);
        }
        SDL_FreeSurface(argb);
        SDL_FreeSurface(back);
        return colours.size();
    }

    ~RealWindow() {
        if (engine_)
            engine_->setRenderer(std::make_unique<engine::NullRenderer>());
        window.reset();
        if (lock_ >= 0)
            ::close(lock_);
    }

    std::unique_ptr<engine::Window> window;
    engine::SdlRenderer* renderer = nullptr;

private:
    uint32_t pixel(int x, int y) const {
        const int w = renderer->capturedWidth(), h = renderer->capturedHeight();
        if (x < 0 || y < 0 || x >= w || y >= h)
            return 0;
        return renderer->capturedPixels()[static_cast<size_t>(y) * w + x];
    }
    // Test programs run in parallel on one display, and a window that opens takes the focus from
    // the others, which lets go of their pressed buttons: one window at a time per display.
    void lockDisplay() {
        const char* display = std::getenv("DISPLAY");
        std::string name = display ? display : "wayland";
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        const std::string path =
            (std::filesystem::temp_directory_path() / ("zongmen-window-" + name + ".lock")).string();
        lock_ = ::open(path.c_str(), O_CREAT | O_RDWR, 0666);
        if (lock_ >= 0 && ::flock(lock_, LOCK_EX) != 0) {
            ::close(lock_);
            lock_ = -1;
        }
    }

    ForeignAllocations foreign_;
    int lock_ = -1;
    engine::Engine* engine_ = nullptr;
};

// A headless scene fixture `Scene` drawn in a real window of `W` × `H` window pixels; a test of it
// skips itself where there is no display.
template <class Scene, int W = 960, int H = 540>
class InRealWindow : public Scene {
protected:
    void SetUp() override {
        const std::string why = real.open(this->engine, W, H);
        if (!why.empty())
            GTEST_SKIP() << why;
    }
    RealWindow real;
};

}  // namespace testing_support
