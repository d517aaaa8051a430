/*
 * Each pixel is shaded from one number, the signed distance of its centre to the shape's outline.
 * distance() measures it in the sprite's own pixels, draw() turns it into an edge coverage and a
 * border weight, and pack() stores the blended colour. The glyph is blitted on top once the
 * surface is unlocked, and mirroring comes last, so it flips the glyph too.
 */
#include "engine/render/SpriteRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"

namespace engine {

namespace {

// Signed distance from (px, py) to the shape's outline in pixels, negative inside.
float distance(const SpriteDef& d, float px, float py) {
    const float hw = d.width * 0.5f, hh = d.height * 0.5f;
    const float x = px - hw, y = py - hh;
    switch (d.shape) {
        case SpriteShape::Circle: {
            // The smaller half side is the radius, so a sprite that is not square shows a centred
            // circle with empty ends.
            const float r = std::min(hw, hh);
            return std::sqrt(x * x + y * y) - r;
        }
        case SpriteShape::Diamond: {
            // Scaled to the rectangle, then back to pixels along the edge normal.
            const float k = std::abs(x) / hw + std::abs(y) / hh - 1.0f;
            return k * (hw * hh) / std::sqrt(hw * hw + hh * hh);
        }
        case SpriteShape::RoundRect: {
            const float r = d.radius * std::min(d.width, d.height);
            // At 64 x 64 with radius 0.18, r is 11.52. The sprite's corner gives qx = qy = 11.52,
            // a length of 16.29 and so a distance of 4.77, which is outside. The min() term counts
            // only where both are negative, deep inside.
            const float qx = std::abs(x) - (hw - r), qy = std::abs(y) - (hh - r);
            const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
        }
        case SpriteShape::Rect:
        case SpriteShape::Frame:
        default:
            return std::max(std::abs(x) - hw, std::abs(y) - hh);
    }
}

// ARGB8888, the surfaces' format.
Uint32 pack(Color c, float coverage) {
    // Only alpha takes the coverage; the colour stays unmultiplied, as SDL_BLENDMODE_BLEND
    // expects.
    return Uint32(Color::toByte(c.a * coverage)) << 24 | Uint32(c.r8()) << 16 | Uint32(c.g8()) << 8 | c.b8();
}

void drawGlyph(SDL_Surface* target, const SpriteDef& def, FontLibrary& fonts) {
    // Sized from the target, so the glyph grows with the drawing: a share of 0.6 gives 38 pixels
    // on a 64 pixel side and 76 on 128.
    const int px = std::max(4, static_cast<int>(def.glyphSize * std::min(target->w, target->h)));
    TTF_Font* font = fonts.font(px, true);
    if (!font)
        return;
    const Color c = def.glyphColor;
    SDL_Surface* g =
        TTF_RenderUTF8_Blended(font, def.glyph.c_str(), SDL_Color{c.r8(), c.g8(), c.b8(), c.a8()});
    if (!g)
        return;
    SDL_SetSurfaceBlendMode(g, SDL_BLENDMODE_BLEND);
    SDL_Rect dst{(target->w - g->w) / 2, (target->h - g->h) / 2, g->w, g->h};
    SDL_BlitSurface(g, nullptr, target, &dst);
    SDL_FreeSurface(g);
}

}  // namespace

SDL_Surface* SpriteRaster::draw(const SpriteDef& def, FontLibrary& fonts) {
    return draw(def, fonts, def.width, def.height, false);
}

SDL_Surface* SpriteRaster::draw(const SpriteDef& def, FontLibrary& fonts, int width, int height,
                                bool mirrored) {
    // Also keeps the divisions for sx and sy below from dividing by zero.
    if (width < 1 || height < 1)
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return nullptr;
    SDL_LockSurface(s);
    // The shape is measured in the sprite's own pixels; distances are turned into shown pixels, so
    // that the soft edge stays one shown pixel wide at any size.
    const float sx = static_cast<float>(def.width) / width, sy = static_cast<float>(def.height) / height;
    // A 64 pixel sprite shown at 32 has sx = sy = 2 and k = 0.5, so a 2 pixel border becomes 1.
    // Under uneven stretching the geometric mean serves both axes.
    const float k = 1.0f / std::sqrt(sx * sy);
    const float bw = def.borderWidth * k;
    const bool hollow = def.shape == SpriteShape::Frame;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; ++x) {
            const float d = distance(def, (x + 0.5f) * sx, (y + 0.5f) * sy) * k;
            const float outside = std::clamp(0.5f - d, 0.0f, 1.0f);  // coverage of the shape
            if (outside <= 0.0f) {
                row[x] = 0;
                continue;
            }
            // 0 deep inside, 1 on the border band.
            const float band = bw > 0.0f ? std::clamp(d + bw + 0.5f, 0.0f, 1.0f) : 0.0f;
            Color fill = hollow ? Color::clear() : def.fill;
            // With bw = 2 the weight climbs from 0 at d = -2.5 to 1 at d = -1.5, which softens the
            // border's inner edge.
            const Color mix{fill.r + (def.border.r - fill.r) * band, fill.g + (def.border.g - fill.g) * band,
                            fill.b + (def.border.b - fill.b) * band, fill.a + (def.border.a - fill.a) * band};
            row[x] = pack(mix, outside);
        }
    }
    SDL_UnlockSurface(s);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    if (!def.glyph.empty())
        drawGlyph(s, def, fonts);
    if (mirrored) {
        SDL_LockSurface(s);
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            std::reverse(row, row + width);
        }
        SDL_UnlockSurface(s);
    }
    return s;
}

}  // namespace engine
