/*
 * Checks how the static Sprites calls read sprites.json: lookup, order, placeholders and the error
 * list. A test writes its own manifest to a temporary folder and makes that the asset root before
 * asking for sprites; the first test reads the default root instead. The root is shared by the
 * tests, so it is put back after each one.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/EngineTestSupport.h"

namespace {

using engine::Sprite;
using engine::Sprites;

std::vector<std::string> names(const std::vector<Sprite>& sprites) {
    std::vector<std::string> out;
    for (const Sprite& s : sprites)
        out.push_back(s->path + "#" + std::to_string(s->index));
    return out;
}

class SpriteTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the asset root has left the folder by the
    // time the folder goes.
    ~SpriteTest() override { engine::Paths::reset(); }
    // Written before the root is set, so the next read finds the new text, also when a test calls
    // this again.
    void use(const std::string& sprites) {
        folder.write("sprites.json", sprites);
        engine::Paths::setAssetRoot(folder.path());
    }
    engine_test::TempFolder folder;
    engine_test::LogWatch log;
};

TEST_F(SpriteTest, TheShippedManifestReadsWithoutAProblem) {
    engine::Paths::reset();
    Sprites::reload();
    EXPECT_TRUE(Sprites::loadErrors().empty());
    EXPECT_FALSE(Sprites::paths().empty());
    for (const std::string& path : Sprites::paths()) {
        for (const Sprite& s : Sprites::loadAll(path))
            EXPECT_FALSE(s->placeholder) << path;
    }
}

TEST_F(SpriteTest, AFolderListsItsSpritesInOneFixedOrder) {
    use(R"({"sprites": {
        "img/role/icon_10": {}, "img/role/icon_2": {}, "img/role/icon_1": {},
        "img/role/icon_3": [{"fill": "#FF0000"}, {"fill": "#00FF00"}],
        "img/role/icon_01": {}, "img/roles/other": {}, "img/role": {"shape": "circle"}}})");
    // The path itself is a sprite: it comes first; a sheet is its own list.
    EXPECT_EQ(names(Sprites::loadAll("img/role/icon_3")),
              (std::vector<std::string>{"img/role/icon_3#0", "img/role/icon_3#1"}));
    // The slash asks for what lies below the folder, so img/role itself and img/roles/other stay
    // out. Numbers compare by value, 2 before 3 before 10, and icon_01 goes before icon_1 where
    // the values are equal; a sheet's sprites stand together by index.
    EXPECT_EQ(names(Sprites::loadAll("img/role/")),
              (std::vector<std::string>{"img/role/icon_01#0", "img/role/icon_1#0", "img/role/icon_2#0",
                                        "img/role/icon_3#0", "img/role/icon_3#1", "img/role/icon_10#0"}));
    // A sheet looked up as one sprite gives its index 0, the red one.
    EXPECT_EQ(Sprites::find("img/role/icon_3")->fill, engine::Color::rgba8(255, 0, 0));
}

TEST_F(SpriteTest, AMissingSpriteIsAnErrorAndThePlaceholderTheSameEachTime) {
    use(R"({"sprites": {"img/xue1": {"fill": "#20C020"}}})");
    EXPECT_EQ(Sprites::find("img/none"), nullptr);  // a probe, no log
    EXPECT_TRUE(log.lines().empty());
    {
        auto expect = log.expectErrors();
        const Sprite a = Sprites::load("img/none");
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->placeholder);
        EXPECT_EQ(a->fill, engine::Color::magenta());
        // Asked for again (every frame, say), the same one: the renderer keeps one texture for it.
        EXPECT_EQ(Sprites::load("img/none"), a);
        // A folder with nothing in it gives an empty list, not a placeholder, but is still logged.
        EXPECT_TRUE(Sprites::loadAll("img/nothing/").empty());
    }
    EXPECT_TRUE(log.contains("img/none"));
    EXPECT_TRUE(log.contains("img/nothing/"));
    EXPECT_FALSE(Sprites::load("img/xue1")->placeholder);
}

// A bad manifest or a bad entry is reported, with the file and the entry; what it held is drawn as
// the placeholder and the rest still loads.
TEST_F(SpriteTest, ABadManifestOrEntryIsReportedAndDrawnAsThePlaceholder) {
    struct Case {
        const char* text;
        const char* reported;
        bool goodStillLoads;
    };
    const Case cases[] = {
        {R"({"sprites": {"img/good": {}, "img/bad": {"shape": "star"}}})", "img/bad", true},
        {R"({"sprites": {"img/good": {}, "img/bad": {"size": [0, 8]}}})", "size", true},
        {R"({"sprites": {"img/good": {}, "img/bad": [{}, {"fill": 3}]}})", "img/bad'[1]", true},
        {R"({"sprites": {"img/good": {}, "img/bad": {"colour": "#FFF"}}})", "unknown key", true},
        {R"({"sprites": {"img/good": {}, "img/bad": []}})", "empty sheet", true},
        {R"({"sprites": {"img/good": {)", "malformed", false},
        {R"(["img/good"])", "expected", false},
    };
    for (const Case& c : cases) {
        use(c.text);
        auto expect = log.expectErrors();
        log.clear();
        const std::vector<std::string> errors = Sprites::loadErrors();
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_NE(errors.front().find(c.reported), std::string::npos) << errors.front();
        // Position 0 means the message starts with the file name.
        EXPECT_EQ(errors.front().find("sprites.json"), 0u) << errors.front();
        EXPECT_EQ(Sprites::find("img/good") != nullptr, c.goodStillLoads) << c.text;
        // The bad entry itself: a sheet's last one.
        const std::vector<Sprite> all = Sprites::findAll("img/bad");
        // In [{}, {"fill": 3}] the bad entry is index 1, hence back(). If findAll gives nothing,
        // load is asked, which answers with a placeholder.
        const Sprite bad = all.empty() ? Sprites::load("img/bad") : all.back();
        ASSERT_NE(bad, nullptr) << c.text;
        EXPECT_TRUE(bad->placeholder) << c.text;
    }
    folder.write("sprites.json", "{}");
    std::filesystem::remove(folder.path() + "/sprites.json");
    // The same root is set again so that the next load meets the missing file, not the last case's
    // manifest.
    engine::Paths::setAssetRoot(folder.path());
    auto expect = log.expectErrors();
    EXPECT_TRUE(Sprites::load("img/good")->placeholder);
    EXPECT_NE(Sprites::loadErrors().front().find("missing"), std::string::npos);
}

}  // namespace
