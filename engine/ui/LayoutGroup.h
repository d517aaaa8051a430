#pragma once
// Base of the components that place their object's active children (grid, vertical and
// horizontal lists). Called by the layout pass after the object itself is placed.
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform;

class LayoutGroup : public Component {
public:
    // Places the children; may change the object's own size when it fits its content.
    virtual void arrange(RectTransform& self) = 0;
};

}  // namespace engine::ui
