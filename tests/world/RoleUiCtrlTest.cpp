/*
 * Checks how body templates are loaded into the static lists of RoleUiCtrl and handed out by kind
 * and index. Every test calls RoleUiCtrl::initData first, since the lists and the frame are filled
 * there and a later load replaces them. The tests on RoleUiCtrlTest read the templates found under
 * the asset root the fixture starts with, so they check lower bounds; those on RoleUiFolderTest
 * write their own small set into a temporary folder and can check exact counts and names. Random
 * picks go through MyUtils, whose source is swapped for a RangeLog to see which range was asked
 * for.
 */
#include "world/RoleUiCtrl.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/EngineTestSupport.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Rigidbody2D.h"
#include "records/MyUtils.h"
#include "world/INodeCtrl.h"
#include "world/RouteCtrl.h"

namespace {

// Answers the low end of every range and writes the ranges down.
class RangeLog : public engine::RandomSource {
public:
    std::vector<std::pair<int64_t, int64_t>> ranges;
    int64_t intRange(int64_t lo, int64_t hiExclusive) override {
        ranges.emplace_back(lo, hiExclusive);
        return lo;
    }
    float floatRange(float lo, float) override { return lo; }
    float value01() override { return 0.0f; }
};

class RoleUiCtrlTest : public engine_test::EngineTest {
protected:
    // The source is set through a static call and would outlast the test, so it is taken out here
    // even when an assertion ended the test early.
    ~RoleUiCtrlTest() override { MyUtils::setSource(nullptr); }
};

TEST_F(RoleUiCtrlTest, TheShippedTemplatesKeepTheAssetContract) {
    RoleUiCtrl::initData();
    // The minimum of eight beasts matches the fixed draws of kinds 2 and 3, which go up to index
    // 7.
    ASSERT_GE(RoleUiCtrl::roleYzts.size(), 1u);
    ASSERT_GE(RoleUiCtrl::guaiWusYzts.size(), 8u);
    ASSERT_GE(RoleUiCtrl::xianRensYzts.size(), 1u);
    const engine::Object* frame = RoleUiCtrl::getRoleGuGeUi();
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->find("shentiui"), nullptr);
    EXPECT_NE(frame->find("name"), nullptr);
    for (const auto* list : {&RoleUiCtrl::roleYzts, &RoleUiCtrl::guaiWusYzts, &RoleUiCtrl::xianRensYzts}) {
        for (const engine::ObjectHandle& body : *list) {
            ASSERT_TRUE(body.alive());
            EXPECT_NE(body->find("role"), nullptr) << body->name();
        }
    }

    // A figure as the member builders make it: the frame, a body in its holder, ready to walk.
    engine::Object* figure = engine.instantiate(*frame);
    engine::Object* shenti = figure->find("shentiui");
    engine::Object* body = engine.instantiate(*RoleUiCtrl::getRoleUi(3, 2), shenti);
    EXPECT_EQ(body->parent(), shenti);
    EXPECT_NE(figure->getComponent<engine::Rigidbody2D>(), nullptr);
    EXPECT_NE(figure->getComponent<AliveNodeCtrl>(), nullptr);
    auto* route = figure->getComponent<RouteCtrl>();
    ASSERT_NE(route, nullptr);
    // The follower's body must be the rigidbody of this copy; a reference left on the template
    // would steer nothing visible.
    EXPECT_EQ(route->body.get(), figure->getComponent<engine::Rigidbody2D>());
}

TEST_F(RoleUiCtrlTest, BodyIndicesAreDrawnFromTheRangeOfTheirKind) {
    RoleUiCtrl::initData();
    const int64_t persons = static_cast<int64_t>(RoleUiCtrl::roleYzts.size());
    const int64_t beasts = static_cast<int64_t>(RoleUiCtrl::guaiWusYzts.size());
    struct Case {
        int type0;
        std::vector<std::pair<int64_t, int64_t>> ranges;  // as [lo, hi + 1)
    };
    // Kinds 2 and 3 split the first eight beasts into 0 to 4 and 5 to 7, while kind 5 draws from
    // the whole beast list. Kind 4 makes no draw, and the other kinds, 6 included, draw from the
    // persons.
    const Case cases[] = {
        {4, {}},
        {3, {{5, 8}}},
        {2, {{0, 5}}},
        {5, {{0, beasts}}},
        {1, {{0, persons}}},
        {0, {{0, persons}}},
        {6, {{0, persons}}},
    };
    for (const Case& c : cases) {
        // A fresh log for each kind, compared before getRandomRoleUi runs, so draws of that later
        // call can't slip into the expected list.
        auto source = std::make_shared<RangeLog>();
        MyUtils::setSource(source);
        const int index = RoleUiCtrl::getRandomRoleUiIndex(c.type0);
        EXPECT_EQ(source->ranges, c.ranges) << "kind " << c.type0;
        // RangeLog answers the low end, so kind 3 must give 5; without a draw the index is 0.
        EXPECT_EQ(index, c.ranges.empty() ? 0 : c.ranges.front().first) << "kind " << c.type0;
        EXPECT_NE(RoleUiCtrl::getRandomRoleUi(c.type0), nullptr) << "kind " << c.type0;
    }
}

class RoleUiFolderTest : public RoleUiCtrlTest {
protected:
    engine_test::TempFolder folder;
    // Person files carry two digits, so text order equals number order: without the zero, r10
    // would sort before r2 and person10 would land at index 2.
    void SetUp() override {
        engine::Paths::setAssetRoot(folder.path());
        auto body = [&](const std::string& path, const std::string& name) {
            folder.write(path, R"({"name": ")" + name + R"(", "children": [{"name": "role"}]})");
        };
        // Written out of order: the file names decide.
        for (int i = 11; i >= 0; --i)
            body("prefabs/roles/r" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".json",
                 "person" + std::to_string(i));
        for (int i = 0; i < 9; ++i)
            body("prefabs/guaiwus/g" + std::to_string(i) + ".json", "beast" + std::to_string(i));
        body("prefabs/xianren/x1.json", "immortal1");
        body("prefabs/xianren/x0.json", "immortal0");
        folder.write("prefabs/myrole_2.json",
                     R"({"name": "frame", "children": [{"name": "shentiui"}, {"name": "name"}]})");
    }
};

TEST_F(RoleUiFolderTest, BodiesAreHandedOutByKindAndAnIndexOutOfRangeGivesNone) {
    RoleUiCtrl::initData();
    ASSERT_EQ(RoleUiCtrl::roleYzts.size(), 12u);
    ASSERT_EQ(RoleUiCtrl::guaiWusYzts.size(), 9u);
    EXPECT_EQ(RoleUiCtrl::getRoleGuGeUi()->name(), "frame");
    struct Case {
        int index0;
        int type0;
        const char* expected;  // null: no body
    };
    // Twelve persons and nine beasts make the borders visible. Kinds 2 and 3 turn to the persons
    // from index 9 on, with the index unchanged: 9 gives person9, not person0. Kind 4 ignores the
    // index and gives the first immortal.
    const Case cases[] = {
        {0, 2, "beast0"},  {7, 3, "beast7"},    {8, 2, "beast8"},
        {9, 2, "person9"}, {11, 3, "person11"}, {12, 3, nullptr},  // past the beasts: a person, then none
        {-1, 2, nullptr},  {5, 4, "immortal0"}, {-3, 4, "immortal0"},
        {8, 5, "beast8"},  {2, 1, "person2"},   {11, 0, "person11"},
        {12, 1, nullptr},  {-1, 1, nullptr},    {100000, 6, nullptr},
    };
    for (const Case& c : cases) {
        const engine::Object* got = RoleUiCtrl::getRoleUi(c.index0, c.type0);
        if (c.expected) {
            ASSERT_NE(got, nullptr) << c.index0 << "/" << c.type0;
            EXPECT_EQ(got->name(), c.expected) << c.index0 << "/" << c.type0;
        } else {
            EXPECT_EQ(got, nullptr) << c.index0 << "/" << c.type0;
        }
    }
    // Any beast asked for past the list is a logged error, not a read past its end.
    auto allow = log.expectErrors();
    // Kind 5 has no such second list: index 9, which gives person9 for kind 2, gives null here.
    EXPECT_EQ(RoleUiCtrl::getRoleUi(9, 5), nullptr);
    EXPECT_EQ(RoleUiCtrl::getRoleUi(-1, 5), nullptr);
}

TEST_F(RoleUiFolderTest, ALoadReplacesTheEarlierListsAndMissingFoldersAreErrors) {
    RoleUiCtrl::initData();
    folder.write("prefabs/roles/r12.json", R"({"name": "person12", "children": [{"name": "role"}]})");
    engine::Paths::setAssetRoot(folder.path());  // forget the cached templates
    RoleUiCtrl::initData();
    // Twelve files and one new one: 13 shows a replaced list, where appending would give 25.
    EXPECT_EQ(RoleUiCtrl::roleYzts.size(), 13u);

    engine_test::TempFolder empty;
    engine::Paths::setAssetRoot(empty.path());
    {
        // Errors are expected from this load alone; the guard ends before the lookups on the empty
        // lists.
        auto allow = log.expectErrors();
        RoleUiCtrl::initData();
    }
    EXPECT_TRUE(RoleUiCtrl::roleYzts.empty());
    EXPECT_EQ(RoleUiCtrl::getRoleGuGeUi(), nullptr);
    EXPECT_EQ(RoleUiCtrl::getRoleUi(0, 1), nullptr);
    EXPECT_EQ(RoleUiCtrl::getRandomRoleUiIndex(5), 0);  // no draw from an empty list
    EXPECT_TRUE(log.contains("prefabs/guaiwus"));
}

}  // namespace
