#pragma once
// One row of the save-slot list: its slot's save, load and delete. The row's object name is the
// slot's name and the two files' name ("dang6" is the autosave slot).
//
// Saving never deletes first: the snapshot and the descriptor are both written whole to temporary
// files beside their targets, then renamed over them, the snapshot first; so a failed write leaves
// both old files, and a crash leaves each file old or new and the slot loadable. A load reads, parses and
// checks the whole snapshot before anything in the running world changes; a refused file leaves world,
// registries, counters and files as they were and tells the player so. The checked snapshot then waits in
// LoadDataInfo for the reloaded scene, whose start-up restores it (loadData_).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "saves/CunDangItem.h"
#include "saves/SaveDatas.h"

class CunDangItemCtrl : public engine::Component {
public:
    // Tip texts.
    static constexpr const char* kLoadFailed = "读档失败";
    static constexpr const char* kDamaged = "存档文件已损坏，无法读取";
    static constexpr const char* kMissing = "存档数据不存在";
    static constexpr const char* kSaveFailed = "存档失败";
    static constexpr const char* kWriteFailed = "无法写入存档文件";
    static constexpr const char* kNoGame = "没有进行中的游戏";

    // The row's descriptor as last read by the list or written by a save through this row.
    std::optional<CunDangItem> item;
    // The snapshot being loaded.
    static std::string dataPath;

    // The row's object name.
    std::string slotName() const;

    // Saves the world into this row's slot; false (a tip, old files untouched) when it failed.
    bool saveData();
    // Creates both save folders when missing.
    static bool checkDir();
    // Starts a load of this row's slot: checked first, then the registries are cleared and the
    // game scene reloads. A refused file changes nothing and shows a tip.
    bool loadData();
    // Deletes both files of this row's slot; the list is redrawn when the descriptor existed.
    void delData();

    // The restore of the pending load in the new scene; the scene's start-up calls it last.
    static void loadData_();
    // The sites, then the resource points and piles, from the registries' records.
    static void load();
    // Empties the site registries and destroys their controllers (the boss den's stay).
    static void clearZmData();
    // Empties the resource-point registry and destroys its controllers.
    static void clearZiYuanData();

    // ---- The roads, without a row ----
    // Slot names become file names: [A-Za-z0-9_]+ only.
    static bool isSlotName(const std::string& name);
    static std::string snapshotPath(const std::string& slotName);
    static std::string descriptorPath(const std::string& slotName);
    // The save of `slotName`; `item` (may be null) gets the new descriptor. Refused while no game
    // runs (the main menu's list): the empty registries would overwrite the slot with no world.
    static bool saveSlot(const std::string& slotName, std::optional<CunDangItem>* item);
    // The first half's checks: the snapshot at `path` fully read, parsed and checked, or the
    // reason it was refused (`missing` when there is no file). Nothing outside changes.
    struct Checked {
        std::shared_ptr<SaveDatas> datas;
        std::string error;
        bool missing = false;
        // Logs why the snapshot at `path` was refused and tells the player with a tip.
        void reportRefusal(const std::string& path) const;
    };
    static Checked readSnapshot(const std::string& path);
    // The checks across records of a parsed snapshot: one player sect at most, unique site,
    // person and point ids, site ids of the site-id form, grid keys, roleIdStart not below 0.
    // Accepted, the saved counters are raised to the highest id present. "" when accepted.
    static std::string checkSnapshot(SaveDatas& s);
    // The start of a load of the snapshot at `path` (the first half without a row).
    static bool loadFrom(const std::string& path);
    // Restores a checked snapshot into the running scene (the second half's work). False when the
    // rebuild failed: registries cleared, main menu shown with the tip.
    static bool restore(SaveDatas& s);

    // The save-slot list's redraw (GameSetCtrl.getCunDangList), installed by the list itself.
    static std::function<void()>& listRefresher();
    // The list panel is shown.
    static bool listShown();

    template <class Self, class V>
    static void fields(Self&, V&) {}
};
