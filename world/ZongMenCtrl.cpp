/*
 * Holds the class-wide controller lists and answers lookups of a member agent by site id and
 * userId. A lookup first picks a site, from the sects, the cities or the player's own reference,
 * and then scans that site's roleCtrlList. The lists hold references that may be empty, so each
 * step tests for null before reading a record.
 */
#include "world/ZongMenCtrl.h"

#include "agents/MyRoleCtrl0.h"
#include "engine/core/ComponentRegistry.h"
#include "records/WorldState.h"

ZM_REGISTER_COMPONENT(ZongMenCtrl);

std::vector<engine::Ref<ZongMenCtrl>> ZongMenCtrl::zmCtrlList;
std::vector<engine::Ref<ZongMenCtrl>> ZongMenCtrl::chengZhenList;
engine::Ref<ZongMenCtrl> ZongMenCtrl::zmc_player;
// The controllers are scene objects, rebuilt from the site records at every scene start.
ZM_WORLD_STATE(ZongMenCtrl::zmCtrlList, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZongMenCtrl::chengZhenList, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZongMenCtrl::zmc_player, Scene, WorldState::kNotSaved);

namespace {

MyRoleCtrl0* findIn(const std::vector<engine::Ref<ZongMenCtrl>>& list, const std::string& zmid0,
                    int roleid0) {
    for (const engine::Ref<ZongMenCtrl>& ref : list) {
        const ZongMenCtrl* c = ref.get();
        // The first site with a matching id settles the search: if the member is not in it, the
        // result is null and later sites are not tried.
        if (c != nullptr && c->zm() != nullptr && c->zm()->zmId == zmid0)
            return c->findMember(roleid0);
    }
    return nullptr;
}

}  // namespace

MyRoleCtrl0* ZongMenCtrl::findMember(int roleid0) const {
    for (const engine::Ref<MyRoleCtrl0>& ref : roleCtrlList) {
        MyRoleCtrl0* m = ref.get();
        // Agents whose reference or person is gone are skipped, so one stale entry does not hide
        // the members after it.
        if (m != nullptr && m->person() != nullptr && m->person()->userId == roleid0)
            return m;
    }
    return nullptr;
}

MyRoleCtrl0* ZongMenCtrl::findRoleCtrl(const std::string& zmid0, int roleid0) {
    if (zmid0.empty()) {
        const ZongMenCtrl* player = zmc_player.get();
        return player ? player->findMember(roleid0) : nullptr;
    }
    return findIn(zmCtrlList, zmid0, roleid0);
}

MyRoleCtrl0* ZongMenCtrl::findRoleCtrlFromChengZhen(const std::string& zmid0, int roleid0) {
    if (zmid0.empty())
        return nullptr;
    return findIn(chengZhenList, zmid0, roleid0);
}
