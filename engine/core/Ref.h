#pragma once
// Ref<T>: a weak, typed handle to a component. Keep one across frames instead of a raw pointer;
// it reads null once the component (or its object) has been destroyed.
#include <cstdint>
#include <type_traits>

#include "engine/core/SlotTable.h"

namespace engine {

class Component;
namespace detail {
SlotTable::Id slotOf(const Component* component);
}

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // Built from a live component (null gives "none").
    Ref(const T* component) {
        if (component) {
            auto id = detail::slotOf(component);
            slot_ = id.slot;
            generation_ = id.generation;
        }
    }
    template <class U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>) Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        return static_cast<T*>(static_cast<Component*>(detail::componentSlots().get(slot_, generation_)));
    }
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    friend bool operator==(const Ref& a, const Ref& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
