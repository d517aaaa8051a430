#include "ui/items/DragShouLuCtrl.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/ComponentRegistry.h"
#include "records/WorldState.h"
#include "ui/items/DragItemCtrl.h"

ZM_REGISTER_COMPONENT(DragShouLuCtrl);

DragShared DragShouLuCtrl::drag;
ZM_WORLD_STATE(DragShouLuCtrl::drag, Scene, WorldState::kNotSaved);

std::string DragShouLuCtrl::placeholderTemplate() const {
    return DragItemCtrl::kPlaceholderTemplate;
}

void DragShouLuCtrl::dressPlaceholder(engine::Object& placeholder) const {
    DragItemCtrl::dressAsPlaceholder(placeholder);
}

std::optional<SlotPlace> DragShouLuCtrl::locate(engine::Object& slot) const {
    return DragItemCtrl::placeOf(slot);
}

bool DragShouLuCtrl::drop(engine::Object*) {
    return false;
}
