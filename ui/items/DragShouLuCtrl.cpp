#include "ui/items/DragShouLuCtrl.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/ComponentRegistry.h"
#include "records/WorldState.h"

ZM_REGISTER_COMPONENT(DragShouLuCtrl);

DragShared DragShouLuCtrl::drag;
ZM_WORLD_STATE(DragShouLuCtrl::drag, Scene, WorldState::kNotSaved);
