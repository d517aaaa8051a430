/*
 * Drives RouteCtrl over the nested areas of RouteTest and checks the routes it plans, the walk
 * along them and the ways a trip can fail. setTarget plans a list of nodes, and repeated
 * autoRouting calls then work it off, moving the figure under the next area's object at each door.
 * Some tests call autoRouting by hand to look at single decisions; others add a Walker, which
 * calls it from its update while the engine steps real bodies. Positions are local to the area a
 * figure stands in, so a change of parent also changes what its coordinates mean.
 */
#include "world/RouteCtrl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/assets/Resources.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/platform/Paths.h"
#include "engine/time/Time.h"
#include "world/RouteTestSupport.h"

namespace {

using route_test::RouteTest;
using Names = std::vector<std::string>;

// Calls its follower once a frame, as the person agent does, and notes every door it passes.
class Walker : public engine::Component {
public:
    // One entry per door, as the new area's name and the local position there, cut to whole
    // numbers: "squareA@150,0".
    std::vector<std::string> crossings;
    // What autoRouting returned, one entry per call; the last one tells whether the trip still
    // goes on.
    std::vector<bool> answers;
    // Frames per call. With 3, the calls fall on the third, sixth and ninth update, and the body
    // moves on by itself in between.
    int every = 1;

protected:
    void update() override {
        if (++frame_ % every != 0)
            return;
        // The parent is read right before and after the call, so only a change made by autoRouting
        // counts as a crossing, not one made by other code between frames.
        const engine::Object* before = object().parent();
        answers.push_back(object().getComponent<RouteCtrl>()->autoRouting());
        if (object().parent() != before) {
            const engine::Vec3 p = object().localPosition();
            crossings.push_back(object().parent()->name() + "@" + std::to_string(static_cast<int>(p.x)) +
                                "," + std::to_string(static_cast<int>(p.y)));
        }
    }

private:
    int frame_ = 0;
};

TEST_F(RouteTest, RoutesCrossTheNestedAreasBetweenMoverAndTarget) {
    engine::Object* other = figure(roomB, "other", {0, 0})->object().handle().get();
    struct Case {
        const char* what;
        engine::Object* from;
        engine::Object* to;
        Names expected;
    };
    // A route climbs to the lowest area both ends share and goes down from there. From roomA to
    // pointB it leaves out roomA, climbs over squareA to roles, then descends through squareB and
    // roomB, with the point last. Two rooms of one site meet in their square, so roles doesn't
    // appear there.
    const Case cases[] = {
        {"a point in the own area", roomA, pointA, {"pointA"}},
        {"the own area", roomA, roomA, {}},
        {"square to one of its rooms", squareA, roomA, {"roomA"}},
        {"room to its square", roomA, squareA, {"squareA"}},
        {"room to the next room", roomA, roomA2, {"squareA", "roomA2"}},
        {"room to a room of another site", roomA, roomB, {"squareA", "roles", "squareB", "roomB"}},
        {"room to a point in a room of another site",
         roomA,
         pointB,
         {"squareA", "roles", "squareB", "roomB", "pointB"}},
        {"room to a person in a room of another site",
         roomA,
         other,
         {"squareA", "roles", "squareB", "roomB", "other"}},
        {"room to a site anchor on the map",
         roomA,
         engine::find("zm_empty_B"),
         {"squareA", "roles", "zm_empty_B"}},
        {"map to a room", roles, roomB, {"squareB", "roomB"}},
        {"other map to a point in a room", othermap, pointA, {"roles", "squareA", "roomA", "pointA"}},
    };
    for (const Case& c : cases) {
        RouteCtrl* r = figure(c.from, "mover", {0, 0});
        EXPECT_TRUE(r->setTarget(c.to)) << c.what;
        EXPECT_EQ(routeNames(*r), c.expected) << c.what;
        r->object().destroy();
    }
}

TEST_F(RouteTest, ATargetAreaTheMoverStandsInIsReachedAtOnce) {
    RouteCtrl* r = figure(roomA, "mover", {0, 0});
    ASSERT_TRUE(r->setTarget(roomA));
    // Nothing is left to walk, so the very first call answers false, and the second shows that the
    // answer holds.
    EXPECT_FALSE(r->autoRouting());
    EXPECT_FALSE(r->autoRouting());
    EXPECT_TRUE(r->arrived());
}

// The whole trip with real bodies: door after door, the figure appears at the far door, and on
// arrival it stands still and the follower keeps saying so.
TEST_F(RouteTest, AFigureWalksFromARoomOfOneSiteToAPointInARoomOfAnother) {
    RouteCtrl* r = figure(roomA, "mover", {0, 0});
    auto* walker = r->object().addComponent<Walker>();
    ASSERT_TRUE(r->setTarget(pointB));
    int frames = 0;
    // The empty check must come first: before the first frame there is no answer, and back() on an
    // empty vector is undefined. The bound of 600 frames turns a figure that never arrives into a
    // failure instead of a hang.
    while ((walker->answers.empty() || walker->answers.back()) && frames < 600) {
        engine.step(1.0f / 60.0f);
        ++frames;
    }
    ASSERT_LT(frames, 600) << "never arrived";
    // Going out, the figure appears at the left area's entrance in the parent: doorRoomA at 150,0,
    // then zm_empty_A at -400,0. Going in, it appears at the inner exit door "men": 0,-200 in
    // squareB, then 0,-100 in roomB.
    EXPECT_EQ(walker->crossings, (Names{"squareA@150,0", "roles@-400,0", "squareB@0,-200", "roomB@0,-100"}));
    EXPECT_EQ(r->object().parent(), roomB);
    const engine::Vec3 p = r->object().localPosition();
    EXPECT_LE(std::hypot(p.x - 50.0f, p.y - 50.0f), r->minDistanceToTarget);

    // Marks where the answers after arrival begin, so the loop below judges just the calls made
    // while standing.
    const size_t before = walker->answers.size();
    steps(30);
    for (size_t i = before; i < walker->answers.size(); ++i)
        EXPECT_FALSE(walker->answers[i]);
    EXPECT_EQ(velocityOf(*r), (engine::Vec2{0, 0}));
    EXPECT_EQ(r->object().localPosition(), p);
    EXPECT_TRUE(r->setTarget(pointB));  // the same target: still arrived
    EXPECT_FALSE(r->autoRouting());
}

TEST_F(RouteTest, AMovingTargetIsFollowedByRebuildsOnTheCountdownOfCalls) {
    RouteCtrl* r = figure(roomA, "mover", {0, 0}, 0.0f);  // stands, so only the rebuild changes the route
    RouteCtrl* runner = figure(roomB, "runner", {0, 0});
    ASSERT_TRUE(r->setTarget(&runner->object()));
    EXPECT_EQ(routeNames(*r), (Names{"squareA", "roles", "squareB", "roomB", "runner"}));
    // The runner leaves roomB, so the planned route is now out of date; it must stay so until the
    // countdown runs out.
    runner->object().setParent(squareB, false);

    // Called every third frame: the countdown loses one frame time per call, not the time between.
    auto* walker = r->object().addComponent<Walker>();
    walker->every = 3;
    // 28 calls take 84 frames, or 1.4 seconds, but lower the countdown by only 28/60, about 0.47
    // seconds. 32 calls lower it by about 0.53, so the rebuild must fall between the two. A
    // countdown fed with the time between calls would have rebuilt long before.
    while (walker->answers.size() < 28)
        engine.step(1.0f / 60.0f);
    EXPECT_EQ(routeNames(*r), (Names{"squareA", "roles", "squareB", "roomB", "runner"}));
    while (walker->answers.size() < 32)
        engine.step(1.0f / 60.0f);
    EXPECT_EQ(routeNames(*r), (Names{"squareA", "roles", "squareB", "runner"}));
}

TEST_F(RouteTest, AReachedMovingTargetStaysReachedWhenItWalksOff) {
    RouteCtrl* r = figure(roomA, "mover", {0, 0});
    RouteCtrl* runner = figure(roomA, "runner", {10, 0});
    ASSERT_TRUE(r->setTarget(&runner->object()));
    EXPECT_FALSE(r->autoRouting());
    runner->object().setLocalPosition({500, 0, 0});
    // Sixty calls go well past the 28 to 32 after which the test above sees a rebuild, so a chase
    // taken up again would show here.
    for (int i = 0; i < 60; ++i) {
        engine.step(1.0f / 60.0f);
        EXPECT_FALSE(r->autoRouting());
    }
}

TEST_F(RouteTest, ATemporaryTargetIsHiddenOnArrivalAndDestroyedWhenReplaced) {
    RouteCtrl* r = figure(roomA, "mover", {0, 0});
    // Kept as a handle, since the object is to be destroyed during the test and alive() can still
    // be asked afterwards.
    const engine::ObjectHandle tempNode = temp(roomA, "TempNodeCtrl_7", {10, 0})->handle();
    ASSERT_TRUE(r->setTarget(tempNode.get()));
    EXPECT_FALSE(r->autoRouting());
    ASSERT_TRUE(tempNode.alive());
    EXPECT_FALSE(tempNode->activeSelf());
    // Arrival alone must not destroy the node, so two frames pass before it is looked at again.
    steps(2);
    EXPECT_TRUE(tempNode.alive());
    ASSERT_TRUE(r->setTarget(pointA));
    // The destruction is checked after a frame has passed, not straight after the call that
    // replaces the target.
    steps(1);
    EXPECT_FALSE(tempNode.alive());

    // Cleared instead of replaced, and assigned directly: gone as well.
    const engine::ObjectHandle second = temp(roomA, "TempNodeCtrl_7", {-10, 0})->handle();
    ASSERT_TRUE(r->setTarget(second.get()));
    ASSERT_TRUE(r->setTarget(nullptr));
    const engine::ObjectHandle third = temp(roomA, "TempNodeCtrl_7", {-20, 0})->handle();
    r->targetObject = third;
    // Set without setTarget, the target is noticed by the next call, which plans and answers true
    // although the point is just 20 units away. After setTarget the plan already exists, and the
    // first call can report arrival.
    EXPECT_TRUE(r->autoRouting());
    r->targetObject = pointA->handle();
    EXPECT_TRUE(r->autoRouting());  // a direct assignment plans anew
    EXPECT_EQ(routeNames(*r), (Names{"pointA"}));
    steps(1);
    EXPECT_FALSE(second.alive());
    EXPECT_FALSE(third.alive());
}

TEST_F(RouteTest, SetTargetRefusesAnObjectWithoutANodeAndKeepsTheTrip) {
    RouteCtrl* r = figure(roomA, "mover", {0, 0});
    ASSERT_TRUE(r->setTarget(pointB));
    // The rock has no node component. It is turned down with false, not an error, before the
    // current target or its route is touched.
    EXPECT_FALSE(r->setTarget(child(roomA, "rock", {0, 0})));
    EXPECT_EQ(r->targetObject.get(), pointB);
    EXPECT_EQ(routeNames(*r), (Names{"squareA", "roles", "squareB", "roomB", "pointB"}));
    EXPECT_TRUE(r->autoRouting());
}

// A door missing anywhere on the way is found before the figure sets out, with the texts the
// agents know; the target stays set and every later step says it again.
TEST_F(RouteTest, MissingDoorsAreFoundWhenTheRouteIsBuilt) {
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        engine::Object* target;
        const char* error;
    };
    auto node = [](engine::Object* o) { return o->getComponent<AreaNodeCtrl>(); };
    // Each area passed needs both of its doors, in either direction. Going in, the figure walks to
    // the entrance and appears at the exit door; going out, it walks to the exit door and appears
    // at the entrance. That is why roomB as the target fails without its exit, and squareA as an
    // area to leave fails without its entrance.
    const Case cases[] = {
        {"target area without exit", [&] { node(roomB)->exist = {}; }, roomB, RouteCtrl::kNoExit},
        {"target area without entrance", [&] { node(roomB)->entrance = {}; }, roomB, RouteCtrl::kNoEntrance},
        {"own square without exit", [&] { node(squareA)->exist = {}; }, pointB, RouteCtrl::kNoExit},
        {"own square without entrance", [&] { node(squareA)->entrance = {}; }, pointB,
         RouteCtrl::kNoEntrance},
        {"far room without entrance", [&] { node(roomB)->entrance = {}; }, pointB, RouteCtrl::kNoEntrance},
        {"far room whose exit was destroyed", [&] { engine::destroyImmediate(roomB->find("men")); }, pointB,
         RouteCtrl::kNoExit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* saved = node(roomB);
        // All cases share one map, so the doors are noted before breakIt and put back at the end
        // of the round; otherwise a case would fail on the damage of the one before.
        const engine::ObjectHandle savedExit = saved->exist, savedEntrance = saved->entrance;
        const engine::ObjectHandle squareExit = node(squareA)->exist,
                                   squareEntrance = node(squareA)->entrance;
        c.breakIt();
        RouteCtrl* r = figure(roomA, "mover", {0, 0});
        try {
            r->setTarget(c.target);
            // Reached only if setTarget returned normally.
            ADD_FAILURE() << "no error";
        } catch (const RouteError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        // The target is stored before planning fails, which is why the next autoRouting call tries
        // again and throws again.
        EXPECT_EQ(r->targetObject.get(), c.target);
        EXPECT_THROW(r->autoRouting(), RouteError);
        EXPECT_EQ(r->object().parent(), roomA);
        EXPECT_EQ(velocityOf(*r), (engine::Vec2{0, 0}));
        r->object().destroy();
        steps(1);
        // The last case destroys the door object itself, so its saved handle is dead and a new
        // "men" is made at the same spot. In the other cases the object still stands and the saved
        // handle will do.
        if (!roomB->find("men"))
            saved->exist = child(roomB, "men", {0, -100})->handle();
        else
            saved->exist = savedExit;
        saved->entrance = savedEntrance;
        node(squareA)->exist = squareExit;
        node(squareA)->entrance = squareEntrance;
    }
}

TEST_F(RouteTest, ADoorDestroyedOnTheWayStopsTheFigureWithTheDoorsText) {
    RouteCtrl* r = figure(roomA, "mover", {0, 0});
    ASSERT_TRUE(r->setTarget(pointB));
    engine.step(1.0f / 60.0f);
    EXPECT_TRUE(r->autoRouting());
    // Removed at once, with no frame between, so the next call meets a route that was complete
    // when planned but has lost its door.
    engine::destroyImmediate(roomA->find("men"));
    try {
        r->autoRouting();
        ADD_FAILURE() << "no error";
    } catch (const RouteError& e) {
        EXPECT_STREQ(e.what(), RouteCtrl::kNoExit);
    }
    // The body must be stopped even though the call ends in an exception; a velocity left on it
    // would carry the figure on.
    EXPECT_EQ(velocityOf(*r), (engine::Vec2{0, 0}));
}

TEST_F(RouteTest, ATargetDestroyedOnTheWayEndsTheTrip) {
    RouteCtrl* r = figure(roomA, "mover", {0, 0});
    RouteCtrl* runner = figure(roomB, "runner", {0, 0});
    ASSERT_TRUE(r->setTarget(&runner->object()));
    EXPECT_TRUE(r->autoRouting());
    engine::destroyImmediate(&runner->object());
    // Still true, since nothing was reached: false is the answer for arrival. The route is emptied
    // and the body stopped, and the ten frames below show that it doesn't drift.
    EXPECT_TRUE(r->autoRouting());
    EXPECT_TRUE(r->route().empty());
    EXPECT_FALSE(r->targetObject.alive());
    EXPECT_EQ(velocityOf(*r), (engine::Vec2{0, 0}));
    steps(10);
    EXPECT_EQ(r->object().localPosition(), (engine::Vec3{0, 0, 0}));
}

TEST_F(RouteTest, SteeringOntoThePointItselfGivesNoNaN) {
    RouteCtrl* r = figure(roomA, "mover", {50, 50});
    // A distance of 0 is not within -1, so the call goes on to steer with a direction of length
    // zero. Dividing by that length would give NaN, which equals nothing and would fail the
    // comparison with 0,0.
    r->minDistanceToTarget = -1.0f;  // never within reach, so it keeps steering at distance 0
    EXPECT_FALSE(r->moveToTarget(pointA));
    const engine::Vec2 v = velocityOf(*r);
    EXPECT_EQ(v, (engine::Vec2{0, 0}));
    r->minDistanceToTarget = 30.0f;
    EXPECT_TRUE(r->moveToTarget(pointA));
}

TEST_F(RouteTest, BadNodesAreTypeErrors) {
    engine::Object* bare = child(roomA, "bare", {0, 0});
    // A plain INodeCtrl is a node, but of none of the kinds a route can use, so it raises an error
    // where an object without a node gets false.
    bare->addComponent<INodeCtrl>();
    RouteCtrl* r = figure(roomA, "mover", {0, 0});
    EXPECT_THROW(r->setTarget(bare), RouteError);
    engine::Object* stone = child(roomA, "stone", {0, 0});
    // This follower sits on an object without an AliveNodeCtrl, so the mover is at fault here and
    // not the target. The text is compared character by character, spaces included.
    auto* lost = stone->addComponent<RouteCtrl>();
    try {
        lost->setTarget(pointA);
        ADD_FAILURE() << "no error";
    } catch (const RouteError& e) {
        EXPECT_STREQ(e.what(), "typeError{ RouteCtrl.currentObject must be AliveNodeCtrl}");
    }
}

TEST_F(RouteTest, AnUnreachableTargetIsReportedAsReachedUntilAnotherIsGiven) {
    RouteCtrl* r = figure(roles, "mover", {0, 0});
    r->object().setParent(nullptr, false);  // in no area at all
    ASSERT_TRUE(r->setTarget(pointA));
    EXPECT_FALSE(r->autoRouting());
    EXPECT_FALSE(r->autoRouting());
    r->object().setParent(roomA, false);
    // Being back in an area doesn't revive the trip: a target once given up counts as finished
    // until a new one is set. A figure still on its way does plan again when it is moved.
    EXPECT_FALSE(r->autoRouting());
    ASSERT_TRUE(r->setTarget(pointMap));
    EXPECT_TRUE(r->autoRouting());
}

TEST_F(RouteTest, AFigureMovedToAnotherAreaByOtherCodePlansAgain) {
    RouteCtrl* r = figure(roomA, "mover", {0, 0});
    ASSERT_TRUE(r->setTarget(pointB));
    // The next area of the route is squareA, but the figure now stands in squareB. The old plan no
    // longer fits, and the new one starts from there with roomB.
    r->object().setParent(squareB, false);
    EXPECT_TRUE(r->autoRouting());
    EXPECT_EQ(routeNames(*r), (Names{"roomB", "pointB"}));
}

// Put by other code into the next area of its route, a figure goes on from there: it has not
// arrived anywhere yet.
TEST_F(RouteTest, AFigureMovedIntoTheNextAreaOfItsRouteGoesOn) {
    RouteCtrl* r = figure(roomA, "mover", {0, 0});
    ASSERT_TRUE(r->setTarget(pointB));
    // squareA is the first entry of the route, so it is taken off and the rest is kept.
    r->object().setParent(squareA, false);
    EXPECT_TRUE(r->autoRouting());
    EXPECT_FALSE(r->arrived());
    EXPECT_EQ(routeNames(*r), (Names{"roles", "squareB", "roomB", "pointB"}));
}

// A fixed point's area is the area its object hangs under, whatever its builder wrote down.
TEST_F(RouteTest, AFixedPointMovedToAnotherAreaIsLookedForThere) {
    engine::Object* icon = fixed(roles, "zd_icon", {100, 100});
    auto* node = icon->getComponent<FixedNodeCtrl>();
    icon->setParent(squareB, false);
    // "loose" has no area node of its own, although it hangs under roles. Only the direct parent
    // is asked, so a point under it keeps the area written down, roomB, instead of taking roles
    // from further up.
    engine::Object* loose = child(roles, "loose", {0, 0});
    engine::Object* pinned = fixed(roomB, "pinned", {0, 0});
    pinned->setParent(loose, false);
    struct Case {
        engine::Object* target;
        const AreaNodeCtrl* area;
        Names route;
    };
    const Case cases[] = {
        {icon, squareB->getComponent<AreaNodeCtrl>(), {"squareA", "roles", "squareB", "zd_icon"}},
        {pinned, roomB->getComponent<AreaNodeCtrl>(), {"squareA", "roles", "squareB", "roomB", "pinned"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target->name());
        RouteCtrl* r = figure(roomA, "mover", {0, 0});
        ASSERT_TRUE(r->setTarget(c.target));
        EXPECT_EQ(routeNames(*r), c.route);
        // Planning also writes the area it found back into the node, so for the icon the old
        // entry, roles, is gone.
        EXPECT_EQ(c.target->getComponent<FixedNodeCtrl>()->parent.get(), c.area);
        r->object().destroy();
        steps(1);
    }
    EXPECT_EQ(node->getParentNode(), squareB->getComponent<AreaNodeCtrl>());
}

// An interior template brings its rooms with their doors and parents; every copy's nodes point
// into that copy, so a figure walks into the room of the site it was sent to.
TEST_F(RouteTest, AreasFromATemplateCopyLeadIntoThatCopy) {
    engine_test::TempFolder folder;
    engine::Paths::setAssetRoot(folder.path());
    // The paths in the nodes are resolved from the template's root, not from the node's own
    // object: the room finds its door as "room/men", its entrance as "door_room", and its parent
    // as ".", the root itself.
    folder.write("prefabs/interior.json", R"({
        "name": "interior",
        "components": [{"type": "AreaNodeCtrl", "exist": "men"}],
        "children": [
            {"name": "men", "position": {"x": 0, "y": -200, "z": 0}},
            {"name": "door_room", "position": {"x": 150, "y": 0, "z": 0}},
            {"name": "room", "position": {"x": 0, "y": 1000, "z": 0},
             "components": [{"type": "AreaNodeCtrl", "entrance": "door_room", "exist": "room/men",
                             "parent": "."}],
             "children": [
                {"name": "men", "position": {"x": 0, "y": -100, "z": 0}},
                {"name": "spot", "position": {"x": 40, "y": 0, "z": 0},
                 "components": [{"type": "FixedNodeCtrl", "parent": "room"}]}]}]})");
    std::vector<engine::Object*> copies;
    for (const char* site : {"zm_empty_A", "zm_empty_B"}) {
        engine::Object* copy = engine::instantiate("prefabs/interior");
        ASSERT_NE(copy, nullptr);
        copy->setLocalPosition({30000.0f + 5000.0f * static_cast<float>(copies.size()), 0, 0});
        auto* square = copy->getComponent<AreaNodeCtrl>();
        square->parent = roles->getComponent<AreaNodeCtrl>();  // the site builder's part
        square->entrance = engine::find(site)->handle();
        copies.push_back(copy);
    }
    // The second copy is taken on purpose: references that led to the template or to the first
    // copy would go unnoticed if the first one were tested.
    engine::Object* room = copies[1]->find("room");
    auto* roomNode = room->getComponent<AreaNodeCtrl>();
    EXPECT_EQ(roomNode->parent.get(), copies[1]->getComponent<AreaNodeCtrl>());
    EXPECT_EQ(roomNode->entrance.get(), copies[1]->find("door_room"));
    EXPECT_EQ(roomNode->exist.get(), room->find("men"));

    RouteCtrl* r = figure(roles, "mover", {0, 0});
    auto* walker = r->object().addComponent<Walker>();
    ASSERT_TRUE(r->setTarget(room->find("spot")));
    EXPECT_EQ(routeNames(*r), (Names{"interior", "room", "spot"}));
    int frames = 0;
    while ((walker->answers.empty() || walker->answers.back()) && frames < 600) {
        engine.step(1.0f / 60.0f);
        ++frames;
    }
    ASSERT_LT(frames, 600) << "never arrived";
    EXPECT_EQ(walker->crossings, (Names{"interior@0,-200", "room@0,-100"}));
    EXPECT_EQ(r->object().parent(), room);
}

TEST_F(RouteTest, TheCommonAreaAndTheChainsUpward) {
    auto* map = roles->getComponent<AreaNodeCtrl>();
    auto* sqA = squareA->getComponent<AreaNodeCtrl>();
    auto* sqB = squareB->getComponent<AreaNodeCtrl>();
    auto* rA = roomA->getComponent<AreaNodeCtrl>();
    auto* rA2 = roomA2->getComponent<AreaNodeCtrl>();
    auto* rB = roomB->getComponent<AreaNodeCtrl>();
    EXPECT_EQ(RouteCtrl::getFatherNode(rA, rA), rA);
    EXPECT_EQ(RouteCtrl::getFatherNode(rA, rA2), sqA);
    EXPECT_EQ(RouteCtrl::getFatherNode(sqA, rA), sqA);
    EXPECT_EQ(RouteCtrl::getFatherNode(rA, sqA), sqA);
    EXPECT_EQ(RouteCtrl::getFatherNode(rA, rB), map);
    EXPECT_EQ(RouteCtrl::getFatherNode(nullptr, nullptr), nullptr);
    // The list holds the start and leaves out the end: from roomA to roles it is roomA and
    // squareA. Equal ends give an empty list, and so does an end that isn't above the start.
    EXPECT_EQ(RouteCtrl::getAreaListTo(rA, map), (std::vector<AreaNodeCtrl*>{rA, sqA}));
    EXPECT_TRUE(RouteCtrl::getAreaListTo(rA, rA).empty());
    EXPECT_TRUE(RouteCtrl::getAreaListTo(rA, sqB).empty());  // not above it

    // Deeper than twelve areas the chain gives up.
    AreaNodeCtrl* deepest = map;
    std::vector<AreaNodeCtrl*> chain;
    // Thirteen areas are stacked under roles, the deepest at the front of the chain. From there to
    // roles the list would need 13 entries, one over the limit, and comes back empty; to the
    // topmost of the new areas it needs exactly 12. getRootNode climbs all 13 and still finds
    // roles.
    for (int i = 0; i < 13; ++i) {
        auto* a = engine.createObject("deep" + std::to_string(i))->addComponent<AreaNodeCtrl>();
        a->parent = deepest;
        chain.insert(chain.begin(), a);
        deepest = a;
    }
    EXPECT_EQ(RouteCtrl::getRootNode(deepest), map);
    EXPECT_TRUE(RouteCtrl::getAreaListTo(deepest, map).empty());
    EXPECT_EQ(RouteCtrl::getAreaListTo(deepest, chain.back()).size(), 12u);
}

TEST_F(RouteTest, TheLoggedVariantLetsGoOfAReachedPoint) {
    RouteCtrl* r = figure(roomA, "mover", {0, 0});
    r->targetObject = pointA->handle();
    EXPECT_TRUE(r->autoRouting0());  // builds
    int calls = 0;
    // The call stands before the counter, so arrival ends the loop without counting. Running into
    // the limit leaves calls at 201, which the check below catches.
    while (r->autoRouting0() && calls++ < 200)
        engine.step(1.0f / 60.0f);
    EXPECT_LT(calls, 200);
    EXPECT_FALSE(r->targetObject.alive());
    // Without a target this variant answers true, so its false is seen on the one call that
    // reaches the point.
    EXPECT_TRUE(r->autoRouting0());
}

// At five-fold speed a quick disciple, stepped every third frame, covers 75 units between calls:
// more than the 60-unit window around a point. It must not pace back and forth across it forever.
TEST_F(RouteTest, AFastFigureSteppedEveryFewFramesDoesNotPaceAroundItsPoint) {
    engine::Time::setTimeScale(5.0f);
    struct Case {
        const char* what;
        engine::Vec2 from;
        engine::Object* target;
        engine::Object* endsIn;
        float zoom = 1.0f;  // the owners scale the speed with the map
    };
    // With steps of 75 and a reach of 30 on each side, a start 113 away gives distances of 38 and
    // then 37 beyond the point, never within reach. From 188 the same happens one step later, and
    // from 120 the second step ends right on the edge, 30 beyond. A door must be caught in the
    // same way as a point.
    const Case cases[] = {
        {"point 110 away", {-60, 50}, pointA, roomA},
        {"point 113 away", {-63, 50}, pointA, roomA},
        {"point 188 away", {-138, 50}, pointA, roomA},
        {"point 120 away", {-70, 50}, pointA, roomA},
        {"exit door 113 away", {0, 13}, squareA, squareA},
        {"point 113 away, zoomed out", {-63, 50}, pointA, roomA, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        roomA->setLocalScale({c.zoom, c.zoom, 1.0f});
        // Speed is in world units while the reach is local. At zoom 0.5 the figure covers 37.5
        // world units between calls, which is again 75 in the room's own measure, so the zoomed
        // case overshoots just like the others.
        RouteCtrl* r = figure(roomA, "mover", c.from, 300.0f * c.zoom);
        auto* walker = r->object().addComponent<Walker>();
        walker->every = 3;
        ASSERT_TRUE(r->setTarget(c.target));
        int frames = 0;
        while ((walker->answers.empty() || walker->answers.back()) && frames < 120) {
            engine.step(1.0f / 60.0f);
            ++frames;
        }
        EXPECT_LT(frames, 120) << "never arrived";
        EXPECT_EQ(r->object().parent(), c.endsIn);
        EXPECT_EQ(velocityOf(*r), (engine::Vec2{0, 0}));
        r->object().destroy();
        roomA->setLocalScale({1.0f, 1.0f, 1.0f});
        steps(1);
    }
}

// Fivefold game speed takes a walker through the same doors to the same point as normal speed,
// in about a fifth of the frames: its longer steps neither skip a door nor stop it short.
TEST_F(RouteTest, AWalkerAtFivefoldSpeedCrossesTheSameDoorsToTheSamePoint) {
    struct Trip {
        Names crossings;
        engine::Object* endsIn = nullptr;
        engine::Vec3 at;
        int frames = 0;
    };
    // Walks the whole trip once at the given time scale and returns what can be compared. The
    // figure is destroyed and a frame run before returning, so the next walk starts on an empty
    // map.
    const auto walk = [&](float scale, float speed) {
        engine::Time::setTimeScale(scale);
        RouteCtrl* r = figure(roomA, "mover", {0, 0}, speed);
        auto* walker = r->object().addComponent<Walker>();
        EXPECT_TRUE(r->setTarget(pointB));
        Trip trip;
        while ((walker->answers.empty() || walker->answers.back()) && trip.frames < 3000) {
            engine.step(1.0f / 60.0f);
            ++trip.frames;
        }
        trip.crossings = walker->crossings;
        trip.endsIn = r->object().parent();
        trip.at = r->object().localPosition();
        EXPECT_EQ(velocityOf(*r), (engine::Vec2{0, 0}));
        r->object().destroy();
        steps(1);
        return trip;
    };
    for (const float speed : {150.0f, 600.0f}) {
        SCOPED_TRACE(speed);
        const Trip normal = walk(1.0f, speed);
        const Trip fast = walk(5.0f, speed);
        ASSERT_LT(normal.frames, 3000) << "never arrived";
        EXPECT_EQ(normal.crossings,
                  (Names{"squareA@150,0", "roles@-400,0", "squareB@0,-200", "roomB@0,-100"}));
        EXPECT_EQ(fast.crossings, normal.crossings);
        EXPECT_EQ(fast.endsIn, roomB);
        EXPECT_EQ(normal.endsIn, roomB);
        for (const Trip* t : {&normal, &fast})
            EXPECT_LE(std::hypot(t->at.x - 50.0f, t->at.y - 50.0f), 30.0f);
        // A fifth of the frames, give or take a tenth: if the normal walk takes 1000, the fast one
        // may take 100 to 300. The slack is for frames lost at doors and for the coarser last
        // step.
        EXPECT_NEAR(fast.frames, normal.frames / 5.0, normal.frames / 10.0);
    }
}

// A zone on the way is entered and left once, at normal and at fivefold speed, slow or quick: at
// 50 units a frame the walker would step over this 40-unit zone if it looked once a frame.
TEST_F(RouteTest, AWalkerOnItsWayEntersAndLeavesAZoneOnceAtEverySpeed) {
    // The zone covers x from -95 to -55 on the straight line from -200 to pointA at 50, so the
    // walker has to cross all of it before it can arrive.
    engine::Object* zone = child(roomA, "zone", {-75, 50});
    auto* box = zone->addComponent<engine::BoxCollider2D>();
    box->setSize({40, 40});
    box->setTrigger(true);
    auto* log = zone->addComponent<physics_test::TriggerLog>();
    for (const float scale : {1.0f, 5.0f}) {
        for (const float speed : {150.0f, 600.0f}) {
            SCOPED_TRACE(std::to_string(speed) + " at " + std::to_string(scale) + "x");
            engine::Time::setTimeScale(scale);
            // The zone and its log serve all four runs, so the events of the run before are
            // dropped first.
            log->events.clear();
            RouteCtrl* r = figure(roomA, "mover", {-200, 50}, speed);
            auto* walker = r->object().addComponent<Walker>();
            ASSERT_TRUE(r->setTarget(pointA));
            int frames = 0;
            while ((walker->answers.empty() || walker->answers.back()) && frames++ < 600)
                engine.step(1.0f / 60.0f);
            // A few more frames after arrival, so that a late exit or a second enter would still
            // get into the log before it is compared.
            steps(5);
            EXPECT_EQ(log->events, (Names{"enter:mover", "exit:mover"}));
            r->object().destroy();
            steps(1);
        }
    }
}

// A figure placed by other code past its point has not walked by it.
TEST_F(RouteTest, AFigurePlacedPastItsPointHasNotReachedIt) {
    RouteCtrl* r = figure(roomA, "mover", {-200, 50});
    ASSERT_TRUE(r->setTarget(pointA));
    EXPECT_TRUE(r->autoRouting());
    // The jump from -200 to 300 passes over the point at 50. The check that catches a fast figure
    // stepping over its point must not take this for a step of its own, so the trip goes on and
    // the figure has to walk back.
    r->object().setLocalPosition({300, 50, 0});
    EXPECT_TRUE(r->autoRouting());
    EXPECT_FALSE(r->arrived());
}

}  // namespace
