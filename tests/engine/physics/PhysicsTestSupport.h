#pragma once
// Small scene builders for the physics tests, and a component that writes down the trigger events
// its object hears.
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerReceiver.h"

namespace physics_test {

class TriggerLog : public engine::Component, public engine::TriggerReceiver {
public:
    std::vector<std::string> events;
    void onTriggerEnter(engine::Collider2D& other) override {
        events.push_back("enter:" + other.object().name());
    }
    void onTriggerExit(engine::Collider2D& other) override {
        events.push_back("exit:" + other.object().name());
    }
};

struct Shape {
    float radius = 0.0f;  // a circle when above 0, else a box of `size`
    engine::Vec2 size{0.0f, 0.0f};
    bool trigger = false;
    int layer = 0;
};

// A moving body with one collider and a TriggerLog, at a local position under `parent`.
inline engine::Object* body(engine::Engine& e, const std::string& name, engine::Vec2 at, Shape shape,
                            engine::Object* parent = nullptr) {
    engine::Object* o = e.createObject(name, parent);
    o->setLocalPosition({at.x, at.y, 0.0f});
    o->addComponent<engine::Rigidbody2D>();
    engine::Collider2D* c = nullptr;
    if (shape.radius > 0.0f) {
        auto* circle = o->addComponent<engine::CircleCollider2D>();
        circle->setRadius(shape.radius);
        c = circle;
    } else {
        auto* box = o->addComponent<engine::BoxCollider2D>();
        box->setSize(shape.size);
        c = box;
    }
    c->setTrigger(shape.trigger);
    c->setLayer(shape.layer);
    o->addComponent<TriggerLog>();
    return o;
}

// A collider without a body: it stands where its object stands.
inline engine::Object* zone(engine::Engine& e, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                            bool trigger = true) {
    engine::Object* o = e.createObject(name);
    o->setLocalPosition({at.x, at.y, 0.0f});
    auto* box = o->addComponent<engine::BoxCollider2D>();
    box->setSize(size);
    box->setTrigger(trigger);
    o->addComponent<TriggerLog>();
    return o;
}

inline std::vector<std::string> names(const std::vector<engine::ObjectHandle>& found) {
    std::vector<std::string> out;
    for (const engine::ObjectHandle& h : found)
        out.push_back(h ? h->name() : "<gone>");
    return out;
}

inline std::vector<std::string> eventsOf(engine::Object* o) {
    return o->getComponent<TriggerLog>()->events;
}

}  // namespace physics_test
