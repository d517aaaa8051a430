#include "engine/ui/TextMeasure.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextLines.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// Opened on the first measurement when the font file exists; never when it does not, so that a
// machine without the font gets the renderer's one error and no second one.
FontLibrary* fonts() {
    static std::unique_ptr<FontLibrary> library = [] {
        return FontLibrary::findFontFile().empty() ? nullptr : std::make_unique<FontLibrary>();
    }();
    return library && library->available() ? library.get() : nullptr;
}

// Without the font: a full em for a wide (CJK) character, half an em for any other.
float estimate(std::string_view piece, int size) {
    float w = 0.0f;
    for (size_t i = 0; i < piece.size(); i += TextLines::charLength(piece, i))
        w += static_cast<float>(size) * (static_cast<unsigned char>(piece[i]) >= 0xE0 ? 1.0f : 0.5f);
    return w;
}

Vec2 estimated(std::string_view text, int size, float wrapWidth) {
    float widest = 0.0f;
    int lines = 0;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        float run = 0.0f;
        ++lines;
        for (size_t i = 0; i < line.size(); i += TextLines::charLength(line, i)) {
            const float w = estimate(line.substr(i, TextLines::charLength(line, i)), size);
            if (wrapWidth > 0.0f && run > 0.0f && run + w > wrapWidth) {
                widest = std::max(widest, run);
                run = 0.0f;
                ++lines;
            }
            run += w;
        }
        widest = std::max(widest, run);
        if (end == text.size())
            break;
        start = end + 1;
    }
    return {widest, static_cast<float>(lines) * static_cast<float>(size) * 1.25f};
}

}  // namespace

bool TextMeasure::usesFont() {
    return fonts() != nullptr;
}

bool TextMeasure::canDraw(std::string_view s) {
    FontLibrary* f = fonts();
    TTF_Font* font = f ? f->font(24, false) : nullptr;
    if (font == nullptr)
        return true;
    for (size_t i = 0; i < s.size();) {
        const size_t n = TextLines::charLength(s, i);
        const auto lead = static_cast<unsigned char>(s[i]);
        const size_t whole = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        if (whole != n)
            return false;  // a stray or cut-off byte
        uint32_t cp = n == 1 ? lead : n == 2 ? (lead & 0x1Fu) : n == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
        for (size_t k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        if (n > 1 && cp < 0x80)
            return false;
        if (cp >= 0x20 && !TTF_GlyphIsProvided32(font, cp))
            return false;
        i += n;
    }
    return true;
}

Vec2 TextMeasure::size(std::string_view text, int fontSize, bool bold, float wrapWidth) {
    if (text.empty())
        return {0.0f, 0.0f};
    fontSize = std::clamp(fontSize, 1, 400);
    // At the pixel size the renderer draws it, then back to design units: font widths do not grow
    // in step with the size, so a text measured at one size and drawn at another misses its box.
    const float scale = Screen::scale() > 0.0f ? Screen::scale() : 1.0f;
    FontLibrary* f = fonts();
    TTF_Font* font = f ? f->font(TextLines::pixelSize(static_cast<float>(fontSize), scale), bold) : nullptr;
    if (font == nullptr)
        return estimated(text, fontSize, wrapWidth);
    const int wrap = wrapWidth > 0.0f ? TextLines::wrapPixels(wrapWidth, scale) : 0;
    int widest = 0;
    const auto lines = TextLines::split(font, text, wrap);
    for (const std::string_view line : lines)
        widest = std::max(widest, TextLines::width(font, line));
    const float height = static_cast<float>(lines.size()) * static_cast<float>(TTF_FontLineSkip(font));
    return {static_cast<float>(widest) / scale, height / scale};
}

Vec2 TextMeasure::size(const Text& text, float wrapWidth) {
    return size(text.text(), text.fontSize(), text.bold(), text.wrap() ? wrapWidth : 0.0f);
}

}  // namespace engine::ui
