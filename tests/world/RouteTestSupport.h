#pragma once
// A small map for the routing tests: the map area "roles" with the other map and two sites, each
// with its anchor on the map, its square and rooms below it, placed far apart in the world so that
// only local positions can make a route work.
//
//   roles (root)                 ru_othermap, zm_empty_A, zm_empty_B, pointMap
//     othermap                   door
//     squareA (entrance zm_empty_A)   men, doorRoomA, doorRoomA2
//       roomA  (entrance doorRoomA)   men, pointA
//       roomA2 (entrance doorRoomA2)  men
//     squareB (entrance zm_empty_B)   men, doorRoomB
//       roomB  (entrance doorRoomB)   men, pointB
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "world/INodeCtrl.h"
#include "world/RouteCtrl.h"

namespace route_test {

class RouteTest : public engine_test::EngineTest {
protected:
    RouteTest() {
        roles = area("roles", {0, 0}, nullptr);
        roles->getComponent<AreaNodeCtrl>()->node = MyNode::rootNode;
        engine::Object* ruOther = child(roles, "ru_othermap", {-800, 0});
        engine::Object* anchorA = fixed(roles, "zm_empty_A", {-400, 0});
        engine::Object* anchorB = fixed(roles, "zm_empty_B", {400, 200});
        pointMap = fixed(roles, "pointMap", {0, 300});

        othermap = area("othermap", {0, 5000}, roles, ruOther);
        squareA = area("squareA", {10000, 0}, roles, anchorA, {0, -200});
        squareB = area("squareB", {20000, 0}, roles, anchorB, {0, -200});
        roomA = area("roomA", {10000, 3000}, squareA, child(squareA, "doorRoomA", {150, 0}), {0, -100});
        roomA2 = area("roomA2", {12000, 3000}, squareA, child(squareA, "doorRoomA2", {-150, 0}), {0, -100});
        roomB = area("roomB", {20000, 3000}, squareB, child(squareB, "doorRoomB", {150, 0}), {0, -100});
        pointA = fixed(roomA, "pointA", {50, 50});
        pointB = fixed(roomB, "pointB", {50, 50});
    }

    // An area object at a world position with its doors: `entrance` stands in the parent area,
    // the exit door "men" (or "door") is made inside at `exitAt`.
    engine::Object* area(const std::string& name, engine::Vec2 at, engine::Object* parentArea,
                         engine::Object* entrance = nullptr, engine::Vec2 exitAt = {0, 0}) {
        engine::Object* o = engine.createObject(name);
        o->setLocalPosition({at.x, at.y, 0});
        auto* node = o->addComponent<AreaNodeCtrl>();
        if (parentArea) {
            node->parent = parentArea->getComponent<AreaNodeCtrl>();
            node->entrance = entrance ? entrance->handle() : engine::ObjectHandle();
            node->exist = child(o, name == "othermap" ? "door" : "men", exitAt)->handle();
        }
        return o;
    }
    engine::Object* child(engine::Object* parent, const std::string& name, engine::Vec2 at) {
        engine::Object* o = engine.createObject(name, parent);
        o->setLocalPosition({at.x, at.y, 0});
        return o;
    }
    engine::Object* fixed(engine::Object* parentArea, const std::string& name, engine::Vec2 at) {
        engine::Object* o = child(parentArea, name, at);
        o->addComponent<FixedNodeCtrl>()->parent = parentArea->getComponent<AreaNodeCtrl>();
        return o;
    }
    engine::Object* temp(engine::Object* parentArea, const std::string& name, engine::Vec2 at) {
        engine::Object* o = child(parentArea, name, at);
        o->addComponent<TempNodeCtrl>();
        return o;
    }
    // A figure as the frame template makes it: body, trigger collider, node and follower.
    RouteCtrl* figure(engine::Object* inArea, const std::string& name, engine::Vec2 at,
                      float speed = 600.0f) {
        engine::Object* o = child(inArea, name, at);
        o->addComponent<engine::Rigidbody2D>();
        o->addComponent<engine::CircleCollider2D>()->setTrigger(true);
        o->addComponent<AliveNodeCtrl>();
        auto* route = o->addComponent<RouteCtrl>();
        route->moveSpeed = speed;
        return route;
    }

    static std::vector<std::string> routeNames(const RouteCtrl& r) {
        std::vector<std::string> out;
        for (const auto& node : r.route())
            out.push_back(node ? node->object().name() : "<gone>");
        return out;
    }
    static engine::Vec2 velocityOf(const RouteCtrl& r) {
        return r.object().getComponent<engine::Rigidbody2D>()->velocity();
    }

    engine::Object* roles = nullptr;
    engine::Object* othermap = nullptr;
    engine::Object* squareA = nullptr;
    engine::Object* squareB = nullptr;
    engine::Object* roomA = nullptr;
    engine::Object* roomA2 = nullptr;
    engine::Object* roomB = nullptr;
    engine::Object* pointA = nullptr;
    engine::Object* pointB = nullptr;
    engine::Object* pointMap = nullptr;
};

}  // namespace route_test
