#pragma once
// Places the object's active children one after another, each at its own size: VerticalLayout
// from the top down, HorizontalLayout from the left. With "stretchChildren" each child takes the
// full width (vertical) or height (horizontal) inside the padding; with "fitContent" the object's
// length follows the children.
//
// Asset settings: "spacing" (0), "padding" [left, right, top, bottom], "stretchChildren" (true),
// "fitContent" (false).
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

class LinearLayout : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float s);
    bool fitContent() const { return fit_; }
    void setFitContent(bool on);

    void arrange(RectTransform& self) override;
    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("spacing", self.spacing_);
        v("padding", self.padding_, readPadding);
        v("stretchChildren", self.stretch_);
        v("fitContent", self.fit_);
    }

protected:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
    float spacing_ = 0.0f;
    float padding_[4] = {0, 0, 0, 0};
    bool stretch_ = true;
    bool fit_ = false;
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(true) {}
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(false) {}
};

}  // namespace engine::ui
