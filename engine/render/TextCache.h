#pragma once
// Laid-out strings as textures, rendered white once per (text, pixel size, wrap width, alignment,
// weight) and tinted when drawn, so an unchanged label never goes through the font again and a
// colour or fade change costs nothing. Entries unused for a while are dropped.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/FontLibrary.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int64_t lastUsed = 0;
    };

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // `wrapWidth` 0: lines break only at newlines. `align` 0 left, 1 centre, 2 right. Null texture
    // for an empty string or when there is no font.
    // Looked up without copying the string; only a new entry keeps a copy.
    const Entry& get(std::string_view text, int pixelSize, int wrapWidth, int align, bool bold);
    // Called once a frame: drops what has not been drawn for a while when the cache is large.
    void endFrame();

    size_t size() const { return entries_.size(); }
    int64_t hits() const { return hits_; }
    int64_t misses() const { return misses_; }

private:
    // The stored key and the one looked up with differ only in who owns the string.
    template <class S>
    struct BasicKey {
        S text;
        int pixelSize;
        int wrapWidth;
        int align;
        bool bold;
    };
    using Key = BasicKey<std::string>;
    using KeyView = BasicKey<std::string_view>;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
        size_t operator()(const Key& k) const { return (*this)(view(k)); }
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const {
            return a.pixelSize == b.pixelSize && a.wrapWidth == b.wrapWidth && a.align == b.align &&
                   a.bold == b.bold && a.text == b.text;
        }
        bool operator()(const Key& a, const Key& b) const { return (*this)(view(a), view(b)); }
        bool operator()(const KeyView& a, const Key& b) const { return (*this)(a, view(b)); }
        bool operator()(const Key& a, const KeyView& b) const { return (*this)(view(a), b); }
    };
    static KeyView view(const Key& k) { return {k.text, k.pixelSize, k.wrapWidth, k.align, k.bold}; }

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::unordered_map<Key, Entry, KeyHash, KeyEqual> entries_;
    int64_t frame_ = 0;
    int64_t hits_ = 0;
    int64_t misses_ = 0;
};

}  // namespace engine
