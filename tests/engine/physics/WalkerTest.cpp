// Walkers: bodies the world's integrator moves on the map. Their trigger contacts come from their
// own checks and from Box2D's contacts with moving bodies; each must come out exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/physics/PhysicsSpace.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace {

using engine::Vec2;
using physics_test::body;
using physics_test::eventsOf;
using physics_test::names;
using Events = std::vector<std::string>;

class WalkerTest : public engine_test::EngineTest {
protected:
    engine::Object* walker(const std::string& name, Vec2 at, Vec2 velocity = {},
                           engine::Object* parent = nullptr) {
        engine::Object* o = body(engine, name, at, {.radius = 10, .trigger = true}, parent);
        auto* rb = o->getComponent<engine::Rigidbody2D>();
        rb->setWalker(true);
        rb->setVelocity(velocity);
        return o;
    }
    engine::PhysicsWorld& map() { return *engine::PhysicsWorld::find(nullptr); }
};

enum class Zone { Fixed, AwakeBody, SleepingBody };

// A trigger box 100 wide at the origin: a collider of its own, or on a body that Box2D keeps
// awake (so that Box2D itself sees the walker come and go) or lets sleep.
engine::Object* makeZone(engine::Engine& e, Zone kind) {
    if (kind == Zone::Fixed)
        return physics_test::zone(e, "zone", {0, 0}, {100, 100});
    engine::Object* o = body(e, "zone", {0, 0}, {.size = {100, 100}, .trigger = true});
    if (kind == Zone::AwakeBody)
        o->getComponent<engine::Rigidbody2D>()->setVelocity({0.0001f, 0});
    return o;
}

TEST_F(WalkerTest, AWalkerCrossingAZoneEntersAndLeavesItOnceAtEverySpeed) {
    struct Case {
        float speed;
        float timeScale;
    };
    const Case cases[] = {{60, 1}, {150, 1}, {150, 5}, {600, 5}, {6000, 5}};
    for (const Zone kind : {Zone::Fixed, Zone::AwakeBody, Zone::SleepingBody}) {
        for (const Case& c : cases) {
            SCOPED_TRACE("zone kind " + std::to_string(static_cast<int>(kind)) + ", speed " +
                         std::to_string(c.speed) + " at " + std::to_string(c.timeScale) + "x");
            engine::Time::setTimeScale(1.0f);
            engine::Object* zone = makeZone(engine, kind);
            steps(60);  // a sleeping zone is asleep by now
            engine::Time::setTimeScale(c.timeScale);
            engine::Object* w = walker("walker", {-300, 0}, {c.speed, 0});
            int frames = 0;
            while (w->position().x < 300.0f && frames++ < 2000)
                engine.step(1.0f / 60.0f);
            steps(2);
            EXPECT_EQ(eventsOf(zone), (Events{"enter:walker", "exit:walker"}));
            EXPECT_EQ(eventsOf(w), (Events{"enter:zone", "exit:zone"}));
            EXPECT_EQ(map().awakeCount(), kind == Zone::AwakeBody ? 1u : 0u) << "the walker is never solved";
            engine::destroyImmediate(w);
            engine::destroyImmediate(zone);
            steps(1);
        }
    }
}

// A walker that stops with its edge exactly on the zone's is inside it, and stays so: neither its
// own check nor Box2D's contact of an awake zone says otherwise on a later frame. (Circles, whose
// edges are exact: Box2D gives boxes a skin of a unit.)
TEST_F(WalkerTest, AWalkerStoppingExactlyOnAZonesEdgeEntersOnce) {
    for (const bool awake : {false, true}) {
        SCOPED_TRACE(awake);
        engine::Object* zone = nullptr;  // a circle of radius 50 at the origin
        if (awake) {
            zone = body(engine, "zone", {0, 0}, {.radius = 50, .trigger = true});
            zone->getComponent<engine::Rigidbody2D>()->setVelocity({0, 0.0001f});
        } else {
            zone = engine.createObject("zone");
            auto* circle = zone->addComponent<engine::CircleCollider2D>();
            circle->setRadius(50);
            circle->setTrigger(true);
            zone->addComponent<physics_test::TriggerLog>();
        }
        // 64 units a second in frames of 1/64 s: exactly one unit a frame, no rounding.
        engine::Object* w = walker("walker", {-90, 0}, {64, 0});
        auto* rb = w->getComponent<engine::Rigidbody2D>();
        steps(29, 1.0f / 64.0f);
        EXPECT_TRUE(eventsOf(zone).empty()) << "a unit short of the edge";
        steps(1, 1.0f / 64.0f);
        ASSERT_EQ(w->position().x, -60.0f);
        rb->setVelocity({});
        steps(120, 1.0f / 64.0f);
        EXPECT_EQ(eventsOf(zone), (Events{"enter:walker"}));
        EXPECT_EQ(names(engine::Physics2D::overlapCircle({-60, 0}, 1)), (Events{"walker"}));
        rb->setVelocity({-64, 0});
        steps(3, 1.0f / 64.0f);
        EXPECT_EQ(eventsOf(zone), (Events{"enter:walker", "exit:walker"}));
        EXPECT_EQ(eventsOf(w), (Events{"enter:zone", "exit:zone"}));
        engine::destroyImmediate(w);
        engine::destroyImmediate(zone);
        steps(1);
    }
}

// A walker that goes or is turned off inside a zone leaves it at once, exactly once; turned on again
// it enters once more.
TEST_F(WalkerTest, AWalkerRemovedOrTurnedOffInsideAZoneLeavesItOnce) {
    struct Case {
        const char* what;
        void (*off)(engine::Object*);
        void (*on)(engine::Object*);
        Events heard{"enter:zone", "exit:zone", "enter:zone"};  // by the walker itself
    };
    const Case cases[] = {
        {"destroyed", [](engine::Object* w) { engine::destroyImmediate(w); }, nullptr},
        // An inactive object hears nothing, its own exit included.
        {"object inactive", [](engine::Object* w) { w->setActive(false); },
         [](engine::Object* w) { w->setActive(true); }, Events{"enter:zone", "enter:zone"}},
        {"body disabled",
         [](engine::Object* w) { w->getComponent<engine::Rigidbody2D>()->setEnabled(false); },
         [](engine::Object* w) { w->getComponent<engine::Rigidbody2D>()->setEnabled(true); }},
        {"collider disabled",
         [](engine::Object* w) { w->getComponent<engine::CircleCollider2D>()->setEnabled(false); },
         [](engine::Object* w) { w->getComponent<engine::CircleCollider2D>()->setEnabled(true); }},
    };
    for (const Zone kind : {Zone::Fixed, Zone::AwakeBody}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", zone kind " + std::to_string(static_cast<int>(kind)));
            engine::Object* zone = makeZone(engine, kind);
            engine::Object* w = walker("walker", {-100, 0}, {150, 0});
            steps(30);  // inside, still walking
            ASSERT_EQ(eventsOf(zone), (Events{"enter:walker"}));
            c.off(w);
            EXPECT_EQ(eventsOf(zone), (Events{"enter:walker", "exit:walker"}));
            steps(5);
            EXPECT_EQ(eventsOf(zone), (Events{"enter:walker", "exit:walker"}));
            if (c.on) {
                c.on(w);
                steps(5);
                EXPECT_EQ(eventsOf(zone), (Events{"enter:walker", "exit:walker", "enter:walker"}));
                EXPECT_EQ(eventsOf(w), c.heard);
                engine::destroyImmediate(w);
            }
            engine::destroyImmediate(zone);
            steps(1);
        }
    }
}

// Zones move and go with walkers standing or walking in them; every walker hears each change once.
TEST_F(WalkerTest, AZoneMovedOrDestroyedWithWalkersInItIsLeftOnceByEach) {
    engine::Object* zone = physics_test::zone(engine, "zone", {0, 0}, {200, 200});
    engine::Object* standing = walker("standing", {-40, 0});
    engine::Object* pacing = walker("pacing", {40, -20}, {0, 20});
    steps(2);
    const Events in{"enter:zone"};
    EXPECT_EQ(eventsOf(standing), in);
    EXPECT_EQ(eventsOf(pacing), in);

    zone->setLocalPosition({1000, 0, 0});
    steps(2);
    const Events out{"enter:zone", "exit:zone"};
    EXPECT_EQ(eventsOf(standing), out);
    EXPECT_EQ(eventsOf(pacing), out);

    zone->setLocalPosition({0, 0, 0});
    steps(2);
    const Events back{"enter:zone", "exit:zone", "enter:zone"};
    EXPECT_EQ(eventsOf(standing), back);
    EXPECT_EQ(eventsOf(pacing), back);
    Events heard = eventsOf(zone);
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard, (Events{"enter:pacing", "enter:pacing", "enter:standing", "enter:standing",
                             "exit:pacing", "exit:standing"}));

    engine::destroyImmediate(zone);
    const Events gone{"enter:zone", "exit:zone", "enter:zone", "exit:zone"};
    EXPECT_EQ(eventsOf(standing), gone);
    EXPECT_EQ(eventsOf(pacing), gone);
    steps(10);
    EXPECT_EQ(eventsOf(standing), gone);
    EXPECT_EQ(eventsOf(pacing), gone);
}

// Queries find walkers where they walk to; a flying trigger crossing them, standing or walking,
// touches each once.
TEST_F(WalkerTest, QueriesAndFlyingTriggersStillFindWalkers) {
    engine::Object* a = walker("a", {0, 0});
    engine::Object* b = walker("b", {200, 0});
    engine::Object* c = walker("c", {400, -10}, {0, 10});
    steps(60);
    EXPECT_EQ(names(engine::Physics2D::overlapCircle({400, 0}, 1)), (Events{"c"}));
    EXPECT_TRUE(engine::Physics2D::overlapCircle({400, -20}, 1).empty());

    engine::Object* sword = body(engine, "sword", {-200, 0}, {.radius = 5, .trigger = true});
    sword->getComponent<engine::Rigidbody2D>()->setVelocity({900, 0});
    steps(60);
    for (engine::Object* w : {a, b, c})
        EXPECT_EQ(eventsOf(w), (Events{"enter:sword", "exit:sword"})) << w->name();
    EXPECT_EQ(eventsOf(sword), (Events{"enter:a", "exit:a", "enter:b", "exit:b", "enter:c", "exit:c"}));
}

// Box2D makes no contact between a kinematic body and a walker's fixed one: the walkers see it come.
TEST_F(WalkerTest, AKinematicZoneSweepingOverStandingWalkersIsEnteredAndLeftOnce) {
    engine::Object* a = walker("a", {0, 0});
    engine::Object* b = walker("b", {300, 20}, {0, -10});
    engine::Object* sweeper = body(engine, "sweeper", {-300, 0}, {.size = {100, 100}, .trigger = true});
    auto* rb = sweeper->getComponent<engine::Rigidbody2D>();
    rb->setBodyType(engine::Rigidbody2D::BodyType::Kinematic);
    rb->setVelocity({600, 0});
    steps(90);
    for (engine::Object* w : {a, b})
        EXPECT_EQ(eventsOf(w), (Events{"enter:sweeper", "exit:sweeper"})) << w->name();
    EXPECT_EQ(eventsOf(sweeper), (Events{"enter:a", "exit:a", "enter:b", "exit:b"}));
}

// Walkers never touch one another; an ordinary body still touches a walker.
TEST_F(WalkerTest, WalkersPassThroughEachOtherUnseen) {
    engine::Object* a = walker("a", {-100, 0}, {150, 0});
    engine::Object* b = walker("b", {100, 0}, {-150, 0});
    steps(90);
    EXPECT_TRUE(eventsOf(a).empty());
    EXPECT_TRUE(eventsOf(b).empty());
    EXPECT_GT(a->position().x, b->position().x + 200.0f) << "they crossed";
}

// In an arena a walker is an ordinary body again, with its velocity; back on the map the
// integrator takes it over once more.
TEST_F(WalkerTest, InAnArenaAWalkerIsAnOrdinaryBody) {
    engine::Object* arena = engine.createObject("arena");
    arena->addComponent<engine::PhysicsSpace>();
    engine::Object* w = walker("walker", {0, 0}, {60, 0});
    auto* rb = w->getComponent<engine::Rigidbody2D>();
    steps(1);
    EXPECT_EQ(map().walkingCount(), 1u);
    w->setParent(arena, true);
    steps(1);  // over to the arena's world
    const engine::PhysicsWorld* inArena = engine::PhysicsWorld::find(arena);
    ASSERT_NE(inArena, nullptr);
    EXPECT_EQ(inArena->awakeCount(), 1u);
    EXPECT_EQ(map().walkingCount(), 0u);
    EXPECT_NEAR(rb->velocity().x, 60.0f, 0.001f);
    float x = w->position().x;
    steps(60);
    EXPECT_NEAR(w->position().x, x + 60.0f, 0.01f);
    w->setParent(nullptr, true);
    steps(1);
    EXPECT_EQ(map().walkingCount(), 1u);
    EXPECT_EQ(inArena->awakeCount(), 0u);
    x = w->position().x;
    steps(60);
    EXPECT_NEAR(w->position().x, x + 60.0f, 0.01f);
}

}  // namespace
