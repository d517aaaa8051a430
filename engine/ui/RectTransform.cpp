/*
 * Turns anchors, a pivot and a size delta into a size and a local position inside the parent's
 * rectangle. Setters store the new value, and a change to anchors, pivot or size marks the
 * transform so that the next applyLayout does not skip it. applyLayout and placeByGroup do the
 * placing and record the parent rectangle, parent id and anchor point they used. Later passes
 * compare against that record, either to return early or to shift the object by the anchor's own
 * movement. Until the first placement, a requested position waits in pendingPos_.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/UiSettings.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(RectTransform, "RectTransform");

// Any scene with an interface object gets the layout pass and the pointer dispatch.
void RectTransform::awake() {
    UiSystem::ensure();
}

// Going through setSizeDelta recomputes the size at once from the last known parent size, since
// the anchored span is part of it.
void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    setSizeDelta(sizeDelta_);
}

// The size does not depend on the pivot, so there is no resize here; localRect and the anchor
// point do depend on it.
void RectTransform::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    settingChanged();
}

void RectTransform::setSizeDelta(Vec2 delta) {
    sizeDelta_ = delta;
    settingChanged();
    resize();
}

// changed_ defeats the early exits in applyLayout and settledIn. Without it a placed object would
// keep its old position until its parent or the parent's rectangle changed.
void RectTransform::settingChanged() {
    changed_ = true;
    object().touch();
}

// Size is the anchored share of the parent plus the delta: anchors 0 to 1 in a parent 800 wide
// with a delta of -20 give 780. With equal anchors the share is zero and the delta is the size.
void RectTransform::resize() {
    const Vec2 was = size_;
    size_ = {(anchorMax_.x - anchorMin_.x) * parentSize_.x + sizeDelta_.x,
             (anchorMax_.y - anchorMin_.y) * parentSize_.y + sizeDelta_.y};
    // The layout resizes without touching the tree; what is drawn here must still hear of it.
    if (!(size_ == was))
        object().placementChanged();
}

// The inverse of resize: asking for 300 with anchors 0 to 1 in a parent 800 wide stores a delta of
// -500.
void RectTransform::setSize(Vec2 size) {
    setSizeDelta({size.x - (anchorMax_.x - anchorMin_.x) * parentSize_.x,
                  size.y - (anchorMax_.y - anchorMin_.y) * parentSize_.y});
}

Vec2 RectTransform::anchoredPosition() const {
    // No anchor point is known yet, so this returns the same offset that applyLayout will add to
    // it on the first pass.
    if (!placed_)
        return hasPendingPos_ ? pendingPos_ : object().localPosition().xy();
    return object().localPosition().xy() - anchorRef_;
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    if (!placed_) {
        pendingPos_ = position;
        hasPendingPos_ = true;
        return;
    }
    Vec3 lp = object().localPosition();
    object().setLocalPosition({anchorRef_.x + position.x, anchorRef_.y + position.y, lp.z});
}

Rect RectTransform::worldRect() const {
    return worldRectAt(object().position(), object().lossyScale());
}

Rect RectTransform::worldRectAt(Vec3 p, Vec3 s) const {
    const Rect l = localRect();
    // fromCorners sorts the corners, so a negative scale still gives a positive width: pivot x 0,
    // width 100 and scale -1 at x 200 cover 100 to 200.
    return Rect::fromCorners(p.x + l.x * s.x, p.y + l.y * s.y, p.x + l.xMax() * s.x, p.y + l.yMax() * s.y);
}

// The anchor point lies at the pivot's fraction of the anchored span: anchors 0.2 to 0.6 with
// pivot 0.5 give 0.4, which is x -80 in a parent with x -400 and width 800.
Vec2 RectTransform::anchorRefFor(const Rect& parent) const {
    const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {parent.x + ax * parent.w, parent.y + ay * parent.h};
}

void RectTransform::applyLayout(const Rect& parentRect, int parentId) {
    if (placed_ && !changed_ && parentId == parentId_ && parentRect == parentRect_)
        return;
    parentSize_ = {parentRect.w, parentRect.h};
    resize();
    const Vec2 ref = anchorRefFor(parentRect);
    Vec3 lp = object().localPosition();
    Vec3 next = lp;
    if (!placed_) {
        // On the first pass the position is an offset from the anchor point, taken from the
        // pending request or else from the object's own local position.
        const Vec2 p = hasPendingPos_ ? pendingPos_ : lp.xy();
        next = {ref.x + p.x, ref.y + p.y, lp.z};
        hasPendingPos_ = false;
    } else if (parentId == parentId_) {
        // Shifting by the difference keeps moves made by game code: if the anchor point goes from
        // 400 to 500, a local x of 380 becomes 480.
        next = {lp.x + ref.x - anchorRef_.x, lp.y + ref.y - anchorRef_.y, lp.z};
    }
    // Recorded after a change of parent too, where the position stays as it is, so later shifts
    // are measured from the new parent's anchor point.
    anchorRef_ = ref;
    parentRect_ = parentRect;
    parentId_ = parentId;
    placed_ = true;
    changed_ = false;
    if (!(next == lp))
        object().setLocalPosition(next);
}

// The pivot position is final, so any pending position is dropped. Clearing changed_ and recording
// the parent makes a following applyLayout with the same parent and rectangle return early and
// leave the group's placement alone.
void RectTransform::placeByGroup(const Rect& parentRect, int parentId, Vec2 localPivotPosition, Vec2 size) {
    anchorMin_ = anchorMax_ = {0.0f, 1.0f};
    parentSize_ = {parentRect.w, parentRect.h};
    sizeDelta_ = size;
    resize();
    anchorRef_ = anchorRefFor(parentRect);
    parentRect_ = parentRect;
    parentId_ = parentId;
    placed_ = true;
    hasPendingPos_ = false;
    changed_ = false;
    Vec3 lp = object().localPosition();
    Vec3 next{localPivotPosition.x, localPivotPosition.y, lp.z};
    if (!(next == lp))
        object().setLocalPosition(next);
}

// fields visits "anchor" before the single anchors, pivot and size, so values given explicitly are
// read over what the preset set.
void RectTransform::readPreset(const Settings& s, const char* key) {
    std::string preset;
    if (s.read(key, preset)) {
        struct P {
            const char* name;
            Vec2 min, max, pivot;
        };
        static const P presets[] = {
            {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
            {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
            {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
            {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
            {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
            {"topLeft", {0, 1}, {0, 1}, {0, 1}},
            {"topRight", {1, 1}, {1, 1}, {1, 1}},
            {"bottomLeft", {0, 0}, {0, 0}, {0, 0}},
            {"bottomRight", {1, 0}, {1, 0}, {1, 0}},
            {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
            {"stretchTop", {0, 1}, {1, 1}, {0.5f, 1}},
            {"stretchBottom", {0, 0}, {1, 0}, {0.5f, 0}},
            {"stretchLeft", {0, 0}, {0, 1}, {0, 0.5f}},
            {"stretchRight", {1, 0}, {1, 1}, {1, 0.5f}},
        };
        bool found = false;
        for (const P& p : presets) {
            if (preset == p.name) {
                anchorMin_ = p.min;
                anchorMax_ = p.max;
                pivot_ = p.pivot;
                found = true;
            }
        }
        if (!found)
            s.fail("'anchor': unknown preset '" + preset + "'");
        // A stretched axis fills its parent unless "size" says otherwise.
        if (anchorMin_.x != anchorMax_.x)
            sizeDelta_.x = 0.0f;
        if (anchorMin_.y != anchorMax_.y)
            sizeDelta_.y = 0.0f;
    }
}

}  // namespace engine::ui
