/*
 * Loads the figure templates into static lists and picks from them by body kind. initData has to
 * run before any draw or lookup, because the lists start empty and the upper bounds of some draws
 * come from their sizes. A drawn index means something only together with its kind: the same
 * number can name a beast for one and a person for another.
 */
#include "world/RoleUiCtrl.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "records/MyUtils.h"
#include "records/WorldState.h"

std::vector<engine::ObjectHandle> RoleUiCtrl::roleYzts;
engine::ObjectHandle RoleUiCtrl::roleGuGe;
std::vector<engine::ObjectHandle> RoleUiCtrl::guaiWusYzts;
std::vector<engine::ObjectHandle> RoleUiCtrl::xianRensYzts;
ZM_WORLD_STATE(RoleUiCtrl::roleYzts, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleUiCtrl::roleGuGe, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleUiCtrl::guaiWusYzts, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleUiCtrl::xianRensYzts, Scene, WorldState::kNotSaved);

namespace {

// The lair and ruin draws name beasts 0 to 7.
constexpr size_t kBeastsNeeded = 8;

// Collects the file stems of the folder's .json files, sorts them and loads one template for each,
// so a position in the result is a position in the sorted names.
std::vector<engine::ObjectHandle> loadFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code ec;
    const fs::path dir = fs::path(engine::Paths::assetRoot()) / folder;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            names.push_back(it->path().stem().string());
    }
    // An error partway drops the names already found as well: a shortened list would shift the
    // indices. With a, b and c in the folder, losing b would move c from 2 to 1.
    if (ec || names.empty()) {
        ZM_LOG_ERROR("assets",
                     "no body templates in '" + folder + "'" + (ec ? " (" + ec.message() + ")" : ""));
        return {};
    }
    // Saved body indices refer to this order, so it must not depend on the file system.
    std::sort(names.begin(), names.end());
    std::vector<engine::ObjectHandle> out;
    out.reserve(names.size());
    for (const std::string& name : names)
        out.emplace_back(engine::loadTemplate(folder + "/" + name));
    return out;
}

// Null for an index outside the list, and also for a place whose template is not there.
const engine::Object* at(const std::vector<engine::ObjectHandle>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return nullptr;
    return list[static_cast<size_t>(index)].get();
}

}  // namespace

void RoleUiCtrl::initData() {
    roleYzts = loadFolder("prefabs/roles");
    roleGuGe = engine::ObjectHandle(engine::loadTemplate("prefabs/myrole_2"));
    guaiWusYzts = loadFolder("prefabs/guaiwus");
    xianRensYzts = loadFolder("prefabs/xianren");
    // This only logs; the lists stay as loaded and the later draws still use their fixed ranges.
    if (guaiWusYzts.size() < kBeastsNeeded)
        ZM_LOG_ERROR("assets", "prefabs/guaiwus holds " + std::to_string(guaiWusYzts.size()) +
                                   " beast bodies; lairs and ruins need 8");
}

// Kinds 2 and 3 draw from fixed ranges, whatever was loaded; the highest, 7, is why initData wants
// 8 beasts. Kind 5 and the default follow the size of their list.
int RoleUiCtrl::getRandomRoleUiIndex(int type0) {
    switch (type0) {
        case 4:
            return 0;
        case 3:
            return MyUtils::getRandom(5, 7);
        case 2:
            return MyUtils::getRandom(0, 4);
        case 5:
            return MyUtils::getRandom(0, static_cast<int>(guaiWusYzts.size()) - 1);
        default:
            return MyUtils::getRandom(0, static_cast<int>(roleYzts.size()) - 1);
    }
}

const engine::Object* RoleUiCtrl::getRoleUi(int index0, int type0) {
    switch (type0) {
        case 2:
        case 3:
            // The size is tested rather than the result of at(), so a beast place that is empty
            // gives null and not a person. With 8 beasts, index 6 is a beast and index 9 falls
            // through to person 9.
            if (index0 >= 0 && static_cast<size_t>(index0) < guaiWusYzts.size())
                return at(guaiWusYzts, index0);
            return at(roleYzts, index0);
        case 4:
            return at(xianRensYzts, 0);
        case 5:
            // Unlike kinds 2 and 3 there is no person to fall back on, so a miss is logged.
            if (const engine::Object* beast = at(guaiWusYzts, index0))
                return beast;
            ZM_LOG_ERROR("assets", "beast body " + std::to_string(index0) + " asked for; there are " +
                                       std::to_string(guaiWusYzts.size()));
            return nullptr;
        default:
            return at(roleYzts, index0);
    }
}

const engine::Object* RoleUiCtrl::getRoleGuGeUi() {
    return roleGuGe.get();
}

const engine::Object* RoleUiCtrl::getRandomRoleUi(int type0) {
    // The same kind goes to both calls, so the index is looked up by the rules it was drawn for.
    return getRoleUi(getRandomRoleUiIndex(type0), type0);
}
