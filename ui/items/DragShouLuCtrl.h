#pragma once
// The drag handler of manual widgets (tag "shoulubook") in the pavilion and the comprehension slot
// (ui/items/SlotWidgetDrag.h). A manual that leaves a comprehension slot for the pavilion starts
// its study over; the bar beside the comprehension slot involved shows the share still to study.
// Only the player's own pavilion takes part: another sect's is shown, but its manuals are not
// switched on and no drop puts a manual into it or takes one out of it.
#include <optional>
#include <string>

#include "ui/items/SlotWidgetDrag.h"

struct FightSkill2;

class DragShouLuCtrl : public SlotWidgetDrag {
public:
    // dragParent, begainParent, dragcanvas, gzLock and the drag in flight of this class; for saves,
    // drag.draggedPlace() names the slot that holds the item in flight.
    static DragShared drag;

    // The end-of-drag table. `bar` is the comprehension slot's new fill, or negative to leave it.
    struct Rule {
        enum Act { Back, Move, Swap };
        Act act = Back;
        bool resetDragged = false;
        bool resetTarget = false;
        float bar = -1.0f;
        friend bool operator==(const Rule&, const Rule&) = default;
    };
    static Rule rule(const std::string& originTag, Landing::Kind target, const std::string& targetSlotTag);
    // Study starts over: unlearned, no experience.
    static void resetProgress(FightSkill2* manual);

    template <class Self, class V>
    static void fields(Self&, V&) {}

protected:
    DragShared& shared() const override { return drag; }
    bool drop(engine::Object* target) override;
};
