#pragma once
// The drag handler of skill widgets (tag "fightskill") in the active skill slots and the skill list
// (ui/items/SlotWidgetDrag.h).
#include "ui/items/SlotWidgetDrag.h"

class DragSkillCtrl : public SlotWidgetDrag {
public:
    // dragParent, begainParent, dragcanvas, gzLock and the drag in flight of this class.
    static DragShared drag;

    template <class Self, class V>
    static void fields(Self&, V&) {}

protected:
    DragShared& shared() const override { return drag; }
};
