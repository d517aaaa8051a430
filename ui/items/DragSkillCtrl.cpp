/*
 * Ends the drag of a skill widget by moving, swapping or deleting the skill. The drop classifies
 * the landing, the table in rule() picks the act from the two slot tags, and the matching helper
 * performs it. Only an act that succeeded and changed the active set leads to a recompute.
 */
#include "ui/items/DragSkillCtrl.h"

#include "agents/MyRoleCtrl0.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "records/WorldState.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/SlotGridView.h"
#include "ui/items/SlotStore.h"
#include "ui/panels/RoleDetailCtrl2.h"

ZM_REGISTER_COMPONENT(DragSkillCtrl);

DragShared DragSkillCtrl::drag;
ZM_WORLD_STATE(DragSkillCtrl::drag, Scene, WorldState::kNotSaved);

DragSkillCtrl::Rule DragSkillCtrl::rule(const std::string& originTag, Landing::Kind target,
                                        const std::string& targetSlotTag) {
    const bool fromActive = originTag == SlotStore::kSkill;
    const bool fromList = originTag == SlotStore::kAllSkills;
    if (!fromActive && !fromList)
        return {};
    const bool toActive = targetSlotTag == SlotStore::kSkill;
    const bool toList = targetSlotTag == SlotStore::kAllSkills;
    // Across the two regions the active set changes.
    const bool across = (fromActive && toList) || (fromList && toActive);
    if (target == Landing::EmptySlot) {
        // Deleting from the list gives {Delete, false}, since the active set stays the same. A
        // widget landing with the delete tag is not matched here and ends as Back.
        if (targetSlotTag == SlotStore::kDelete)
            return {Rule::Delete, fromActive};
        // Active to list gives {Move, true}; reordering within the active slots gives {Move,
        // false}.
        if (toActive || toList)
            return {Rule::Move, across};
    } else if (target == Landing::Widget && (toActive || toList)) {
        return {Rule::Swap, across};
    }
    return {};
}

bool DragSkillCtrl::drop(engine::Object* target) {
    const Landing at = land(target, SlotStore::kFightSkill.data());
    const Rule r = rule(originTag(), at.kind, at.slotTag);
    bool done = false;
    switch (r.act) {
        case Rule::Move:
            done = moveTo(at);
            break;
        case Rule::Swap:
            done = swapTo(at);
            break;
        case Rule::Delete:
            done = deleteSkill();
            break;
        case Rule::Back:
            break;
    }
    if (done && r.recompute) {
        if (MyRoleCtrl0* shown = RoleDetailCtrl2::currentMrc0.get())
            shown->resetShuXing();
    }
    return done;
}

bool DragSkillCtrl::deleteSkill() {
    const SlotPlace o = drag.origin;
    engine::Object* slot = originSlot();
    SlotGridView* view = slot ? SlotGridView::of(slot) : nullptr;
    if (!o.valid())
        return false;
    // The widget leaves with its skill: the grid forgets it before the slot empties, so that it is
    // not discarded at once.
    o.slots->cancelDrag(o.index);
    // A different widget that the grid held for this slot is discarded here; the dragged one is
    // dealt with below.
    if (engine::Object* kept = view ? view->release(o.index) : nullptr; kept && kept != &object())
        SlotStore::discard(kept);
    // The record passes from the slot to this local and then to the widget's tip, so it stays with
    // the hidden widget until the delayed destroy.
    AnyItem gone = o.slots->take(o.index);
    if (!gone)
        return false;
    engine::Object& w = object();
    engine::Object* holder = SlotStore::laJiTong();
    // With no holder, or when the holder is this very widget, it is left without a parent, as an
    // object cannot be its own parent.
    w.setParent(holder != nullptr && holder != &w ? holder : nullptr, false);
    w.setLocalScale({1.0f, 1.0f, 1.0f});
    w.setActive(false);
    if (auto* tip = w.getComponent<MyItemTipCtrl>())
        tip->setOwnItem(std::move(gone));
    w.destroy(kDeleteDelay);
    return true;
}
