#include "ui/items/DragProtocol.h"

#include <exception>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace {

// Making the placeholder copies a widget that carries a drag handler of its own; its wake-up must
// not make another placeholder.
bool makingPlaceholder = false;

void resetInSlot(engine::Object& widget, engine::Object& slot) {
    widget.setParent(&slot, false);
    widget.setLocalPosition({0.0f, 0.0f, 0.0f});
    widget.setLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace

void DragProtocol::awake() {
    if (makingPlaceholder)
        return;
    DragShared& s = shared();
    if (!s.dragParent)
        s.dragParent = engine::ObjectHandle(engine::find(kDragTemp, true));
    ensurePlaceholder();
}

void DragProtocol::ensurePlaceholder() {
    DragShared& s = shared();
    if (s.gzLock)
        return;
    // A scene without the drag canvas (a test of one panel) has no placeholder; drags still work
    // on the containers.
    engine::Object* canvas = engine::find(kDragCanvas, true);
    if (canvas == nullptr)
        return;
    s.dragcanvas = engine::ObjectHandle(canvas);
    makingPlaceholder = true;
    engine::Object* made = engine::instantiate(placeholderTemplate(), canvas);
    makingPlaceholder = false;
    if (made == nullptr)
        return;
    made->setName(kPlaceholderName);
    made->setLocalPosition({0.0f, 0.0f, 0.0f});
    dressPlaceholder(*made);
    for (DragProtocol* d : made->getComponents<DragProtocol>())
        d->setEnabled(false);
    made->setActive(false);
    s.gzLock = engine::ObjectHandle(made);
}

void DragProtocol::parkPlaceholder() {
    DragShared& s = shared();
    engine::Object* lock = s.gzLock.get();
    engine::Object* canvas = s.dragcanvas.get();
    if (lock && canvas) {
        lock->setParent(canvas, false);
        lock->setLocalScale({1.0f, 1.0f, 1.0f});
    } else if (!lock) {
        // It went with its origin slot (a panel destroyed mid-drag): the next one is made at home.
        ensurePlaceholder();
    }
}

void DragProtocol::setBlocks(bool on) {
    if (auto* group = object().getComponent<engine::ui::CanvasGroup>())
        group->setBlocksRaycasts(on);
}

bool DragProtocol::ownsDrag() const {
    const DragShared& s = shared();
    if (s.dragged.get() != &object() || !s.origin.valid())
        return false;
    const MyItem* item = s.origin.slots->contents(s.origin.index);
    return s.origin.slots->isPlaceholder(s.origin.index) && item && item->id0 == s.serial;
}

std::string DragProtocol::originTag() const {
    const engine::Object* slot = originSlot();
    return slot ? slot->tag() : std::string();
}

void DragProtocol::onBeginDrag(engine::ui::PointerEvent& e) {
    DragShared& s = shared();
    // One pointer, one drag: the main button's.
    if (e.button != 0 || s.inFlight())
        return;
    engine::Object* slot = object().parent();
    if (slot == nullptr)
        return;
    std::optional<SlotPlace> place = locate(*slot);
    if (!place || !place->valid())
        return;
    const MyItem* item = place->slots->itemAt(place->index);
    if (item == nullptr)
        return;
    ensurePlaceholder();
    s.begainParent = engine::ObjectHandle(slot);
    s.origin = *place;
    s.serial = item->id0;
    s.dragged = object().handle();
    setBlocks(false);
    // The widget leaves the slot before the container hears of the drag, so that the view finds
    // only the placeholder there.
    if (engine::Object* temp = s.dragParent.get())
        object().setParent(temp, true);
    if (engine::Object* lock = s.gzLock.get()) {
        lock->setParent(slot, false);
        lock->setLocalScale({1.0f, 1.0f, 1.0f});
    }
    place->slots->beginDrag(place->index);
}

void DragProtocol::onDrag(engine::ui::PointerEvent& e) {
    if (e.button != 0 || !ownsDrag())
        return;
    if (engine::Object* temp = shared().dragParent.get(); temp && object().parent() != temp)
        object().setParent(temp, true);
    const engine::Vec3 at = object().position();
    object().setPosition({e.position.x, e.position.y, at.z});
    object().setLocalScale({1.0f, 1.0f, 1.0f});
}

void DragProtocol::onEndDrag(engine::ui::PointerEvent& e) {
    DragShared& s = shared();
    if (e.button != 0 || s.dragged.get() != &object())
        return;
    if (!ownsDrag()) {
        // The container was refilled under the drag (a load): it already holds what it should. Its
        // view may have taken this widget back into a slot; otherwise the widget shows nothing.
        parkPlaceholder();
        const bool stray = object().parent() == s.dragParent.get();
        endDrag();
        if (stray)
            engine::destroy(&object());
        return;
    }
    parkPlaceholder();
    bool done = false;
    try {
        done = drop(e.hovered.get());
    } catch (const std::exception& ex) {
        ZM_LOG_ERROR("items", std::string("拖放失败: ") + ex.what());
    }
    if (!done)
        putBack();
    endDrag();
}

void DragProtocol::endDrag() {
    DragShared& s = shared();
    setBlocks(true);
    s.begainParent = {};
    s.dragged = {};
    s.origin = {};
    s.serial = 0;
}

void DragProtocol::putBack() {
    DragShared& s = shared();
    engine::Object* slot = s.begainParent.get();
    if (slot == nullptr) {
        rescue();
        return;
    }
    resetInSlot(object(), *slot);
    s.origin.slots->cancelDrag(s.origin.index);
}

void DragProtocol::rescue() {
    DragShared& s = shared();
    ItemSlots& from = *s.origin.slots;
    const int i = s.origin.index;
    from.cancelDrag(i);
    std::optional<SlotPlace> to = shelter();
    if (to && to->valid() && (to->slots != &from || to->index != i)) {
        if (to->slots->put(to->index, from.take(i)))
            ZM_LOG_INFO("items", "来源格子已不在，物品放入了本门仓库");
    }
    // The container's view shows the item wherever it now is; this widget belonged to a slot
    // that no longer exists.
    engine::destroy(&object());
}

void DragProtocol::placeWidget(engine::Object& widget, engine::Object& slot) {
    resetInSlot(widget, slot);
}

void DragProtocol::placeInto(engine::Object& slot) {
    resetInSlot(object(), slot);
}

void DragProtocol::swapWith(engine::Object& other) {
    engine::Object* targetSlot = other.parent();
    engine::Object* origin = originSlot();
    if (origin)
        resetInSlot(other, *origin);
    if (targetSlot)
        resetInSlot(object(), *targetSlot);
}

void DragProtocol::onDisable() {
    // Switched off, hidden or destroyed mid-drag (a panel closing, the scene going): the item stays
    // in its origin slot. The widget is not moved, since it may be going with the tree it is in.
    if (shared().dragged.get() != &object())
        return;
    parkPlaceholder();
    if (ownsDrag())
        shared().origin.slots->cancelDrag(shared().origin.index);
    endDrag();
}
