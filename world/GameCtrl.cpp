/*
 * Keeps a scene-scoped handle to the discard holder, which no save carries and which findLaJiTong
 * looks up by name.
 */
#include "world/GameCtrl.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/WorldState.h"
#include "world/SceneHandles.h"

engine::ObjectHandle GameCtrl::laJiTong;
ZM_WORLD_STATE(GameCtrl::laJiTong, Scene, WorldState::kNotSaved);

void GameCtrl::findLaJiTong() {
    laJiTong = scene_handles::find(kLaJiTong, "world", "the discard holder");
}
