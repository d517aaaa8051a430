/*
 * get() looks a string up by a borrowed key and, on a miss, breaks it into lines, renders it and
 * stores the texture. The cache owns the textures and destroys them in endFrame() or the
 * destructor, so the renderer has to outlive it. frame_ counts endFrame() calls and is the clock
 * that entries age by.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>

#include "engine/platform/Log.h"
#include "engine/render/TextLines.h"

namespace engine {

namespace {
// Kept however long they go unused; past this many entries, stale ones go.
constexpr size_t kSoftLimit = 2048;
constexpr int64_t kStaleFrames = 300;
}  // namespace

// Bold takes bit 0, align the bits from 1, the wrap width those from 3 and the pixel size those
// from 32. Collisions cost only time, since KeyEqual compares every field.
size_t TextCache::KeyHash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>()(k.text);
    h ^= std::hash<int64_t>()((int64_t(k.pixelSize) << 32) ^ (int64_t(k.wrapWidth) << 3) ^ (k.align << 1) ^
                              k.bold) +
         0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

TextCache::~TextCache() {
    for (auto& [k, e] : entries_) {
        if (e.texture)
            SDL_DestroyTexture(e.texture);
    }
}

const TextCache::Entry& TextCache::get(std::string_view text, int pixelSize, int wrapWidth, int align,
                                       bool bold) {
    const KeyView key{text, pixelSize, wrapWidth, align, bold};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        ++hits_;
        it->second.lastUsed = frame_;
        return it->second;
    }
    ++misses_;
    Entry e;
    e.lastUsed = frame_;
    TTF_Font* font = fonts_.font(pixelSize, bold);
    // An empty text, a missing font or a failed render still stores an entry with a null texture,
    // so it is not tried again on each call.
    if (font && !text.empty()) {
        // Broken into lines here, as the measure breaks them (SDL_ttf's own wrapping prefers
        // spaces and would break elsewhere); SDL_ttf then breaks only at the newlines.
        const std::string owned = TextLines::broken(font, text, wrapWidth > 0 ? wrapWidth : 0);
        TTF_SetFontWrappedAlign(font, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                      : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                   : TTF_WRAPPED_ALIGN_LEFT);
        SDL_Surface* s =
            TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), SDL_Color{255, 255, 255, 255}, 0);
        if (s) {
            e.texture = SDL_CreateTextureFromSurface(renderer_, s);
            e.width = s->w;
            e.height = s->h;
            SDL_FreeSurface(s);
            if (e.texture)
                SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        } else {
            ZM_LOG_WARN("render", std::string("text not rendered: ") + TTF_GetError());
        }
    }
    // Map growth does not move entries, so the reference holds until endFrame() erases that entry.
    return entries_.emplace(Key{std::string(text), pixelSize, wrapWidth, align, bold}, e).first->second;
}

void TextCache::endFrame() {
    ++frame_;
    if (entries_.size() <= kSoftLimit)
        return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used at frame 10 survives while frame_ is 310 and goes at 311.
        if (frame_ - it->second.lastUsed > kStaleFrames) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
