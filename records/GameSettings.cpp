/*
 * Gives the settings their starting values, registers them under their save names and passes
 * loaded counters through their rules.
 */
#include "records/GameSettings.h"

#include "records/WorldState.h"

bool GameSettings::autoTuPo = false;
bool GameSettings::autoSave = false;
bool GameSettings::autoAttack = true;
int GameSettings::chaoXueNums = 4;
int GameSettings::chaoXueRolesMax = 50;
ZM_WORLD_STATE(GameSettings::autoTuPo, Run, "autoTuPo");
ZM_WORLD_STATE(GameSettings::autoSave, Run, "autoSave");
ZM_WORLD_STATE(GameSettings::autoAttack, Run, "autoAttack");
ZM_WORLD_STATE(GameSettings::chaoXueNums, Run,
               WorldState::savedThrough("chaoXueNums", &GameSettings::takeChaoXueNums));
ZM_WORLD_STATE(GameSettings::chaoXueRolesMax, Run,
               WorldState::savedThrough("chaoXueRolesMax", &GameSettings::takeChaoXueRolesMax));

// A loaded 0 becomes 4, while -3 settles at 0 and 12 at 10.
void GameSettings::takeChaoXueNums(int n) {
    chaoXueNums = kChaoXueNumsRule.settle(n);
}

// Here 0 becomes 50, 5 rises to 10 and 80 drops to 50.
void GameSettings::takeChaoXueRolesMax(int n) {
    chaoXueRolesMax = kChaoXueRolesMaxRule.settle(n);
}
