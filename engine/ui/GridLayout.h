#pragma once
// Places the object's active children in a grid of equal cells, row by row from the upper-left
// corner. With "fitContent" the object's height grows and shrinks with its rows (scroll content).
//
// Asset settings: "cellSize" [w, h] (100, 100), "spacing" [x, y] (0, 0), "columns" (0: as many as
// fit the width), "padding" [left, right, top, bottom], "fitContent" (false).
#include "engine/core/Vector.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize() const { return cell_; }
    void setCellSize(Vec2 size);
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 spacing);
    int columns() const { return columns_; }
    void setColumns(int columns);
    bool fitContent() const { return fit_; }
    void setFitContent(bool on);

    void arrange(RectTransform& self) override;
    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("cellSize", self.cell_);
        v("spacing", self.spacing_);
        v("columns", self.columns_,
          checked([](int n) { return n >= 0; }, "must be 0 (as many as fit) or more"));
        v("padding", self.padding_, readPadding);
        v("fitContent", self.fit_);
    }

private:
    Vec2 cell_{100.0f, 100.0f};
    Vec2 spacing_{};
    float padding_[4] = {0, 0, 0, 0};  // left, right, top, bottom
    int columns_ = 0;
    bool fit_ = false;
};

}  // namespace engine::ui
