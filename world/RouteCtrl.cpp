// Routing is called from the main thread only (agent and fighter steps, timers), so the follower
// takes no lock.
#include "world/RouteCtrl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

ZM_REGISTER_COMPONENT(RouteCtrl);

namespace {

constexpr const char* kMoverNotAlive = "typeError{ RouteCtrl.currentObject must be AliveNodeCtrl}";
constexpr const char* kTargetNull = "nullError{ RouteCtrl.targetObject is null}";
constexpr const char* kTargetNoNode = "typeError{ RouteCtrl.targetObject need NodeCtrl}";
constexpr const char* kTargetKind =
    "typeError{ node type of RouteCtrl.targetObject must be "
    "AliveNodeCtrl/FixedNodeCtrl/AliveNodeCtrl/TempNodeCtrl }";
// How far up a chain of areas is followed; the game's areas nest three deep.
constexpr int kMaxChain = 12;
// Guards the walk to the root against a parent loop in bad scene data.
constexpr int kMaxDepth = 64;

}  // namespace

// The game's way and the older logged way of stepping a trip are one state machine; the older way
// (autoRouting0) logs each event, looks for a new target before it plans a trip without a route,
// plans again only when the route's next area has gone, and lets go of its target on reaching a
// point or the last area.
struct RouteCtrl::Style {
    bool logged;
};

void RouteCtrl::awake() {
    body = object().getComponent<engine::Rigidbody2D>();
    if (engine::Rigidbody2D* b = body.get())
        b->setWalker(true);
}

void RouteCtrl::onDestroy() {
    tryDel(targetObject.get());
    tryDel(oldTargetObject.get());
}

bool RouteCtrl::setTarget(engine::Object* tar) {
    if (!tar) {
        engine::Object* current = targetObject.get();
        engine::Object* old = oldTargetObject.get();
        tryDel(old);
        // A target assigned directly and never routed to would otherwise be left behind.
        if (current != old)
            tryDel(current);
        targetObject = {};
        clearTrip();
        return true;
    }
    if (!tar->getComponent<INodeCtrl>())
        return false;
    if (targetObject == tar->handle())
        return true;
    engine::Object* previous = targetObject.get();
    engine::Object* older = oldTargetObject.get();
    oldTargetObject = targetObject;
    targetObject = tar->handle();
    if (previous != tar)
        tryDel(previous);
    if (older != tar && older != previous)
        tryDel(older);
    isArrived = false;
    luJings.clear();
    try {
        createLuXian();
    } catch (...) {
        stop();
        throw;
    }
    return true;
}

bool RouteCtrl::autoRouting() {
    try {
        return run(Style{false});
    } catch (...) {
        stop();
        throw;
    }
}

bool RouteCtrl::autoRouting0() {
    try {
        return run(Style{true});
    } catch (...) {
        stop();
        throw;
    }
}

AliveNodeCtrl& RouteCtrl::moverNode() const {
    INodeCtrl* me = node_.get();
    if (!me) {
        me = object().getComponent<INodeCtrl>();
        node_ = me;
    }
    if (!me || me->kind() != INodeCtrl::Kind::Alive)
        throw RouteError(kMoverNotAlive);
    return static_cast<AliveNodeCtrl&>(*me);
}

AreaNodeCtrl* RouteCtrl::currentArea() const {
    return moverNode().getParentNode();
}

void RouteCtrl::setVelocity(engine::Vec2 v) {
    engine::Rigidbody2D* b = body.get();
    if (!b) {
        b = object().getComponent<engine::Rigidbody2D>();
        body = b;
        if (b)
            b->setWalker(true);
    }
    if (!b) {
        if (!warnedNoBody_) {
            std::string text = "'";
            text += object().path();
            text += "' has no Rigidbody2D to walk with";
            ZM_LOG_ERROR("route", text);
        }
        warnedNoBody_ = true;
        return;
    }
    b->setVelocity(v);
    steering_ = v.x != 0.0f || v.y != 0.0f;
}

void RouteCtrl::stop() {
    hasLastStep_ = false;
    if (!steering_)
        return;
    steering_ = false;
    if (engine::Rigidbody2D* b = body.get())
        b->setVelocity({});
}

void RouteCtrl::clearTrip() {
    isArrived = false;
    luJings.clear();
    stop();
}

bool RouteCtrl::steerTo(engine::Vec3 point) {
    const engine::Vec3 me = object().localPosition();
    const float dx = point.x - me.x;
    const float dy = point.y - me.y;
    const float dz = point.z - me.z;
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    const bool passed = passedWithinReach(me, point);
    // Standing on the point gives no direction: stand still rather than divide by zero.
    engine::Vec2 heading;
    if (distance > 0.0f && std::isfinite(distance))
        heading = {dx / distance, dy / distance};
    setVelocity({heading.x * moveSpeed, heading.y * moveSpeed});
    hasLastStep_ = true;
    lastFrom_ = me;
    lastTime_ = engine::Time::timeAsDouble();
    lastHeading_ = heading;
    lastArea_ = object().parent() ? object().parent()->handle() : engine::ObjectHandle();
    return distance <= minDistanceToTarget || passed;
}

// Between two calls the figure walks a straight line at the velocity set; the nearest point of
// that line counts. A move that is not such a walk (placed by other code) counts for nothing.
bool RouteCtrl::passedWithinReach(engine::Vec3 me, engine::Vec3 point) const {
    const engine::Object* area = object().parent();
    if (!hasLastStep_ || !area || lastArea_.get() != area)
        return false;
    const engine::Vec3 path = me - lastFrom_;
    const float along = path.x * lastHeading_.x + path.y * lastHeading_.y;
    if (!(along > 0.0f))
        return false;
    const float lengthSq = path.x * path.x + path.y * path.y + path.z * path.z;
    const float walked = std::sqrt(lengthSq) * std::fabs(area->lossyScale().x);
    const double elapsed = engine::Time::timeAsDouble() - lastTime_;
    // A quarter over the set speed for rounding, and one unit for the sub-steps.
    if (!(walked <= std::fabs(moveSpeed) * elapsed * 1.25 + 1.0))
        return false;
    const engine::Vec3 toPoint = point - lastFrom_;
    const float t =
        std::clamp((toPoint.x * path.x + toPoint.y * path.y + toPoint.z * path.z) / lengthSq, 0.0f, 1.0f);
    const engine::Vec3 gap = point - (lastFrom_ + path * t);
    return std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z) <= minDistanceToTarget;
}

bool RouteCtrl::moveToExist(AreaNodeCtrl* c_p) {
    engine::Object* door = c_p ? c_p->exist.get() : nullptr;
    if (!door)
        throw RouteError(kNoExit);
    return steerTo(door->localPosition());
}

bool RouteCtrl::moveToEntrance(AreaNodeCtrl* son0) {
    engine::Object* door = son0 ? son0->entrance.get() : nullptr;
    if (!door)
        throw RouteError(kNoEntrance);
    return steerTo(door->localPosition());
}

bool RouteCtrl::moveToTarget(engine::Object* tar) {
    if (!tar) {
        setVelocity({});
        return false;
    }
    return steerTo(tar->localPosition());
}

void RouteCtrl::tryDel(engine::Object* old) {
    if (old && old->getComponent<TempNodeCtrl>())
        old->destroy();
}

void RouteCtrl::checkNull() const {
    if (!object().getComponent<INodeCtrl>())
        throw RouteError(kMoverNotAlive);
    engine::Object* target = targetObject.get();
    if (!target)
        throw RouteError(kTargetNull);
    INodeCtrl* node = target->getComponent<INodeCtrl>();
    if (!node)
        throw RouteError(kTargetNoNode);
    if (node->kind() == INodeCtrl::Kind::Area) {
        const auto* area = static_cast<AreaNodeCtrl*>(node);
        if (!area->entrance)
            throw RouteError(kNoEntrance);
        if (!area->exist)
            throw RouteError(kNoExit);
    }
}

void RouteCtrl::createLuXian() {
    checkNull();
    oldTargetObject = targetObject;
    AliveNodeCtrl& me = moverNode();
    AreaNodeCtrl* a1 = me.getParentNode();
    INodeCtrl* node = targetObject->getComponent<INodeCtrl>();
    AreaNodeCtrl* a2 = nullptr;
    switch (node->kind()) {
        case INodeCtrl::Kind::Area:
            a2 = static_cast<AreaNodeCtrl*>(node);
            break;
        case INodeCtrl::Kind::Fixed:
            a2 = static_cast<FixedNodeCtrl*>(node)->getParentNode();
            break;
        case INodeCtrl::Kind::Alive:
            a2 = static_cast<AliveNodeCtrl*>(node)->getParentNode();
            break;
        case INodeCtrl::Kind::Temp:
            a2 = static_cast<TempNodeCtrl*>(node)->getParentNode();
            break;
        case INodeCtrl::Kind::Base:
            throw RouteError(kTargetKind);
    }
    AreaNodeCtrl* common = getFatherNode(a1, a2);
    if (!common) {
        ZM_LOG_INFO("route", "目标不可达。。。");
        return;
    }
    std::vector<engine::Ref<INodeCtrl>> route;
    for (AreaNodeCtrl* a : getAreaListTo(a1, common))
        route.emplace_back(a);
    route.emplace_back(common);
    const std::vector<AreaNodeCtrl*> down = getAreaListTo(a2, common);
    for (auto it = down.rbegin(); it != down.rend(); ++it)
        route.emplace_back(*it);
    if (!route.empty())
        route.erase(route.begin());
    if (node->kind() != INodeCtrl::Kind::Area) {
        route.emplace_back(node);
        if (node->kind() == INodeCtrl::Kind::Alive)
            me.resetRoutingTime = me.intervalTime;
    }
    checkDoors(a1, route);
    luJings = std::move(route);
}

// Every door the trip will pass must be there before the figure sets out: found on the way, a
// missing door would leave it stranded between two areas.
void RouteCtrl::checkDoors(AreaNodeCtrl* from, const std::vector<engine::Ref<INodeCtrl>>& route) const {
    AreaNodeCtrl* here = from;
    for (const engine::Ref<INodeCtrl>& ref : route) {
        INodeCtrl* node = ref.get();
        if (!node || node->kind() != INodeCtrl::Kind::Area)
            break;
        auto* area = static_cast<AreaNodeCtrl*>(node);
        if (here && area == here->getParentNode()) {
            if (!here->exist)
                throw RouteError(kNoExit);
            if (!here->entrance)
                throw RouteError(kNoEntrance);
        } else if (here && area->getParentNode() == here) {
            if (!area->entrance)
                throw RouteError(kNoEntrance);
            if (!area->exist)
                throw RouteError(kNoExit);
        }
        here = area;
    }
}

AreaNodeCtrl* RouteCtrl::getFatherNode(AreaNodeCtrl* a1, AreaNodeCtrl* a2) {
    if (a1 == a2)
        return a1;
    if (AreaNodeCtrl* f = getFather_2(a1, a2))
        return f;
    if (AreaNodeCtrl* f = getFather_1(a1, a2))
        return f;
    if (AreaNodeCtrl* f = getFather_1(a2, a1))
        return f;
    return getRootNode(a1);
}

AreaNodeCtrl* RouteCtrl::getFather_1(AreaNodeCtrl* a1, AreaNodeCtrl* a2) {
    return a1 && a2 && a2->getParentNode() == a1 ? a1 : nullptr;
}

AreaNodeCtrl* RouteCtrl::getFather_2(AreaNodeCtrl* a1, AreaNodeCtrl* a2) {
    if (!a1 || !a2)
        return nullptr;
    AreaNodeCtrl* p = a1->getParentNode();
    return p && p == a2->getParentNode() ? p : nullptr;
}

AreaNodeCtrl* RouteCtrl::getRootNode(AreaNodeCtrl* a1) {
    AreaNodeCtrl* current = a1;
    for (int i = 0; current && i < kMaxDepth; ++i) {
        AreaNodeCtrl* p = current->getParentNode();
        if (!p)
            break;
        current = p;
    }
    return current;
}

std::vector<AreaNodeCtrl*> RouteCtrl::getAreaListTo(AreaNodeCtrl* from0, AreaNodeCtrl* to0) {
    if (from0 == to0 || !from0)
        return {};
    std::vector<AreaNodeCtrl*> chain{from0};
    AreaNodeCtrl* current = from0;
    for (int i = 0; i < kMaxChain; ++i) {
        current = current->getParentNode();
        if (!current)
            return {};
        if (current == to0)
            return chain;
        chain.push_back(current);
    }
    return {};
}

void RouteCtrl::enterArea(AreaNodeCtrl& area, const engine::Object& door) {
    engine::Object& me = object();
    me.setParent(&area.object(), false);
    me.setLocalScale({1.0f, 1.0f, 1.0f});
    me.setLocalPosition(door.localPosition());
}

RouteCtrl::Crossing RouteCtrl::crossUp(AreaNodeCtrl& head, AreaNodeCtrl& from) {
    if (!moveToExist(&from))
        return Crossing::NotYet;
    // The far door is looked at before the figure moves, so a failure leaves it where it was.
    const engine::Object* door = from.entrance.get();
    if (!door)
        throw RouteError(kNoEntrance);
    enterArea(head, *door);
    return Crossing::Crossed;
}

RouteCtrl::Crossing RouteCtrl::crossDown(AreaNodeCtrl& head) {
    if (!moveToEntrance(&head))
        return Crossing::NotYet;
    const engine::Object* door = head.exist.get();
    if (!door)
        throw RouteError(kNoExit);
    enterArea(head, *door);
    return Crossing::Crossed;
}

// Builds the route again from where the figure stands: true while there is a way to go, false
// (and the figure stopped, the trip counted as arrived) when there is none.
bool RouteCtrl::replan() {
    createLuXian();
    if (!luJings.empty())
        return true;
    isArrived = true;
    stop();
    return false;
}

// A route that ends at a moving figure is dropped every `intervalTime` seconds of scaled time so
// that the caller builds it anew toward where the figure is now.
bool RouteCtrl::movingTargetDue() {
    if (luJings.empty())
        return false;
    const INodeCtrl* last = luJings.back().get();
    if (!last || last->kind() != INodeCtrl::Kind::Alive)
        return false;
    AliveNodeCtrl& me = moverNode();
    me.resetRoutingTime -= engine::Time::deltaTime();
    if (me.resetRoutingTime > 0.0f)
        return false;
    me.resetRoutingTime = me.intervalTime;
    isArrived = false;
    luJings.clear();
    return true;
}

void RouteCtrl::note(const Style& style, const char* text) const {
    if (style.logged)
        ZM_LOG_INFO("route", text);
}

// Builds the route toward the current target and goes on walking (the older way always goes on).
bool RouteCtrl::build(const Style& style, bool reset) {
    if (reset)
        note(style, "重新设置路线");
    createLuXian();
    if (style.logged) {
        if (luJings.empty()) {
            ZM_LOG_INFO("route", "创建路径失败");
        } else {
            ZM_LOG_INFO("route", "创建了路线" + std::to_string(luJings.size()));
        }
    }
    return true;
}

void RouteCtrl::reach(const Style& style) {
    isArrived = true;
    stop();
    if (style.logged) {
        targetObject = {};
        oldTargetObject = {};
    }
}

bool RouteCtrl::run(const Style& style) {
    engine::Object* target = targetObject.get();
    if (!target) {
        // Cleared by assignment, or destroyed during the trip: the trip is over, nothing to reach.
        const bool underWay = !luJings.empty() || isArrived || steering_;
        if (style.logged) {
            if (underWay)
                clearTrip();
        } else if (underWay || targetObject != engine::ObjectHandle()) {
            if (oldTargetObject.get() != nullptr)
                tryDel(oldTargetObject.get());
            targetObject = {};
            clearTrip();
        }
        return true;
    }
    if (!style.logged && !isArrived && luJings.empty())
        return replan();
    if (targetObject != oldTargetObject) {
        // A caller assigned a new target directly.
        engine::Object* old = oldTargetObject.get();
        if (old != target)
            tryDel(old);
        isArrived = false;
        luJings.clear();
        return build(style, true);
    }
    if (!isArrived && luJings.empty())
        return build(style, false);
    if (movingTargetDue())
        return build(style, true);
    if (isArrived)
        return false;

    INodeCtrl* head = luJings.front().get();
    if (!head) {
        // An area on the way has gone (a battle's arena closed): plan again from here.
        luJings.clear();
        return style.logged ? build(style, true) : replan();
    }
    switch (head->kind()) {
        case INodeCtrl::Kind::Area: {
            auto* area = static_cast<AreaNodeCtrl*>(head);
            AreaNodeCtrl* here = currentArea();
            if (area == here) {
                note(style, "到达了目的地");
                luJings.erase(luJings.begin());
                if (!style.logged && !luJings.empty())
                    return true;
                reach(style);
                return false;
            }
            const bool up = here && area == here->getParentNode();
            const bool down = here && area->getParentNode() == here;
            if (!up && !down) {
                if (style.logged)
                    return true;
                // Other code moved the figure to another area: plan again from where it stands.
                luJings.clear();
                return replan();
            }
            if ((up ? crossUp(*area, *here) : crossDown(*area)) == Crossing::NotYet) {
                note(style, "移动中");
                return true;
            }
            note(style, up ? "移动到了父节点" : "移动到了子节点");
            stop();
            luJings.erase(luJings.begin());
            if (!luJings.empty())
                return true;
            note(style, "到达了目的地");
            reach(style);
            return style.logged;
        }
        case INodeCtrl::Kind::Fixed:
        case INodeCtrl::Kind::Alive:
        case INodeCtrl::Kind::Temp: {
            const bool moving = head->kind() == INodeCtrl::Kind::Alive;
            if (moving && style.logged)
                ZM_LOG_INFO("route", "moveToTarget:" + head->object().name());
            if (!moveToTarget(&head->object()))
                return true;
            luJings.erase(luJings.begin());
            if (moving) {
                isArrived = true;
                stop();
            } else {
                reach(style);
            }
            if (head->kind() == INodeCtrl::Kind::Temp)
                head->object().setActive(false);
            return false;
        }
        case INodeCtrl::Kind::Base:
            break;
    }
    return true;
}
