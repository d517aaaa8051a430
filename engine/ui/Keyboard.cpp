/*
 * Passes scripted keys and text straight to the UI's event system, which UiSystem::ensure supplies
 * on each call.
 */
#include "engine/ui/Keyboard.h"

#include "engine/ui/Pointer.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Keyboard::down(Key key) {
    UiSystem::ensure().events().key(key, true);
}
void Keyboard::up(Key key) {
    UiSystem::ensure().events().key(key, false);
}

void Keyboard::press(Key key) {
    down(key);
    up(key);
}

void Keyboard::type(const std::string& utf8) {
    UiSystem::ensure().events().text(utf8);
}
void Keyboard::compose(const std::string& utf8) {
    UiSystem::ensure().events().composition(utf8);
}

bool Keyboard::typeText(std::string_view path, const std::string& utf8) {
    // Nothing is typed when another object covers the field, though the click itself has still
    // been sent.
    if (!Pointer::click(path))
        return false;
    type(utf8);
    return true;
}

}  // namespace engine::ui
