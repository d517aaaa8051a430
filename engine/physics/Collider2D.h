#pragma once
// Colliders: a circle or a box on a scene object, solid or a trigger, on one of 16 layers. A
// collider belongs to the Rigidbody2D on its own object; on an object without one it gets a fixed
// body of its own that follows the object. Sizes are in the object's local units and grow with its
// world scale. Asset names "CircleCollider2D" and "BoxCollider2D".
//
// Settings: "isTrigger" (false), "layer" (0 to 15, default 0), "contactMask" (layers it touches,
// default all), "offset" [x, y]; a circle's "radius" (> 0, default 0.5), a box's "size" [x, y]
// (both > 0, default 1 by 1). Pairs may also be written {"x": .., "y": ..}.
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Vector.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    int layer() const { return layer_; }
    // Clamped to 0..15.
    void setLayer(int layer);
    uint32_t contactMask() const { return contactMask_; }
    void setContactMask(uint32_t mask);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    // The body it hangs on, null for a collider on an object without a Rigidbody2D.
    Rigidbody2D* attachedRigidbody() const;
    // Whether it takes part in contacts and queries right now.
    bool attached() const { return fixture_ != nullptr; }

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("isTrigger", self.isTrigger_);
        v("layer", self.layer_,
          checked([](int n) { return n >= 0 && n < Physics2D::kLayerCount; }, "must be 0 to 15"));
        v("contactMask", self.contactMask_, [](const auto& s, const char* key, uint32_t& out) {
            int64_t mask = out;
            s.read(key, mask);
            if (mask < 0 || mask > static_cast<int64_t>(Physics2D::kAllLayers))
                s.fail("'contactMask' must be 0 to 65535");
            out = static_cast<uint32_t>(mask);
        });
        v("offset", self.offset_,
          checked([](Vec2 o) { return std::isfinite(o.x) && std::isfinite(o.y); }, "must be finite"));
    }

protected:
    Collider2D() = default;

    // The shape in metres for a world scale of `scale`.
    virtual void makeShape(Vec2 scale, b2CircleShape& circle, b2PolygonShape& box,
                           b2Shape*& chosen) const = 0;
    // Refits the fixture in place (contacts kept) after a change of size, offset or scale.
    void refitShape();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    void attach();
    void detach();
    // Called by a body that is going away and takes its fixtures with it.
    void forgetBody();
    void createFixture();
    void reshape();
    void applyFilter();

    detail::BodyLink* link_ = nullptr;
    std::unique_ptr<detail::BodyLink> ownLink_;
    b2Fixture* fixture_ = nullptr;
    bool isTrigger_ = false;
    int layer_ = 0;
    uint32_t contactMask_ = Physics2D::kAllLayers;
    Vec2 offset_;
};

class CircleCollider2D : public Collider2D {
public:
    template <class Self, class V>
    static void fields(Self& self, V& v) {
        Collider2D::fields(self, v);
        v("radius", self.radius_,
          checked([](float r) { return std::isfinite(r) && r > 0.0f; }, "must be above 0"));
    }

    float radius() const { return radius_; }
    // Sizes below the smallest Box2D handles well are raised to it.
    void setRadius(float radius);

protected:
    void makeShape(Vec2 scale, b2CircleShape& circle, b2PolygonShape& box, b2Shape*& chosen) const override;

private:
    float radius_ = 0.5f;
};

class BoxCollider2D : public Collider2D {
public:
    template <class Self, class V>
    static void fields(Self& self, V& v) {
        Collider2D::fields(self, v);
        v("size", self.size_,
          checked([](Vec2 s) { return std::isfinite(s.x) && std::isfinite(s.y) && s.x > 0.0f && s.y > 0.0f; },
                  "must be above 0 in x and y"));
    }

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    void makeShape(Vec2 scale, b2CircleShape& circle, b2PolygonShape& box, b2Shape*& chosen) const override;

private:
    Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
