/*
 * Gives each space a physics world on first use and finds the space an object belongs to.
 */
#include "engine/physics/PhysicsSpace.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"

ZM_REGISTER_COMPONENT_AS(engine::PhysicsSpace, "PhysicsSpace");

namespace engine {

// Body links share ownership of this world, so it can outlive the component.
std::shared_ptr<PhysicsWorld> PhysicsSpace::world() {
    if (!world_)
        world_ = PhysicsSystem::acquire().makeWorld();
    return world_;
}

PhysicsSpace* PhysicsSpace::of(const Object& object) {
    for (const Object* o = &object; o; o = o->parent()) {
        if (auto* space = o->getComponent<PhysicsSpace>())
            return space;
    }
    return nullptr;
}

}  // namespace engine
