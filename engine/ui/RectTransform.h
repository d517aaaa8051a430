#pragma once
// The rectangle of an interface object: anchors in the parent's rectangle, a pivot, a size and an
// anchored position, in design units (y up). The object's local position stays the truth that
// game code reads and writes (the pivot's place relative to the parent's pivot); the layout pass
// moves it only when the parent's rectangle changes, by as much as the anchor point moved, so a
// panel anchored to a corner stays in that corner when the screen changes size.
//
// Asset settings: "anchor" (a preset: center, top, bottom, left, right, topLeft, topRight,
// bottomLeft, bottomRight, stretch, stretchTop, stretchBottom, stretchLeft, stretchRight; sets
// anchors and pivot), "anchorMin", "anchorMax", "pivot" ([x, y], 0 to 1), "size" (the size delta:
// the size itself for point anchors, the growth beyond the anchored span for stretched ones) and
// "pos" (anchored position; the object's "position" is used when it is absent).
#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 pivot);
    void setSizeDelta(Vec2 delta);
    // Sets the size delta so that the rectangle gets this size under the current anchors.
    void setSize(Vec2 size);

    // The pivot's offset from the anchor point.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);

    // Width and height, as of the last layout pass or size change (before scaling).
    Vec2 size() const { return size_; }
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    // The rectangle relative to the pivot, unscaled.
    Rect localRect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    // The rectangle in design units, through the world position and scale.
    Rect worldRect() const;
    Rect worldRectAt(Vec3 worldPosition, Vec3 worldScale) const;

    // The layout pass: places the object in its parent's rectangle (given relative to the
    // parent's pivot). `parentId` tells a move to another parent, after which the object keeps
    // the place it was given instead of being shifted.
    void applyLayout(const Rect& parentRect, int parentId);
    // A layout group places a child: point anchors at the parent's upper-left corner.
    void placeByGroup(const Rect& parentRect, int parentId, Vec2 localPivotPosition, Vec2 size);
    // The rectangle the layout pass hands down to the children, noted for settledIn.
    Rect rectForChildren() {
        childRect_ = localRect();
        return childRect_;
    }
    // Nothing for the layout pass to do here or below (when the subtree is unchanged besides): placed
    // in this same parent rectangle, no setting changed since, and the children's rectangle as it
    // was (a layout group above may have resized it).
    bool settledIn(const Rect& parentRect, int parentId) const {
        return placed_ && !changed_ && parentId == parentId_ && parentRect == parentRect_ &&
               localRect() == childRect_;
    }

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("anchor", noField, [&self](const auto& s, const char* key, auto&) { self.readPreset(s, key); });
        v("anchorMin", self.anchorMin_);
        v("anchorMax", self.anchorMax_);
        v("pivot", self.pivot_);
        v("size", self.sizeDelta_);
        v("pos", self.pendingPos_, [&self](const auto& s, const char* key, auto& out) {
            s.read(key, out);
            self.hasPendingPos_ = true;
        });
        // The layout state goes with a copy, so that a copy of a placed widget stays where it was.
        v("currentSize", self.size_, state);
        v("parentSize", self.parentSize_, state);
        v("anchorRef", self.anchorRef_, state);
        v("parentRect", self.parentRect_, state);
        v("childRect", self.childRect_, state);
        v("parentId", self.parentId_, state);
        v("placed", self.placed_, state);
        v("hasPendingPos", self.hasPendingPos_, state);
        v("changed", self.changed_, state);
    }
    void settingsRead() { setSizeDelta(sizeDelta_); }

protected:
    void awake() override;

private:
    void readPreset(const Settings& s, const char* key);
    Vec2 anchorRefFor(const Rect& parentRect) const;
    void resize();
    // A setting changed: the layout pass must come by again.
    void settingChanged();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.0f, 100.0f};
    Vec2 size_{100.0f, 100.0f};
    Vec2 parentSize_{0.0f, 0.0f};
    // Where the anchor point stood at the last pass; valid once placed.
    Vec2 anchorRef_{};
    Vec2 pendingPos_{};
    // The parent's rectangle at the last pass: a pass with the same one, the same parent and no
    // setting changed since has nothing to do (most of the tree, most frames).
    Rect parentRect_{};
    Rect childRect_{};
    int parentId_ = -1;
    bool placed_ = false;
    bool hasPendingPos_ = false;
    bool changed_ = true;
};

}  // namespace engine::ui
