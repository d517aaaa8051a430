#include "ui/panels/RoleDetailCtrl2.h"

#include "agents/MyRoleCtrl0.h"
#include "records/WorldState.h"

engine::Ref<MyRoleCtrl0> RoleDetailCtrl2::currentMrc0;
ZM_WORLD_STATE(RoleDetailCtrl2::currentMrc0, Scene, WorldState::kNotSaved);
