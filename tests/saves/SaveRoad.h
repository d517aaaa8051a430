#pragma once
// A world founded through the new-game road headless, with the save folders in a temporary
// folder, and the roads of saving and loading a slot as the game takes them: a load reloads the
// scene and the new scene's start-up restores the snapshot.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "newgame/NewGameRoad.h"
#include "records/MyItem.h"
#include "records/MyMessage.h"
#include "records/MyNode.h"
#include "records/MyRole.h"
#include "records/RoleTask.h"
#include "records/ZhanDouInfo.h"
#include "records/ZiYuan.h"
#include "records/ZongMen.h"
#include "saves/CunDangItemCtrl.h"
#include "saves/GameSetCtrl.h"
#include "saves/LoadDataInfo.h"
#include "saves/SaveCodec.h"
#include "support/TempFolder.h"
#include "support/TitleScreen.h"

namespace save_test {

class SaveRoad : public road_test::HeadlessNewGameRoad {
protected:
    SaveRoad() { engine::Paths::setDataFolder(folder.path()); }

    // Title screen to a founded sect on the running map; the spawner and culls stopped so that
    // the world holds still between two saves (the autosave keeps its timer).
    void startWorld() {
        ASSERT_NO_FATAL_FAILURE(playToThePlacement());
        ASSERT_NO_FATAL_FAILURE(foundOnAFreeCell());
        steps(3, kFrame);
        testing_support::stopWorldTimers();
        ASSERT_TRUE(MapCtrl::isStart);
    }

    static std::string read(const std::string& path) {
        const std::optional<std::string> text = engine::Files::readText(path);
        return text ? *text : std::string("<missing>");
    }
    static std::string snapshot(const std::string& slot) { return read(CunDangItemCtrl::snapshotPath(slot)); }

    // Saves into `slot` and answers the snapshot's text.
    std::string save(const std::string& slot = "dang1") {
        EXPECT_TRUE(CunDangItemCtrl::saveSlot(slot, nullptr)) << slot;
        return snapshot(slot);
    }

    // The load of `path`: the first half, then frames until the reloaded scene has restored it.
    bool loadAndWait(const std::string& path) {
        if (!CunDangItemCtrl::loadFrom(path))
            return false;
        for (int i = 0; i < 900 && LoadDataInfo::isLoad; ++i)
            engine.step(kFrame);
        testing_support::stopWorldTimers();
        return !LoadDataInfo::isLoad && MapCtrl::isStart;
    }
    bool loadAndWait() { return loadAndWait(CunDangItemCtrl::snapshotPath("dang1")); }

    // The world as a save would write it, the save counter left where it was.
    static std::string worldText() {
        const int saved = SaveDatas::idStart_All;
        const std::string text = writeSaveDatas(GameSetCtrl::createSaveDatas());
        SaveDatas::idStart_All = saved;
        return text;
    }
    // Every serial counter of the run.
    static std::vector<int> counters() {
        return {ZongMen::idIndexStart, MyRole::idStart, ZhanDouInfo::idStart,
                RoleTask::idStart,     ZiYuan::idStart, MyMessage::idStart,
                MyItem::idStart,       MyNode::idStart, SaveDatas::idStart_All};
    }

    testing_support::TempFolder folder;
};

// The key paths ("zmList[0].roleList[2].level") where two texts of one record differ, with both
// values.
inline void diff(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b, const std::string& at,
                 std::map<std::string, std::string>& out) {
    if (a.type() != b.type()) {
        out[at] = a.dump() + " / " + b.dump();
    } else if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it) {
            const std::string path = at.empty() ? it.key() : at + "." + it.key();
            if (b.contains(it.key()))
                diff(it.value(), b[it.key()], path, out);
            else
                out[path] = "only in the first";
        }
        for (auto it = b.begin(); it != b.end(); ++it) {
            if (!a.contains(it.key()))
                out[at + "." + it.key()] = "only in the second";
        }
    } else if (a.is_array()) {
        if (a.size() != b.size())
            out[at + ".size"] = std::to_string(a.size()) + " / " + std::to_string(b.size());
        for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            diff(a[i], b[i], at + "[" + std::to_string(i) + "]", out);
    } else if (a != b) {
        out[at] = a.dump() + " / " + b.dump();
    }
}

inline std::map<std::string, std::string> diff(const std::string& a, const std::string& b) {
    std::map<std::string, std::string> out;
    diff(nlohmann::ordered_json::parse(a), nlohmann::ordered_json::parse(b), "", out);
    return out;
}

}  // namespace save_test
