#pragma once
// A body whose velocity the game sets: it moves its object on scaled time (not at all while the
// time scale is 0) and carries the colliders of its object. Asset name "Rigidbody2D".
//
// Coming to rest: a body keeps the velocity it was given until the game sets another one; there is
// no gravity. With linearDamping d > 0 it slows by v / (1 + dt * d) per step until Box2D puts it to
// sleep; without damping it stands still exactly when the game sets the zero velocity (the route
// follower does so on arrival), and falls asleep half a second later. A sleeping body costs its
// world nothing and wakes when it is set going, moved, or touched by a moving one. Solid colliders of dynamic
// bodies push each other apart; triggers only report.
//
// Position: the body follows its object's world position both ways. Moving the object (its local
// or world position, its parent, or a re-parenting, which keeps the body) moves the body at the
// next step; the body's motion is written back into the object's world position after each step
// (z is kept). setPosition does both at once. The body turns off while the component is disabled
// or its object is inactive.
//
// A kinematic body is not pushed, and touches (solid or trigger) dynamic bodies only: Box2D makes
// no contact between two bodies of which neither is dynamic, and a collider without a body is a
// static one. A trigger that must see such zones belongs on a dynamic body, as the figures' do.
//
// Settings: "bodyType" ("dynamic" default, "kinematic" or "static"), "linearDamping" (>= 0).
#include <cmath>
#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Vector.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Rigidbody2D : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };

    static const std::pair<const char*, BodyType> kBodyTypeNames[3];

    ~Rigidbody2D() override;

    // Units per second of scaled time, in world coordinates. A static body ignores velocities.
    Vec2 velocity() const;
    void setVelocity(Vec2 unitsPerSecond);
    // The object's world position.
    Vec2 position() const;
    void setPosition(Vec2 world);

    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float damping);

    // A walker (the route follower makes its figure's body one) goes where its velocity takes it
    // and is never pushed. On the map, outside any PhysicsSpace, the world's integrator moves it
    // and its Box2D body is a fixed one that Box2D never solves: queries and moving triggers find
    // it as before, and its trigger contacts with zones and with Box2D's bodies come exactly once
    // each. Two walkers never touch each other. In an arena it is an ordinary dynamic body.
    bool walker() const { return walker_; }
    void setWalker(bool walker);

    // A copy takes the settings only: it stands still until the game moves it.
    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("bodyType", self.bodyType_, choice(kBodyTypeNames));
        v("linearDamping", self.linearDamping_,
          checked([](float d) { return std::isfinite(d) && d >= 0.0f; }, "must be 0 or more"));
        v("walker", self.walker_, state);
    }

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class Collider2D;
    friend class PhysicsWorld;

    detail::BodyLink& ensureLink();
    void releaseLink();
    bool simulated() const;
    void allowRest();
    b2BodyType box2dType() const;

    std::unique_ptr<detail::BodyLink> link_;
    BodyType bodyType_ = BodyType::Dynamic;
    float linearDamping_ = 0.0f;
    Vec2 velocity_;  // held while there is no Box2D body yet
    bool dying_ = false;
    bool walker_ = false;
};

}  // namespace engine
