#pragma once
// The game's desktop window (SDL2): resizable, titled with the game's name, and the pump that
// turns its mouse, wheel, key, text and IME events into the interface layer's input. The window
// size goes to ui::Screen, so that window pixels map onto the letterboxed design screen.
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

namespace ui {
class UiSystem;
}

class Window {
public:
    struct Options {
        std::string title = "宗门";
        // 0: the size that fits the display (fittingSize).
        int width = 0;
        int height = 0;
        bool hidden = false;
    };
    enum class Failure { None, NoDisplay, NoWindow };
    struct Size {
        int width, height;
        bool operator==(const Size&) const = default;
    };

    // Set to 1, this lets SDL's offscreen and dummy drivers stand in for a display; otherwise
    // they count as no display, since a window nobody can see would run for ever.
    static constexpr const char* kAllowHeadless = "ZONGMEN_ALLOW_HEADLESS";

    // Null, with the reason in the log and in `failure`, when there is no display or SDL cannot
    // make a window.
    static std::unique_ptr<Window> open(const Options& options, Failure* failure = nullptr);
    static std::unique_ptr<Window> open() { return open(Options{}); }
    // The largest 16:9 size within 85% of the display's usable area, at most 1920×1080 and at
    // least 640×360.
    static Size fittingSize(int usableWidth, int usableHeight);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    // Makes this window the interface layer's event source and IME switch.
    void attach(ui::UiSystem& ui);
    // Reads every pending event (the interface layer calls it once a frame once attached).
    void pump();
    bool closeRequested() const { return closeRequested_; }
    void setSize(int width, int height);

private:
    Window() = default;
    void updateScreenSize();

    SDL_Window* window_ = nullptr;
    ui::UiSystem* ui_ = nullptr;
    bool closeRequested_ = false;
};

}  // namespace engine
