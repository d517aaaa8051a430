// The checks across records that a parsed snapshot must pass before a load may change anything:
// the codec has checked shapes, kinds and ranges key by key; what it cannot see is here.
#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "records/MyRole.h"
#include "records/RoleTask.h"
#include "records/ZiYuan.h"
#include "records/ZongMen.h"
#include "saves/CunDangItemCtrl.h"
#include "saves/SaveRegistries.h"
#include "world/MapCtrl.h"

namespace {

// A site id is a positive decimal serial, as the site records give them: it becomes part of the
// scene objects' names ("ck_", "cjg_", "zm_" ...).
bool siteIdOf(const std::string& id, int& value) {
    if (id.empty() || id.size() > 10 || id[0] < '1' || id[0] > '9')
        return false;
    long long v = 0;
    for (char ch : id) {
        if (ch < '0' || ch > '9')
            return false;
        v = v * 10 + (ch - '0');
    }
    if (v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

void raise(int& counter, int seen) {
    counter = std::max(counter, seen);
}

}  // namespace

std::string CunDangItemCtrl::checkSnapshot(SaveDatas& s) {
    if (s.roleIdStart <= -1)
        return "roleIdStart " + std::to_string(s.roleIdStart) + " is below 0";
    int players = 0;
    std::set<std::string> siteIds;
    std::set<int> personIds;
    int maxSite = 0;
    int maxPerson = 0;
    int maxTask = 0;
    int maxMsg = 0;
    for (const auto& list : save_registries::kSiteLists) {
        for (const RecordRef<ZongMen>& zm : s.*list.first) {
            if (!zm)
                return "a site list holds an empty entry";
            int id = 0;
            if (!siteIdOf(zm->zmId, id))
                return "the site id '" + zm->zmId + "' is not a site serial";
            if (!siteIds.insert(zm->zmId).second)
                return "the site id " + zm->zmId + " is there twice";
            raise(maxSite, id);
            players += zm->isPlayer && !zm->isDestroy ? 1 : 0;
            raise(maxMsg, zm->msgManage.id);
            raise(maxMsg, zm->yesNoMsg.id);
            for (const auto* persons : {&zm->roleList, &zm->diedRole}) {
                for (const RecordRef<MyRole>& r : *persons) {
                    if (!r)
                        return "site " + zm->zmId + " lists an empty person";
                    if (persons == &zm->roleList && !personIds.insert(r->userId).second)
                        return "the person id " + std::to_string(r->userId) + " is there twice";
                    raise(maxPerson, r->userId);
                    if (r->roleTask)
                        raise(maxTask, r->roleTask->id);
                }
            }
        }
    }
    if (players > 1)
        return std::to_string(players) + " sects are the player's";
    // The dropped summon lairs still hold serials given out in that world.
    for (const RecordRef<ZongMen>& zm : s.zhanHuanWuList) {
        int id = 0;
        if (zm && siteIdOf(zm->zmId, id))
            raise(maxSite, id);
    }

    std::set<int> pointIds;
    int maxPoint = 0;
    for (const RecordRef<ZiYuan>& zy : s.ziYuanList) {
        if (!zy)
            return "the resource-point list holds an empty entry";
        if (zy->id < 0)
            return "the resource point id " + std::to_string(zy->id) + " is below 0";
        if (!pointIds.insert(zy->id).second)
            return "the resource point id " + std::to_string(zy->id) + " is there twice";
        raise(maxPoint, zy->id);
    }

    if (s.zms_xy.size() > static_cast<size_t>(MapCtrl::kCellCount))
        return "more occupied cells than the grid has";
    std::set<std::string> cells;
    for (const std::string& key : s.zms_xy) {
        int c = 0;
        int d = 0;
        if (!MapCtrl::parseCellKey(key, c, d))
            return "the grid key '" + key + "' names no cell";
        if (!cells.insert(key).second)
            return "the grid key " + key + " is there twice";
    }

    // A counter behind the ids present would hand out a serial that is taken.
    raise(s.zmIdStart, maxSite);
    raise(s.roleIdStart, maxPerson);
    raise(s.taskIdStart, maxTask);
    raise(s.ziYuanIdStart, maxPoint);
    raise(s.msgIdStart, maxMsg);
    raise(s.zdIdStart, 0);
    return {};
}
