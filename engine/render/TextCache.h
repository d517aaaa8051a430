#pragma once
// Laid-out strings as textures, rendered white once per (text, pixel size, wrap width, alignment,
// weight) and tinted when drawn, so an unchanged label never goes through the font again and a
// colour or fade change costs nothing. Entries unused for a while are dropped.
#include <cstdint>
#include <string>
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
    const Entry& get(const std::string& text, int pixelSize, int wrapWidth, int align, bool bold);
    // Called once a frame: drops what has not been drawn for a while when the cache is large.
    void endFrame();

    size_t size() const { return entries_.size(); }
    int64_t hits() const { return hits_; }
    int64_t misses() const { return misses_; }

private:
    struct Key {
        std::string text;
        int pixelSize;
        int wrapWidth;
        int align;
        bool bold;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    int64_t frame_ = 0;
    int64_t hits_ = 0;
    int64_t misses_ = 0;
};

}  // namespace engine
