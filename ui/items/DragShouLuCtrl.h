#pragma once
// The drag handler of manual widgets (tag "shoulubook") in the pavilion and the comprehension slot
// (ui/items/SlotWidgetDrag.h).
#include "ui/items/SlotWidgetDrag.h"

class DragShouLuCtrl : public SlotWidgetDrag {
public:
    // dragParent, begainParent, dragcanvas, gzLock and the drag in flight of this class.
    static DragShared drag;

    template <class Self, class V>
    static void fields(Self&, V&) {}

protected:
    DragShared& shared() const override { return drag; }
};
