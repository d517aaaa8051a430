/*
 * Opens the SDL window and, once attached to a UiSystem, feeds it input from SDL's event queue.
 * Pointer positions pass through ui::Screen on their way to the event system, so the screen size
 * is refreshed on opening, attaching and resizing; a stale size would misplace clicks. In the
 * other direction, the interface layer calls back to switch text input on and off. Each opened
 * window holds one reference on SDL's video subsystem and gives it back when destroyed.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/platform/Log.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Letters, digits and function keys are mapped by their offset from the first of the run, so Key
// must keep A to Z, Num0 to Num9 and F1 to F12 consecutive and in this order. SDLK_c, for example,
// is Key::A + 2.
Key keyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_KP_ENTER:
            return Key::KeypadEnter;
        default:
            return Key::Unknown;
    }
}

// SDL numbers the middle button before the right one, while the event system gets left 0, right 1,
// middle 2. Other buttons give -1, which pump ignores.
int buttonOf(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

bool headlessDriver(const char* driver) {
    // A null driver name becomes an empty string, which matches neither headless driver.
    const std::string d = driver ? driver : "";
    return d == "offscreen" || d == "dummy";
}

bool headlessAllowed() {
    const char* v = std::getenv(Window::kAllowHeadless);
    return v && std::string(v) == "1";
}

}  // namespace

// Takes the tightest of three widths: 85% of the usable width, the 16:9 width for 85% of the
// usable height, and the cap. For 1920 by 1040 these are 1632, 1571 and 1920; 1571 rounds down to
// 1568, giving 1568 by 882. The minimum is applied last, so on a very small display the result can
// exceed the usable area.
Window::Size Window::fittingSize(int usableWidth, int usableHeight) {
    constexpr int kMaxWidth = 1920, kMinWidth = 640;
    // Integer arithmetic so that a boundary size gives the same answer on every machine.
    int width = std::min({static_cast<int>(int64_t{usableWidth} * 85 / 100),
                          static_cast<int>(int64_t{usableHeight} * 85 * 16 / (100 * 9)), kMaxWidth});
    // A multiple of 16 keeps the height whole at 16:9.
    width = std::max(width / 16 * 16, kMinWidth);
    return {width, width / 16 * 9};
}

std::unique_ptr<Window> Window::open(const Options& options, Failure* failure) {
    auto fail = [failure](Failure f) {
        if (failure)
            *failure = f;
        return nullptr;
    };
    if (failure)
        *failure = Failure::None;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ZM_LOG_ERROR("window", std::string("SDL video could not start: ") + SDL_GetError());
        return fail(Failure::NoDisplay);
    }
    if (headlessDriver(SDL_GetCurrentVideoDriver()) && !headlessAllowed()) {
        // The driver's name must be read before the subsystem is shut down, as SDL has no current
        // driver afterwards.
        ZM_LOG_ERROR("window", std::string("SDL found only its '") + SDL_GetCurrentVideoDriver() +
                                   "' driver, no display (" + kAllowHeadless + "=1 allows it)");
        // Failures after a successful start must release the video subsystem themselves, since no
        // Window exists yet to do it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(Failure::NoDisplay);
    }
    Size size{options.width, options.height};
    // If either dimension is missing, both are replaced; a lone width or height is not honoured.
    if (size.width <= 0 || size.height <= 0) {
        // These bounds serve when the display cannot be queried and lead to a window of 1088 by
        // 612.
        SDL_Rect usable{0, 0, 1280, 720};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
            ZM_LOG_WARN("window", std::string("the display's size is unknown: ") + SDL_GetError());
        size = fittingSize(usable.w, usable.h);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     size.width, size.height, flags);
    if (!w) {
        ZM_LOG_ERROR("window", std::string("the window could not be opened: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail(Failure::NoWindow);
    }
    // The constructor is private, so std::make_unique cannot call it. From here on the destructor
    // releases the SDL window and the subsystem.
    std::unique_ptr<Window> window(new Window());
    window->window_ = w;
    // SDL starts with text input on; it belongs to a focused text field only.
    SDL_StopTextInput();
    window->updateScreenSize();
    return window;
}

Window::~Window() {
    // ui_ is not owned and may have been replaced, so it is used only while it is still the
    // current system. Its callbacks capture this window and must be dropped before the window
    // goes.
    if (ui_ && ui::UiSystem::current() == ui_) {
        ui_->setEventPump(nullptr);
        ui_->setTextInputSink(nullptr);
    }
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::attach(ui::UiSystem& ui) {
    ui_ = &ui;
    ui.setEventPump([this] { pump(); });
    ui.setTextInputSink([this](bool on, const ui::Rect& area) {
        if (!on) {
            SDL_StopTextInput();
            return;
        }
        // Design y grows upwards and window y downwards, so the area's (x, yMax) corner becomes
        // the top left and (xMax, y) the bottom right, keeping width and height positive.
        const Vec2 a = ui::Screen::designToWindow({area.x, area.yMax()});
        const Vec2 b = ui::Screen::designToWindow({area.xMax(), area.y});
        SDL_Rect r{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(b.x - a.x),
                   static_cast<int>(b.y - a.y)};
        // The rectangle is set before text input starts, so the IME knows from the outset where
        // the field is.
        SDL_SetTextInputRect(&r);
        SDL_StartTextInput();
    });
    updateScreenSize();
}

void Window::setSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    // Refreshed at once, so that coordinates mapped before the next pump already use the new size.
    updateScreenSize();
}

void Window::updateScreenSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    ui::Screen::setWindowSize(w, h);
}

void Window::pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            // Nothing clears this flag, so a close request stays visible until the owner looks.
            closeRequested_ = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                updateScreenSize();
            if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                closeRequested_ = true;
            // A key or button let go while another window has the focus may not be reported here,
            // and would otherwise seem held down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && ui_)
                ui_->events().releaseAll();
            continue;
        }
        // Without an interface, input events are still taken off the queue but discarded.
        if (!ui_)
            continue;
        ui::EventSystem& ev = ui_->events();
        switch (e.type) {
            case SDL_MOUSEMOTION:
                ev.pointerMove(ui::Screen::windowToDesign(
                    {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const int b = buttonOf(e.button.button);
                if (b < 0)
                    break;
                // The pointer moves to the click's own position first, so the press lands
                // correctly even without a preceding motion event.
                ev.pointerMove(ui::Screen::windowToDesign(
                    {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
                ev.pointerButton(b, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_MOUSEWHEEL: {
                // SDL reports reversed values for a flipped wheel; the sign change undoes that, so
                // -0.5 becomes 0.5.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                ev.wheel({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Unmapped keys are forwarded as Key::Unknown, and the repeats of a held key
                // arrive as further presses.
                ev.key(keyOf(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                ev.text(e.text.text);
                break;
            case SDL_TEXTEDITING:
                ev.composition(e.edit.text);
                break;
            default:
                break;
        }
    }
}

}  // namespace engine
