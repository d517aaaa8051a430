#pragma once
// 2D physics for game code: the scale between design units and Box2D metres, layer masks and the
// overlap queries. Bodies and colliders are the components Rigidbody2D, CircleCollider2D and
// BoxCollider2D; trigger events come through TriggerReceiver.
//
// Everything is in design units (the 1920x1080 design space, map thousands of units wide) and in
// world coordinates. Box2D sees 100 units as one metre, which keeps figures (tens of units) and
// the map (tens of metres) in the size range Box2D is tuned for.
//
// A query sees every enabled collider of an active object, triggers included, where the last
// physics step (or a Rigidbody2D::setPosition) left it; an object moved through its transform
// since then is seen at its new place after the next step, or at once after syncTransforms().
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"

namespace engine {

class Object;

class Physics2D {
public:
    static constexpr float kUnitsPerMeter = 100.0f;
    // Layers are 0 to 15 (Box2D filters contacts on 16 bits); a mask has bit n for layer n.
    static constexpr int kLayerCount = 16;
    static constexpr uint32_t kAllLayers = 0xFFFFu;
    static constexpr uint32_t layerBit(int layer) { return 1u << layer; }

    // The objects of the colliders that overlap the circle / the axis-aligned rectangle between two
    // corners, each object once, ordered by creation (instance id). Empty for a negative or
    // non-finite size. A query looks in one world: that of the PhysicsSpace holding `within` (an
    // arena), or the map's when `within` is null or in no space.
    static std::vector<ObjectHandle> overlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers,
                                                   const Object* within = nullptr);
    static std::vector<ObjectHandle> overlapArea(Vec2 pointA, Vec2 pointB, uint32_t layerMask = kAllLayers,
                                                 const Object* within = nullptr);

    // Carries transform moves made since the last step over to the bodies of every world now.
    static void syncTransforms();
};

}  // namespace engine
