#pragma once
// What the skill and manual drags share until the sect's panels bring their drop rules: the item
// widget template's placeholder, the slot of a shown grid as the origin, and every drop putting the
// widget back. Each handler class keeps its own class-wide DragShared (one drag at a time per
// class). Its enabled flag is the widget's drag switch: only the player's own disciples' widgets
// are switched on.
#include <optional>
#include <string>

#include "ui/items/DragProtocol.h"

class SlotWidgetDrag : public DragProtocol {
protected:
    std::string placeholderTemplate() const override;
    void dressPlaceholder(engine::Object& placeholder) const override;
    std::optional<SlotPlace> locate(engine::Object& slot) const override;
    bool drop(engine::Object*) override { return false; }
    std::optional<SlotPlace> shelter() const override { return std::nullopt; }
};
