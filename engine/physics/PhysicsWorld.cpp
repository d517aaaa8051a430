#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSpace.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

using detail::linkOf;
using detail::removeAt;

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D clamps a body to 2 m per step; half a metre (50 units, about a figure's size) per sub-step
// keeps fast bodies at full speed under a large time scale and keeps triggers from being jumped.
constexpr float kMaxTravelPerSubstep = 0.5f;
constexpr int kMaxSubsteps = 32;

class Sleepers : public b2QueryCallback {
public:
    std::vector<b2Body*>* found = nullptr;
    bool ReportFixture(b2Fixture* fixture) override {
        found->push_back(fixture->GetBody());
        return true;
    }
};

}  // namespace

detail::BodyLink::~BodyLink() {
    if (body && world)
        world->destroyLink(*this);
    if (object)
        object->setTransformWatcher(nullptr);
}

void detail::BodyLink::teleportToObject() {
    const Vec3 p = object->position();
    body->SetTransform(PhysicsWorld::toMeters({p.x, p.y}), 0.0f);
    lastWorld = {p.x, p.y};
    lastBodyPosition = body->GetPosition();
    world->wakeAround(*this);
}

void detail::BodyLink::transformChanged(Object&) {
    // The body's own motion written into its object is no move to carry back.
    if (world && world->writingBack_ != this)
        world->markMoved(*this);
}

PhysicsWorld::PhysicsWorld(PhysicsSystem& system) : world_(b2Vec2(0.0f, 0.0f)), system_(&system) {
    world_.SetContactListener(this);
    world_.SetAllowSleeping(true);
    // Time-of-impact sweeps guard solid bodies against tunnelling at bullet speeds; the sub-steps of
    // step() already keep every body under half a metre per step.
    world_.SetContinuousPhysics(false);
}

PhysicsWorld::~PhysicsWorld() {
    world_.SetContactListener(nullptr);
    if (system_)
        std::erase(system_->worlds_, this);
}

std::shared_ptr<PhysicsWorld> PhysicsWorld::acquireFor(const Object& object) {
    if (PhysicsSpace* space = PhysicsSpace::of(object))
        return space->world();
    return PhysicsSystem::acquire().defaultWorld();
}

PhysicsWorld* PhysicsWorld::find(const Object* object) {
    if (object) {
        if (PhysicsSpace* space = PhysicsSpace::of(*object))
            return space->worldIfAny();
    }
    PhysicsSystem* system = PhysicsSystem::current();
    return system ? system->defaultWorldIfAny() : nullptr;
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
    link->object = &object;
    link->rigidbody = rigidbody;
    makeBody(*link, type, enabled);
    object.setTransformWatcher(link.get());
    return link;
}

void PhysicsWorld::makeBody(detail::BodyLink& link, b2BodyType type, bool enabled) {
    const Vec3 p = link.object->position();
    const Vec3 s = link.object->lossyScale();
    b2BodyDef def;
    def.type = type;
    def.position = toMeters({p.x, p.y});
    def.fixedRotation = true;
    def.gravityScale = 0.0f;
    def.enabled = enabled;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&link);
    link.world = shared_from_this();
    link.body = world_.CreateBody(&def);
    link.lastWorld = {p.x, p.y};
    link.lastBodyPosition = link.body->GetPosition();
    link.lastScale = {s.x, s.y};
    link.index = links_.size();
    links_.push_back(&link);
    link.integrated = false;
}

void PhysicsWorld::destroyLink(detail::BodyLink& link) {
    if (!link.body)
        return;
    const std::vector<Collider2D*> colliders = link.colliders;
    for (Collider2D* c : colliders)
        c->forgetBody();
    link.colliders.clear();
    releaseBody(link);
}

// The body goes (its contacts end: exits are queued for the next flush); the colliders keep their
// place on the link.
void PhysicsWorld::releaseBody(detail::BodyLink& link) {
    dropTouches(link);
    zonesChanged();
    setWalking(link, false);
    removeAt(checks_, link.checkSlot);
    removeAt(stale_, link.staleSlot);
    link.integrated = false;
    for (Collider2D* c : link.colliders)
        c->fixture_ = nullptr;
    world_.DestroyBody(link.body);
    link.body = nullptr;
    const size_t i = link.index;
    if (i < links_.size() && links_[i] == &link) {
        links_[i] = links_.back();
        links_[i]->index = i;
        links_.pop_back();
    }
    if (link.movedSlot != detail::BodyLink::kNone)
        moved_[link.movedSlot] = nullptr;
    if (link.awakeSlot != detail::BodyLink::kNone)
        awake_[link.awakeSlot] = nullptr;
    link.movedSlot = detail::BodyLink::kNone;
    link.awakeSlot = detail::BodyLink::kNone;
}

void PhysicsWorld::moveToWorld(detail::BodyLink& link, const std::shared_ptr<PhysicsWorld>& to) {
    const b2Body& old = *link.body;
    // A walker's body is a fixed one only while it walks on the map.
    const b2BodyType type = link.rigidbody ? link.rigidbody->box2dType() : old.GetType();
    const bool enabled = old.IsEnabled();
    const b2Vec2 velocity = link.integrated ? toMeters(link.rigidbody->velocity_) : old.GetLinearVelocity();
    const float damping = old.GetLinearDamping();
    const bool mayRest = old.IsSleepingAllowed();
    const std::shared_ptr<PhysicsWorld> keep = link.world;  // this world lives to the end of the move
    releaseBody(link);
    to->makeBody(link, type, enabled);
    link.body->SetLinearDamping(damping);
    link.body->SetSleepingAllowed(mayRest);
    link.body->SetLinearVelocity(velocity);
    for (Collider2D* c : link.colliders)
        c->createFixture();
    to->settleKind(link);
    to->wakeAround(link);
}

void PhysicsWorld::wake(detail::BodyLink& link) {
    if (!link.body->IsEnabled() || link.body->GetType() == b2_staticBody)
        return;
    link.body->SetAwake(true);
    if (link.awakeSlot != detail::BodyLink::kNone)
        return;
    link.awakeSlot = awake_.size();
    awake_.push_back(&link);
}

void PhysicsWorld::wakeAround(detail::BodyLink& link) {
    if (!link.body || !link.body->IsEnabled())
        return;
    if (link.integrated) {
        link.nearVersion = 0;  // placed anew or reshaped
        markCheck(link);
        return;
    }
    // Something that walkers may meet has come, gone, moved or changed: their neighbourhoods are
    // gathered anew, and the walkers it touched or now overlaps look at once.
    zonesChanged();
    const b2BodyType type = link.body->GetType();
    if (type != b2_staticBody)
        wake(link);
    // Box2D sees a walker meet a dynamic body; a kinematic one the walkers must find themselves.
    if (type == b2_dynamicBody) {
        for (const detail::BodyLink::Touch& t : link.touches)
            markCheck(*t.link);
        return;
    }
    lookAround(link, type == b2_staticBody);
}

// Box2D updates no contact between a fixed body and a sleeping one: whatever the fixed body
// touched or now overlaps must be awake for the next step to see it come or go (`wakeThem`), and
// the walkers among them look at it themselves.
void PhysicsWorld::lookAround(detail::BodyLink& link, bool wakeThem) {
    for (const detail::BodyLink::Touch& t : link.touches)
        markCheck(*t.link);
    placeWalkers();
    if (wakeThem) {
        for (b2ContactEdge* e = link.body->GetContactList(); e; e = e->next) {
            if (detail::BodyLink* other = linkOf(e->other))
                wake(*other);
        }
    }
    std::vector<b2Body*> found;
    Sleepers query;
    query.found = &found;
    for (b2Fixture* f = link.body->GetFixtureList(); f; f = f->GetNext()) {
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
            world_.QueryAABB(&query, f->GetAABB(i));
    }
    for (b2Body* b : found) {
        if (detail::BodyLink* other = linkOf(b)) {
            if (wakeThem)
                wake(*other);
            if (other->integrated)
                markCheck(*other);
        }
    }
}

void PhysicsWorld::markMoved(detail::BodyLink& link) {
    if (link.movedSlot != detail::BodyLink::kNone)
        return;
    link.movedSlot = moved_.size();
    moved_.push_back(&link);
}

void PhysicsWorld::syncTransforms() {
    if (moved_.empty())
        return;
    // The last body leaving for another space must not take this world with it mid-pass.
    const std::shared_ptr<PhysicsWorld> self = shared_from_this();
    // A move to another space during the sync lands in that world's list, for its own sync.
    for (size_t i = 0; i < moved_.size(); ++i) {
        detail::BodyLink* link = moved_[i];
        if (!link)
            continue;
        link->movedSlot = detail::BodyLink::kNone;
        if (!syncLink(*link))
            leaving_.push_back(link);
    }
    moved_.clear();
    for (detail::BodyLink* link : leaving_) {
        std::shared_ptr<PhysicsWorld> to = acquireFor(*link->object);
        moveToWorld(*link, to);
        to->markMoved(*link);
    }
    leaving_.clear();
}

bool PhysicsWorld::syncLink(detail::BodyLink& link) {
    b2Body* body = link.body;
    if (!body->IsEnabled())
        return true;  // turning it on puts it where its object stands
    const Object& o = *link.object;
    const PhysicsSpace* space = PhysicsSpace::of(o);
    if ((space ? space->worldIfAny() : system_->defaultWorldIfAny()) != this)
        return false;
    const Vec3 s = o.lossyScale();
    if (s.x != link.lastScale.x || s.y != link.lastScale.y) {
        link.lastScale = {s.x, s.y};
        for (Collider2D* c : link.colliders)
            c->reshape();
        body->ResetMassData();
        link.teleportToObject();  // also refits the broad-phase boxes to the new shapes
    } else {
        const Vec3 p = o.position();
        if (p.x != link.lastWorld.x || p.y != link.lastWorld.y)
            link.teleportToObject();
    }
    return true;
}

void PhysicsWorld::step(float dt) {
    if (busy_)
        return;
    busy_ = true;
    syncTransforms();
    if (dt > 0.0f && std::isfinite(dt))
        integrate(dt);
    checkMarked();
    // Bodies that Box2D moves may meet walkers in this step.
    if (!awake_.empty())
        placeWalkers();
    if (dt > 0.0f && std::isfinite(dt)) {
        float maxSpeed = 0.0f;
        for (const detail::BodyLink* link : awake_) {
            if (link)
                maxSpeed = std::max(maxSpeed, link->body->GetLinearVelocity().Length());
        }
        const float travel = maxSpeed * dt / kMaxTravelPerSubstep;
        lastSubsteps_ = std::isfinite(travel)
                            ? std::clamp(static_cast<int>(std::ceil(travel)), 1, kMaxSubsteps)
                            : kMaxSubsteps;
        const float h = dt / static_cast<float>(lastSubsteps_);
        for (int i = 0; i < lastSubsteps_; ++i)
            world_.Step(h, kVelocityIterations, kPositionIterations);
    } else {
        // Paused: contacts of bodies moved by hand still update, nothing moves.
        lastSubsteps_ = 1;
        world_.Step(0.0f, kVelocityIterations, kPositionIterations);
    }
    writeBack();
    checkMarked();  // walkers that a kinematic body came to
    busy_ = false;
    flushEvents();
}

// Box2D wakes whole islands of touching bodies together; the bodies a woken one touches join the
// list here, so that everything that can have moved is looked at and nothing else.
void PhysicsWorld::writeBack() {
    for (size_t i = 0; i < awake_.size(); ++i) {
        detail::BodyLink* link = awake_[i];
        if (!link)
            continue;
        for (b2ContactEdge* e = link->body->GetContactList(); e; e = e->next) {
            if (e->contact->IsTouching() && e->other->IsAwake())
                if (detail::BodyLink* other = linkOf(e->other))
                    wake(*other);
        }
    }
    size_t kept = 0;
    for (detail::BodyLink* link : awake_) {
        if (!link)
            continue;
        b2Body* body = link->body;
        const b2Vec2 bp = body->GetPosition();
        if (bp.x != link->lastBodyPosition.x || bp.y != link->lastBodyPosition.y) {
            Object& o = *link->object;
            const Vec2 u = toUnits(bp);
            writingBack_ = link;
            o.setPosition({u.x, u.y, o.position().z});
            writingBack_ = nullptr;
            const Vec3 now = o.position();
            link->lastWorld = {now.x, now.y};
            link->lastBodyPosition = bp;
            if (body->GetType() == b2_kinematicBody) {
                zonesChanged();
                lookAround(*link, false);
            }
        }
        if (body->IsAwake() && body->IsEnabled() && body->GetType() != b2_staticBody) {
            link->awakeSlot = kept;
            awake_[kept++] = link;
        } else {
            link->awakeSlot = detail::BodyLink::kNone;
            // Box2D no longer looks at its contacts with walkers: theirs must find it.
            zonesChanged();
        }
    }
    awake_.resize(kept);
}

void PhysicsWorld::queue(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    // A contact that starts or ends wakes both bodies (Box2D does so for solid ones); whatever moved
    // is written back.
    detail::BodyLink* la = linkOf(fa->GetBody());
    detail::BodyLink* lb = linkOf(fb->GetBody());
    if (la)
        wake(*la);
    if (lb)
        wake(*lb);
    if (!fa->IsSensor() && !fb->IsSensor())
        return;
    // A walker's contact may have been seen by its own check already, or be seen by it later.
    if (la && la->integrated) {
        setTouching(*la, fa, fb, begin);
        return;
    }
    if (lb && lb->integrated) {
        setTouching(*lb, fb, fa, begin);
        return;
    }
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
    // Deliveries of one world never nest (busy_), so one buffer serves them all.
    receivers_.clear();
    for (int i = 0; i < o.componentCount(); ++i) {
        Component* c = o.component(i);
        if (dynamic_cast<TriggerReceiver*>(c))
            receivers_.emplace_back(c);
    }
    if (receivers_.empty())
        return;
    const Ref<Collider2D> otherRef(other);
    Object::BusyGuard guard(&o);
    for (size_t i = 0; i < receivers_.size(); ++i) {
        Component* c = receivers_[i].get();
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

PhysicsSystem::PhysicsSystem(Engine& engine) : engine_(engine) {
    hook_ = engine_.addHook(Phase::BeforeUpdate, [this] { stepAll(); });
}

PhysicsSystem::~PhysicsSystem() {
    engine_.removeHook(hook_);
    // Bodies that outlive the engine's scene (none in a normal run) keep their worlds, which then
    // step no more.
    for (PhysicsWorld* w : worlds_)
        w->system_ = nullptr;
}

PhysicsSystem* PhysicsSystem::current() {
    Engine* engine = Engine::current();
    return engine ? engine->findService<PhysicsSystem>() : nullptr;
}

PhysicsSystem& PhysicsSystem::acquire() {
    Engine& engine = Engine::get();
    return engine.service<PhysicsSystem>(engine);
}

std::shared_ptr<PhysicsWorld> PhysicsSystem::defaultWorld() {
    if (!default_)
        default_ = makeWorld();
    return default_;
}

std::shared_ptr<PhysicsWorld> PhysicsSystem::makeWorld() {
    auto world = std::make_shared<PhysicsWorld>(*this);
    worlds_.push_back(world.get());
    return world;
}

void PhysicsSystem::stepAll() {
    // Every world is held through the pass, so that none goes away under it (an arena closed by a
    // trigger handler); the list is kept between frames so that the pass allocates nothing.
    pinned_.clear();
    for (PhysicsWorld* w : worlds_)
        pinned_.push_back(w->shared_from_this());
    const float dt = engine_.clock().deltaTime();
    for (const std::shared_ptr<PhysicsWorld>& w : pinned_)
        w->step(dt);
    pinned_.clear();
}

void PhysicsSystem::syncAll() {
    std::vector<std::shared_ptr<PhysicsWorld>> held;
    for (PhysicsWorld* w : worlds_)
        held.push_back(w->shared_from_this());
    for (const std::shared_ptr<PhysicsWorld>& w : held)
        w->syncTransforms();
}

}  // namespace engine
