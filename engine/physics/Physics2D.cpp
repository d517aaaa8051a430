/*
 * Answers overlap queries in two passes: Box2D's tree gives the fixtures whose boxes are near the
 * shape, then an exact test and the layer mask narrow them down. Both public queries refuse
 * non-finite input, convert design units to metres and share query(), which returns handles
 * instead of pointers.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

class Candidates : public b2QueryCallback {
public:
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* fixture) override {
        fixtures.push_back(fixture);
        // True keeps the search going; false would end it at the first fixture.
        return true;
    }
};

std::vector<ObjectHandle> query(const b2Shape& shape, uint32_t layerMask, const Object* within) {
    // find() creates no world, so a query before any body exists just comes back empty.
    PhysicsWorld* w = PhysicsWorld::find(within);
    if (!w)
        return {};
    w->placeWalkers();
    b2Transform identity;
    // The query shape already holds world coordinates, so it needs no transform of its own.
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    Candidates candidates;
    w->world().QueryAABB(&candidates, box);

    std::vector<const Object*> found;
    for (b2Fixture* f : candidates.fixtures) {
        auto* c = reinterpret_cast<const Collider2D*>(f->GetUserData().pointer);
        // Only the collider's layer counts here, not its contactMask. A mask of 5 finds layers 0
        // and 2, and a mask of 0 finds nothing.
        if (!c || !(Physics2D::layerBit(c->layer()) & layerMask))
            continue;
        // The tree's boxes are larger than the shapes, so a candidate may not touch the query
        // shape at all.
        if (!b2TestOverlap(&shape, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
            continue;
        found.push_back(&c->object());
    }
    // Box2D's tree order depends on its insertion history; creation order is what callers can rely on.
    std::sort(found.begin(), found.end(),
              [](const Object* a, const Object* b) { return a->instanceId() < b->instanceId(); });
    // Ids are unique, so after the sort an object with several colliders has its entries side by
    // side, as unique() requires.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<ObjectHandle> out;
    out.reserve(found.size());
    for (const Object* o : found)
        out.push_back(o->handle());
    return out;
}

}  // namespace

std::vector<ObjectHandle> Physics2D::overlapCircle(Vec2 center, float radius, uint32_t layerMask,
                                                   const Object* within) {
    // A radius of 0 passes and asks what lies at the point.
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(radius) || radius < 0.0f)
        return {};
    b2CircleShape circle;
    circle.m_p = PhysicsWorld::toMeters(center);
    circle.m_radius = radius / kUnitsPerMeter;
    return query(circle, layerMask, within);
}

std::vector<ObjectHandle> Physics2D::overlapArea(Vec2 pointA, Vec2 pointB, uint32_t layerMask,
                                                 const Object* within) {
    if (!std::isfinite(pointA.x) || !std::isfinite(pointA.y) || !std::isfinite(pointB.x) ||
        !std::isfinite(pointB.y))
        return {};
    // A rectangle of no width or height still finds what stands on its line.
    constexpr float kThinnest = 0.0001f;
    const b2Vec2 a = PhysicsWorld::toMeters(pointA);
    const b2Vec2 b = PhysicsWorld::toMeters(pointB);
    // The corners may come in either order: (300, 100) and (100, 200) give half extents of 1 and
    // 0.5 m around (2, 1.5).
    const float hx = std::max(std::fabs(b.x - a.x) * 0.5f, kThinnest);
    const float hy = std::max(std::fabs(b.y - a.y) * 0.5f, kThinnest);
    b2PolygonShape box;
    box.SetAsBox(hx, hy, b2Vec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f), 0.0f);
    box.m_radius = 0.0f;  // the exact rectangle, without Box2D's contact skin
    return query(box, layerMask, within);
}

void Physics2D::syncTransforms() {
    // Without a running physics system there is nothing to carry over, and none is created for it.
    if (PhysicsSystem* system = PhysicsSystem::current())
        system->syncAll();
}

}  // namespace engine
