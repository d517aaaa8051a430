/*
 * Checks the enter and exit events that 2D colliders send when at least one side of a touching
 * pair is a trigger, and how they stay paired when colliders move, vanish, rescale or change layer
 * or kind. Tests place a box zone and a round body, step the engine and read what each object has
 * heard through eventsOf. That list keeps growing over an object's life, so expectations repeat
 * the earlier events. Loops over cases destroy their objects and step once more, so that nothing
 * is left to touch the next case.
 */
#include "engine/physics/Collider2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/physics/PhysicsTestSupport.h"
#include "engine/time/Time.h"

namespace {

using physics_test::body;
using physics_test::eventsOf;
using physics_test::zone;
using Events = std::vector<std::string>;

class TriggerTest : public engine_test::EngineTest {};

TEST_F(TriggerTest, WalkingThroughAZoneEntersAndExitsOnceEach) {
    struct Case {
        bool walkerTrigger;
        bool zoneTrigger;
    };
    // One trigger is enough, on either side, and both objects hear the events. The solid pair is
    // left out because it reports nothing.
    for (const Case c : {Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.walkerTrigger) + "/" + std::to_string(c.zoneTrigger));
        engine::Object* gate = zone(engine, "gate", {200, 0}, {100, 100}, c.zoneTrigger);
        engine::Object* walker = body(engine, "walker", {0, 0}, {.radius = 10, .trigger = c.walkerTrigger});
        walker->getComponent<engine::Rigidbody2D>()->setVelocity({300, 0});
        steps(30);  // halfway through the zone
        EXPECT_EQ(eventsOf(gate), (Events{"enter:walker"}));
        EXPECT_EQ(eventsOf(walker), (Events{"enter:gate"}));
        steps(90);
        EXPECT_EQ(eventsOf(gate), (Events{"enter:walker", "exit:walker"}));
        EXPECT_EQ(eventsOf(walker), (Events{"enter:gate", "exit:gate"}));
        // 120 frames are 2 s, and 300 * 2 = 600: the trigger pair did not slow the walker down.
        EXPECT_NEAR(walker->position().x, 600.0f, 0.1f);
        gate->destroy();
        walker->destroy();
        steps(1);
    }
}

TEST_F(TriggerTest, SolidCollidersReportNothing) {
    engine::Object* a = body(engine, "a", {0, 0}, {.radius = 10});
    engine::Object* b = body(engine, "b", {100, 0}, {.radius = 10});
    // Unhindered, a would be at x = 200 after the 60 frames, well past b's starting place at 100.
    a->getComponent<engine::Rigidbody2D>()->setVelocity({200, 0});
    steps(60);
    EXPECT_TRUE(eventsOf(a).empty());
    EXPECT_TRUE(eventsOf(b).empty());
    EXPECT_LT(a->position().x, b->position().x);  // they pushed, not passed
}

// However a collider stops taking part, the other side hears the exit once, at once, and with the
// collider still there to look at.
TEST_F(TriggerTest, AColliderThatGoesAwayEndsItsContactsAtOnce) {
    struct Case {
        const char* how;
        // Takes the walker out of play in the way this case is about.
        std::function<void(engine::Object*)> remove;
        bool comesBack;
    };
    const Case cases[] = {
        {"deactivated", [](engine::Object* o) { o->setActive(false); }, true},
        {"collider disabled",
         [](engine::Object* o) { o->getComponent<engine::Collider2D>()->setEnabled(false); }, true},
        {"destroyed", [](engine::Object* o) { o->destroy(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        engine::Object* gate = zone(engine, "gate", {0, 0}, {100, 100});
        engine::Object* walker = body(engine, "walker", {10, 0}, {.radius = 10});
        steps(1);
        ASSERT_EQ(eventsOf(gate), (Events{"enter:walker"}));
        c.remove(walker);
        if (!c.comesBack) {
            EXPECT_EQ(eventsOf(gate), (Events{"enter:walker"}));  // the object goes at the end of the frame
            steps(1);
        }
        // For the two cases that can come back no frame was stepped since the removal, so the exit
        // was delivered inside that call.
        EXPECT_EQ(eventsOf(gate), (Events{"enter:walker", "exit:walker"}));
        steps(5);
        EXPECT_EQ(eventsOf(gate).size(), 2u);
        if (c.comesBack) {
            // Each case turned off only one of the two, so switching both on brings either one
            // back. Touching again then counts as a new enter.
            walker->setActive(true);
            walker->getComponent<engine::Collider2D>()->setEnabled(true);
            steps(1);
            EXPECT_EQ(eventsOf(gate), (Events{"enter:walker", "exit:walker", "enter:walker"}));
            // Done only here, because in the "destroyed" case the walker is already gone and its
            // pointer must not be used.
            walker->destroy();
        }
        gate->destroy();
        steps(1);
    }
}

TEST_F(TriggerTest, APausedWorldStillSeesFiguresPlacedByHand) {
    engine::Object* gate = zone(engine, "gate", {500, 0}, {100, 100});
    engine::Object* walker = body(engine, "walker", {0, 0}, {.radius = 10});
    walker->getComponent<engine::Rigidbody2D>()->setVelocity({300, 0});
    engine::Time::setTimeScale(0.0f);
    steps(10);
    EXPECT_EQ(walker->position().x, 0.0f);
    // At time scale 0 the velocity moves nothing, but the step still has to take over a position
    // set by hand and find the new contact, without putting the walker back where its body was.
    walker->setLocalPosition({500, 0, 0});
    steps(1);
    EXPECT_EQ(eventsOf(gate), (Events{"enter:walker"}));
    EXPECT_EQ(walker->position().x, 500.0f);
}

class Destroyer : public engine::Component, public engine::TriggerReceiver {
public:
    // Destroys the other side from inside the event, so whatever delivers events must cope with
    // colliders that vanish between two calls.
    void onTriggerEnter(engine::Collider2D& other) override { engine::destroyImmediate(&other.object()); }
};

TEST_F(TriggerTest, HandlersMayDestroyWhatTheyTouch) {
    engine::Object* gate = zone(engine, "gate", {0, 0}, {100, 100});
    gate->addComponent<Destroyer>();
    // Handles, because both objects are destroyed during the steps and plain pointers would
    // dangle.
    const engine::ObjectHandle walker = body(engine, "walker", {10, 0}, {.radius = 10})->handle();
    const engine::ObjectHandle other =
        body(engine, "other", {-10, 0}, {.radius = 10, .trigger = true})->handle();
    steps(2);
    EXPECT_FALSE(walker.alive());
    EXPECT_FALSE(other.alive());
    // Each enter was heard before its walker went; the exits of the vanished are dropped.
    Events heard = eventsOf(gate);
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (Events{"enter:other", "enter:walker"}));
}

TEST_F(TriggerTest, CollidersGrowWithTheirObjectsScale) {
    engine::Object* area = engine.createObject("area");
    engine::Object* pile = body(engine, "pile", {0, 0}, {.radius = 10}, area);
    steps(1);
    // The circle reaches x = 10 and the probe covers 24 to 26, so they miss. With the parent
    // scaled by 3 it reaches 30 and is hit.
    EXPECT_TRUE(engine::Physics2D::overlapCircle({25, 0}, 1).empty());
    area->setLocalScale({3, 3, 1});
    steps(1);
    EXPECT_EQ(physics_test::names(engine::Physics2D::overlapCircle({25, 0}, 1)), (Events{"pile"}));
    pile->getComponent<engine::CircleCollider2D>()->setRadius(5);
    // The radius is now 5 * 3 = 15, short of 24. No step lies between, so the query has to see a
    // new radius at once.
    EXPECT_TRUE(engine::Physics2D::overlapCircle({25, 0}, 1).empty());
}

TEST_F(TriggerTest, LayersChooseWhatTouches) {
    engine::Object* gate = zone(engine, "gate", {0, 0}, {100, 100});
    auto* gateBox = gate->getComponent<engine::Collider2D>();
    // The zone accepts only layer 1, so the ghost on layer 2 stays unheard although it overlaps
    // from the start.
    gateBox->setContactMask(engine::Physics2D::layerBit(1));
    body(engine, "ghost", {0, 0}, {.radius = 10, .layer = 2});
    body(engine, "person", {0, 0}, {.radius = 10, .layer = 1});
    steps(1);
    EXPECT_EQ(eventsOf(gate), (Events{"enter:person"}));
    // Nobody moves: changing the mask alone ends the person's contact and begins the ghost's in
    // the next step.
    gateBox->setContactMask(engine::Physics2D::layerBit(2));
    steps(1);
    Events after = eventsOf(gate);
    ASSERT_EQ(after.size(), 3u);
    std::sort(after.begin() + 1, after.end());  // Box2D decides which of the two it finds first
    EXPECT_EQ(after, (Events{"enter:person", "enter:ghost", "exit:person"}));
}

// Turning a collider into a trigger, or back, while it touches something: the events stay paired.
TEST_F(TriggerTest, ATriggerSwitchedWhileTouchingKeepsItsEventsPaired) {
    engine::Time::setTimeScale(0.0f);  // solid pairs would push apart; contacts still update
    struct Case {
        bool before;
        Events whileTouching;
    };
    // Listed is what the gate has heard after the switch while the two still overlap: losing the
    // trigger ends the contact with an exit, gaining it begins one with an enter.
    for (const Case& c : {Case{true, {"enter:walker", "exit:walker"}}, Case{false, {"enter:walker"}}}) {
        SCOPED_TRACE(c.before ? "trigger to solid" : "solid to trigger");
        engine::Object* gate = zone(engine, "gate", {0, 0}, {100, 100}, c.before);
        engine::Object* walker = body(engine, "walker", {10, 0}, {.radius = 10});
        steps(1);
        gate->getComponent<engine::Collider2D>()->setTrigger(!c.before);
        steps(1);
        EXPECT_EQ(eventsOf(gate), c.whileTouching);
        walker->setLocalPosition({500, 0, 0});
        steps(1);
        // Moving away adds an exit only where the contact was still open, so both cases end with
        // one enter and one exit.
        EXPECT_EQ(eventsOf(gate), (Events{"enter:walker", "exit:walker"}));
        EXPECT_EQ(eventsOf(walker), (Events{"enter:gate", "exit:gate"}));
        gate->destroy();
        walker->destroy();
        steps(1);
    }
}

}  // namespace
