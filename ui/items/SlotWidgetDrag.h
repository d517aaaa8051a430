#pragma once
// What the skill and manual drags share: the item widget template's placeholder, the slot of a
// shown grid as the origin, and the reading of what lies under the pointer at the drop. Each
// handler class keeps its own class-wide DragShared (one drag at a time per class) and its own
// table of drops. Its enabled flag is the widget's drag switch: only the player's own disciples'
// widgets (and the player's own pavilion's manuals) are switched on.
#include <optional>
#include <string>

#include "ui/items/DragProtocol.h"

class SlotWidgetDrag : public DragProtocol {
public:
    // What lies under the pointer when the drag ends, read from the hit object upwards: the first
    // widget of this handler's tag (`Widget`), another widget (`Foreign`: never a target), or a slot
    // by its tag (`EmptySlot` when its container says so and it holds no widget, else `FullSlot`).
    struct Landing {
        enum Kind { Nothing, EmptySlot, FullSlot, Widget, Foreign };
        Kind kind = Nothing;
        // The slot's tag (for a widget: the tag of the slot it lies in).
        std::string slotTag;
        engine::Object* slot = nullptr;
        engine::Object* widget = nullptr;
        std::optional<SlotPlace> place;
    };

protected:
    std::string placeholderTemplate() const override;
    void dressPlaceholder(engine::Object& placeholder) const override;
    std::optional<SlotPlace> locate(engine::Object& slot) const override;
    std::optional<SlotPlace> shelter() const override { return std::nullopt; }

    Landing land(engine::Object* hit, const char* widgetTag) const;
    // The record in flight, or null.
    MyItem* draggedItem() const;
    // Place into the empty slot, or swap with the widget, on the containers and the widgets; false
    // (nothing changed) when the slot layer refuses.
    bool moveTo(const Landing& at);
    bool swapTo(const Landing& at);
};
