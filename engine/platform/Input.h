#pragma once
// Keyboard, mouse button, pointer position, wheel and typed text as game code reads them: held
// now, gone down this frame, gone up this frame. Events that arrive between two frames count for
// the next one, so a key pressed by a test before step() reads as "down" during that step.
// Positions are design units with y up (see ui::Screen). The interface layer owns the instance
// and feeds it; the static readers answer "nothing pressed" when there is none.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Vector.h"

namespace engine {

enum class Key : uint8_t {
    Unknown,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space,
    Return,
    Escape,
    Backspace,
    Delete,
    Tab,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    KeypadEnter,
    Count
};

enum class MouseButton : uint8_t { Left = 0, Right = 1, Middle = 2 };

class Input {
public:
    static constexpr int kMouseButtons = 3;

    // The instance the static readers use (null: none).
    static Input* current();
    static void setCurrent(Input* input);

    static bool getKey(Key key);
    static bool getKeyDown(Key key);
    static bool getKeyUp(Key key);
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static Vec2 mousePosition();
    // Wheel notches this frame; y > 0 is away from the player.
    static Vec2 mouseScrollDelta();
    // Text typed this frame (UTF-8, IME commits included).
    static std::string inputString();
    static bool anyKeyDown();

    // "escape", "a", "f1", "space", ... (case-insensitive); Unknown for any other name.
    static Key keyFromName(std::string_view name);
    static const char* keyName(Key key);

    // Frame boundaries, called by the frame hooks.
    void beginFrame();
    void endFrame();

    void setKey(Key key, bool down);
    void setMouseButton(int button, bool down);
    void setMousePosition(Vec2 position) { mouse_ = position; }
    void addWheel(Vec2 notches);
    void addText(std::string_view utf8);
    // Forgets everything held (the window lost focus; a test starts afresh).
    void releaseAll();

    bool key(Key k) const { return keys_[index(k)].held; }
    bool keyDown(Key k) const { return keys_[index(k)].down == frame_; }
    bool keyUp(Key k) const { return keys_[index(k)].up == frame_; }
    bool button(int b) const { return validButton(b) && buttons_[b].held; }
    bool buttonDown(int b) const { return validButton(b) && buttons_[b].down == frame_; }
    bool buttonUp(int b) const { return validButton(b) && buttons_[b].up == frame_; }
    Vec2 mouse() const { return mouse_; }
    Vec2 wheel() const { return wheelStamp_ == frame_ ? wheel_ : Vec2{}; }
    std::string text() const { return textStamp_ == frame_ ? text_ : std::string(); }
    int64_t frame() const { return frame_; }

private:
    struct State {
        bool held = false;
        int64_t down = -1;
        int64_t up = -1;
    };
    static size_t index(Key k) {
        return static_cast<size_t>(k) < static_cast<size_t>(Key::Count) ? static_cast<size_t>(k) : 0;
    }
    static bool validButton(int b) { return b >= 0 && b < kMouseButtons; }
    int64_t stamp() const { return open_ ? frame_ : frame_ + 1; }

    std::array<State, static_cast<size_t>(Key::Count)> keys_{};
    std::array<State, kMouseButtons> buttons_{};
    Vec2 mouse_{};
    Vec2 wheel_{};
    int64_t wheelStamp_ = -1;
    std::string text_;
    int64_t textStamp_ = -1;
    int64_t frame_ = 0;
    bool open_ = false;
};

}  // namespace engine
