#pragma once
// The drag handler of skill widgets (tag "fightskill") in the active skill slots and the skill list
// (ui/items/SlotWidgetDrag.h): equip, unequip, reorder, and delete on the delete zone "del". A
// change to the active set recomputes the disciple the detail panel shows, when there is one.
#include <optional>
#include <string>

#include "ui/items/SlotWidgetDrag.h"

class DragSkillCtrl : public SlotWidgetDrag {
public:
    // A deleted skill's widget waits hidden under the discard holder this long (scaled time).
    static constexpr float kDeleteDelay = 10.0f;

    // dragParent, begainParent, dragcanvas, gzLock and the drag in flight of this class; for saves,
    // drag.draggedPlace() names the slot that holds the item in flight.
    static DragShared drag;

    // The end-of-drag table.
    struct Rule {
        enum Act { Back, Move, Swap, Delete };
        Act act = Back;
        bool recompute = false;
        friend bool operator==(const Rule&, const Rule&) = default;
    };
    static Rule rule(const std::string& originTag, Landing::Kind target, const std::string& targetSlotTag);

    template <class Self, class V>
    static void fields(Self&, V&) {}

protected:
    DragShared& shared() const override { return drag; }
    bool drop(engine::Object* target) override;

private:
    bool deleteSkill();
};
