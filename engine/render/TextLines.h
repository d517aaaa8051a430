#pragma once
// One way to lay a text out in lines at a font's pixel size, shared by the measure (which sizes
// boxes) and the renderer (which draws into them), so that a box sized for a text holds it when
// drawn: lines break at newlines and, with a wrap width above 0, before the character that would
// pass it (greedy by character, at least one character a line).
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class TextLines {
public:
    // The pixel size a text of `designSize` units is drawn at on a screen of `scale` window pixels
    // per design unit, and the wrap width in pixels of a box `designWidth` units wide.
    static int pixelSize(float designSize, float scale);
    static int wrapPixels(float designWidth, float scale);

    // Bytes of the UTF-8 character that starts at `s[i]` (1 for a stray byte).
    static size_t charLength(std::string_view s, size_t i);
    // Width in pixels of one line (no newline in it) through `font`.
    static int width(TTF_Font* font, std::string_view line);
    // The lines of `text`; `wrapPixels` 0 breaks only at newlines.
    static std::vector<std::string_view> split(TTF_Font* font, std::string_view text, int wrapPixels);
    // `text` with a newline at every break, as drawn.
    static std::string broken(TTF_Font* font, std::string_view text, int wrapPixels);
};

}  // namespace engine
