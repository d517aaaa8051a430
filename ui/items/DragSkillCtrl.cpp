#include "ui/items/DragSkillCtrl.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/ComponentRegistry.h"
#include "records/WorldState.h"

ZM_REGISTER_COMPONENT(DragSkillCtrl);

DragShared DragSkillCtrl::drag;
ZM_WORLD_STATE(DragSkillCtrl::drag, Scene, WorldState::kNotSaved);
