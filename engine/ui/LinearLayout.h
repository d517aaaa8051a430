#pragma once
// Places the object's active children one after another, each at its own size: VerticalLayout
// from the top down, HorizontalLayout from the left. With "stretchChildren" each child takes the
// full width (vertical) or height (horizontal) inside the padding; with "fitContent" the object's
// length follows the children. With "fitText" (vertical lists) the object's width follows its
// texts, capped by an enabled LayoutElement on it, and each text child is as high as its wrapped
// text (engine/ui/LayoutElement.h); a text changed by code is laid out again once its object is
// touched.
//
// Asset settings: "spacing" (0), "padding" [left, right, top, bottom], "stretchChildren" (true),
// "fitContent" (false), "fitText" (false).
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

class LinearLayout : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float s);
    bool fitContent() const { return fit_; }
    void setFitContent(bool on);
    bool fitText() const { return fitText_; }
    void setFitText(bool on);

    void arrange(RectTransform& self) override;
    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("spacing", self.spacing_);
        v("padding", self.padding_, readPadding);
        v("stretchChildren", self.stretch_);
        v("fitContent", self.fit_);
        v("fitText", self.fitText_);
    }

protected:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}

private:
    void fitTexts(RectTransform& self, const std::vector<RectTransform*>& kids,
                  std::vector<Vec2>& sizes) const;

    bool vertical_;
    float spacing_ = 0.0f;
    float padding_[4] = {0, 0, 0, 0};
    bool stretch_ = true;
    bool fit_ = false;
    bool fitText_ = false;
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
