#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

PhysicsWorld* g_world = nullptr;

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D clamps a body to 2 m per step; half a metre (50 units, about a figure's size) per sub-step
// keeps fast bodies at full speed under a large time scale and keeps triggers from being jumped.
constexpr float kMaxTravelPerSubstep = 0.5f;
constexpr int kMaxSubsteps = 32;

}  // namespace

detail::BodyLink::~BodyLink() {
    if (body && g_world)
        g_world->destroyLink(*this);
}

void detail::BodyLink::teleportToObject() {
    const Vec3 p = object->position();
    body->SetTransform(PhysicsWorld::toMeters({p.x, p.y}), 0.0f);
    lastWorld = {p.x, p.y};
    lastBodyPosition = body->GetPosition();
    if (body->GetType() != b2_staticBody)
        body->SetAwake(true);
}

PhysicsWorld::PhysicsWorld(Engine& engine) : world_(b2Vec2(0.0f, 0.0f)), engine_(&engine) {
    world_.SetContactListener(this);
    world_.SetAllowSleeping(false);
    // Time-of-impact sweeps guard solid bodies against tunnelling at bullet speeds; the sub-steps of
    // step() already keep every body under half a metre per step.
    world_.SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() {
    world_.SetContactListener(nullptr);
    // Components that outlive the world (none in a normal run) keep nothing that points into it.
    for (detail::BodyLink* link : links_) {
        for (Collider2D* c : link->colliders) {
            c->fixture_ = nullptr;
            c->link_ = nullptr;
        }
        link->colliders.clear();
        link->body = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::acquire() {
    Engine& engine = Engine::get();
    if (g_world && g_world->engine_ != &engine)
        engineGone(g_world->engine_);
    if (!g_world) {
        g_world = new PhysicsWorld(engine);
        // The hook dies with the engine's hook list, and takes the world with it, so a world never
        // outlives the engine whose objects it mirrors.
        struct Guard {
            explicit Guard(Engine* e) : engine(e) {}
            Guard(const Guard&) = delete;
            ~Guard() { PhysicsWorld::engineGone(engine); }
            Engine* engine;
        };
        auto guard = std::make_shared<Guard>(&engine);
        engine.addHook(Phase::BeforeUpdate, [guard] {
            if (g_world && g_world->engine_ == guard->engine)
                g_world->step();
        });
    }
    return *g_world;
}

PhysicsWorld* PhysicsWorld::current() {
    return g_world && g_world->engine_ == Engine::current() ? g_world : nullptr;
}

void PhysicsWorld::engineGone(Engine* engine) {
    if (g_world && g_world->engine_ == engine) {
        delete g_world;
        g_world = nullptr;
    }
}

b2Vec2 PhysicsWorld::toMeters(Vec2 units) {
    return {units.x / Physics2D::kUnitsPerMeter, units.y / Physics2D::kUnitsPerMeter};
}

Vec2 PhysicsWorld::toUnits(const b2Vec2& meters) {
    return {meters.x * Physics2D::kUnitsPerMeter, meters.y * Physics2D::kUnitsPerMeter};
}

std::unique_ptr<detail::BodyLink> PhysicsWorld::createLink(Object& object, Rigidbody2D* rigidbody,
                                                           b2BodyType type, bool enabled) {
    auto link = std::make_unique<detail::BodyLink>();
    const Vec3 p = object.position();
    const Vec3 s = object.lossyScale();
    b2BodyDef def;
    def.type = type;
    def.position = toMeters({p.x, p.y});
    def.fixedRotation = true;
    def.allowSleep = false;
    def.gravityScale = 0.0f;
    def.enabled = enabled;
    def.userData.pointer = reinterpret_cast<uintptr_t>(link.get());
    link->body = world_.CreateBody(&def);
    link->object = &object;
    link->rigidbody = rigidbody;
    link->lastWorld = {p.x, p.y};
    link->lastBodyPosition = link->body->GetPosition();
    link->lastScale = {s.x, s.y};
    link->index = links_.size();
    links_.push_back(link.get());
    return link;
}

void PhysicsWorld::destroyLink(detail::BodyLink& link) {
    if (!link.body)
        return;
    const std::vector<Collider2D*> colliders = link.colliders;
    for (Collider2D* c : colliders)
        c->forgetBody();
    link.colliders.clear();
    world_.DestroyBody(link.body);  // ends its contacts: exits are queued for the next flush
    link.body = nullptr;
    const size_t i = link.index;
    if (i < links_.size() && links_[i] == &link) {
        links_[i] = links_.back();
        links_[i]->index = i;
        links_.pop_back();
    }
}

void PhysicsWorld::syncTransforms() {
    maxSpeed_ = 0.0f;
    for (detail::BodyLink* link : links_) {
        b2Body* body = link->body;
        if (!body->IsEnabled())
            continue;
        const Object& o = *link->object;
        const Vec3 s = o.lossyScale();
        if (s.x != link->lastScale.x || s.y != link->lastScale.y) {
            link->lastScale = {s.x, s.y};
            for (Collider2D* c : link->colliders)
                c->reshape();
            body->ResetMassData();
            link->teleportToObject();  // also refits the broad-phase boxes to the new shapes
        } else {
            const Vec3 p = o.position();
            if (p.x != link->lastWorld.x || p.y != link->lastWorld.y)
                link->teleportToObject();
        }
        if (body->GetType() != b2_staticBody)
            maxSpeed_ = std::max(maxSpeed_, body->GetLinearVelocity().Length());
    }
}

void PhysicsWorld::step() {
    if (busy_)
        return;
    busy_ = true;
    syncTransforms();
    const float dt = engine_->clock().deltaTime();
    if (dt > 0.0f && std::isfinite(dt)) {
        const float travel = maxSpeed_ * dt / kMaxTravelPerSubstep;
        const int n = std::isfinite(travel) ? std::clamp(static_cast<int>(std::ceil(travel)), 1, kMaxSubsteps)
                                            : kMaxSubsteps;
        const float h = dt / static_cast<float>(n);
        for (int i = 0; i < n; ++i)
            world_.Step(h, kVelocityIterations, kPositionIterations);
    } else {
        // Paused: contacts of bodies moved by hand still update, nothing moves.
        world_.Step(0.0f, kVelocityIterations, kPositionIterations);
    }
    writeBack();
    busy_ = false;
    flushEvents();
}

void PhysicsWorld::writeBack() {
    for (detail::BodyLink* link : links_) {
        b2Body* body = link->body;
        if (!body->IsEnabled() || body->GetType() == b2_staticBody)
            continue;
        const b2Vec2 bp = body->GetPosition();
        if (bp.x == link->lastBodyPosition.x && bp.y == link->lastBodyPosition.y)
            continue;
        Object& o = *link->object;
        const Vec2 u = toUnits(bp);
        o.setPosition({u.x, u.y, o.position().z});
        const Vec3 now = o.position();
        link->lastWorld = {now.x, now.y};
        link->lastBodyPosition = bp;
    }
}

void PhysicsWorld::queue(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor())
        return;
    auto* a = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
    if (!a || !b)
        return;
    events_.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), begin});
}

void PhysicsWorld::flushEvents() {
    if (busy_)
        return;
    busy_ = true;
    // Handlers may add events (by turning colliders off); they go out in this same pass.
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event e = events_[i];
        deliver(e.a.get(), e.b.get(), e.begin);
        deliver(e.b.get(), e.a.get(), e.begin);
    }
    events_.clear();
    busy_ = false;
}

void PhysicsWorld::deliver(Collider2D* self, Collider2D* other, bool begin) {
    if (!self || !other)
        return;
    Object& o = self->object();
    if (!o.activeInHierarchy())
        return;
    std::vector<Ref<Component>> receivers;
    for (int i = 0; i < o.componentCount(); ++i) {
        Component* c = o.component(i);
        if (dynamic_cast<TriggerReceiver*>(c))
            receivers.emplace_back(c);
    }
    if (receivers.empty())
        return;
    const Ref<Collider2D> otherRef(other);
    Object::BusyGuard guard(&o);
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        Collider2D* them = otherRef.get();
        if (!them)
            return;
        if (!c || !c->isActiveAndEnabled())
            continue;
        auto* r = dynamic_cast<TriggerReceiver*>(c);
        try {
            if (begin) {
                r->onTriggerEnter(*them);
            } else {
                r->onTriggerExit(*them);
            }
        } catch (const std::exception& e) {
            ZM_LOG_ERROR("physics", std::string(begin ? "onTriggerEnter" : "onTriggerExit") + " on '" +
                                        o.path() + "' failed: " + e.what());
        }
    }
}

}  // namespace engine
