/*
 * Picks the template for a skill's widget by looking its id up in the icon map, loading the shared
 * skill template on first need and keeping it in a static handle for later calls.
 */
#include "battles/FightSkillCtrl.h"

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "records/WorldState.h"

std::map<int, engine::ObjectHandle> FightSkillCtrl::skillIconsMap;
engine::ObjectHandle FightSkillCtrl::fightSkill_yzt;
ZM_WORLD_STATE(FightSkillCtrl::skillIconsMap, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(FightSkillCtrl::fightSkill_yzt, Scene, WorldState::kNotSaved);

const engine::Object* FightSkillCtrl::widgetTemplate(int itemId, const engine::Object* itemYzt) {
    if (skillIconsMap.count(itemId) == 0)
        return itemYzt;
    if (!fightSkill_yzt)
        fightSkill_yzt = engine::ObjectHandle(engine::loadTemplate("prefabs/myItem"));
    // If the load gave nothing, the caller's item template serves instead, and the next call tries
    // the load again.
    return fightSkill_yzt ? fightSkill_yzt.get() : itemYzt;
}
