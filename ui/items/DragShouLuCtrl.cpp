/*
 * Decides and carries out what happens when a dragged manual is let go. The drop resolves the
 * object under the pointer to a landing, turns away switched-off widgets and other sects'
 * pavilions, asks the table in rule() for an outcome, and moves or swaps through the base class.
 * Only after the slots have changed are study progress and the bar brought into line.
 */
#include "ui/items/DragShouLuCtrl.h"

#include "agents/ZongMenCtrl.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "records/FightSkill2.h"
#include "records/WorldState.h"
#include "ui/items/CangJingGeCtrl.h"
#include "ui/items/SlotStore.h"

ZM_REGISTER_COMPONENT(DragShouLuCtrl);

DragShared DragShouLuCtrl::drag;
ZM_WORLD_STATE(DragShouLuCtrl::drag, Scene, WorldState::kNotSaved);

namespace {

constexpr float kFull = 1.0f;
constexpr float kEmpty = 0.0f;

// A pavilion slot of any sect but the player's.
bool rivalPavilion(const std::string& tag, const std::optional<SlotPlace>& place) {
    // Slots with other tags pass at once. A pavilion slot counts as a rival's when its place or
    // the player's sect component is missing, so doubt blocks the drop.
    if (tag != SlotStore::kPavilion)
        return false;
    const ZongMenCtrl* player = ZongMenCtrl::zmc_player.get();
    return !place || player == nullptr || place->owner.get() != player->myZm.get();
}

}  // namespace

void DragShouLuCtrl::resetProgress(FightSkill2* manual) {
    if (manual == nullptr)
        return;
    manual->isLearned = false;
    manual->currentjingyan = 0;
}

// Tags and landing kind alone decide. Study to a filled pavilion slot gives {Swap, true, false,
// 1}: the dragged manual is reset and the one entering study starts with a full bar. Pairs not
// listed, such as study to study, end as Back.
DragShouLuCtrl::Rule DragShouLuCtrl::rule(const std::string& originTag, Landing::Kind target,
                                          const std::string& targetSlotTag) {
    const bool fromPavilion = originTag == SlotStore::kPavilion;
    const bool fromStudy = originTag == SlotStore::kStudy;
    const bool toPavilion = targetSlotTag == SlotStore::kPavilion;
    const bool toStudy = targetSlotTag == SlotStore::kStudy;
    if (target == Landing::Widget) {
        if (toPavilion && fromStudy)
            return {Rule::Swap, true, false, kFull};
        if (toPavilion && fromPavilion)
            return {Rule::Swap, false, false, -1.0f};
        if (toStudy && fromPavilion)
            return {Rule::Swap, false, true, kFull};
    } else if (target == Landing::EmptySlot) {
        if (toStudy && fromPavilion)
            return {Rule::Move, false, false, kFull};
        if (toPavilion && fromStudy)
            return {Rule::Move, true, false, kEmpty};
        if (toPavilion && fromPavilion)
            return {Rule::Move, false, false, -1.0f};
    }
    return {};
}

bool DragShouLuCtrl::drop(engine::Object* target) {
    const Landing at = land(target, SlotStore::kManual.data());
    if (at.kind == Landing::Widget) {
        // A manual that may not be moved takes no drop either.
        if (const auto* other = at.widget->getComponent<DragShouLuCtrl>(); other && !other->enabled())
            return false;
    }
    // Copied, because the origin is read again after the move, when the shared drag may have
    // changed.
    const SlotPlace origin = drag.origin;
    const std::string from = originTag();
    if (rivalPavilion(from, origin) || rivalPavilion(at.slotTag, at.place))
        return false;
    const Rule r = rule(from, at.kind, at.slotTag);
    // Between two pavilion slots this is not a study slot, but the bar of -1 keeps it from being
    // used.
    engine::Object* studySlot = from == SlotStore::kStudy ? originSlot() : at.slot;
    bool done = false;
    if (r.act == Rule::Move)
        done = moveTo(at);
    else if (r.act == Rule::Swap)
        done = swapTo(at);
    if (!done)
        return false;
    // After the drop the dragged manual lies in the target slot, the target's in the origin.
    if (r.resetDragged)
        resetProgress(itemCast<FightSkill2>(at.place->slots->itemAt(at.place->index)));
    if (r.resetTarget)
        resetProgress(itemCast<FightSkill2>(origin.slots->itemAt(origin.index)));
    if (r.bar >= 0.0f)
        CangJingGeCtrl::setBar(studySlot, r.bar);
    return true;
}
