#pragma once
// Field adapters for the settings the widgets share in asset files: paddings, colours (see
// Color.h) and sprites by path (see ComponentFields.h for names from a fixed list).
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

}  // namespace engine::ui
