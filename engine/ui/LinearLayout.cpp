#include "engine/ui/LinearLayout.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(VerticalLayout, "VerticalLayout");
ZM_REGISTER_COMPONENT_AS(HorizontalLayout, "HorizontalLayout");

void LinearLayout::setSpacing(float s) {
    spacing_ = s;
    object().touch();
}
void LinearLayout::setFitContent(bool on) {
    fit_ = on;
    object().touch();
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
    Rect r = self.localRect();
    if (fit_) {
        float length = vertical_ ? padding_[2] + padding_[3] : padding_[0] + padding_[1];
        for (RectTransform* k : kids)
            length += vertical_ ? k->height() : k->width();
        length += std::max<int>(0, static_cast<int>(kids.size()) - 1) * spacing_;
        const Vec2 want = vertical_ ? Vec2{r.w, length} : Vec2{length, r.h};
        if (!(want == Vec2{r.w, r.h})) {
            self.setSize(want);
            r = self.localRect();
        }
    }
    const int id = object().instanceId();
    float at = vertical_ ? r.yMax() - padding_[2] : r.x + padding_[0];
    for (RectTransform* k : kids) {
        Vec2 size = k->size();
        if (stretch_) {
            if (vertical_)
                size.x = r.w - padding_[0] - padding_[1];
            else
                size.y = r.h - padding_[2] - padding_[3];
        }
        const Vec2 pv = k->pivot();
        Vec2 p;
        if (vertical_) {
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
