/*
 * Holds the trade flag, initially false and registered as unsaved scene state.
 */
#include "ui/panels/JiaoYiCtrl.h"

#include "records/WorldState.h"

bool JiaoYiCtrl::isInJiaoYi = false;
ZM_WORLD_STATE(JiaoYiCtrl::isInJiaoYi, Scene, WorldState::kNotSaved);
