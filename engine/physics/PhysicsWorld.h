#pragma once
// The Box2D world behind the physics components (not for game code: use Rigidbody2D, the
// colliders and Physics2D). It exists from the first body until the engine goes away, steps once a
// frame before the updates, keeps bodies and objects in step, and hands trigger events out.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {

class Engine;
class Object;
class Collider2D;
class Rigidbody2D;

namespace detail {

// One Box2D body and the object it follows. Owned by a Rigidbody2D, or by a collider on an object
// without one (a fixed body of its own). Lives exactly as long as its owner keeps it.
struct BodyLink {
    b2Body* body = nullptr;
    Object* object = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null for a collider's own fixed body
    std::vector<Collider2D*> colliders;
    // Where body and object last agreed: a move of either since then is carried to the other.
    Vec2 lastWorld;
    b2Vec2 lastBodyPosition{0.0f, 0.0f};
    Vec2 lastScale{1.0f, 1.0f};
    size_t index = 0;

    BodyLink() = default;
    BodyLink(const BodyLink&) = delete;
    BodyLink& operator=(const BodyLink&) = delete;
    ~BodyLink();

    // Puts the body where the object stands now (and wakes it).
    void teleportToObject();
};

}  // namespace detail

class PhysicsWorld : public b2ContactListener {
public:
    // The world of the running engine, made on first use.
    static PhysicsWorld& acquire();
    // Null while no body has ever been made in the running engine.
    static PhysicsWorld* current();

    b2World& world() { return world_; }

    std::unique_ptr<detail::BodyLink> createLink(Object& object, Rigidbody2D* rigidbody, b2BodyType type,
                                                 bool enabled);
    void destroyLink(detail::BodyLink& link);

    // Carries object moves and scale changes made since the last step over to the bodies.
    void syncTransforms();

    // Trigger events wait here until they can be delivered outside Box2D's own calls; `flushEvents`
    // delivers them at once unless a step or a delivery is already running.
    void flushEvents();

    static b2Vec2 toMeters(Vec2 units);
    static Vec2 toUnits(const b2Vec2& meters);

    ~PhysicsWorld() override;

private:
    struct Event {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool begin;
    };

    explicit PhysicsWorld(Engine& engine);
    void step();
    void writeBack();
    void deliver(Collider2D* self, Collider2D* other, bool begin);
    void queue(b2Contact* contact, bool begin);
    void BeginContact(b2Contact* contact) override { queue(contact, true); }
    void EndContact(b2Contact* contact) override { queue(contact, false); }
    static void engineGone(Engine* engine);

    b2World world_;
    Engine* engine_;
    std::vector<detail::BodyLink*> links_;
    std::vector<Event> events_;
    bool busy_ = false;
    float maxSpeed_ = 0.0f;  // metres per second, of the fastest moving body at the last sync
};

}  // namespace engine
