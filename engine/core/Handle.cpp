/*
 * Backs the handles: a handle stores just a slot and a generation and looks its object up in one
 * program-wide table on each use, so no raw pointer is kept.
 */
#include "engine/core/Handle.h"

#include "engine/core/Object.h"
#include "engine/core/SlotTable.h"

namespace engine {

namespace detail {
SlotTable& objectSlots() {
    static SlotTable table;
    return table;
}
SlotTable& componentSlots() {
    static SlotTable table;
    return table;
}
int nextInstanceId() {
    static int next = 0;
    // Counts from 1, leaving 0 to mean no object.
    return ++next;
}
}  // namespace detail

ObjectHandle::ObjectHandle(const Object* object) {
    if (object) {
        auto id = object->slotId();
        slot_ = id.slot;
        generation_ = id.generation;
    }
}

Object* ObjectHandle::get() const {
    return static_cast<Object*>(detail::objectSlots().get(slot_, generation_));
}

int ObjectHandle::instanceId() const {
    const Object* o = get();
    return o ? o->instanceId() : 0;
}

}  // namespace engine
