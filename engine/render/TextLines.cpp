/*
 * split() decides the breaks by measuring with the font, and broken() joins its lines with
 * newlines for the renderer. pixelSize() and wrapPixels() turn design units into the whole pixels
 * that both work in.
 */
#include "engine/render/TextLines.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A box sized to a measured width comes back from the float round trip a hair narrower.
constexpr float kSlack = 0.01f;
}  // namespace

int TextLines::pixelSize(float designSize, float scale) {
    return std::max(1, static_cast<int>(std::lround(designSize * scale)));
}

int TextLines::wrapPixels(float designWidth, float scale) {
    // Truncated, so the wrap never exceeds the box by more than the slack: 99.995 becomes 100, but
    // 99.9 becomes 99. At least 1, because 0 would turn wrapping off in split().
    return std::max(1, static_cast<int>(designWidth * scale + kSlack));
}

size_t TextLines::charLength(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // The lead byte gives the length (0xE5 means 3); the cap keeps a character cut off at the end
    // within the string.
    return std::min(n, s.size() - i);
}

int TextLines::width(TTF_Font* font, std::string_view line) {
    if (line.empty() || font == nullptr)
        return 0;
    const std::string s(line);
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 0;
}

// The views point into `text`, which must outlive them.
std::vector<std::string_view> TextLines::split(TTF_Font* font, std::string_view text, int wrap) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // The <= lets a trailing newline yield a last empty line: "a\n" gives "a" and "". An empty
    // text gives one empty line.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (wrap > 0 && !line.empty() && width(font, line) > wrap) {
            size_t from = 0;
            while (from < line.size()) {
                // The first character is taken unmeasured, so the loop advances even when it alone
                // is too wide. With 10 pixel characters and a wrap of 25, five of them split 2, 2,
                // 1.
                size_t to = from + charLength(line, from);
                while (to < line.size()) {
                    const size_t next = to + charLength(line, to);
                    if (width(font, line.substr(from, next - from)) > wrap)
                        break;
                    to = next;
                }
                out.push_back(line.substr(from, to - from));
                from = to;
            }
        } else {
            out.push_back(line);
        }
        if (end == text.size())
            break;
        start = end + 1;
    }
    return out;
}

std::string TextLines::broken(TTF_Font* font, std::string_view text, int wrap) {
    std::string out;
    out.reserve(text.size() + 8);
    bool first = true;
    for (const std::string_view line : split(font, text, wrap)) {
        if (!first)
            out.push_back('\n');
        out.append(line);
        first = false;
    }
    return out;
}

}  // namespace engine
