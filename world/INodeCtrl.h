#pragma once
// Route nodes: what RouteCtrl routes between. An area (AreaNodeCtrl) with its doors, a fixed point
// (FixedNodeCtrl), a figure (AliveNodeCtrl) and a temporary target point (TempNodeCtrl). The router
// tells them apart by kind(), never by inheritance; a bare INodeCtrl is no valid node.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "records/MyNode.h"

class AreaNodeCtrl;

class INodeCtrl : public engine::Component {
public:
    enum class Kind { Base, Area, Fixed, Alive, Temp };

    INodeCtrl() : INodeCtrl(Kind::Base) {}
    INodeCtrl(const INodeCtrl& other) = default;

    Kind kind() const { return kind_; }

    // The map-node record of this node (the map area and site areas get theirs from their
    // builders); routing never reads it. Blank so that a node takes no serial of its own.
    MyNode node = MyNode::blank();

protected:
    explicit INodeCtrl(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
};

// An area: a scene object with its own local coordinates whose children are the figures in it.
// `entrance` stands in the parent area (a direct child of the parent area's object); `exist` is
// the door inside (a direct child of this area's object), where figures appear on entering and
// which they walk to on leaving. Settings: "entrance", "exist" (object paths), "parent" (the path
// of an object carrying the enclosing AreaNodeCtrl).
class AreaNodeCtrl : public INodeCtrl {
public:
    AreaNodeCtrl() : INodeCtrl(Kind::Area) {}
    AreaNodeCtrl(const AreaNodeCtrl& other) = default;

    engine::ObjectHandle entrance;
    engine::ObjectHandle exist;
    engine::Ref<AreaNodeCtrl> parent;  // none for the root area

    AreaNodeCtrl* getParentNode() const { return parent.get(); }

    void loadSettings(const engine::Settings& settings) override;
    void remapReferences(const engine::CloneMap& map) override;
};

// A fixed point: a site's map anchor, a pile's or a battle's map icon. Its area is `parent`, or
// the area of its object's parent in the tree when that is another one.
class FixedNodeCtrl : public INodeCtrl {
public:
    FixedNodeCtrl() : INodeCtrl(Kind::Fixed) {}
    FixedNodeCtrl(const FixedNodeCtrl& other) = default;

    engine::Ref<AreaNodeCtrl> parent;

    AreaNodeCtrl* getParentNode();

    void loadSettings(const engine::Settings& settings) override;
    void remapReferences(const engine::CloneMap& map) override;
};

// A figure (every mover carries one). Its area is the AreaNodeCtrl on its parent object.
class AliveNodeCtrl : public INodeCtrl {
public:
    AliveNodeCtrl() : INodeCtrl(Kind::Alive) {}
    AliveNodeCtrl(const AliveNodeCtrl& other) = default;

    // Seconds between rebuilds of a route toward a moving target, and the countdown to the next.
    float intervalTime = 0.5f;
    float resetRoutingTime = 0.5f;

    AreaNodeCtrl* getParentNode() const;

    void loadSettings(const engine::Settings& settings) override;
};

// A target point made for one trip; deactivated on arrival, destroyed when the trip's target is
// replaced or cleared. Its area is the AreaNodeCtrl on its parent object.
class TempNodeCtrl : public INodeCtrl {
public:
    TempNodeCtrl() : INodeCtrl(Kind::Temp) {}
    TempNodeCtrl(const TempNodeCtrl& other) = default;

    AreaNodeCtrl* getParentNode() const;
};
