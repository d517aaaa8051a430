#pragma once
// Marks the root of a space of its own (a battle's arena): every body and collider at or below it
// lives in the space's own physics world, whose contacts and queries never reach another space or
// the map. Bodies and colliders outside any space share the default world. A body moved into or
// out of a space goes over to the other world at the next physics step, ending its contacts in the
// old one. Asset name "PhysicsSpace"; no settings. A copy is a space of its own.
//
// The space is looked up when a body or collider attaches and when its object moves under another
// parent; put it on the root before the bodies arrive (as a template does).
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class PhysicsWorld;

class PhysicsSpace : public Component {
public:
    // No settings: an asset that gives it any is refused.
    template <class Self, class V>
    static void fields(Self&, V&) {}

    std::shared_ptr<PhysicsWorld> world();
    PhysicsWorld* worldIfAny() const { return world_.get(); }

    // The nearest space among `object` and its ancestors, or null.
    static PhysicsSpace* of(const Object& object);

private:
    std::shared_ptr<PhysicsWorld> world_;
};

}  // namespace engine
