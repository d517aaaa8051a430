/*
 * Checks that each PhysicsSpace keeps a world apart from the map's, although all gates and figures
 * share the same coordinates. The fixture builds the three groups and steps once, so the first
 * enter events are already logged when a test begins. The tests then compare these logs and the
 * query answers, and move, speed up, destroy or copy parts of the scene. A query without an object
 * asks the map; with one it asks the space that object is in.
 */
#include "engine/physics/PhysicsSpace.h"

#include <gtest/gtest.h>

#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::Physics2D;
using physics_test::body;
using physics_test::eventsOf;
using physics_test::names;
using Events = std::vector<std::string>;

// The map and two arenas, each with a gate and a figure standing in it at the same coordinates.
class SpaceTest : public engine_test::EngineTest {
protected:
    // The order of creation matters to the expected answers: both arena roots, the map's gate and
    // figure, then gate and figure of arena A and of arena B.
    void SetUp() override {
        for (const char* name : {"arenaA", "arenaB"}) {
            engine::Object* root = engine.createObject(name);
            root->addComponent<engine::PhysicsSpace>();
            arenas.push_back(root);
        }
        mapGate = gate("mapGate", nullptr);
        mapFigure = body(engine, "mapFigure", {10, 0}, {.radius = 10, .trigger = true});
        for (engine::Object* arena : arenas) {
            gates.push_back(gate(arena->name() + "Gate", arena));
            figures.push_back(
                body(engine, arena->name() + "Figure", {10, 0}, {.radius = 10, .trigger = true}, arena));
        }
        steps(1);
    }

    // A trigger box from -50 to 50 on both axes with no Rigidbody2D, so a figure at x = 10 with
    // radius 10 starts inside it. The TriggerLog is required, since eventsOf() reads it without
    // checking for null.
    engine::Object* gate(const std::string& name, engine::Object* parent) {
        engine::Object* o = engine.createObject(name, parent);
        auto* box = o->addComponent<engine::BoxCollider2D>();
        box->setSize({100, 100});
        box->setTrigger(true);
        o->addComponent<physics_test::TriggerLog>();
        return o;
    }

    std::vector<engine::Object*> arenas, gates, figures;
    engine::Object* mapGate = nullptr;
    engine::Object* mapFigure = nullptr;
};

TEST_F(SpaceTest, ArenasNeitherTouchNorFindEachOtherOrTheMap) {
    EXPECT_EQ(eventsOf(mapGate), (Events{"enter:mapFigure"}));
    EXPECT_EQ(eventsOf(gates[0]), (Events{"enter:arenaAFigure"}));
    EXPECT_EQ(eventsOf(gates[1]), (Events{"enter:arenaBFigure"}));
    EXPECT_EQ(names(Physics2D::overlapCircle({0, 0}, 50)), (Events{"mapGate", "mapFigure"}));
    EXPECT_EQ(names(Physics2D::overlapArea({-50, -50}, {50, 50})), (Events{"mapGate", "mapFigure"}));
    EXPECT_EQ(names(Physics2D::overlapCircle({0, 0}, 50, Physics2D::kAllLayers, figures[0])),
              (Events{"arenaAGate", "arenaAFigure"}));
    // The arena's root carries the space itself and works as well as an object below it.
    EXPECT_EQ(names(Physics2D::overlapArea({-50, -50}, {50, 50}, Physics2D::kAllLayers, arenas[1])),
              (Events{"arenaBGate", "arenaBFigure"}));
    // An object in no space asks the map.
    EXPECT_EQ(names(Physics2D::overlapCircle({0, 0}, 50, Physics2D::kAllLayers, mapGate)),
              (Events{"mapGate", "mapFigure"}));
}

TEST_F(SpaceTest, ABodyMovedIntoAnArenaLeavesTheMapsContactsForTheArenas) {
    // With false the local position (10, 0) is kept, so the figure lands inside the arena's gate
    // and the enter is due on the next step.
    mapFigure->setParent(arenas[0], false);
    steps(1);
    EXPECT_EQ(eventsOf(mapGate), (Events{"enter:mapFigure", "exit:mapFigure"}));
    EXPECT_EQ(eventsOf(gates[0]), (Events{"enter:arenaAFigure", "enter:mapFigure"}));
    EXPECT_EQ(eventsOf(gates[1]), (Events{"enter:arenaBFigure"}));
    EXPECT_EQ(names(Physics2D::overlapCircle({0, 0}, 50)), (Events{"mapGate"}));
    // The newcomer comes first: answers follow the creation of the objects, not their arrival in
    // the arena.
    EXPECT_EQ(names(Physics2D::overlapCircle({0, 0}, 50, Physics2D::kAllLayers, arenas[0])),
              (Events{"mapFigure", "arenaAGate", "arenaAFigure"}));

    // Walking on in the arena, the same body and velocity.
    auto* rb = mapFigure->getComponent<engine::Rigidbody2D>();
    // 30 frames of 1/60 s at 600 units a second are 300 units, from 10 to 310. On the way it
    // passes the gate's edge at 50 and the arena's own figure, which hears it leave as well.
    rb->setVelocity({600, 0});
    steps(30);
    EXPECT_NEAR(mapFigure->position().x, 310.0f, 0.1f);
    EXPECT_EQ(eventsOf(gates[0]).back(), "exit:mapFigure");
    EXPECT_EQ(eventsOf(figures[0]), (Events{"enter:arenaAGate", "enter:mapFigure", "exit:mapFigure"}));
    EXPECT_EQ(eventsOf(figures[1]), (Events{"enter:arenaBGate"}));
}

// Each world takes the sub-steps its own fastest body needs; a fast sword in one arena does not
// split the map's step.
TEST_F(SpaceTest, EachWorldChoosesItsOwnSubsteps) {
    figures[0]->getComponent<engine::Rigidbody2D>()->setVelocity({6000, 0});
    // Half a unit a frame, far too little to need a second sub-step.
    mapFigure->getComponent<engine::Rigidbody2D>()->setVelocity({30, 0});
    steps(1);
    const engine::PhysicsWorld* a = engine::PhysicsWorld::find(arenas[0]);
    const engine::PhysicsWorld* b = engine::PhysicsWorld::find(arenas[1]);
    const engine::PhysicsWorld* map = engine::PhysicsWorld::find(nullptr);
    ASSERT_TRUE(a && b && map);
    EXPECT_EQ(a->lastSubsteps(), 2);  // 100 units this frame, 50 a sub-step
    EXPECT_EQ(map->lastSubsteps(), 1);
    EXPECT_EQ(b->lastSubsteps(), 1);
}

TEST_F(SpaceTest, AClosedArenasWorldGoesWithItsLastBody) {
    const size_t before = engine::PhysicsSystem::acquire().worldCount();
    // The gate and the figure are children of the root and go with it, which leaves that world
    // without bodies or colliders.
    arenas[1]->destroy();
    steps(1);
    EXPECT_EQ(engine::PhysicsSystem::acquire().worldCount(), before - 1);
    EXPECT_EQ(eventsOf(gates[0]), (Events{"enter:arenaAFigure"}));
}

}  // namespace

namespace {

TEST_F(SpaceTest, ACopiedArenaIsASpaceOfItsOwn) {
    engine::Object* copy = engine.instantiate(*arenas[0]);
    steps(1);
    auto* space = copy->getComponent<engine::PhysicsSpace>();
    ASSERT_NE(space, nullptr);
    EXPECT_NE(space->worldIfAny(), nullptr);
    EXPECT_NE(space->worldIfAny(), arenas[0]->getComponent<engine::PhysicsSpace>()->worldIfAny());
    engine::Object* copiedFigure = copy->find("arenaAFigure");
    ASSERT_NE(copiedFigure, nullptr);
    // The original arena holds objects of the same names at the same coordinates. In a shared
    // world this query would answer four names instead of two.
    EXPECT_EQ(names(Physics2D::overlapCircle({0, 0}, 50, Physics2D::kAllLayers, copiedFigure)),
              (Events{"arenaAGate", "arenaAFigure"}));
}

}  // namespace
