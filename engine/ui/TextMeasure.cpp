#include "engine/ui/TextMeasure.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/render/FontLibrary.h"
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

// Bytes of the UTF-8 character that starts at `s[i]` (1 for a stray byte).
size_t charLength(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - i);
}

class Measurer {
public:
    Measurer(int fontSize, bool bold) : size_(fontSize) {
        if (FontLibrary* f = fonts())
            font_ = f->font(fontSize, bold);
    }
    float width(std::string_view piece) const {
        if (piece.empty())
            return 0.0f;
        if (font_ != nullptr) {
            const std::string s(piece);
            int w = 0;
            int h = 0;
            if (TTF_SizeUTF8(font_, s.c_str(), &w, &h) == 0)
                return static_cast<float>(w);
        }
        float w = 0.0f;
        for (size_t i = 0; i < piece.size(); i += charLength(piece, i))
            w += static_cast<float>(size_) * (static_cast<unsigned char>(piece[i]) >= 0xE0 ? 1.0f : 0.5f);
        return w;
    }
    float lineHeight() const {
        if (font_ != nullptr)
            return static_cast<float>(TTF_FontLineSkip(font_));
        return static_cast<float>(size_) * 1.25f;
    }

private:
    int size_;
    TTF_Font* font_ = nullptr;
};

}  // namespace

bool TextMeasure::usesFont() {
    return fonts() != nullptr;
}

Vec2 TextMeasure::size(std::string_view text, int fontSize, bool bold, float wrapWidth) {
    if (text.empty())
        return {0.0f, 0.0f};
    const Measurer m(std::clamp(fontSize, 1, 400), bold);
    float widest = 0.0f;
    int lines = 0;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        if (wrapWidth > 0.0f && m.width(line) > wrapWidth) {
            // Greedy by character: each piece takes as many as fit, at least one.
            size_t from = 0;
            while (from < line.size()) {
                size_t to = from + charLength(line, from);
                while (to < line.size()) {
                    const size_t next = to + charLength(line, to);
                    if (m.width(line.substr(from, next - from)) > wrapWidth)
                        break;
                    to = next;
                }
                widest = std::max(widest, m.width(line.substr(from, to - from)));
                ++lines;
                from = to;
            }
            if (line.empty())
                ++lines;
        } else {
            widest = std::max(widest, m.width(line));
            ++lines;
        }
        if (end == text.size())
            break;
        start = end + 1;
    }
    return {widest, static_cast<float>(lines) * m.lineHeight()};
}

Vec2 TextMeasure::size(const Text& text, float wrapWidth) {
    return size(text.text(), text.fontSize(), text.bold(), text.wrap() ? wrapWidth : 0.0f);
}

}  // namespace engine::ui
