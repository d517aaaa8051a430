#pragma once
// How large a text comes out, in design units, before it is drawn: through the game's font when
// it is there (also with the null renderer: measuring needs no window), else by an estimate of a
// full em for a wide (CJK) character and half an em for any other. Lines break at newlines and,
// with a wrap width above 0, before the character that would pass it.
#include <string_view>

#include "engine/core/Vector.h"

namespace engine::ui {

class Text;

class TextMeasure {
public:
    // Width of the longest line and height of all lines.
    static Vec2 size(std::string_view text, int fontSize, bool bold = false, float wrapWidth = 0.0f);
    // The text component's content at its font size and weight; wrapped at `wrapWidth` when its
    // wrapping is on.
    static Vec2 size(const Text& text, float wrapWidth = 0.0f);
    // Whether the font is used (false: the estimate).
    static bool usesFont();
    // Whether the font has a glyph for every character of `utf8` (true without the font: nothing
    // can be told then). An invalid byte is a character it cannot draw.
    static bool canDraw(std::string_view utf8);
};

}  // namespace engine::ui
