/*
 * Finds a font file once, at construction, then opens handles as sizes are asked for and keeps
 * them until destruction. The library owns the handles, so callers must not close them.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/Log.h"

namespace engine {

std::string FontLibrary::findFontFile() {
    static const char* const places[] = {
        kDebianPath,
        "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy-microhei/wqy-microhei.ttc",
        "/usr/local/share/fonts/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    };
    // With the error_code overload, a path that cannot be examined counts as absent instead of
    // throwing.
    std::error_code ec;
    for (const char* p : places) {
        if (std::filesystem::is_regular_file(p, ec))
            return p;
    }
    return {};
}

FontLibrary::FontLibrary() {
    // SDL_ttf counts its starts; each library holds one, so that closing one leaves the others'
    // fonts open.
    if (TTF_Init() != 0) {
        ZM_LOG_ERROR("render", std::string("SDL_ttf could not start: ") + TTF_GetError());
        // path_ stays empty here, which makes font() return null without calling SDL_ttf.
        return;
    }
    ttfStarted_ = true;
    path_ = findFontFile();
    if (path_.empty())
        ZM_LOG_ERROR("render", std::string("the Chinese font is missing: install fonts-wqy-microhei (") +
                                   kDebianPath + "); texts are not drawn");
}

FontLibrary::~FontLibrary() {
    for (auto& [key, f] : fonts_) {
        if (f)
            TTF_CloseFont(f);
    }
    if (ttfStarted_)
        TTF_Quit();
}

TTF_Font* FontLibrary::font(int pixelSize, bool bold) {
    if (path_.empty())
        return nullptr;
    // Clamped before the key is built, so requests for 600 and 512 share one handle.
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end())
        return it->second;
    TTF_Font* f = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!f) {
        ZM_LOG_ERROR("render", "cannot open the font " + path_ + ": " + TTF_GetError());
    } else if (bold) {
        TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    // A null from a failed open is stored too, so that key logs its error once, not at every
    // request.
    fonts_[key] = f;
    return f;
}

}  // namespace engine
