#pragma once
// Readers for the settings the widgets share in asset files: 2-vectors ([x, y] or {"x", "y"}),
// colours (see Color.h), sprites by path, names from a fixed list, and the check that a component
// entry holds no key the component does not know (a misspelt key is an error, not a silent default).
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/Settings.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace engine::ui {

// [left, right, top, bottom].
bool readPadding(const Settings& s, const char* key, float (&out)[4]);
bool readColor(const Settings& s, const char* key, Color& out);
// A missing sprite is an error in the log and the magenta placeholder, not a failed file.
bool readSprite(const Settings& s, const char* key, Sprite& out);
// `out` takes the value paired with the name found at `key`.
template <class E>
bool readChoice(const Settings& s, const char* key, std::initializer_list<std::pair<const char*, E>> names,
                E& out) {
    std::string name;
    if (!s.read(key, name))
        return false;
    std::string known;
    for (const auto& [n, v] : names) {
        if (name == n) {
            out = v;
            return true;
        }
        known += known.empty() ? n : std::string(", ") + n;
    }
    s.fail(std::string("'") + key + "': '" + name + "' is not one of " + known);
}
void checkKeys(const Settings& s, std::initializer_list<std::string_view> known);

}  // namespace engine::ui
