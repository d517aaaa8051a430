#pragma once
// The map the routing benchmarks walk: 16 sites, each a square on the map with four rooms of eight
// work points, and figures (the game's figure frame, or its body, collider, node and follower
// alone) that set out for another random point on every arrival.
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "world/INodeCtrl.h"
#include "world/RouteCtrl.h"

namespace routing_bench {

constexpr int kSites = 16;
constexpr int kRoomsPerSite = 4;
constexpr int kPointsPerRoom = 8;

// An object at a local position under `parent` (the scene's root for null).
inline engine::Object* child(engine::Engine& engine, engine::Object* parent, const std::string& name, float x,
                             float y) {
    engine::Object* o = engine.createObject(name, parent);
    o->setLocalPosition({x, y, 0});
    return o;
}

// An area at (x, y) on the scene's root; below `parentArea` it is entered through `entrance` and
// left by its door "men", `doorY` from its centre.
inline engine::Object* area(engine::Engine& engine, const std::string& name, float x, float y,
                            engine::Object* parentArea, engine::Object* entrance, float doorY) {
    engine::Object* o = child(engine, nullptr, name, x, y);
    auto* node = o->addComponent<AreaNodeCtrl>();
    if (parentArea) {
        node->parent = parentArea->getComponent<AreaNodeCtrl>();
        node->entrance = entrance->handle();
        node->exist = child(engine, o, "men", 0, doorY)->handle();
    }
    return o;
}

// The agent's part: follow the route once a frame, and on arrival set out for another point.
class Traveller : public engine::Component {
public:
    std::vector<engine::ObjectHandle>* points = nullptr;
    std::mt19937* rng = nullptr;
    int arrivals = 0;

protected:
    RouteCtrl* route = nullptr;

    void update() override {
        if (!route)
            route = object().getComponent<RouteCtrl>();
        if (route->autoRouting())
            return;
        ++arrivals;
        std::uniform_int_distribution<size_t> pick(0, points->size() - 1);
        route->setTarget((*points)[pick(*rng)].get());
    }
};

struct World {
    engine::Engine engine;
    std::mt19937 rng{7};
    std::vector<engine::ObjectHandle> points;
    std::vector<engine::Object*> rooms;
    std::vector<Traveller*> travellers;

    engine::Object* child(engine::Object* parent, const std::string& name, float x, float y) {
        return routing_bench::child(engine, parent, name, x, y);
    }
    engine::Object* area(const std::string& name, float x, float y, engine::Object* parentArea,
                         engine::Object* entrance) {
        return routing_bench::area(engine, name, x, y, parentArea, entrance, -300.0f);
    }

    World(int figures, bool withLabels) {
        engine::log::setMinLevel(engine::log::Level::Error);
        engine::Object* roles = area("roles", 0, 0, nullptr, nullptr);
        std::uniform_real_distribution<float> spread(-250.0f, 250.0f);
        for (int s = 0; s < kSites; ++s) {
            const std::string id = std::to_string(s);
            engine::Object* anchor =
                child(roles, "zm_empty_" + id, -2400.0f + 320.0f * s, (s % 2) ? 600.0f : -600.0f);
            anchor->addComponent<FixedNodeCtrl>()->parent = roles->getComponent<AreaNodeCtrl>();
            engine::Object* square = area("zmnb_" + id, 100000.0f * (s + 1), 0, roles, anchor);
            for (int r = 0; r < kRoomsPerSite; ++r) {
                engine::Object* door = child(square, "door" + std::to_string(r), -300.0f + 200.0f * r, 200);
                engine::Object* room = area("room" + id + "_" + std::to_string(r), 100000.0f * (s + 1),
                                            5000.0f * (r + 1), square, door);
                rooms.push_back(room);
                for (int p = 0; p < kPointsPerRoom; ++p) {
                    engine::Object* point = child(room, "work" + std::to_string(p), spread(rng), spread(rng));
                    point->addComponent<FixedNodeCtrl>()->parent = room->getComponent<AreaNodeCtrl>();
                    points.push_back(point->handle());
                }
            }
        }
        // The figures: the game's figure frame, or its body, collider, node and follower alone (the
        // frame's name label brings the interface layout in).
        const engine::Object* frame = engine.resources().loadTemplate("prefabs/myrole_2");
        for (int i = 0; i < figures; ++i) {
            engine::Object* room = rooms[static_cast<size_t>(i) % rooms.size()];
            engine::Object* o = nullptr;
            if (withLabels) {
                o = engine.instantiate(*frame, room);
            } else {
                o = engine.createObject("figure", room);
                o->addComponent<engine::Rigidbody2D>();
                auto* collider = o->addComponent<engine::CircleCollider2D>();
                const auto* shape = frame->getComponent<engine::CircleCollider2D>();
                collider->setRadius(shape->radius());
                collider->setTrigger(shape->isTrigger());
                collider->setLayer(shape->layer());
                collider->setContactMask(shape->contactMask());
                o->addComponent<AliveNodeCtrl>();
                o->addComponent<RouteCtrl>();
            }
            o->setName("dizi_" + std::to_string(i));
            o->setLocalPosition({spread(rng), spread(rng), 0});
            auto* route = o->getComponent<RouteCtrl>();
            route->moveSpeed = 150.0f;
            auto* t = o->addComponent<Traveller>();
            t->points = &points;
            t->rng = &rng;
            travellers.push_back(t);
            std::uniform_int_distribution<size_t> pick(0, points.size() - 1);
            route->setTarget(points[pick(rng)].get());
        }
    }
    ~World() { engine::log::setMinLevel(engine::log::Level::Info); }
};

}  // namespace routing_bench
