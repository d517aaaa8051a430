#pragma once
// The drag of a widget from slot to slot, written once for every kind of widget that the player
// drags (items, manuals, skills). A handler class derives from DragProtocol, keeps its own
// class-wide DragShared (one drag at a time per class: a single pointer) and says what its drop
// does; the protocol does the rest:
//
//   first awake   the placeholder "gzlock" is made under "dragcanvas" (once per scene and class)
//   begin drag    the origin slot (`begainParent`) is noted and marked in flight in its container
//                 (ItemSlots::beginDrag); the widget lets the pointer through; the placeholder
//                 sits in the origin slot
//   drag          the widget follows the pointer under "dragcanvas/dragtemp"
//   end drag      the handler's drop runs on the object under the pointer; a drop that does not
//                 happen puts the widget back (ItemSlots::cancelDrag); the placeholder goes back
//                 under "dragcanvas" whatever the outcome
//
// The item never leaves its container while in flight: the origin slot keeps it (a save counts it
// there), the placeholder is only a scene object, and every drop is one slot operation (move,
// swap, merge, split) from the origin. The slot's container is held for the drag's length, so an
// origin panel that goes away mid-drag loses nothing: the item then goes to the player's sect
// warehouse. A widget destroyed or switched off mid-drag ends the drag; its item stays where it was.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvent.h"
#include "records/ItemSlots.h"

// One slot of a container, as a drag sees it. `owner` is the record that holds the container (a
// person, a site, ...), kept alive while a drag from the slot is in flight.
struct SlotPlace {
    std::shared_ptr<const void> owner;
    ItemSlots* slots = nullptr;
    int index = -1;
    bool valid() const { return slots != nullptr && index >= 0 && index < slots->size(); }
};

// The class-wide state of one handler class.
struct DragShared {
    // "dragcanvas/dragtemp": the widget's parent while dragged.
    engine::ObjectHandle dragParent;
    // The slot the current drag started from.
    engine::ObjectHandle begainParent;
    // "dragcanvas": where the placeholder lies between drags.
    engine::ObjectHandle dragcanvas;
    // The placeholder that stands in the origin slot during a drag.
    engine::ObjectHandle gzLock;
    // The widget in flight and its origin in the container; empty between drags.
    engine::ObjectHandle dragged;
    SlotPlace origin;
    // The serial of the item in flight: a load during the drag refills the container, after which
    // the origin no longer holds this item and the widget is stale.
    int serial = 0;

    bool inFlight() const { return dragged.alive() && origin.valid(); }
    // The widget in flight, the slot object it came from, and the container slot that still holds
    // its item (where a save during the drag counts it); null / none between drags.
    engine::Object* draggedWidget() const { return inFlight() ? dragged.get() : nullptr; }
    engine::Object* draggedFrom() const { return inFlight() ? begainParent.get() : nullptr; }
    std::optional<SlotPlace> draggedPlace() const {
        return inFlight() ? std::optional<SlotPlace>(origin) : std::nullopt;
    }
};

class DragProtocol : public engine::Component,
                     public engine::ui::BeginDragHandler,
                     public engine::ui::DragHandler,
                     public engine::ui::EndDragHandler {
public:
    static constexpr const char* kPlaceholderName = "gzlock";
    static constexpr const char* kDragCanvas = "dragcanvas";
    static constexpr const char* kDragTemp = "dragcanvas/dragtemp";

    void onBeginDrag(engine::ui::PointerEvent& e) override;
    void onDrag(engine::ui::PointerEvent& e) override;
    void onEndDrag(engine::ui::PointerEvent& e) override;

    // A drop target: the item widget, the slot or whatever the pointer was over.
    engine::Object* widget() const { return &object(); }

protected:
    virtual DragShared& shared() const = 0;
    // The template that the placeholder is a copy of, and what it carries besides its name.
    virtual std::string placeholderTemplate() const = 0;
    virtual void dressPlaceholder(engine::Object& placeholder) const = 0;
    // The container slot behind a slot object; none for an object that is no slot of a container.
    virtual std::optional<SlotPlace> locate(engine::Object& slot) const = 0;
    // The drop onto `target` (null: over nothing): carries it out through the slot layer and the
    // put/swap helpers below and answers whether it happened; false puts the widget back.
    virtual bool drop(engine::Object* target) = 0;
    // Where an item goes when it must go back and its origin slot is gone; none keeps it in its
    // container (no widget shows it until the panel is built again).
    virtual std::optional<SlotPlace> shelter() const = 0;

    void awake() override;
    void onDisable() override;

    // The slot operation has been decided; these move the widgets to match it (place into slot S;
    // swap with widget W: W to the origin, this widget to W's slot).
    void placeInto(engine::Object& slot);
    void swapWith(engine::Object& other);
    // A widget made the child of a slot: local position zero, unit scale.
    static void placeWidget(engine::Object& widget, engine::Object& slot);
    engine::Object* originSlot() const { return shared().begainParent.get(); }
    // The tag of that slot; empty when it is gone.
    std::string originTag() const;
    // The drag of this widget is in flight and its origin still holds the item it began with.
    bool ownsDrag() const;

private:
    void ensurePlaceholder();
    void parkPlaceholder();
    void putBack();
    // The origin slot object is gone: the item goes to the shelter (or stays in its container).
    void rescue();
    void endDrag();
    void setBlocks(bool on);
};
