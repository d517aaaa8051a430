#pragma once
// Draws a sprite description (shape, fill, border, glyph) into a new 32-bit surface with soft
// edges; the SDL backend turns it into a texture once per sprite.
#include "engine/render/Sprite.h"

struct SDL_Surface;

namespace engine {

class FontLibrary;

class SpriteRaster {
public:
    // A surface the caller frees; null only when SDL cannot allocate one.
    static SDL_Surface* draw(const SpriteDef& def, FontLibrary& fonts);
};

}  // namespace engine
