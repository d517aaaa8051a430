/*
 * Reads padding, colours and sprites from asset settings. An absent key returns false and leaves
 * the output as it was, so a caller's default survives.
 */
#include "engine/ui/UiSettings.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Log.h"

namespace engine::ui {

bool readPadding(const Settings& s, const char* key, float (&out)[4]) {
    if (!s.has(key))
        return false;
    std::vector<float> p;
    s.read(key, p);
    // The copy below writes as many values as were read, so the count must match the array of
    // four.
    if (p.size() != 4)
        s.fail(std::string("'") + key + "' is [left, right, top, bottom]");
    std::copy(p.begin(), p.end(), out);
    return true;
}

bool readColor(const Settings& s, const char* key, Color& out) {
    if (!s.has(key))
        return false;
    std::string error;
    auto c = parseColor(s.json().at(key), error);
    if (!c)
        s.fail(std::string("'") + key + "': " + error);
    out = *c;
    return true;
}

bool readSprite(const Settings& s, const char* key, Sprite& out) {
    std::string path;
    if (!s.read(key, path))
        return false;
    // An empty path clears the sprite and counts as read, unlike an absent key.
    if (path.empty()) {
        out = nullptr;
        return true;
    }
    out = Sprites::find(path);
    if (!out) {
        ZM_LOG_ERROR("sprites", s.file() + ": object '" + s.objectPath() + "': no sprite '" + path +
                                    "' in sprites.json; drawn as the placeholder");
        // Still returns true, as the output now holds the placeholder.
        out = Sprites::placeholder(path);
    }
    return true;
}

}  // namespace engine::ui
