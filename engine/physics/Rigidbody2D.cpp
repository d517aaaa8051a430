/*
 * Keeps the body settings in plain fields and mirrors them onto a Box2D body through link_, which
 * ensureLink creates when the component wakes. Setters store their value first, so one called
 * before the link exists takes effect when ensureLink applies the fields. Walkers moved by the
 * world's integrator take a separate path: their speed lives in velocity_ and setWalking, not in
 * the Box2D body. Disabling saves the current velocity for the next enable, and destruction hands
 * the colliders back to bodies of their own.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Settings.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Log.h"

ZM_REGISTER_COMPONENT_AS(engine::Rigidbody2D, "Rigidbody2D");

namespace engine {
b2BodyType Rigidbody2D::box2dType() const {
    switch (bodyType_) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

const std::pair<const char*, Rigidbody2D::BodyType> Rigidbody2D::kBodyTypeNames[3] = {
    {"dynamic", BodyType::Dynamic}, {"kinematic", BodyType::Kinematic}, {"static", BodyType::Static}};

Rigidbody2D::~Rigidbody2D() {
    dying_ = true;
}

Vec2 Rigidbody2D::velocity() const {
    // Collisions and damping change an ordinary body's speed, so Box2D has the current value. An
    // integrated walker's body is fixed and has no speed, so velocity_ answers for it.
    if (link_ && link_->body && !link_->integrated)
        return PhysicsWorld::toUnits(link_->body->GetLinearVelocity());
    return velocity_;
}

void Rigidbody2D::setVelocity(Vec2 unitsPerSecond) {
    if (!std::isfinite(unitsPerSecond.x) || !std::isfinite(unitsPerSecond.y)) {
        ZM_LOG_WARN("physics", "a non-finite velocity for '" + object().path() + "' taken as zero");
        unitsPerSecond = {};
    }
    if (bodyType_ == BodyType::Static)
        unitsPerSecond = {};
    const bool moving = unitsPerSecond.x != 0.0f || unitsPerSecond.y != 0.0f;
    if (link_ && link_->body && link_->integrated) {
        velocity_ = unitsPerSecond;
        link_->world->setWalking(*link_, moving);
        return;
    }
    // Followers set the same velocity frame after frame; Box2D hears only of a change.
    const bool same = velocity_ == unitsPerSecond;
    velocity_ = unitsPerSecond;
    if (link_ && link_->body) {
        // Both tests are needed: velocity_ holds the last request, while a push may have changed
        // the body's real speed. Asking for 100 again after a collision slowed the body to 40 must
        // set it anew.
        if (same && link_->body->GetLinearVelocity() == PhysicsWorld::toMeters(unitsPerSecond))
            return;
        link_->body->SetLinearVelocity(PhysicsWorld::toMeters(unitsPerSecond));
        allowRest();
        if (moving)
            link_->world->wakeAround(*link_);
    }
}

// Box2D puts a body to sleep once it has crawled below a centimetre a second for half a second; a
// body the game set going without damping must keep its pace however slow.
void Rigidbody2D::allowRest() {
    // With no damping, a speed of 5 gives false and a speed of 0 gives true; with damping 0.5 both
    // give true.
    const bool rest = linearDamping_ > 0.0f || (velocity_.x == 0.0f && velocity_.y == 0.0f);
    if (link_->body->IsSleepingAllowed() == rest)
        return;
    link_->body->SetSleepingAllowed(rest);
    if (!rest)
        link_->world->wakeAround(*link_);
}

Vec2 Rigidbody2D::position() const {
    return object().position().xy();
}

void Rigidbody2D::setPosition(Vec2 world) {
    if (!std::isfinite(world.x) || !std::isfinite(world.y))
        return;
    object().setPosition({world.x, world.y, object().position().z});
    if (link_ && link_->body)
        link_->teleportToObject();
}

void Rigidbody2D::setBodyType(BodyType type) {
    bodyType_ = type;
    if (type == BodyType::Static)
        velocity_ = {};
    if (link_ && link_->body) {
        // An integrated walker's body must stay fixed whatever bodyType_ says, so its type is left
        // to settleKind, which runs after bodyType_ has changed.
        if (!link_->integrated) {
            link_->body->SetType(box2dType());
            link_->world->wakeAround(*link_);
        }
        link_->world->settleKind(*link_);
    }
}

void Rigidbody2D::setWalker(bool walker) {
    walker_ = walker;
    if (link_ && link_->body)
        link_->world->settleKind(*link_);
}

void Rigidbody2D::setLinearDamping(float damping) {
    // NaN, infinite and negative values all become 0, so -1 means no damping.
    linearDamping_ = std::isfinite(damping) && damping > 0.0f ? damping : 0.0f;
    if (link_ && link_->body) {
        link_->body->SetLinearDamping(linearDamping_);
        allowRest();
    }
}

bool Rigidbody2D::simulated() const {
    return enabled() && object().activeInHierarchy() && !dying_;
}

detail::BodyLink& Rigidbody2D::ensureLink() {
    if (!link_) {
        link_ = PhysicsWorld::acquireFor(object())->createLink(object(), this, box2dType(), simulated());
        link_->body->SetLinearDamping(linearDamping_);
        link_->body->SetLinearVelocity(PhysicsWorld::toMeters(velocity_));
        // Needs the link and its body in place, since allowRest uses both unchecked.
        allowRest();
        link_->world->settleKind(*link_);
        link_->world->wakeAround(*link_);
    }
    return *link_;
}

void Rigidbody2D::releaseLink() {
    if (!link_)
        return;
    // The link may hold the last reference to its world; this copy keeps the world alive until the
    // events are flushed.
    const std::shared_ptr<PhysicsWorld> world = link_->world;
    link_.reset();
    if (world)
        world->flushEvents();
}

void Rigidbody2D::awake() {
    ensureLink();
    // Colliders that came first sit on fixed bodies of their own; they move onto this body.
    for (Collider2D* c : object().getComponents<Collider2D>()) {
        if (c->link_ && c->link_ != link_.get()) {
            c->detach();
            c->attach();
        }
    }
}

void Rigidbody2D::onEnable() {
    detail::BodyLink& link = ensureLink();
    if (!link.body)
        return;
    link.body->SetEnabled(true);
    if (link.integrated) {
        link.world->setWalking(link, velocity_.x != 0.0f || velocity_.y != 0.0f);
    } else if (bodyType_ != BodyType::Static) {
        link.body->SetLinearVelocity(PhysicsWorld::toMeters(velocity_));
    }
    // Catches up with moves the object made while the body was off.
    link.teleportToObject();
}

void Rigidbody2D::onDisable() {
    if (!link_ || !link_->body)
        return;
    // Read while the body is still on, so a body slowed from 100 to 40 resumes at 40.
    velocity_ = velocity();
    link_->world->dropTouches(*link_);
    link_->world->setWalking(*link_, false);
    link_->body->SetEnabled(false);
    link_->world->flushEvents();
}

void Rigidbody2D::onDestroy() {
    // Makes simulated() false, so a link created from here on would start disabled.
    dying_ = true;
    // Collected before releaseLink destroys the link and its list. Event handlers run during that
    // release and may destroy a collider, hence Ref and the null check below.
    std::vector<Ref<Collider2D>> colliders;
    if (link_) {
        for (Collider2D* c : link_->colliders)
            colliders.emplace_back(c);
    }
    releaseLink();
    // Only the body went (the object stays): its colliders carry on with fixed bodies of their own.
    if (!object().inScene())
        return;
    for (const Ref<Collider2D>& ref : colliders) {
        if (Collider2D* c = ref.get(); c && c->isActiveAndEnabled())
            c->attach();
    }
}

}  // namespace engine
