#include "engine/ui/SpriteAnimator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using engine::Object;
using engine::ui::SpriteAnimator;

// A figure whose animator plays states made of a sheet ("idle"), a folder ("walk") and a list
// ("gj", once), from an asset folder of its own.
class SpriteAnimatorTest : public engine_test::EngineTest {
protected:
    SpriteAnimatorTest() {
        folder.write("sprites.json", R"({"sprites": {
            "img/role/idle": [{"fill": "#000001"}, {"fill": "#000002"}],
            "img/role/walk/w_10": {"fill": "#00000A"}, "img/role/walk/w_2": {"fill": "#000005"},
            "img/role/walk/w_1": {"fill": "#000004"},
            "img/role/gj_0": {"fill": "#000010"}, "img/role/gj_1": {"fill": "#000011"}}})");
        folder.write("prefabs/figure.json", R"({"name": "figure", "children": [{"name": "body",
            "components": [{"type": "Image"}, {"type": "SpriteAnimator", "speed": 1,
              "states": {"idle": {"frames": "img/role/idle", "fps": 4},
                         "walk": {"frames": "img/role/walk", "fps": 10},
                         "gj": {"frames": ["img/role/gj_0", "img/role/gj_1"], "fps": 10, "loop": false}}}]}]})");
        engine::Paths::setAssetRoot(folder.path());
        figure = engine.instantiate(*engine.resources().loadTemplate("prefabs/figure"));
        body = figure->find("body");
        animator = body->getComponent<SpriteAnimator>();
        image = body->getComponent<engine::ui::Image>();
    }
    // The blue of the shown sprite's fill tells the frame apart.
    int shown() const { return image->sprite() ? image->sprite()->fill.b8() : -1; }

    engine_test::TempFolder folder;
    Object* figure = nullptr;
    Object* body = nullptr;
    SpriteAnimator* animator = nullptr;
    engine::ui::Image* image = nullptr;
};

TEST_F(SpriteAnimatorTest, TheFirstStatePlaysAndLoopsAtItsRateAndSpeed) {
    ASSERT_NE(animator, nullptr);
    steps(1);
    EXPECT_EQ(animator->state(), "idle");
    EXPECT_EQ(shown(), 1);
    steps(15, 1.0f / 60.0f);  // a quarter of a second: the second frame
    EXPECT_EQ(shown(), 2);
    steps(15, 1.0f / 60.0f);
    EXPECT_EQ(shown(), 1) << "loops";
    // A folder's frames in their natural order, twice as fast.
    animator->play("walk");
    animator->setSpeed(2.0f);
    EXPECT_EQ(shown(), 4);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        steps(3, 1.0f / 60.0f);  // a twentieth of a second: one frame at 10 a second, doubled
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<int>{5, 10, 4, 5}));
}

TEST_F(SpriteAnimatorTest, AStateThatDoesNotLoopStopsOnItsLastFrameAndSaysSoOnce) {
    std::vector<std::string> finished;
    animator->onFinished.add([&](const std::string& s) { finished.push_back(s); });
    steps(1);
    animator->play("gj");
    steps(30);
    EXPECT_EQ(shown(), 17);
    EXPECT_EQ(finished, (std::vector<std::string>{"gj"}));
    EXPECT_FALSE(animator->isPlaying("gj"));
    // Playing it again starts it over; playing the state already playing does not.
    animator->play("gj");
    EXPECT_EQ(shown(), 16);
    steps(8);  // past its first frame, short of its end
    EXPECT_EQ(shown(), 17);
    animator->play("gj");
    EXPECT_EQ(shown(), 17);
    animator->restart("gj");
    EXPECT_EQ(shown(), 16);
}

TEST_F(SpriteAnimatorTest, AnUnknownStateIsAWarningAndChangesNothing) {
    steps(1);
    animator->play("walk");
    animator->play("fly");
    EXPECT_EQ(animator->state(), "walk");
    EXPECT_TRUE(log.contains("fly"));
}

// A bad state in an asset file is the file's error, with the object's path; a missing sprite plays
// as the placeholder.
TEST_F(SpriteAnimatorTest, BadStatesInAnAssetFileAreReported) {
    struct Case {
        const char* states;
        const char* reported;
    };
    const Case cases[] = {
        {R"({"walk": {"fps": 8}})", "needs \"frames\""},
        {R"({"walk": {"frames": 3}})", "list of sprite paths"},
        {R"({"walk": {"frames": [], "speed": 2}})", "unknown key 'speed'"},
        {R"({"walk": {"frames": ["img/role/nothing"]}})", "img/role/nothing"},
    };
    for (const Case& c : cases) {
        folder.write("prefabs/bad.json", std::string(R"({"name": "bad", "components": [{"type": "Image"},
            {"type": "SpriteAnimator", "states": )") +
                                             c.states + "}]}");
        engine::Paths::setAssetRoot(folder.path());
        log.clear();
        auto expect = log.expectErrors();
        const Object* t = engine.resources().loadTemplate("prefabs/bad");
        EXPECT_TRUE(log.contains(c.reported)) << c.states;
        EXPECT_TRUE(log.contains("bad")) << c.states;
        if (t) {
            const auto* a = t->getComponent<SpriteAnimator>();
            ASSERT_NE(a, nullptr);
            EXPECT_TRUE(a->hasState("walk")) << c.states;
        }
    }
}

}  // namespace
