#pragma once
// Draws a sprite description (shape, fill, border, glyph) into a new 32-bit ARGB surface with soft
// edges, at its own size or at the size it is shown (crisper, and drawn without scaling).
#include "engine/render/Sprite.h"

struct SDL_Surface;

namespace engine {

class FontLibrary;

class SpriteRaster {
public:
    // A surface the caller frees; null only when SDL cannot allocate one.
    static SDL_Surface* draw(const SpriteDef& def, FontLibrary& fonts);
    // The same drawing stretched to `width` x `height` pixels (the border keeps its thickness
    // relative to the sprite), mirrored left to right when asked.
    static SDL_Surface* draw(const SpriteDef& def, FontLibrary& fonts, int width, int height, bool mirrored);
};

}  // namespace engine
