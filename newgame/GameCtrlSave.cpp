// The game controller's part in saving: the autosave once a game year and the restore of a load
// that the scene before handed over.
#include "engine/core/Object.h"
#include "newgame/GameCtrl.h"
#include "records/GameSettings.h"
#include "saves/CunDangItem.h"
#include "saves/CunDangItemCtrl.h"
#include "saves/LoadDataInfo.h"
#include "world/MapCtrl.h"

void GameCtrl::autoSave() {
    if (!GameSettings::autoSave || !MapCtrl::isStart)
        return;
    engine::Object* row = aotuCunDang.get();
    if (CunDangItemCtrl* ctrl = row != nullptr ? row->getComponent<CunDangItemCtrl>() : nullptr)
        ctrl->saveData();
    else
        CunDangItemCtrl::saveSlot(CunDangItem::autoSaveSlot, nullptr);
}

void GameCtrl::loadPending() {
    if (!LoadDataInfo::isLoad)
        return;
    LoadDataInfo::isLoad = false;
    CunDangItemCtrl::loadData_();
}
