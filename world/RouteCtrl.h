#pragma once
// The route follower of a moving figure: given a target object that carries a route node, it works
// out the chain of nested areas to cross, steers the figure's body to each door in turn, moves the
// figure into the next area at each door and finally steers it to the target. Its owner calls
// autoRouting once per step: true while travelling (or with no target), false once arrived. The
// body it steers is a walker (Rigidbody2D::setWalker): on the map the physics integrator moves it.
//
// Errors (a mover or target without a proper node, a door missing on the route) are thrown as
// RouteError with the texts the callers know; the person agent catches them in its step. The
// figure stops whenever its trip ends: on arrival, on an error, when the target goes away.
#include <stdexcept>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/physics/Rigidbody2D.h"
#include "world/INodeCtrl.h"

class RouteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RouteCtrl : public engine::Component {
public:
    static constexpr const char* kNoExit = "AreaNodeCtrl节点没有出口";
    static constexpr const char* kNoEntrance = "AreaNodeCtrl节点没有入口";

    // The target the current route was built for.
    engine::ObjectHandle oldTargetObject;
    // The current target; callers may assign it directly, the next autoRouting then plans anew.
    engine::ObjectHandle targetObject;
    // Units per second; 0 until the owner sets it.
    float moveSpeed = 0.0f;
    float minDistanceToTarget = 30.0f;
    engine::Ref<engine::Rigidbody2D> body;

    // None clears the trip; an object without a route node is refused (false, the trip goes on);
    // the current target changes nothing; any other object starts a new trip and builds its route
    // at once (which may throw, leaving the target set). A replaced temporary target is destroyed.
    bool setTarget(engine::Object* tar);
    bool autoRouting();
    // An older variant of the step that logs each event; the running game does not call it.
    bool autoRouting0();

    void createLuXian();
    void checkNull() const;

    static AreaNodeCtrl* getFatherNode(AreaNodeCtrl* a1, AreaNodeCtrl* a2);
    static AreaNodeCtrl* getFather_1(AreaNodeCtrl* a1, AreaNodeCtrl* a2);
    static AreaNodeCtrl* getFather_2(AreaNodeCtrl* a1, AreaNodeCtrl* a2);
    static AreaNodeCtrl* getRootNode(AreaNodeCtrl* a1);
    static std::vector<AreaNodeCtrl*> getAreaListTo(AreaNodeCtrl* from0, AreaNodeCtrl* to0);
    static void tryDel(engine::Object* old);

    // Each steers the body to its point and answers whether the figure is within
    // minDistanceToTarget of it, or passed within that distance since the previous steering call:
    // a fast figure stepped every few frames would otherwise overshoot and pace around the point.
    bool moveToExist(AreaNodeCtrl* c_p);
    bool moveToEntrance(AreaNodeCtrl* son0);
    bool moveToTarget(engine::Object* tar);

    // The route still to follow and the arrival flag, for readers (panels, tests).
    const std::vector<engine::Ref<INodeCtrl>>& route() const { return luJings; }
    bool arrived() const { return isArrived; }

    // A copy takes the speed and the arrival distance, not the trip.
    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("moveSpeed", self.moveSpeed);
        v("minDistanceToTarget", self.minDistanceToTarget);
    }

protected:
    void awake() override;
    // A temporary point serves this walker's trip alone: it goes with the walker.
    void onDestroy() override;

private:
    enum class Crossing { NotYet, Crossed };

    AliveNodeCtrl& moverNode() const;
    AreaNodeCtrl* currentArea() const;
    bool steerTo(engine::Vec3 point);
    bool passedWithinReach(engine::Vec3 me, engine::Vec3 point) const;
    void setVelocity(engine::Vec2 v);
    void stop();
    void clearTrip();
    void checkDoors(AreaNodeCtrl* from, const std::vector<engine::Ref<INodeCtrl>>& route) const;
    // Walks toward the door of the head area and, within reach, moves into it.
    Crossing crossUp(AreaNodeCtrl& head, AreaNodeCtrl& from);
    Crossing crossDown(AreaNodeCtrl& head);
    void enterArea(AreaNodeCtrl& area, const engine::Object& door);
    bool replan();
    bool movingTargetDue();
    struct Style;
    bool run(const Style& style);
    bool build(const Style& style, bool reset);
    void reach(const Style& style);
    void note(const Style& style, const char* text) const;

    std::vector<engine::Ref<INodeCtrl>> luJings;
    bool isArrived = false;
    bool steering_ = false;  // the body moves at a velocity this follower set
    bool warnedNoBody_ = false;
    // Where the last steering call stood, when, in which area, and the way it sent the figure.
    bool hasLastStep_ = false;
    engine::Vec3 lastFrom_;
    double lastTime_ = 0.0;
    engine::Vec2 lastHeading_;
    engine::ObjectHandle lastArea_;
    mutable engine::Ref<INodeCtrl> node_;  // the mover's own node, found on first use
};
