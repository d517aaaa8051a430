#include "world/GameCtrl.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/WorldState.h"

engine::ObjectHandle GameCtrl::laJiTong;
ZM_WORLD_STATE(GameCtrl::laJiTong, Scene, WorldState::kNotSaved);

void GameCtrl::findLaJiTong() {
    engine::Object* o = engine::find(kLaJiTong, true);
    if (o == nullptr)
        ZM_LOG_ERROR("world", std::string("the scene has no discard holder '") + kLaJiTong + "'");
    laJiTong = o ? o->handle() : engine::ObjectHandle();
}
