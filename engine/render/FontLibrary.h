#pragma once
// The game's font (WenQuanYi Micro Hei, with full simplified Chinese) opened through SDL2_ttf,
// one handle per pixel size and weight. The font is looked up at Debian's path, then at a short
// list of other known places; when none has it, every text is left undrawn and one clear error
// says why.
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
public:
    static constexpr const char* kDebianPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when the font could not be found or opened.
    TTF_Font* font(int pixelSize, bool bold = false);
    bool available() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

    // The first existing file of the known places, or "".
    static std::string findFontFile();

private:
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::string path_;
    bool ttfStarted_ = false;
};

}  // namespace engine
