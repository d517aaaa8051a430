#include "engine/platform/Paths.h"

#include <gtest/gtest.h>

#include "tests/engine/EngineTestSupport.h"

namespace {

// A moved checkout or an installed copy finds its assets from where its executable is.
TEST(Paths, AssetsAreFoundBesideTheExecutableThenInTheInstallLayoutThenInTheBuild) {
    struct Case {
        const char* name;
        std::vector<const char*> folders;  // made under a fresh prefix
        const char* expected;              // under the prefix; null: the build's own folder
    };
    const Case cases[] = {
        {"beside", {"bin/assets/scenes"}, "bin/assets"},
        {"installed", {"share/zongmen/assets/scenes"}, "share/zongmen/assets"},
        {"beside wins", {"bin/assets/scenes", "share/zongmen/assets/scenes"}, "bin/assets"},
        {"an assets folder without scenes is not one", {"bin/assets/img"}, nullptr},
        {"nothing", {}, nullptr},
    };
    for (const Case& c : cases) {
        engine_test::TempFolder prefix;
        for (const char* f : c.folders)
            std::filesystem::create_directories(std::filesystem::path(prefix.path()) / f);
        const std::string found = engine::Paths::findAssetRoot(prefix.path() + "/bin/");
        EXPECT_EQ(found, c.expected ? prefix.path() + "/" + c.expected : std::string(ZM_ASSET_DIR)) << c.name;
    }
    EXPECT_EQ(engine::Paths::findAssetRoot(""), ZM_ASSET_DIR);
}

}  // namespace
