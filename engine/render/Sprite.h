#pragma once
// Sprites by resource path, as assets/sprites.json describes them: each a procedural drawing (a
// shape with fill and border colours, and an optional Chinese glyph) that the renderer rasterises
// once. A path may hold a sheet, an ordered list of sprites. A Sprite is a shared, immutable
// description; null means "no sprite".
//
// sprites.json:
//   {"defaults": {...entry keys...},
//    "sprites": {"img/xue1": {"shape": "rect", "fill": "#20C020"},
//                "img/ui/sucai/kaisuo": [{...open...}, {...locked...}]}}
// Entry keys: "size" [w, h] in pixels (64 x 64), "shape" (rect, roundRect, circle, diamond, frame:
// a hollow border), "fill", "border" (colours), "borderWidth" (pixels), "radius" (corner radius of
// roundRect as a share of the smaller side), "glyph" (UTF-8 text drawn in the middle),
// "glyphColor", "glyphSize" (share of the smaller side).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

enum class SpriteShape { Rect, RoundRect, Circle, Diamond, Frame };

struct SpriteDef {
    std::string path;
    int index = 0;  // place in its sheet
    int width = 64;
    int height = 64;
    SpriteShape shape = SpriteShape::RoundRect;
    Color fill = Color::rgba8(90, 90, 100);
    Color border = Color::rgba8(30, 30, 36);
    float borderWidth = 2.0f;
    float radius = 0.18f;
    std::string glyph;
    Color glyphColor = Color::white();
    float glyphSize = 0.6f;
    bool placeholder = false;
};

using Sprite = std::shared_ptr<const SpriteDef>;

class Sprites {
public:
    // The first sprite at `path`, or null (no log: callers probe for optional icons).
    static Sprite find(std::string_view path);
    // The first sprite at `path`; when there is none, an error in the log and the placeholder, so
    // that what is missing shows on screen.
    static Sprite load(std::string_view path);
    // The sheet at `path`, or else every sprite under the folder `path` ordered by path (digit runs
    // compared as numbers, so "_2" comes before "_10") and sheet index. Empty when there is none.
    static std::vector<Sprite> findAll(std::string_view path);
    // As findAll, with an error in the log when there is none.
    static std::vector<Sprite> loadAll(std::string_view path);
    static bool exists(std::string_view path);
    // Magenta with a "?": what a missing sprite is drawn as.
    static Sprite placeholder(std::string_view path = {});
    static std::vector<std::string> paths();
    // The problems found in sprites.json when it was last read (also in the log).
    static std::vector<std::string> loadErrors();
    // Reads sprites.json again on next use (also done when the asset folder changes).
    static void reload();
};

}  // namespace engine
