#include "ui/items/DragSkillCtrl.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/ComponentRegistry.h"
#include "records/WorldState.h"
#include "ui/items/DragItemCtrl.h"

ZM_REGISTER_COMPONENT(DragSkillCtrl);

DragShared DragSkillCtrl::drag;
ZM_WORLD_STATE(DragSkillCtrl::drag, Scene, WorldState::kNotSaved);

std::string DragSkillCtrl::placeholderTemplate() const {
    return DragItemCtrl::kPlaceholderTemplate;
}

void DragSkillCtrl::dressPlaceholder(engine::Object& placeholder) const {
    DragItemCtrl::dressAsPlaceholder(placeholder);
}

std::optional<SlotPlace> DragSkillCtrl::locate(engine::Object& slot) const {
    return DragItemCtrl::placeOf(slot);
}

bool DragSkillCtrl::drop(engine::Object*) {
    return false;
}
