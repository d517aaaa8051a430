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
        int width = 1280;
        int height = 720;
        bool hidden = false;
    };

    // Null, with the reason in the log, when SDL has no display or cannot make a window.
    static std::unique_ptr<Window> open(const Options& options);
    static std::unique_ptr<Window> open() { return open(Options{}); }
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
