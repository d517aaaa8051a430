#pragma once
// A scroll area: its object is the viewport, clipping what lies outside it (it is a RectMask);
// "content" is the child that moves. The wheel and dragging scroll it; the content never leaves
// the viewport's edges, and content smaller than the viewport sits at its top (or left) edge.
// Give the viewport its pivot at the top edge, and the content its pivot and anchors there too
// ("anchor": "stretchTop" or "topLeft"), so that a content local y of 0 is the top of the list.
//
// Asset settings: "content" (object path), "vertical" (true), "horizontal" (false),
// "scrollSensitivity" (design units per wheel notch, 60).
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public RectMask,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    Object* content() const { return content_.get(); }
    void setContent(Object* content) { content_ = ObjectHandle(content); }
    bool vertical() const { return vertical_; }
    bool horizontal() const { return horizontal_; }
    float scrollSensitivity() const { return sensitivity_; }

    // 1 at the top, 0 at the bottom (1 also when everything fits).
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float n);
    // 0 at the left edge, 1 at the right.
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float n);

    // Pulls the content back inside the viewport (run by the layout pass too).
    void keepInBounds();
    // Every enabled scroll area on an active object: the layout pass ends with it, as game code may
    // have moved a content anywhere, also in a part of the tree the pass found unchanged.
    static void keepAllInBounds();

    void onBeginDrag(PointerEvent&) override {}
    void onDrag(PointerEvent& e) override;
    void onEndDrag(PointerEvent&) override {}
    void onScroll(PointerEvent& e) override;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("content", self.content_);
        v("vertical", self.vertical_);
        v("horizontal", self.horizontal_);
        v("scrollSensitivity", self.sensitivity_);
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Span {
        RectTransform* view;
        RectTransform* content;
        Rect viewRect;     // the viewport's rectangle relative to its pivot
        Rect contentRect;  // the content's rectangle in the same frame
    };
    bool span(Span& s) const;
    void moveContent(Vec2 by);

    ObjectHandle content_;
    bool vertical_ = true;
    bool horizontal_ = false;
    float sensitivity_ = 60.0f;
};

}  // namespace engine::ui
