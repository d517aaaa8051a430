#pragma once
// What a copy of an object tree maps to what: the remap of a component's field list uses it so that
// a copied component's handles into the copied tree point at the copies; handles to anything
// outside the tree stay as they were.
#include <unordered_map>

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;
class Component;

class CloneMap {
public:
    void add(const Object* source, Object* copy) { objects_[source] = copy; }
    void add(const Component* source, Component* copy) { components_[source] = copy; }
    void reserve(size_t objects, size_t components) {
        objects_.reserve(objects);
        components_.reserve(components);
    }

    // The copy of `source`, or null when it is not part of the copied tree.
    Object* copyOf(const Object* source) const {
        auto it = objects_.find(source);
        return it == objects_.end() ? nullptr : it->second;
    }
    Component* copyOf(const Component* source) const {
        auto it = components_.find(source);
        return it == components_.end() ? nullptr : it->second;
    }

    void remap(ObjectHandle& handle) const {
        if (Object* o = handle.get()) {
            if (Object* c = copyOf(o))
                handle = ObjectHandle(c);
        }
    }
    template <class T>
    void remap(Ref<T>& ref) const {
        if (T* t = ref.get()) {
            if (Component* c = copyOf(static_cast<const Component*>(t)))
                ref = Ref<T>(static_cast<T*>(c));
        }
    }

private:
    std::unordered_map<const Object*, Object*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
