/*
 * Keeps one pending load in static fields: hand overwrites all three, while take moves out only
 * the snapshot, so a second take yields null and isLoad and the path stay as they were.
 */
#include "saves/LoadDataInfo.h"

#include <utility>

#include "records/WorldState.h"

bool LoadDataInfo::isLoad = false;
std::string LoadDataInfo::loadDataPath;
std::shared_ptr<SaveDatas> LoadDataInfo::datas;
ZM_WORLD_STATE(LoadDataInfo::isLoad, Run, WorldState::kNotSaved);
ZM_WORLD_STATE(LoadDataInfo::loadDataPath, Run, WorldState::kNotSaved);
ZM_WORLD_STATE(LoadDataInfo::datas, Run, WorldState::kNotSaved);

void LoadDataInfo::hand(std::string path, std::shared_ptr<SaveDatas> checked) {
    isLoad = true;
    loadDataPath = std::move(path);
    datas = std::move(checked);
}

std::shared_ptr<SaveDatas> LoadDataInfo::take() {
    return std::exchange(datas, nullptr);
}
