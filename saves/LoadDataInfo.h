#pragma once
// The hand-off of a load across the reload of the game scene: set by the first half of a load
// once the file has been read and checked, taken by the new scene's start-up. The checked
// snapshot travels with it, so the second half restores exactly what was checked and never reads
// the file again.
#include <memory>
#include <string>

#include "saves/SaveDatas.h"

struct LoadDataInfo {
    // A load is pending.
    static bool isLoad;
    // The snapshot file of the pending load.
    static std::string loadDataPath;
    // The checked snapshot of the pending load; empty when none.
    static std::shared_ptr<SaveDatas> datas;

    // Sets the pending load.
    static void hand(std::string path, std::shared_ptr<SaveDatas> checked);
    // The pending snapshot, which leaves the hand-off; empty when none was handed.
    static std::shared_ptr<SaveDatas> take();

    LoadDataInfo() = delete;
};
