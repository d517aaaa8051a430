/*
 * Builds the Box2D fixture for a circle or box setting and keeps it matching as settings change.
 * attach() hangs the collider on a body link, shared with the object's Rigidbody2D or owned alone,
 * and createFixture() reads the stored settings; detach() undoes both. Setters store their value
 * first and touch the fixture only if there is one, so a change made while detached takes effect
 * at the next attach. The subclasses supply just the shape, in metres.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Settings.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"

ZM_REGISTER_COMPONENT_AS(engine::CircleCollider2D, "CircleCollider2D");
ZM_REGISTER_COMPONENT_AS(engine::BoxCollider2D, "BoxCollider2D");

namespace engine {
namespace {

// Below half a unit Box2D's polygons lose their area and its tolerances dominate.
constexpr float kMinExtent = 0.5f;

// NaN, infinity, zero and negatives all give the fallback: setRadius(-2) stores 0.5, and
// setSize({0, 40}) stores 1 by 40.
float sizeOr(float value, float fallback, const char* what) {
    if (std::isfinite(value) && value > 0.0f)
        return value;
    ZM_LOG_WARN("physics",
                std::string("collider ") + what + " must be above 0; " + std::to_string(fallback) + " taken");
    return fallback;
}

}  // namespace

// Does the work of detach() for a collider that is still linked, but sends no events: the derived
// part is already gone, so handlers must not be called with this object now.
Collider2D::~Collider2D() {
    if (link_) {
        if (fixture_ && link_->body) {
            if (link_->world)
                link_->world->dropTouches(*link_, fixture_);
            link_->body->DestroyFixture(fixture_);
        }
        std::erase(link_->colliders, this);
    }
    fixture_ = nullptr;
    link_ = nullptr;
    ownLink_.reset();
}

void Collider2D::setTrigger(bool trigger) {
    if (trigger == isTrigger_)
        return;
    // Box2D keeps a touching contact across the switch, so it would never report the start or the
    // end of the trigger contact; a new fixture ends the old contacts and starts afresh.
    const bool wasAttached = link_ != nullptr;
    // Exit handlers run inside this call and still see the old isTrigger_. It also clears link_,
    // which is why wasAttached is read first.
    detach();
    isTrigger_ = trigger;
    if (wasAttached)
        attach();
}

void Collider2D::setLayer(int layer) {
    layer_ = std::clamp(layer, 0, Physics2D::kLayerCount - 1);
    applyFilter();
}

void Collider2D::setContactMask(uint32_t mask) {
    // Bits above layer 15 are dropped, since the filter holds 16: 0x10001 becomes 0x1.
    contactMask_ = mask & Physics2D::kAllLayers;
    applyFilter();
}

void Collider2D::setOffset(Vec2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y))
        return;
    offset_ = offset;
    refitShape();
}

// Read from the link, so a detached collider gives null even when its object has a Rigidbody2D.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    return link_ ? link_->rigidbody : nullptr;
}

void Collider2D::onEnable() {
    attach();
}

void Collider2D::onDisable() {
    detach();
}

void Collider2D::onDestroy() {
    detach();
}

void Collider2D::attach() {
    if (link_ || !object().activeInHierarchy())
        return;
    Rigidbody2D* rb = object().getComponent<Rigidbody2D>();
    // A body on its way out counts as absent, so the collider gets a fixed body of its own instead
    // of joining a link about to go.
    if (rb && !rb->dying_) {
        link_ = &rb->ensureLink();
    } else {
        if (!ownLink_)
            ownLink_ = PhysicsWorld::acquireFor(object())->createLink(object(), nullptr, b2_staticBody, true);
        link_ = ownLink_.get();
    }
    // The link's list is how a scale change, a move to another world or the end of the body
    // reaches this collider.
    link_->colliders.push_back(this);
    createFixture();
}

void Collider2D::detach() {
    if (!link_)
        return;
    // Held because ownLink_.reset() may drop the link's reference to the world, which is still
    // needed for the flush below.
    const std::shared_ptr<PhysicsWorld> world = link_->world;
    if (fixture_ && link_->body) {
        if (world)
            world->dropTouches(*link_, fixture_);
        link_->body->DestroyFixture(fixture_);
    }
    fixture_ = nullptr;
    std::erase(link_->colliders, this);
    link_ = nullptr;
    ownLink_.reset();
    // Exits go out now, while this collider still exists for the other side to see.
    if (world)
        world->flushEvents();
}

// Clears pointers only: the fixture is destroyed along with its body, so destroying it here as
// well would free it twice.
void Collider2D::forgetBody() {
    fixture_ = nullptr;
    link_ = nullptr;
}

void Collider2D::createFixture() {
    if (!link_ || !link_->body)
        return;
    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape* shape = nullptr;
    makeShape(link_->lastScale, circle, box, shape);
    b2FixtureDef def;
    def.shape = shape;
    def.isSensor = isTrigger_;
    // With a density above 0, the mass of a dynamic body follows the area of its shapes.
    def.density = 1.0f;
    def.friction = 0.0f;
    def.filter.categoryBits = static_cast<uint16_t>(Physics2D::layerBit(layer_));
    def.filter.maskBits = static_cast<uint16_t>(contactMask_);
    // Queries and contact events cast this back to Collider2D*, so it must be stored as exactly
    // that type.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = link_->body->CreateFixture(&def);
    link_->world->wakeAround(*link_);
}

// Overwrites the shape inside the live fixture, which leaves mass and broad-phase boxes stale.
// Callers must follow with ResetMassData() and SetTransform(), as refitShape() does.
void Collider2D::reshape() {
    if (!fixture_)
        return;
    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape* shape = nullptr;
    makeShape(link_->lastScale, circle, box, shape);
    b2Shape* current = fixture_->GetShape();
    if (current->GetType() == b2Shape::e_circle && shape == &circle) {
        *static_cast<b2CircleShape*>(current) = circle;
    } else if (current->GetType() == b2Shape::e_polygon && shape == &box) {
        *static_cast<b2PolygonShape*>(current) = box;
    }
}

void Collider2D::refitShape() {
    if (!fixture_)
        return;
    reshape();
    b2Body* body = link_->body;
    body->ResetMassData();
    // Setting the same transform refits the broad-phase boxes to the new shape.
    body->SetTransform(body->GetPosition(), body->GetAngle());
    link_->world->wakeAround(*link_);
}

void Collider2D::applyFilter() {
    if (!fixture_)
        return;
    b2Filter filter;
    // Layer 3 gives the bit 8. Box2D lets two fixtures meet only if each one's mask holds the
    // other's bit, so one side's refusal is enough.
    filter.categoryBits = static_cast<uint16_t>(Physics2D::layerBit(layer_));
    filter.maskBits = static_cast<uint16_t>(contactMask_);
    fixture_->SetFilterData(filter);
    // Box2D looks for the pairs the new filter allows only after a move; this counts as one.
    b2Body* body = link_->body;
    body->SetTransform(body->GetPosition(), body->GetAngle());
    link_->world->wakeAround(*link_);
    link_->world->flushEvents();
}

void CircleCollider2D::setRadius(float radius) {
    radius_ = sizeOr(radius, kMinExtent, "radius");
    refitShape();
}

void CircleCollider2D::makeShape(Vec2 scale, b2CircleShape& circle, b2PolygonShape&, b2Shape*& chosen) const {
    // A circle cannot be stretched, so the larger axis decides: radius 20 at scale (2, -3) gives
    // 60 units, or 0.6 m. The offset keeps the sign of the scale and so flips with a mirrored
    // object.
    const float k = std::max(std::fabs(scale.x), std::fabs(scale.y));
    circle.m_radius = std::max(radius_ * k, kMinExtent) / Physics2D::kUnitsPerMeter;
    circle.m_p = PhysicsWorld::toMeters({offset().x * scale.x, offset().y * scale.y});
    chosen = &circle;
}

void BoxCollider2D::setSize(Vec2 size) {
    size_ = {sizeOr(size.x, 2.0f * kMinExtent, "width"), sizeOr(size.y, 2.0f * kMinExtent, "height")};
    refitShape();
}

void BoxCollider2D::makeShape(Vec2 scale, b2CircleShape&, b2PolygonShape& box, b2Shape*& chosen) const {
    // Mirroring must not give a negative half extent, and a scale of 0 must still leave an area.
    // Size 80 by 40 at scale (-1, 1) gives half extents of 0.4 and 0.2 m; at scale (0, 1) hx is
    // 0.005 m.
    const float hx = std::max(std::fabs(size_.x * scale.x) * 0.5f, kMinExtent) / Physics2D::kUnitsPerMeter;
    const float hy = std::max(std::fabs(size_.y * scale.y) * 0.5f, kMinExtent) / Physics2D::kUnitsPerMeter;
    box.SetAsBox(hx, hy, PhysicsWorld::toMeters({offset().x * scale.x, offset().y * scale.y}), 0.0f);
    chosen = &box;
}

}  // namespace engine
