#pragma once
// What a renderer draws: a list of commands in draw order, in design units (y up), made by the
// layer that owns the things drawn (the interface layer) and kept for as long as its drawing does
// not change. A backend replays it, converting to window pixels, and skips a frame whose list is
// the one it drew last (its version is unchanged) unless the window itself needs it again.
//
// A command keeps the address of the sprite or string it shows, not a copy: whoever changes one
// makes the list anew before the next frame is drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

class Scene;

// Design units, y up: x, y is the lower-left corner.
struct DrawRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
    friend bool operator==(const DrawRect&, const DrawRect&) = default;
};

struct DrawCommand {
    enum class Kind : uint8_t {
        Clip,    // what follows is cut to `rect`
        Fill,    // `rect` in `color`
        Sprite,  // `sprite` stretched over `rect` and tinted by `color`
        Text     // `text` laid out in `rect`
    };
    Kind kind = Kind::Fill;
    bool mirrored = false;  // sprites and fills: the x scale is negative
    bool preserveAspect = false;
    bool fillVertical = false;  // the fill cuts from the bottom (or top) instead of a side
    bool fillFromEnd = false;   // the right (or top) edge stays
    bool bold = false;
    bool wrap = false;
    uint8_t hAlign = 0;     // 0 left, 1 centre, 2 right
    uint8_t vAlign = 0;     // 0 top, 1 middle, 2 bottom
    float fill = 1.0f;      // the shown part, 0 to 1
    float fontSize = 0.0f;  // design units, the y scale included
    DrawRect rect;
    Color color;  // every alpha above it multiplied in
    const Sprite* sprite = nullptr;
    const std::string* text = nullptr;
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

// Where a drawable's object stands when it draws: its rectangle in design units, its world scale
// (mirroring, text size) and the alpha of the groups above it.
struct DrawPlacement {
    DrawRect rect;
    Vec3 scale{1.0f, 1.0f, 1.0f};
    float alpha = 1.0f;
};

class DrawList;

// The small interface through which something shows itself.
class Drawable {
public:
    virtual ~Drawable() = default;
    // Appends its commands; none when nothing of it would show.
    virtual void draw(DrawList& out, const DrawPlacement& placement) const = 0;
};

class DrawList : public EngineService {
public:
    // The list of the engine running `scene`, or null when nothing made one (no interface yet).
    static const DrawList* of(const Scene& scene);

    const std::vector<DrawCommand>& commands() const { return commands_; }
    // Moves on each time the list is made anew.
    uint64_t version() const { return version_; }

    // The maker's side: clear, append (or rewrite in place, or swap in a list made aside), publish.
    void begin() { commands_.clear(); }
    void add(const DrawCommand& command) { commands_.push_back(command); }
    void truncate(size_t size) { commands_.resize(size); }
    DrawCommand& at(size_t index) { return commands_[index]; }
    void swap(std::vector<DrawCommand>& commands) { commands_.swap(commands); }
    void publish() { ++version_; }

private:
    std::vector<DrawCommand> commands_;
    uint64_t version_ = 0;
};

}  // namespace engine
