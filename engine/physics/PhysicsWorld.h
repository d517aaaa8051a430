#pragma once
// One Box2D world behind the physics components (not for game code: use Rigidbody2D, the
// colliders, PhysicsSpace and Physics2D). The map has the default world; every PhysicsSpace (a
// battle's arena) has one of its own, so that contacts and queries never cross from one to another.
// PhysicsSystem, an engine service, steps them all once a frame before the updates, in the order
// they were made.
//
// What a step costs follows what moves: an object move reaches its body through the object's
// transform watcher (the body is marked and carried over at the next step), bodies come to sleep
// when they stand still, only awake bodies are written back, and each world chooses its sub-steps
// from its own fastest awake body.
//
// Map walkers. A walker (Rigidbody2D::setWalker; the route follower makes its figure's body one)
// on the map is moved by this world's integrator, not by Box2D: each frame it advances along its
// velocity, and its Box2D body is a fixed one that Box2D never solves. Steered dynamic bodies cost
// 2.1-2.6 ms a frame for 2,000 walkers at fivefold speed, over half of it in Box2D (an island per
// body, whose solve reads the clock; the broad phase refiling each body).
//
// - Its body follows it lazily: it is put in place before a query, before a step in which Box2D
//   moves bodies that might meet it, and before a fixed zone changes. Refiling 2,000 fast walkers
//   in Box2D's tree every frame cost more than everything else together.
// - Its trigger contacts come from two sides: its own check (the fixtures within a metre around
//   it, gathered again once it walks out of that box or something there changes, tested every
//   quarter metre of its way), and Box2D's contacts with dynamic bodies that Box2D moves. Both only
//   say touching or not; the touches on both links are the one record, and an event goes out
//   when that record changes, so a contact seen by both sides comes once. Kinematic bodies, which
//   Box2D does not pair with fixed ones, have the walkers around them look after each step.
// - Walkers never touch one another (the figures' layers keep them apart anyway).
// - In a PhysicsSpace (an arena) a walker is an ordinary dynamic body: battles need real bodies.
//
// Measured (release, headless, medians of 5-7 runs on a shared machine at a load of 7-13):
// 2,000 walkers at fivefold speed 0.58-0.61 ms a frame (steered bodies: 2.6 ms; goal 1 ms), at
// normal speed 0.47-0.53 ms; the full world (16 sites, 480 labelled walkers, fivefold) 0.19-0.20
// ms (was 0.63); 2,000 standing labelled figures 0.08-0.10 ms (goal 0.4 ms). The route
// follower's step is now the largest part of a walker's frame. A query on the map puts every
// walker's body in place first: a map queried every frame pays Box2D's refiling again.
#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {

class Engine;
class Collider2D;
class Rigidbody2D;
class PhysicsWorld;
class PhysicsSystem;

namespace detail {

// One Box2D body and the object it follows. Owned by a Rigidbody2D, or by a collider on an object
// without one (a fixed body of its own). Lives exactly as long as its owner keeps it; keeps its
// world alive as long.
struct BodyLink : TransformWatcher {
    std::shared_ptr<PhysicsWorld> world;
    b2Body* body = nullptr;
    Object* object = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null for a collider's own fixed body
    std::vector<Collider2D*> colliders;
    // Where body and object last agreed: a move of either since then is carried to the other.
    Vec2 lastWorld;
    b2Vec2 lastBodyPosition{0.0f, 0.0f};
    Vec2 lastScale{1.0f, 1.0f};
    size_t index = 0;
    // Places in the world's lists of moved objects and of bodies that may move in a step.
    static constexpr size_t kNone = static_cast<size_t>(-1);
    size_t movedSlot = kNone;
    size_t awakeSlot = kNone;

    // A walker on the map: its position is advanced by the world's integrator, its Box2D body is a
    // fixed one that Box2D never solves.
    bool integrated = false;
    size_t walkingSlot = kNone;
    size_t checkSlot = kNone;
    // Set when the body lags behind its walker; see PhysicsWorld::placeWalkers.
    size_t staleSlot = kNone;
    // Trigger pairs of a walker and another body that are in contact now, kept on both links; the
    // one record that says whether an enter has gone out, whichever side noticed it.
    struct Touch {
        b2Fixture* mine;
        b2Fixture* other;
        BodyLink* link;
    };
    std::vector<Touch> touches;
    // A walker's neighbourhood: the fixtures of other bodies within a margin around it, gathered
    // when it last left that box or when something around it changed (version).
    std::vector<b2Fixture*> near;
    b2AABB nearBox{};
    uint64_t nearVersion = 0;  // 0: gather again, also the own shapes' box
    b2AABB shapeBox{};         // the walker's fixtures around its position

    BodyLink() = default;
    BodyLink(const BodyLink&) = delete;
    BodyLink& operator=(const BodyLink&) = delete;
    ~BodyLink();

    // Puts the body where the object stands now (and wakes it).
    void teleportToObject();
    void transformChanged(Object& object) override;
};

inline BodyLink* linkOf(b2Body* body) {
    return reinterpret_cast<BodyLink*>(body->GetUserData().pointer);
}

// Takes a link out of one of the world's lists, whose pass skips the empty place.
template <typename T>
void removeAt(std::vector<T*>& list, size_t& slot) {
    if (slot == BodyLink::kNone)
        return;
    list[slot] = nullptr;
    slot = BodyLink::kNone;
}

}  // namespace detail

class PhysicsWorld : public b2ContactListener, public std::enable_shared_from_this<PhysicsWorld> {
public:
    explicit PhysicsWorld(PhysicsSystem& system);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of the space that holds `object` (the nearest enabled PhysicsSpace among it and its
    // ancestors), else the default world; made on first use.
    static std::shared_ptr<PhysicsWorld> acquireFor(const Object& object);
    // The world a query near `object` (null: the default world) looks in; null while it has none.
    static PhysicsWorld* find(const Object* object);

    b2World& world() { return world_; }

    std::unique_ptr<detail::BodyLink> createLink(Object& object, Rigidbody2D* rigidbody, b2BodyType type,
                                                 bool enabled);
    void destroyLink(detail::BodyLink& link);
    // Wakes the body (a fixed one wakes what it touches or overlaps), so that the next step
    // updates its contacts and writes its motion back.
    void wakeAround(detail::BodyLink& link);

    // Whether the link's body should be a walker here and, if that changed, makes it one or a
    // Box2D body again (its walker contacts end).
    void settleKind(detail::BodyLink& link);
    // A walker set going or stopped by its Rigidbody2D.
    void setWalking(detail::BodyLink& link, bool walking);
    // Ends (exit events queued) the walker contacts of the link, or of one of its fixtures only;
    // called before a fixture or body goes or is turned off.
    void dropTouches(detail::BodyLink& link, const b2Fixture* only = nullptr);
    // Walkers' Box2D bodies follow them only when something looks: a query, a step with moving
    // bodies that may touch them, a zone that changed. This puts every lagging one in place.
    void placeWalkers();

    // Carries object moves and scale changes made since the last step over to the bodies.
    void syncTransforms();
    void step(float dt);

    // Trigger events wait here until they can be delivered outside Box2D's own calls; `flushEvents`
    // delivers them at once unless a step or a delivery is already running.
    void flushEvents();

    // Sub-steps of the last step (1 when paused), for the benchmarks and tests.
    int lastSubsteps() const { return lastSubsteps_; }
    size_t awakeCount() const { return awake_.size(); }
    size_t walkingCount() const { return walking_.size(); }

    static b2Vec2 toMeters(Vec2 units);
    static Vec2 toUnits(const b2Vec2& meters);

private:
    struct Event {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool begin;
    };

    void wake(detail::BodyLink& link);
    void markMoved(detail::BodyLink& link);
    // False when the object has gone over to another space and the body must move with it.
    bool syncLink(detail::BodyLink& link);
    void moveToWorld(detail::BodyLink& link, const std::shared_ptr<PhysicsWorld>& to);
    void releaseBody(detail::BodyLink& link);
    void makeBody(detail::BodyLink& link, b2BodyType type, bool enabled);
    void writeBack();
    void integrate(float dt);
    // Compares a walker's neighbourhood with its contacts on the way from `from` to where it
    // stands now, in steps short enough not to jump a zone.
    void checkWalker(detail::BodyLink& link, b2Vec2 from, b2Vec2 to);
    void gatherNear(detail::BodyLink& link, const b2AABB& sweep);
    void markCheck(detail::BodyLink& link);
    void checkMarked();
    // Marks the walkers that the link's body touched or now overlaps for a check.
    void lookAround(detail::BodyLink& link, bool wakeThem);
    // A walker pair seen touching or not by either side; events go out only when that changes.
    void setTouching(detail::BodyLink& walker, b2Fixture* mine, b2Fixture* other, bool touching);
    void zonesChanged() { ++zoneVersion_; }
    void deliver(Collider2D* self, Collider2D* other, bool begin);
    void queue(b2Contact* contact, bool begin);
    void BeginContact(b2Contact* contact) override { queue(contact, true); }
    void EndContact(b2Contact* contact) override { queue(contact, false); }

    friend struct detail::BodyLink;
    friend class PhysicsSystem;

    b2World world_;
    PhysicsSystem* system_;
    std::vector<detail::BodyLink*> links_;
    std::vector<detail::BodyLink*> moved_;
    std::vector<detail::BodyLink*> awake_;
    std::vector<detail::BodyLink*> leaving_;
    std::vector<detail::BodyLink*> walking_;
    std::vector<detail::BodyLink*> checks_;
    std::vector<detail::BodyLink*> stale_;
    std::vector<b2Fixture*> found_;  // kept between neighbourhood queries so that none allocates
    uint64_t zoneVersion_ = 1;
    std::vector<Event> events_;
    std::vector<Ref<Component>> receivers_;  // kept between deliveries so that none allocates
    bool busy_ = false;
    detail::BodyLink* writingBack_ = nullptr;
    int lastSubsteps_ = 0;
};

// Owns the default world, knows every world of the engine and steps them all, once a frame.
class PhysicsSystem : public EngineService {
public:
    explicit PhysicsSystem(Engine& engine);
    ~PhysicsSystem() override;

    static PhysicsSystem* current();
    static PhysicsSystem& acquire();

    std::shared_ptr<PhysicsWorld> defaultWorld();
    PhysicsWorld* defaultWorldIfAny() const { return default_.get(); }
    // A world of its own, for a PhysicsSpace; it lives while the space or a body in it keeps it.
    std::shared_ptr<PhysicsWorld> makeWorld();
    void stepAll();
    void syncAll();
    size_t worldCount() const { return worlds_.size(); }

private:
    friend class PhysicsWorld;

    Engine& engine_;
    std::shared_ptr<PhysicsWorld> default_;
    std::vector<PhysicsWorld*> worlds_;
    std::vector<std::shared_ptr<PhysicsWorld>> pinned_;
    int hook_ = 0;
};

}  // namespace engine
