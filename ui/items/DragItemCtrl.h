#pragma once
// The drag handler of item widgets: moves between bags, warehouses and equipment slots, sales
// while the trade panel is open (JiaoYiCtrl::isInJiaoYi), moves into the gift box while the gift
// panel is (SongLiCtrl::isInSongLi). Switched on exactly when the widget may be dragged; a
// switched-off handler gets no pointer events, so a locked widget neither moves nor takes drops.
//
// On the slot layer. "Place into slot S" is ItemSlots::move from the origin, "swap with widget W"
// is ItemSlots::swap with W's slot, "put back" is ItemSlots::cancelDrag; the widgets are moved to
// match and the containers' views then dress them. The count of a sale is the count text of the
// dragged widget, which always shows its slot's count (one for weapons, manuals and furnaces).
// A target is read from the object under the pointer upwards: the first item widget ("myitem")
// or slot (a slot tag) found; a slot counts as empty when its container says so and it holds no
// child but a switched-off "suoding". A slot that became occupied under the pointer refuses the
// drop, so no slot ever holds two widgets.
//
// For saves: the item in flight stays in its origin slot's record, where the rebuild of the lists
// counts it; the placeholder is only a scene object and is never saved. draggedWidget() and
// originSlot() name the widget in flight and where it came from.
#include <optional>
#include <string>

#include "ui/items/DragProtocol.h"
#include "ui/items/DragRules.h"

class DragItemCtrl : public DragProtocol {
public:
    static constexpr const char* kPlaceholderTemplate = "prefabs/myItem";

    // dragParent, begainParent, dragcanvas, gzLock and the drag in flight.
    static DragShared drag;

    // The widget being dragged and the slot it came from; null between drags.
    static engine::Object* draggedWidget();
    static engine::Object* draggedFrom();
    // The container slot that holds the item in flight.
    static std::optional<SlotPlace> draggedPlace();

    // The placeholder's record (item id and kind -1), and the container slot behind a slot
    // object of a shown grid; shared with the skill and manual drags.
    static void dressAsPlaceholder(engine::Object& placeholder);
    static std::optional<SlotPlace> placeOf(engine::Object& slot);
    // No widget in the slot object: nothing but lock marks "suoding" of an equipment slot;
    // `locked` says whether one of them is switched on.
    static bool holdsNothing(const engine::Object& slot, bool& locked);

    // The drop rules of the three modes; each answers whether the drop happened.
    bool jiaoYi(engine::Object* target);
    bool songLi(engine::Object* target);
    bool normalDrop(engine::Object* target);

    template <class Self, class V>
    static void fields(Self&, V&) {}

protected:
    DragShared& shared() const override { return drag; }
    std::string placeholderTemplate() const override { return kPlaceholderTemplate; }
    void dressPlaceholder(engine::Object& placeholder) const override;
    std::optional<SlotPlace> locate(engine::Object& slot) const override;
    bool drop(engine::Object* target) override;
    std::optional<SlotPlace> shelter() const override;

private:
    // What lies under the pointer.
    struct Landing {
        drag_rules::DropTarget rule;
        engine::Object* slot = nullptr;
        engine::Object* widget = nullptr;
        std::optional<SlotPlace> place;
    };
    Landing land(engine::Object* hit) const;
    int draggedType() const;
    bool carryOut(const drag_rules::DropDecision& d, const Landing& at);
};
