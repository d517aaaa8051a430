/*
 * Lines up the active children along one axis, with the same code for both directions and
 * vertical_ choosing the axis. arrange collects the children and their sizes, lets fitTexts adjust
 * the width and the text heights, fits its own length, and only then places each child. The order
 * matters, as each step uses the sizes the one before it settled. padding_ holds left, right, top,
 * bottom.
 */
#include "engine/ui/LinearLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(VerticalLayout, "VerticalLayout");
ZM_REGISTER_COMPONENT_AS(HorizontalLayout, "HorizontalLayout");

void LinearLayout::setSpacing(float s) {
    spacing_ = s;
    // The layout pass skips a subtree whose tree version is unchanged, so a new setting needs the
    // touch to be laid out.
    object().touch();
}
void LinearLayout::setFitContent(bool on) {
    fit_ = on;
    object().touch();
}

void LinearLayout::setFitText(bool on) {
    fitText_ = on;
    object().touch();
}

// A vertical list that fits its texts: its width is its cap (an enabled LayoutElement) or its
// widest text on one line, and each text child is as high as its text wrapped at that width.
void LinearLayout::fitTexts(RectTransform& self, const std::vector<RectTransform*>& kids,
                            std::vector<Vec2>& sizes) const {
    const auto* cap = object().getComponent<LayoutElement>();
    float width = 0.0f;
    if (cap != nullptr && cap->enabled()) {
        width = cap->preferredWidth();
    } else {
        for (RectTransform* k : kids)
            if (const auto* text = k->object().getComponent<Text>())
                width = std::max(width, std::ceil(TextMeasure::size(*text).x));
        // Text widths are rounded up before the padding is added: a widest text of 80.3 with 10 on
        // each side gives 101, which leaves 81 inside.
        width += padding_[0] + padding_[1];
    }
    if (!(self.size().x == width))
        self.setSize({width, self.size().y});
    const float inner = std::max(0.0f, width - padding_[0] - padding_[1]);
    for (size_t i = 0; i < kids.size(); ++i)
        if (const auto* text = kids[i]->object().getComponent<Text>())
            sizes[i].y = std::ceil(TextMeasure::size(*text, inner).y);
}

void LinearLayout::arrange(RectTransform& self) {
    std::vector<RectTransform*> kids;
    for (int i = 0; i < object().childCount(); ++i) {
        Object* c = object().child(i);
        if (!c->activeSelf())
            continue;
        if (auto* rt = c->getComponent<RectTransform>())
            kids.push_back(rt);
    }
    std::vector<Vec2> sizes;
    sizes.reserve(kids.size());
    for (RectTransform* k : kids)
        sizes.push_back(k->size());
    // Runs before localRect is read, because it can change the object's own width.
    if (fitText_ && vertical_)
        fitTexts(self, kids, sizes);
    Rect r = self.localRect();
    if (fit_) {
        float length = vertical_ ? padding_[2] + padding_[3] : padding_[0] + padding_[1];
        for (const Vec2& k : sizes)
            length += vertical_ ? k.y : k.x;
        // Gaps lie between children only, and the cast to int keeps an empty list at zero gaps.
        // Two rows of 20 with spacing 5 and 4 of padding above and below give 8 + 40 + 5 = 53.
        length += std::max<int>(0, static_cast<int>(kids.size()) - 1) * spacing_;
        const Vec2 want = vertical_ ? Vec2{r.w, length} : Vec2{length, r.h};
        if (!(want == Vec2{r.w, r.h})) {
            self.setSize(want);
            r = self.localRect();
        }
    }
    const int id = object().instanceId();
    float at = vertical_ ? r.yMax() - padding_[2] : r.x + padding_[0];
    for (size_t i = 0; i < kids.size(); ++i) {
        RectTransform* k = kids[i];
        Vec2 size = sizes[i];
        // Stretching changes only the size across the list, so the length fitted above still
        // holds.
        if (stretch_) {
            if (vertical_)
                size.x = r.w - padding_[0] - padding_[1];
            else
                size.y = r.h - padding_[2] - padding_[3];
        }
        const Vec2 pv = k->pivot();
        Vec2 p;
        if (vertical_) {
            // y grows upwards and p is where the child's pivot goes. With at = 90, height 20 and
            // pivot 0.5, p.y is 80; spacing 5 then moves at down to 65.
            p = {r.x + padding_[0] + pv.x * size.x, at - (1.0f - pv.y) * size.y};
            at -= size.y + spacing_;
        } else {
            p = {at + pv.x * size.x, r.yMax() - padding_[2] - (1.0f - pv.y) * size.y};
            at += size.x + spacing_;
        }
        k->placeByGroup(r, id, p, size);
    }
}

}  // namespace engine::ui
