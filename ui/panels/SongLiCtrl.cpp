/*
 * Defines the gift flag, false at start and registered as unsaved.
 */
#include "ui/panels/SongLiCtrl.h"

#include "records/WorldState.h"

bool SongLiCtrl::isInSongLi = false;
ZM_WORLD_STATE(SongLiCtrl::isInSongLi, Scene, WorldState::kNotSaved);
