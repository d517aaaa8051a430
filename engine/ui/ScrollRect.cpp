/*
 * Moves a content child inside its viewport and pushes it back when an edge would leave a gap.
 * Drags and wheel turns become offsets for moveContent, while the normalized setters work out a
 * position themselves; both finish in keepInBounds. span supplies the two rectangles in one frame,
 * and when it fails the bounds check and the setters do nothing. Enabled instances list themselves
 * in g_enabled, which keepAllInBounds walks.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(ScrollRect, "ScrollRect");

namespace {
// Handles, so that one left behind by a torn-down engine reads null.
std::vector<Ref<ScrollRect>> g_enabled;
}  // namespace

void ScrollRect::onEnable() {
    g_enabled.emplace_back(this);
}

void ScrollRect::onDisable() {
    const Ref<ScrollRect> me(this);
    // Handles that have gone null are dropped along with this one.
    std::erase_if(g_enabled, [&](const Ref<ScrollRect>& r) { return r == me || !r; });
}

void ScrollRect::keepAllInBounds() {
    std::erase_if(g_enabled, [](const Ref<ScrollRect>& r) { return !r; });
    // Indexing with the size read afresh each turn keeps the access valid even if the list grows
    // during a call.
    for (size_t i = 0; i < g_enabled.size(); ++i) {
        if (ScrollRect* s = g_enabled[i].get(); s && s->isActiveAndEnabled())
            s->keepInBounds();
    }
}

bool ScrollRect::span(Span& s) const {
    Object* c = content_.get();
    // Only a direct child qualifies, because its local position is then already relative to the
    // viewport's pivot.
    if (!c || c->parent() != &object())
        return false;
    s.view = object().getComponent<RectTransform>();
    s.content = c->getComponent<RectTransform>();
    if (!s.view || !s.content)
        return false;
    s.viewRect = s.view->localRect();
    const Rect l = s.content->localRect();
    const Vec3 p = c->localPosition();
    const Vec3 k = c->localScale();
    s.contentRect =
        Rect::fromCorners(p.x + l.x * k.x, p.y + l.y * k.y, p.x + l.xMax() * k.x, p.y + l.yMax() * k.y);
    return true;
}

void ScrollRect::moveContent(Vec2 by) {
    Object* c = content_.get();
    if (!c)
        return;
    const Vec3 p = c->localPosition();
    // Movement along a disabled axis is discarded here, so callers may pass both components.
    c->setLocalPosition({p.x + (horizontal_ ? by.x : 0.0f), p.y + (vertical_ ? by.y : 0.0f), p.z});
    keepInBounds();
}

void ScrollRect::keepInBounds() {
    Span s;
    if (!span(s))
        return;
    float dx = 0.0f, dy = 0.0f;
    const Rect& v = s.viewRect;
    const Rect& r = s.contentRect;
    // Content that fits is pinned to the top. Taller content is corrected only when an edge has
    // come inside: with a view from -400 to 0, a content top at -30 gives dy 30, and a bottom at
    // -350 gives dy -50.
    if (!vertical_) {
    } else if (r.h <= v.h) {
        dy = v.yMax() - r.yMax();
    } else if (r.yMax() < v.yMax()) {
        dy = v.yMax() - r.yMax();
    } else if (r.y > v.y) {
        dy = v.y - r.y;
    }
    // The same rule sideways, with content that fits pinned to the left edge.
    if (!horizontal_) {
    } else if (r.w <= v.w) {
        dx = v.x - r.x;
    } else if (r.x > v.x) {
        dx = v.x - r.x;
    } else if (r.xMax() < v.xMax()) {
        dx = v.xMax() - r.xMax();
    }
    // Content already in place is not written again, as this runs in layout passes too.
    if (dx != 0.0f || dy != 0.0f) {
        Object* c = content_.get();
        const Vec3 p = c->localPosition();
        c->setLocalPosition({p.x + dx, p.y + dy, p.z});
    }
}

float ScrollRect::verticalNormalizedPosition() const {
    Span s;
    if (!span(s) || s.contentRect.h <= s.viewRect.h)
        return 1.0f;
    const float travel = s.contentRect.h - s.viewRect.h;
    // With a view 400 high and content 1000 high the travel is 600; a content top 150 above the
    // view's top gives 1 - 150 / 600 = 0.75.
    return std::clamp(1.0f - (s.contentRect.yMax() - s.viewRect.yMax()) / travel, 0.0f, 1.0f);
}

void ScrollRect::setVerticalNormalizedPosition(float n) {
    Span s;
    if (!span(s))
        return;
    const float travel = std::max(0.0f, s.contentRect.h - s.viewRect.h);
    // The inverse of the getter: 0.75 with a travel of 600 wants the content's top 150 above the
    // view's top.
    const float wantTop = s.viewRect.yMax() + (1.0f - std::clamp(n, 0.0f, 1.0f)) * travel;
    Object* c = content_.get();
    const Vec3 p = c->localPosition();
    c->setLocalPosition({p.x, p.y + wantTop - s.contentRect.yMax(), p.z});
    keepInBounds();
}

float ScrollRect::horizontalNormalizedPosition() const {
    Span s;
    if (!span(s) || s.contentRect.w <= s.viewRect.w)
        return 0.0f;
    const float travel = s.contentRect.w - s.viewRect.w;
    // Counts from the left: content starting 150 left of the view's edge with a travel of 600
    // gives 0.25.
    return std::clamp((s.viewRect.x - s.contentRect.x) / travel, 0.0f, 1.0f);
}

void ScrollRect::setHorizontalNormalizedPosition(float n) {
    Span s;
    if (!span(s))
        return;
    const float travel = std::max(0.0f, s.contentRect.w - s.viewRect.w);
    const float wantLeft = s.viewRect.x - std::clamp(n, 0.0f, 1.0f) * travel;
    Object* c = content_.get();
    const Vec3 p = c->localPosition();
    c->setLocalPosition({p.x + wantLeft - s.contentRect.x, p.y, p.z});
    keepInBounds();
}

void ScrollRect::onDrag(PointerEvent& e) {
    if (e.button != 0)
        return;
    // The delta is in design units but the content moves in the viewport's local units, so 10
    // units at scale 0.5 become 20. A zero scale yields no movement instead of a division by zero.
    const Vec3 k = object().lossyScale();
    moveContent({k.x != 0.0f ? e.delta.x / k.x : 0.0f, k.y != 0.0f ? e.delta.y / k.y : 0.0f});
}

void ScrollRect::onScroll(PointerEvent& e) {
    // The wheel turned away from the player shows what lies above: the content moves down.
    Vec2 by{-e.scroll.x * sensitivity_, -e.scroll.y * sensitivity_};
    // An area that scrolls only sideways follows the ordinary wheel unless there is sideways wheel
    // input; one notch away from the player moves the content right by the sensitivity.
    if (!vertical_ && horizontal_ && by.x == 0.0f)
        by.x = e.scroll.y * sensitivity_;
    moveContent(by);
}

}  // namespace engine::ui
