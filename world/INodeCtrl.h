#pragma once
// Route nodes: what RouteCtrl routes between. An area (AreaNodeCtrl) with its doors, a fixed point
// (FixedNodeCtrl), a figure (AliveNodeCtrl) and a temporary target point (TempNodeCtrl). The router
// tells them apart by kind(), never by inheritance; a bare INodeCtrl is no valid node.
#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "records/MyNode.h"

class AreaNodeCtrl;

class INodeCtrl : public engine::Component {
public:
    enum class Kind { Base, Area, Fixed, Alive, Temp };

    INodeCtrl() : INodeCtrl(Kind::Base) {}

    Kind kind() const { return kind_; }

    // The map-node record of this node (the map area and site areas get theirs from their
    // builders); routing never reads it. Blank so that a node takes no serial of its own.
    MyNode node = MyNode::blank();

    // The record goes with a copy; no asset sets it.
    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("node", self.node, engine::state);
    }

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

    engine::ObjectHandle entrance;
    engine::ObjectHandle exist;
    engine::Ref<AreaNodeCtrl> parent;  // none for the root area

    AreaNodeCtrl* getParentNode() const { return parent.get(); }

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        INodeCtrl::fields(self, v);
        v("entrance", self.entrance);
        v("exist", self.exist);
        v("parent", self.parent);
    }
};

// A fixed point: a site's map anchor, a pile's or a battle's map icon. Its area is `parent`, or
// the area of its object's parent in the tree when that is another one.
class FixedNodeCtrl : public INodeCtrl {
public:
    FixedNodeCtrl() : INodeCtrl(Kind::Fixed) {}

    engine::Ref<AreaNodeCtrl> parent;

    AreaNodeCtrl* getParentNode();

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        INodeCtrl::fields(self, v);
        v("parent", self.parent);
    }
};

// A figure (every mover carries one). Its area is the AreaNodeCtrl on its parent object.
class AliveNodeCtrl : public INodeCtrl {
public:
    AliveNodeCtrl() : INodeCtrl(Kind::Alive) {}

    // Seconds between rebuilds of a route toward a moving target, and the countdown to the next.
    float intervalTime = 0.5f;
    float resetRoutingTime = 0.5f;

    AreaNodeCtrl* getParentNode() const;

    // The countdown starts from the interval an asset gives.
    template <class Self, class V>
    static void fields(Self& self, V& v) {
        INodeCtrl::fields(self, v);
        v("intervalTime", self.intervalTime, [&self](const auto& s, const char* key, auto& out) {
            s.read(key, out);
            self.resetRoutingTime = out;
        });
        v("resetRoutingTime", self.resetRoutingTime, engine::state);
    }
};

// A target point made for one trip; deactivated on arrival, destroyed when the trip's target is
// replaced or cleared. Its area is the AreaNodeCtrl on its parent object.
class TempNodeCtrl : public INodeCtrl {
public:
    TempNodeCtrl() : INodeCtrl(Kind::Temp) {}

    AreaNodeCtrl* getParentNode() const;
};
