/*
 * Holds the class-wide lists of site controllers, one per kind, and finds members through them.
 * initData clears out the controllers still listed and then loads the icon template, so it has to
 * run before sites are built and listed. Lookups go from a site id to a controller by way of zm(),
 * which answers null for a record no longer in the world, and from there to a member by userId.
 * List entries are Refs that may have gone null, so each walk tests them first.
 */
#include "agents/ZongMenCtrl.h"

#include <exception>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZmNeiBuCtrl.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/WorldState.h"
#include "world/SceneHandles.h"

ZM_REGISTER_COMPONENT(ZongMenCtrl);

std::vector<engine::Ref<ZongMenCtrl>> ZongMenCtrl::zmCtrlList;
std::vector<engine::Ref<ZongMenCtrl>> ZongMenCtrl::chengZhenList;
std::vector<engine::Ref<ZongMenCtrl>> ZongMenCtrl::guaiWuCtrlList;
std::vector<engine::Ref<ZongMenCtrl>> ZongMenCtrl::yiZhiList;
std::vector<engine::Ref<ZongMenCtrl>> ZongMenCtrl::dongFuList;
std::vector<engine::Ref<ZongMenCtrl>> ZongMenCtrl::zhaoHuanWuList;
std::vector<engine::Ref<ZongMenCtrl>> ZongMenCtrl::bossList;
engine::Ref<ZongMenCtrl> ZongMenCtrl::zmc_player;
engine::ObjectHandle ZongMenCtrl::iconYzt;
// The controllers are scene objects, rebuilt from the site records at every scene start.
ZM_WORLD_STATE(ZongMenCtrl::zmCtrlList, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZongMenCtrl::chengZhenList, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZongMenCtrl::guaiWuCtrlList, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZongMenCtrl::yiZhiList, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZongMenCtrl::dongFuList, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZongMenCtrl::zhaoHuanWuList, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZongMenCtrl::bossList, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZongMenCtrl::zmc_player, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZongMenCtrl::iconYzt, Scene, WorldState::kNotSaved);

namespace {

// The first site with the id settles the search: when the person is not among its members the
// answer is null, and later entries are not tried.
MyRoleCtrl0* findIn(const std::vector<engine::Ref<ZongMenCtrl>>& list, const std::string& zmid0,
                    int roleid0) {
    for (const engine::Ref<ZongMenCtrl>& ref : list) {
        const ZongMenCtrl* c = ref.get();
        if (c != nullptr && c->zm() != nullptr && c->zm()->zmId == zmid0)
            return c->findMember(roleid0);
    }
    return nullptr;
}

// Takes every controller out of the list, its object hidden, unparented and destroyed a second
// later. A failure ends this list's loop only.
void emptyList(std::vector<engine::Ref<ZongMenCtrl>>& list, const char* name) {
    try {
        while (!list.empty()) {
            ZongMenCtrl* c = list.front().get();
            // The entry leaves the list before its object is touched, so a null entry cannot stall
            // the loop and a controller whose teardown throws is already unlisted; those behind it
            // stay listed.
            list.erase(list.begin());
            if (c == nullptr)
                continue;
            engine::Object& o = c->object();
            o.setActive(false);
            o.setParent(nullptr, true);
            o.destroy(1.0f);
        }
    } catch (const std::exception& e) {
        ZM_LOG_ERROR("world", std::string("emptying ") + name + " failed: " + e.what());
    }
}

}  // namespace

void ZongMenCtrl::initData() {
    emptyList(zmCtrlList, "zmCtrlList");
    emptyList(chengZhenList, "chengZhenList");
    emptyList(guaiWuCtrlList, "guaiWuCtrlList");
    emptyList(yiZhiList, "yiZhiList");
    emptyList(dongFuList, "dongFuList");
    emptyList(zhaoHuanWuList, "zhaoHuanWuList");
    emptyList(bossList, "bossList");
    // Clears what emptyList leaves behind when an exception cuts its loop short, so a rebuild does
    // not start on top of old entries.
    for (auto* list :
         {&zmCtrlList, &chengZhenList, &guaiWuCtrlList, &yiZhiList, &dongFuList, &zhaoHuanWuList, &bossList})
        *list = {};
    iconYzt = scene_handles::loadTemplate(iconYztPath);
}

std::vector<engine::Ref<ZongMenCtrl>>* ZongMenCtrl::listOfKind(int zmType) {
    switch (zmType) {
        case ZongMen::kSect:
            return &zmCtrlList;
        case ZongMen::kCity:
            return &chengZhenList;
        case ZongMen::kMonsterLair:
            return &guaiWuCtrlList;
        case ZongMen::kRuin:
            return &yiZhiList;
        case ZongMen::kCave:
            return &dongFuList;
        case ZongMen::kSummonLair:
            return &zhaoHuanWuList;
        case ZongMen::kBossDen:
            return &bossList;
        default:
            return nullptr;
    }
}

std::string ZongMenCtrl::kindPrefix(int zmType) {
    static const char* const prefixes[] = {"zm_", "cz_", "cx_", "yz_", "df_", "zhw_", "boss_"};
    // The kind is itself the index, so the range test keeps the array access in bounds: 4 gives
    // "df_", while -1 and 7 give an empty string.
    return zmType >= 0 && zmType <= 6 ? prefixes[zmType] : "";
}

MyRoleCtrl0* ZongMenCtrl::findMember(int roleid0) const {
    for (const engine::Ref<MyRoleCtrl0>& ref : roleCtrlList) {
        MyRoleCtrl0* m = ref.get();
        if (m != nullptr && m->person() != nullptr && m->person()->userId == roleid0)
            return m;
    }
    return nullptr;
}

engine::Object* ZongMenCtrl::interiorRoot() const {
    const ZmNeiBuCtrl* n = zmnbc.get();
    return n ? n->root() : nullptr;
}

MyRoleCtrl0* ZongMenCtrl::findRoleCtrl(const std::string& zmid0, int roleid0) {
    // An empty id stands for the player's sect and skips the list search; any other id is looked
    // up among the sects only, not the other kinds.
    if (zmid0.empty()) {
        const ZongMenCtrl* player = zmc_player.get();
        return player ? player->findMember(roleid0) : nullptr;
    }
    return findIn(zmCtrlList, zmid0, roleid0);
}

MyRoleCtrl0* ZongMenCtrl::findRoleCtrlFromChengZhen(const std::string& zmid0, int roleid0) {
    // Unlike in findRoleCtrl, no default site stands behind an empty id, and findIn would match it
    // to a city whose own zmId is empty.
    if (zmid0.empty())
        return nullptr;
    return findIn(chengZhenList, zmid0, roleid0);
}
