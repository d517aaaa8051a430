#pragma once
// An axis-aligned rectangle in design units (y up): x, y is the lower-left corner.
#include <algorithm>

#include "engine/core/Vector.h"

namespace engine::ui {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    float xMax() const { return x + w; }
    float yMax() const { return y + h; }
    Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool empty() const { return !(w > 0.0f) || !(h > 0.0f); }
    // Half-open on the upper edges, so that two touching cells never both claim a point.
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }

    static Rect fromCorners(float x0, float y0, float x1, float y1) {
        const float lx = std::min(x0, x1), ly = std::min(y0, y1);
        return {lx, ly, std::max(x0, x1) - lx, std::max(y0, y1) - ly};
    }
    Rect intersect(const Rect& o) const {
        const float lx = std::max(x, o.x), ly = std::max(y, o.y);
        const float hx = std::min(xMax(), o.xMax()), hy = std::min(yMax(), o.yMax());
        if (hx <= lx || hy <= ly)
            return {lx, ly, 0.0f, 0.0f};
        return {lx, ly, hx - lx, hy - ly};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine::ui
