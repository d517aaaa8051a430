/*
 * Checks how a Rigidbody2D and its object move together: by velocity, by hand, through a parent
 * and by a change of parent, and when a body sleeps, wakes or is switched off. Most tests build
 * bodies with body(), step whole frames of 1/60 s and compare positions with speed times scaled
 * time. Where a contact or a place in the world matters, they read the trigger logs or ask
 * Physics2D. The last two tests load bodies and colliders from JSON templates in a temporary asset
 * folder.
 */
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace {

using engine::Vec2;
using physics_test::body;
using physics_test::names;

class BodyTest : public engine_test::EngineTest {};

TEST_F(BodyTest, VelocityMovesTheObjectOnScaledTimeOnly) {
    engine::Object* walker = body(engine, "walker", {0, 0}, {.radius = 10});
    auto* rb = walker->getComponent<engine::Rigidbody2D>();
    rb->setVelocity({120, 0});
    steps(60);
    EXPECT_NEAR(walker->position().x, 120.0f, 0.01f);
    EXPECT_FLOAT_EQ(walker->position().y, 0.0f);

    // A paused frame must change nothing at all, hence the exact comparison below, while the
    // velocity is kept for when time goes on.
    engine::Time::setTimeScale(0.0f);
    const float pausedAt = walker->position().x;
    steps(30);
    EXPECT_EQ(walker->position().x, pausedAt);
    EXPECT_NEAR(rb->velocity().x, 120.0f, 0.001f);

    engine::Time::setTimeScale(3.0f);
    // 20 frames of 1/60 s at three-fold speed are one second of scaled time, so 120 units again.
    steps(20);
    EXPECT_NEAR(walker->position().x, pausedAt + 120.0f, 0.01f);
}

// Box2D stops any body at 2 m a step; a long frame at five-fold speed must still cover the distance.
TEST_F(BodyTest, LongFramesAtHighSpeedCoverTheWholeDistance) {
    engine::Object* arrow = body(engine, "arrow", {0, 0}, {.radius = 5, .trigger = true});
    arrow->getComponent<engine::Rigidbody2D>()->setVelocity({3000, 0});
    engine::Time::setTimeScale(5.0f);
    // A third of a second at five-fold speed is 5/3 s, and 3000 units a second over that time make
    // 5000.
    engine.step(1.0f / 3.0f);
    EXPECT_NEAR(arrow->position().x, 5000.0f, 1.0f);
}

TEST_F(BodyTest, ObjectAndBodyFollowEachOtherBothWays) {
    engine::Object* square = engine.createObject("square");
    square->setLocalPosition({1000, 0, 0});
    engine::Object* room = engine.createObject("room");
    room->setLocalPosition({-500, 300, 0});
    engine::Object* walker = body(engine, "walker", {0, 0}, {.radius = 10}, square);
    auto* rb = walker->getComponent<engine::Rigidbody2D>();
    steps(1);
    EXPECT_EQ(names(engine::Physics2D::overlapCircle({1000, 0}, 1)), std::vector<std::string>{"walker"});

    // The area moves: the body goes with it.
    square->setLocalPosition({2000, 0, 0});
    steps(1);
    EXPECT_TRUE(engine::Physics2D::overlapCircle({1000, 0}, 1).empty());
    EXPECT_EQ(names(engine::Physics2D::overlapCircle({2000, 0}, 1)), std::vector<std::string>{"walker"});

    // Placed by hand inside its area, then walking by velocity.
    walker->setLocalPosition({50, 0, 7});
    rb->setVelocity({60, 0});
    steps(60);
    EXPECT_NEAR(walker->localPosition().x, 110.0f, 0.01f);
    EXPECT_EQ(walker->localPosition().z, 7.0f);

    // Moved into another area with its local position: the same body, still walking, at the new place.
    const engine::Ref<engine::Rigidbody2D> before(rb);
    walker->setParent(room, false);
    steps(1);
    ASSERT_TRUE(before.alive());
    EXPECT_NEAR(rb->velocity().x, 60.0f, 0.001f);
    // The local x of 110 is kept under the room at -500, and the one step after the move adds
    // another unit: -500 + 111 = -389.
    EXPECT_NEAR(walker->position().x, -500.0f + 111.0f, 0.01f);
    EXPECT_NEAR(walker->position().y, 300.0f, 0.01f);
    engine::Physics2D::syncTransforms();
    EXPECT_EQ(names(engine::Physics2D::overlapCircle(walker->position().xy(), 1)),
              std::vector<std::string>{"walker"});

    // setPosition moves both at once, so a query sees it before the next step.
    rb->setPosition({5000, 5000});
    EXPECT_EQ(names(engine::Physics2D::overlapCircle({5000, 5000}, 1)), std::vector<std::string>{"walker"});
}

TEST_F(BodyTest, ABodyComesToRestOnlyWhenItsVelocityIsZero) {
    engine::Object* walker = body(engine, "walker", {0, 0}, {.radius = 10});
    auto* rb = walker->getComponent<engine::Rigidbody2D>();
    rb->setLinearDamping(2.0f);
    rb->setVelocity({100, 0});
    steps(60);
    // Box2D divides the speed by 1 + 2/60 on each step, which leaves about 14 of 100 after 60
    // steps: slowed, but not at rest.
    EXPECT_GT(rb->velocity().x, 0.0f);
    EXPECT_LT(rb->velocity().x, 20.0f);

    rb->setVelocity({});
    const engine::Vec3 at = walker->position();
    steps(120);
    EXPECT_EQ(walker->position(), at);

    // A non-finite velocity would throw the object to nowhere.
    rb->setVelocity({std::nanf(""), 1.0f});
    steps(1);
    EXPECT_EQ(walker->position(), at);
}

// A body that stands still sleeps and costs its world nothing; whatever comes to it, is placed
// onto it or moves its area still reaches it.
TEST_F(BodyTest, StandingBodiesSleepAndAreStillReached) {
    engine::Object* area = engine.createObject("area");
    engine::Object* stander = body(engine, "stander", {0, 0}, {.radius = 10, .trigger = true}, area);
    engine::Object* gate = physics_test::zone(engine, "gate", {500, 0}, {100, 100});
    steps(1);
    const engine::PhysicsWorld* world = engine::PhysicsWorld::find(nullptr);
    ASSERT_NE(world, nullptr);
    // Only the stander counts; the gate has a collider but no body.
    EXPECT_EQ(world->awakeCount(), 1u);
    steps(60);
    EXPECT_EQ(world->awakeCount(), 0u);

    // The stander is asleep and does not move, so the contact has to come from the gate's change
    // of place. The 60 steps before each later change let the stander fall asleep again, so that
    // every part begins with a sleeping body.
    gate->setLocalPosition({0, 0, 0});
    steps(1);
    EXPECT_EQ(physics_test::eventsOf(stander), (std::vector<std::string>{"enter:gate"}));
    steps(60);
    gate->setLocalPosition({500, 0, 0});
    steps(1);
    EXPECT_EQ(physics_test::eventsOf(stander), (std::vector<std::string>{"enter:gate", "exit:gate"}));

    steps(60);
    engine::Object* late = physics_test::zone(engine, "late", {0, 0}, {40, 40});
    steps(1);
    EXPECT_EQ(physics_test::eventsOf(late), (std::vector<std::string>{"enter:stander"}));

    steps(60);
    // Only the parent moves. The sleeping body must follow it to -300 and so leave the zone at the
    // origin.
    area->setLocalPosition({-300, 0, 0});
    steps(1);
    EXPECT_EQ(names(engine::Physics2D::overlapCircle({-300, 0}, 1)), std::vector<std::string>{"stander"});
    EXPECT_EQ(physics_test::eventsOf(late), (std::vector<std::string>{"enter:stander", "exit:stander"}));
}

// A damped body slows until it falls asleep and then stands exactly still; a body set going without
// damping keeps its pace however slow, where Box2D alone would put it to sleep.
TEST_F(BodyTest, DampedBodiesComeToRestAndSlowOnesKeepGoing) {
    engine::Object* damped = body(engine, "damped", {0, 0}, {.radius = 10, .trigger = true});
    auto* rb = damped->getComponent<engine::Rigidbody2D>();
    rb->setLinearDamping(2.0f);
    rb->setVelocity({100, 0});
    engine::Object* slow = body(engine, "slow", {0, 500}, {.radius = 10, .trigger = true});
    slow->getComponent<engine::Rigidbody2D>()->setVelocity({0.5f, 0});
    steps(300);
    // Damping only scales the speed: after 300 steps about 0.005 of the 100 would still be left.
    // An exact zero means that the body has fallen asleep.
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
    const engine::Vec3 at = damped->position();
    EXPECT_NEAR(at.x, 50.0f, 1.0f);  // 100 / 2 in all
    // 300 frames are 5 s, and 5 s at 0.5 make 2.5 units; the 60 frames below add the last half
    // unit.
    EXPECT_NEAR(slow->position().x, 2.5f, 0.01f);
    steps(60);
    EXPECT_EQ(damped->position(), at);
    EXPECT_NEAR(slow->position().x, 3.0f, 0.01f);
}

TEST_F(BodyTest, AnInactiveObjectHasNoBodyUntilItComesBack) {
    engine::Object* walker = body(engine, "walker", {0, 0}, {.radius = 10});
    auto* rb = walker->getComponent<engine::Rigidbody2D>();
    rb->setVelocity({60, 0});
    steps(1);
    walker->setActive(false);
    // No step lies between switching off and asking, so the body must leave the world at once. It
    // stood at x = 1 after one frame.
    EXPECT_TRUE(engine::Physics2D::overlapCircle({1, 0}, 20).empty());
    const float x = walker->position().x;
    steps(30);
    EXPECT_EQ(walker->position().x, x);

    walker->setLocalPosition({-300, 0, 0});
    walker->setActive(true);
    // Again without a step: the body comes back where its object was put in the meantime. Its
    // velocity of 60 was kept too, which takes it from -300 to -240 in the second below.
    EXPECT_EQ(names(engine::Physics2D::overlapCircle({-300, 0}, 1)), std::vector<std::string>{"walker"});
    steps(60);
    EXPECT_NEAR(walker->position().x, -240.0f, 0.01f);
}

class BodySettingsTest : public engine_test::EngineTest {
protected:
    engine_test::TempFolder folder;
    // The asset root must point to the folder before a template is loaded, as the tests name their
    // files relative to it.
    void SetUp() override { engine::Paths::setAssetRoot(folder.path()); }
};

TEST_F(BodySettingsTest, TemplatesCarryBodiesAndColliders) {
    folder.write("prefabs/mover.json", R"({
        "name": "mover",
        "components": [
            {"type": "Rigidbody2D", "bodyType": "kinematic", "linearDamping": 0.5},
            {"type": "CircleCollider2D", "radius": 12, "isTrigger": true, "layer": 3, "offset": [2, 0]},
            {"type": "BoxCollider2D", "size": {"x": 30, "y": 10}, "contactMask": 6}
        ]})");
    engine::Object* a = engine::instantiate("prefabs/mover");
    engine::Object* b = engine::instantiate("prefabs/mover");
    ASSERT_TRUE(a && b);
    auto* rb = b->getComponent<engine::Rigidbody2D>();
    // The second copy is the one examined, so the settings must reach every instance and not just
    // the first.
    EXPECT_EQ(rb->bodyType(), engine::Rigidbody2D::BodyType::Kinematic);
    EXPECT_FLOAT_EQ(rb->linearDamping(), 0.5f);
    auto* circle = b->getComponent<engine::CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle->radius(), 12.0f);
    EXPECT_TRUE(circle->isTrigger());
    EXPECT_EQ(circle->layer(), 3);
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    EXPECT_EQ(b->getComponent<engine::BoxCollider2D>()->contactMask(), 6u);
    // Two copies, two bodies: moving one leaves the other.
    rb->setPosition({400, 0});
    EXPECT_EQ(names(engine::Physics2D::overlapCircle({0, 0}, 1)), std::vector<std::string>{"mover"});
    // Both copies are called "mover", so only the handle tells which one was found. It has two
    // colliders at this place and is still answered once.
    EXPECT_EQ(engine::Physics2D::overlapCircle({0, 0}, 1).front().get(), a);
}

TEST_F(BodySettingsTest, BadSettingsAreRefusedNamingFileAndKey) {
    struct Case {
        const char* component;
        const char* expected;
    };
    // Several values lie just outside what is allowed. Layer 16 is one refused value, and the mask
    // 70000 is above 65535, so it has a bit beyond the sixteen of layers 0 to 15.
    const Case cases[] = {
        {R"({"type": "Rigidbody2D", "bodyType": "flying"})", "bodyType"},
        {R"({"type": "Rigidbody2D", "linearDamping": -1})", "linearDamping"},
        {R"({"type": "Rigidbody2D", "mass": 3})", "unknown key 'mass'"},
        {R"({"type": "CircleCollider2D", "radius": 0})", "radius"},
        {R"({"type": "CircleCollider2D", "layer": 16})", "layer"},
        {R"({"type": "CircleCollider2D", "offset": [1]})", "offset"},
        {R"({"type": "BoxCollider2D", "size": [10, -2]})", "size"},
        {R"({"type": "BoxCollider2D", "contactMask": 70000})", "contactMask"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "bad" + std::to_string(n++);
        // The bad component sits on a child, so that the message has to give the path x/y and not
        // just the root's name.
        folder.write("prefabs/" + name + ".json",
                     std::string(R"({"name": "x", "children": [{"name": "y", "components": [)") +
                         c.component + "]}]}");
        // Without this, a message from an earlier case could satisfy the checks of this one.
        log.clear();
        {
            auto allow = log.expectErrors();
            EXPECT_EQ(engine.resources().loadTemplate("prefabs/" + name), nullptr) << c.component;
        }
        EXPECT_TRUE(log.contains("prefabs/" + name + ".json") && log.contains("x/y") &&
                    log.contains(c.expected))
            << c.component;
    }
}

}  // namespace
