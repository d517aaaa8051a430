/*
 * Exercises whole-file reading and writing, folder creation, path lookup and application settings
 * against the real file system and process state. The file tests share a fixture with a temporary
 * folder and a log watch; they judge a write by reading the file back and by whether a sibling
 * ending in .tmp remains. The path and application tests change state that outlives a test, so
 * they reset overrides and the quit request before they end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "tests/engine/EngineTestSupport.h"

using engine::Files;

namespace {

class FilesTest : public ::testing::Test {
protected:
    // Declared first, so destroyed last: the watch outlives the temporary folder. GoogleTest
    // builds a new fixture for each test, so neither is carried over.
    engine_test::LogWatch log;
    engine_test::TempFolder folder;
};

TEST_F(FilesTest, WholeFileOperations) {
    // Two nested levels, so a single createFolder call has to make the parent as well.
    const std::string dir = folder.path() + "/qorvud/data";
    EXPECT_FALSE(Files::isFolder(dir));
    ASSERT_TRUE(Files::createFolder(dir));
    EXPECT_TRUE(Files::createFolder(dir));  // already there
    const std::string file = dir + "/slot1";
    EXPECT_FALSE(Files::exists(file));
    EXPECT_FALSE(Files::readText(file).has_value());
    ASSERT_TRUE(Files::writeText(file, "宗门 {\"a\": 1}\n"));
    EXPECT_TRUE(Files::exists(file));
    EXPECT_FALSE(Files::exists(dir));  // a folder is not a file
    EXPECT_EQ(Files::readText(file).value(), "宗门 {\"a\": 1}\n");
    ASSERT_TRUE(Files::writeText(file, ""));
    // An empty file is not a missing one: the optional holds "" here but held no value before the
    // first write.
    EXPECT_EQ(Files::readText(file).value(), "");
    EXPECT_FALSE(Files::exists(file + ".tmp"));
    EXPECT_TRUE(Files::remove(file));
    EXPECT_FALSE(Files::exists(file));
    EXPECT_TRUE(Files::remove(file));  // gone already
}

TEST_F(FilesTest, AnInterruptedWriteLeavesTheEarlierFileIntact) {
    const std::string file = folder.path() + "/slot";
    ASSERT_TRUE(Files::writeText(file, "old contents"));
    // Arms one failure only; the write after the failed one succeeds without any disarming.
    Files::interruptNextWriteForTests();
    EXPECT_FALSE(Files::writeText(file, "new contents that never land"));
    EXPECT_EQ(Files::readText(file).value(), "old contents");
    // The next write goes through and replaces the leftover temporary file.
    ASSERT_TRUE(Files::writeText(file, "new"));
    EXPECT_EQ(Files::readText(file).value(), "new");
    EXPECT_FALSE(Files::exists(file + ".tmp"));
}

TEST_F(FilesTest, FilesWrittenTogetherAreReplacedOnlyWhenAllAreWritten) {
    const std::string a = folder.path() + "/a", b = folder.path() + "/b";
    ASSERT_TRUE(Files::writeTexts({{a, "old a"}, {b, "old b"}}));
    // With 0 the write of a fails; with 1 a is written and b fails. Either way both files keep
    // their old text, which is also what lets the second round start from the same state.
    for (int skip : {0, 1}) {
        Files::interruptNextWriteForTests(skip);
        EXPECT_FALSE(Files::writeTexts({{a, "new a"}, {b, "new b"}})) << skip;
        EXPECT_EQ(Files::readText(a).value(), "old a") << skip;
        EXPECT_EQ(Files::readText(b).value(), "old b") << skip;
        if (skip == 1) {
            EXPECT_FALSE(Files::exists(a + ".tmp")) << "the first file's temporary goes";
        }
    }
    ASSERT_TRUE(Files::writeTexts({{a, "new a"}, {b, "new b"}}));
    EXPECT_EQ(Files::readText(a).value(), "new a");
    EXPECT_EQ(Files::readText(b).value(), "new b");
    EXPECT_FALSE(Files::exists(a + ".tmp") || Files::exists(b + ".tmp"));
}

TEST_F(FilesTest, AWriteIntoAMissingFolderFailsWithAnError) {
    auto allow = log.expectErrors();
    EXPECT_FALSE(Files::writeText(folder.path() + "/no/such/folder/file", "x"));
    EXPECT_TRUE(log.contains("cannot write"));
}

TEST(Paths, DataFolderAndAssetRootAreOverriddenThroughTheEngine) {
    engine::Paths::reset();
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An XDG_DATA_HOME that is set but empty counts as unset, and the path then falls back to
    // HOME.
    const std::string expected = (xdg && *xdg) ? std::string(xdg) + "/zongmen"
                                               : std::string(home ? home : ".") + "/.local/share/zongmen";
    EXPECT_EQ(engine::Paths::dataFolder(), expected);
    EXPECT_EQ(engine::Paths::assetRoot(), ZM_ASSET_DIR);
    EXPECT_TRUE(std::filesystem::is_directory(engine::Paths::assetRoot() + "/scenes"));
    engine::Paths::setDataFolder("/tmp/zm-data/");
    // The trailing slash is dropped, so names can be appended with "/" without doubling it.
    EXPECT_EQ(engine::Paths::dataFolder(), "/tmp/zm-data");
    engine::Paths::setAssetRoot("/tmp/zm-assets");
    EXPECT_EQ(engine::Paths::assetFile("prefabs/bagyzt"), "/tmp/zm-assets/prefabs/bagyzt.json");
    engine::Paths::reset();
    EXPECT_EQ(engine::Paths::dataFolder(), expected);
}

TEST(Application, PlatformServices) {
    EXPECT_EQ(engine::Application::platformName(), "Linux");
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // 30 differs from the 60 seen before, so reading it back proves the setter works.
    engine::Application::setTargetFrameRate(30);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    engine::Application::setTargetFrameRate(60);
    engine::Application::setAnalyticsEnabled(false);
    engine::Application::setPerformanceReportingEnabled(false);
    EXPECT_FALSE(engine::Application::analyticsEnabled());
    EXPECT_FALSE(engine::Application::quitRequested());
    engine::Application::quit();
    EXPECT_TRUE(engine::Application::quitRequested());
    engine::Application::clearQuitForTests();
}

}  // namespace
