#pragma once
// Handles: whoever keeps an object or a component across frames keeps one of these. A handle
// answers null once its target is destroyed (generation-checked slot id), never dangles.
#include <cstdint>

namespace engine {

class Object;
class Component;

class ObjectHandle {
public:
    ObjectHandle() = default;
    explicit ObjectHandle(const Object* object);

    // The object, or null when there is none or it has been destroyed.
    Object* get() const;
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    Object* operator->() const { return get(); }

    // The object's identity while the program runs; 0 for none (also after destruction).
    int instanceId() const;

    friend bool operator==(const ObjectHandle& a, const ObjectHandle& b) {
        return a.slot_ == b.slot_ && a.generation_ == b.generation_;
    }

private:
    uint32_t slot_ = 0;  // 0 is "none"
    uint32_t generation_ = 0;
};

}  // namespace engine
