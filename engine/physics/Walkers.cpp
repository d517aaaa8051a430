// The walkers' integrator: how walkers move, and how their trigger contacts are kept (see the
// comment of PhysicsWorld.h).
#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

using detail::linkOf;
using detail::removeAt;

// A walker gathers the fixtures within this many metres around it and looks again only once it
// has walked out of that box: at fivefold speed every eighth frame or so.
constexpr float kNearMargin = 1.0f;
// A walker looks at least every quarter metre of its way (half a figure), so that no zone wider
// than that is jumped at any speed.
constexpr float kMaxWalkPerCheck = 0.25f;
// A walker whose damping has slowed it below a unit a second stands still, as Box2D's sleep does.
constexpr float kRestSpeed = 1.0f;
// However far a walker goes in a frame, it looks at most this many times on the way.
constexpr int kMaxChecks = 32;

Collider2D* colliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

class Fixtures : public b2QueryCallback {
public:
    std::vector<b2Fixture*>* found = nullptr;
    bool ReportFixture(b2Fixture* fixture) override {
        found->push_back(fixture);
        return true;
    }
};

// Box2D's own rule for which fixtures meet (its default contact filter).
bool filtersMeet(const b2Fixture* a, const b2Fixture* b) {
    const b2Filter& fa = a->GetFilterData();
    const b2Filter& fb = b->GetFilterData();
    if (fa.groupIndex == fb.groupIndex && fa.groupIndex != 0)
        return fa.groupIndex > 0;
    return (fa.maskBits & fb.categoryBits) != 0 && (fa.categoryBits & fb.maskBits) != 0;
}

// A pair a walker reports: a trigger on either side, layers that meet, another body taking part.
bool reportable(const b2Fixture* mine, const b2Fixture* other) {
    return (mine->IsSensor() || other->IsSensor()) && other->GetBody()->IsEnabled() &&
           filtersMeet(mine, other);
}

bool overlaps(const b2Fixture* mine, const b2Transform& at, const b2Fixture* other) {
    return b2TestOverlap(mine->GetShape(), 0, other->GetShape(), 0, at, other->GetBody()->GetTransform());
}

b2Transform placed(b2Vec2 p) {
    b2Transform xf;
    xf.Set(p, 0.0f);
    return xf;
}

}  // namespace

void PhysicsWorld::settleKind(detail::BodyLink& link) {
    Rigidbody2D* rb = link.rigidbody;
    if (!link.body || !rb)
        return;
    const bool want = rb->walker_ && rb->bodyType_ == Rigidbody2D::BodyType::Dynamic && system_ &&
                      system_->defaultWorldIfAny() == this;
    if (want == link.integrated)
        return;
    const Vec2 v = rb->velocity();
    dropTouches(link);
    zonesChanged();
    if (want) {
        // Box2D ends the body's contacts (their exits go out as before); from here on the walker's
        // own checks and Box2D's contacts with moving bodies both go through its touches.
        link.body->SetType(b2_staticBody);
        link.integrated = true;
        removeAt(awake_, link.awakeSlot);
        rb->velocity_ = v;
        setWalking(link, v.x != 0.0f || v.y != 0.0f);
        markCheck(link);
        return;
    }
    setWalking(link, false);
    removeAt(checks_, link.checkSlot);
    if (link.staleSlot != detail::BodyLink::kNone) {
        link.body->SetTransform(toMeters(link.lastWorld), 0.0f);
        removeAt(stale_, link.staleSlot);
    }
    link.integrated = false;
    link.body->SetType(rb->box2dType());
    link.body->SetLinearVelocity(toMeters(v));
    rb->allowRest();
    wakeAround(link);
}

void PhysicsWorld::setWalking(detail::BodyLink& link, bool walking) {
    constexpr size_t kNone = detail::BodyLink::kNone;
    if (walking && link.integrated && link.body && link.body->IsEnabled()) {
        if (link.walkingSlot != kNone)
            return;
        link.walkingSlot = walking_.size();
        walking_.push_back(&link);
        return;
    }
    const size_t i = link.walkingSlot;
    if (i == kNone)
        return;
    walking_[i] = walking_.back();
    walking_[i]->walkingSlot = i;
    walking_.pop_back();
    link.walkingSlot = kNone;
}

void PhysicsWorld::markCheck(detail::BodyLink& link) {
    if (!link.integrated || link.checkSlot != detail::BodyLink::kNone)
        return;
    link.checkSlot = checks_.size();
    checks_.push_back(&link);
}

void PhysicsWorld::dropTouches(detail::BodyLink& link, const b2Fixture* only) {
    for (size_t i = link.touches.size(); i-- > 0;) {
        if (i >= link.touches.size())
            continue;
        const detail::BodyLink::Touch t = link.touches[i];
        if (only && t.mine != only)
            continue;
        if (link.integrated) {
            setTouching(link, t.mine, t.other, false);
        } else {
            setTouching(*t.link, t.other, t.mine, false);
        }
    }
    if (!link.integrated)
        zonesChanged();
}

void PhysicsWorld::setTouching(detail::BodyLink& walker, b2Fixture* mine, b2Fixture* other, bool touching) {
    auto& list = walker.touches;
    auto it = std::find_if(list.begin(), list.end(), [&](const detail::BodyLink::Touch& t) {
        return t.mine == mine && t.other == other;
    });
    if ((it != list.end()) == touching)
        return;
    detail::BodyLink* otherLink = linkOf(other->GetBody());
    if (touching) {
        list.push_back({mine, other, otherLink});
        if (otherLink)
            otherLink->touches.push_back({other, mine, &walker});
    } else {
        *it = list.back();
        list.pop_back();
        if (otherLink) {
            auto& theirs = otherLink->touches;
            auto m = std::find_if(theirs.begin(), theirs.end(), [&](const detail::BodyLink::Touch& t) {
                return t.mine == other && t.other == mine;
            });
            if (m != theirs.end()) {
                *m = theirs.back();
                theirs.pop_back();
            }
        }
    }
    Collider2D* a = colliderOf(mine);
    Collider2D* b = colliderOf(other);
    if (a && b)
        events_.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b), touching});
}

// Walkers placed by hand, and those near something that changed.
void PhysicsWorld::checkMarked() {
    for (size_t i = 0; i < checks_.size(); ++i) {
        detail::BodyLink* link = checks_[i];
        if (!link)
            continue;
        link->checkSlot = detail::BodyLink::kNone;
        if (link->body && link->body->IsEnabled()) {
            const b2Vec2 at = toMeters(link->lastWorld);
            checkWalker(*link, at, at);
        }
    }
    checks_.clear();
}

void PhysicsWorld::placeWalkers() {
    for (detail::BodyLink* link : stale_) {
        if (!link)
            continue;
        link->staleSlot = detail::BodyLink::kNone;
        link->body->SetTransform(toMeters(link->lastWorld), 0.0f);
        link->lastBodyPosition = link->body->GetPosition();
    }
    stale_.clear();
}

void PhysicsWorld::gatherNear(detail::BodyLink& link, const b2AABB& sweep) {
    b2AABB box = sweep;
    box.lowerBound -= b2Vec2(kNearMargin, kNearMargin);
    box.upperBound += b2Vec2(kNearMargin, kNearMargin);
    found_.clear();
    Fixtures query;
    query.found = &found_;
    world_.QueryAABB(&query, box);
    link.near.clear();
    for (b2Fixture* f : found_) {
        detail::BodyLink* other = linkOf(f->GetBody());
        // Walkers never meet one another: the figures' own layers keep them apart anyway.
        if (f->GetBody() == link.body || (other && other->integrated))
            continue;
        link.near.push_back(f);
    }
    link.nearBox = box;
    link.nearVersion = zoneVersion_;
}

void PhysicsWorld::checkWalker(detail::BodyLink& link, b2Vec2 from, b2Vec2 to) {
    b2Body* body = link.body;
    if (!body->GetFixtureList())
        return;
    if (link.nearVersion == 0) {
        bool any = false;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            b2AABB a;
            f->GetShape()->ComputeAABB(&a, placed({0.0f, 0.0f}), 0);
            if (any) {
                link.shapeBox.Combine(a);
            } else {
                link.shapeBox = a;
                any = true;
            }
        }
    }
    b2AABB sweep;
    sweep.lowerBound = b2Min(from, to) + link.shapeBox.lowerBound;
    sweep.upperBound = b2Max(from, to) + link.shapeBox.upperBound;
    if (link.nearVersion != zoneVersion_ || !link.nearBox.Contains(sweep))
        gatherNear(link, sweep);
    if (link.near.empty() && link.touches.empty())
        return;
    const b2Vec2 way = to - from;
    const float travel = way.Length() / kMaxWalkPerCheck;
    const int steps =
        std::isfinite(travel) ? std::clamp(static_cast<int>(std::ceil(travel)), 1, kMaxChecks) : 1;
    for (int k = 1; k <= steps; ++k) {
        const b2Transform at =
            placed(k == steps ? to : from + (static_cast<float>(k) / static_cast<float>(steps)) * way);
        for (size_t i = link.touches.size(); i-- > 0;) {
            const detail::BodyLink::Touch t = link.touches[i];
            if (!reportable(t.mine, t.other) || !overlaps(t.mine, at, t.other))
                setTouching(link, t.mine, t.other, false);
        }
        for (b2Fixture* mine = body->GetFixtureList(); mine; mine = mine->GetNext()) {
            for (b2Fixture* other : link.near) {
                if (reportable(mine, other) && overlaps(mine, at, other))
                    setTouching(link, mine, other, true);
            }
        }
    }
}

// Moves the walkers along their velocities and looks at what they now touch.
void PhysicsWorld::integrate(float dt) {
    for (size_t i = 0; i < walking_.size();) {
        detail::BodyLink* link = walking_[i];
        Rigidbody2D* rb = link->rigidbody;
        Vec2 v = rb->velocity_;
        if (rb->linearDamping_ > 0.0f) {
            v = v * (1.0f / (1.0f + dt * rb->linearDamping_));
            if (std::hypot(v.x, v.y) < kRestSpeed)
                v = {};
            rb->velocity_ = v;
        }
        Object& o = *link->object;
        const Object* parent = o.parent();
        Vec3 base;
        Vec3 scale{1.0f, 1.0f, 1.0f};
        if (parent) {
            base = parent->position();
            scale = parent->lossyScale();
        }
        Vec3 local = o.localPosition();
        if (scale.x != 0.0f)
            local.x += v.x * dt / scale.x;
        if (scale.y != 0.0f)
            local.y += v.y * dt / scale.y;
        writingBack_ = link;
        o.setLocalPosition(local);
        writingBack_ = nullptr;
        const b2Vec2 from = toMeters(link->lastWorld);
        link->lastWorld = {base.x + local.x * scale.x, base.y + local.y * scale.y};
        // Box2D's tree would refile a fast walker every frame; its body is placed when looked for.
        if (link->staleSlot == detail::BodyLink::kNone) {
            link->staleSlot = stale_.size();
            stale_.push_back(link);
        }
        removeAt(checks_, link->checkSlot);
        checkWalker(*link, from, toMeters(link->lastWorld));
        if (v.x == 0.0f && v.y == 0.0f) {
            setWalking(*link, false);
        } else {
            ++i;
        }
    }
}

}  // namespace engine
