#pragma once
// Scripted keyboard input for tests, through the same dispatch as the real keyboard: keys go to
// Input (read by game code in the next frame, or this one inside a frame) and to the focused
// widget at once; text goes to the focused text input.
#include <string>
#include <string_view>

#include "engine/platform/Input.h"

namespace engine::ui {

class Keyboard {
public:
    static void down(Key key);
    static void up(Key key);
    // Down and up.
    static void press(Key key);
    // Committed text into the focused widget (a typed character or an IME commit).
    static void type(const std::string& utf8);
    // An IME composition in progress (empty: it ended).
    static void compose(const std::string& utf8);
    // Clicks the text input at `path` to focus it, then types. False when the click missed it.
    static bool typeText(std::string_view path, const std::string& utf8);
};

}  // namespace engine::ui
