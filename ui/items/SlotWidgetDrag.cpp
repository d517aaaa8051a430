#include "ui/items/SlotWidgetDrag.h"

#include "ui/items/DragItemCtrl.h"

std::string SlotWidgetDrag::placeholderTemplate() const {
    return DragItemCtrl::kPlaceholderTemplate;
}

void SlotWidgetDrag::dressPlaceholder(engine::Object& placeholder) const {
    DragItemCtrl::dressAsPlaceholder(placeholder);
}

std::optional<SlotPlace> SlotWidgetDrag::locate(engine::Object& slot) const {
    return DragItemCtrl::placeOf(slot);
}
