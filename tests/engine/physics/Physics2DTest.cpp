/*
 * Checks which objects the circle and area queries answer, in what order, and how a layer mask
 * narrows them. One fixture scene of five objects is built and stepped once before the queries;
 * the tests on it only ask and change nothing. Answers come back as object handles, which names()
 * turns into strings to compare.
 */
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Physics2D;
using physics_test::body;
using physics_test::names;
using physics_test::zone;
using Names = std::vector<std::string>;

class OverlapTest : public engine_test::EngineTest {
protected:
    void SetUp() override {
        // Made out of name order, so that the answers show creation order.
        body(engine, "wolf", {0, 0}, {.radius = 10, .layer = 2});
        body(engine, "crate", {50, 0}, {.size = {20, 20}, .layer = 1});
        zone(engine, "spring", {0, 80}, {40, 40});  // a trigger on layer 0
        // It lies over the wolf, so the small circle at the origin would find it too if an
        // inactive object still counted.
        engine::Object* hidden = body(engine, "hidden", {5, 5}, {.radius = 10});
        hidden->setActive(false);
        // Two colliders on one object: it is answered once.
        engine::Object* cart = body(engine, "cart", {-60, 0}, {.radius = 5, .layer = 1});
        cart->addComponent<engine::BoxCollider2D>()->setSize({40, 10});  // layer 0, reaching to -40
        steps(1);
    }
};

TEST_F(OverlapTest, CirclesAndAreasAnswerTheObjectsTheyTouchInCreationOrder) {
    const uint32_t all = Physics2D::kAllLayers;
    const uint32_t crates = Physics2D::layerBit(1);
    const uint32_t notBeasts = all & ~Physics2D::layerBit(2);
    struct Case {
        const char* what;
        std::vector<engine::ObjectHandle> found;
        Names expected;
    };
    // The queries run while this table is filled. With radius 45 the circle reaches the crate's
    // edge at 40 and the cart's box at -40, but not the cart's circle, which ends at -55. So the
    // cart is missing for layer 1 alone and present again once layer 0 is in the mask.
    const Case cases[] = {
        {"small circle at the wolf", Physics2D::overlapCircle({0, 0}, 1, all), {"wolf"}},
        {"circle reaching the crate's edge",
         Physics2D::overlapCircle({0, 0}, 45, all),
         {"wolf", "crate", "cart"}},
        {"the same for layer 1 only", Physics2D::overlapCircle({0, 0}, 45, crates), {"crate"}},
        {"the same without beasts", Physics2D::overlapCircle({0, 0}, 45, notBeasts), {"crate", "cart"}},
        {"a trigger is found too", Physics2D::overlapCircle({0, 100}, 5, all), {"spring"}},
        {"a circle in the gap", Physics2D::overlapCircle({25, 40}, 5, all), {}},
        {"no layer at all", Physics2D::overlapCircle({0, 0}, 500, 0), {}},
        {"area over everything",
         Physics2D::overlapArea({-100, -100}, {100, 100}, all),
         {"wolf", "crate", "spring", "cart"}},
        {"area with corners swapped",
         Physics2D::overlapArea({100, 100}, {-100, -100}, crates),
         {"crate", "cart"}},
        {"area between wolf and crate", Physics2D::overlapArea({15, -5}, {35, 5}, all), {}},
        {"a flat area on the crate's line", Physics2D::overlapArea({30, 0}, {70, 0}, all), {"crate"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(c.found), c.expected) << c.what;
}

// The fixture's scene stands here, with the wolf at the origin, so an infinite radius that was not
// refused would find something.
TEST_F(OverlapTest, BadSizesAndAnEmptyWorldFindNothing) {
    EXPECT_TRUE(Physics2D::overlapCircle({0, 0}, -1).empty());
    EXPECT_TRUE(Physics2D::overlapCircle({std::nanf(""), 0}, 10).empty());
    EXPECT_TRUE(Physics2D::overlapCircle({0, 0}, INFINITY).empty());
    EXPECT_TRUE(Physics2D::overlapArea({0, 0}, {std::nanf(""), 1}).empty());
}

TEST(OverlapWithoutEngineTest, NothingIsFoundBeforeAnyBodyExists) {
    engine::Engine e;
    EXPECT_TRUE(Physics2D::overlapCircle({0, 0}, 100).empty());
    EXPECT_TRUE(Physics2D::overlapArea({0, 0}, {100, 100}).empty());
}

}  // namespace
