/*
 * Sets the starting values of three switches and two counters, then registers each with
 * ZM_WORLD_STATE as Run state under its field name.
 */
#include "saves/GameSetCtrl.h"

#include "records/WorldState.h"

bool GameSetCtrl::autoTuPo = false;
bool GameSetCtrl::autoSave = false;
bool GameSetCtrl::autoAttack = true;
int GameSetCtrl::chaoXueNums = 4;
int GameSetCtrl::chaoXueRolesMax = 50;
// Defining a field does not register it: one added above needs its own line here.
ZM_WORLD_STATE(GameSetCtrl::autoTuPo, Run, "autoTuPo");
ZM_WORLD_STATE(GameSetCtrl::autoSave, Run, "autoSave");
ZM_WORLD_STATE(GameSetCtrl::autoAttack, Run, "autoAttack");
ZM_WORLD_STATE(GameSetCtrl::chaoXueNums, Run, "chaoXueNums");
ZM_WORLD_STATE(GameSetCtrl::chaoXueRolesMax, Run, "chaoXueRolesMax");
