// The world generator and the site factories of the map.
#include "records/WorldState.h"
#include "world/MapCtrl.h"

engine::ObjectHandle MapCtrl::dituyzt;
int MapCtrl::zmCount = 0;
bool MapCtrl::bossInInit = false;
ZM_WORLD_STATE(MapCtrl::dituyzt, Scene, WorldState::kNotSaved);
// A counter of the settings: it lives for the run and a save carries it.
ZM_WORLD_STATE(MapCtrl::zmCount, Run, "zmCount");
// Every new world gets its one den.
ZM_WORLD_STATE(MapCtrl::bossInInit, Game, "bossInInit");
