/*
 * Works out columns, then rows, then the height if it fits its content, and last hands each child
 * its cell. The setters only store and touch the object; nothing moves until arrange runs.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(GridLayout, "GridLayout");

namespace {

// Children that are switched off or have no RectTransform take no cell, so the others close up.
std::vector<RectTransform*> activeChildren(const Object& o) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < o.childCount(); ++i) {
        Object* c = o.child(i);
        if (!c->activeSelf())
            continue;
        if (auto* rt = c->getComponent<RectTransform>())
            out.push_back(rt);
    }
    return out;
}

}  // namespace

void GridLayout::setCellSize(Vec2 size) {
    cell_ = size;
    object().touch();
}
void GridLayout::setSpacing(Vec2 spacing) {
    spacing_ = spacing;
    object().touch();
}
void GridLayout::setColumns(int columns) {
    columns_ = columns < 0 ? 0 : columns;
    object().touch();
}
void GridLayout::setFitContent(bool on) {
    fit_ = on;
    object().touch();
}

void GridLayout::arrange(RectTransform& self) {
    const std::vector<RectTransform*> kids = activeChildren(object());
    Rect r = self.localRect();
    const float innerW = r.w - padding_[0] - padding_[1];
    int cols = columns_;
    // The last column needs no gap after it, hence the added spacing: width 350, cells of 100 and
    // spacing 10 give 360 / 110, so 3 columns.
    if (cols <= 0)
        cols = std::max(1, static_cast<int>(std::floor((innerW + spacing_.x) / (cell_.x + spacing_.x))));
    // Rounded up: 7 children in 3 columns make 3 rows.
    const int rows = kids.empty() ? 0 : (static_cast<int>(kids.size()) + cols - 1) / cols;
    if (fit_) {
        const float h = padding_[2] + padding_[3] + rows * cell_.y + std::max(0, rows - 1) * spacing_.y;
        if (h != r.h) {
            self.setSize({r.w, h});
            // Read again, as the cells hang from the top edge of the resized rectangle.
            r = self.localRect();
        }
    }
    const int id = object().instanceId();
    for (size_t i = 0; i < kids.size(); ++i) {
        const int row = static_cast<int>(i) / cols, col = static_cast<int>(i) % cols;
        const Vec2 pv = kids[i]->pivot();
        // The point handed over is the child's pivot; y grows upwards, so rows subtract.
        const float x = r.x + padding_[0] + col * (cell_.x + spacing_.x) + pv.x * cell_.x;
        const float y = r.yMax() - padding_[2] - row * (cell_.y + spacing_.y) - (1.0f - pv.y) * cell_.y;
        kids[i]->placeByGroup(r, id, {x, y}, cell_);
    }
}

}  // namespace engine::ui
