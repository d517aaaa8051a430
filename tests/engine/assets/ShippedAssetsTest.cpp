/*
 * Walks the shipped asset folders and loads each template and scene found there, without adding
 * any to a running scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

std::vector<std::string> resourcePaths(const std::string& folder) {
    std::vector<std::string> out;
    const std::string root = engine::Paths::assetRoot();
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root + "/" + folder, ec)) {
        if (!e.is_regular_file() || e.path().extension() != ".json")
            continue;
        std::string rel = std::filesystem::relative(e.path(), root).replace_extension().generic_string();
        out.push_back(rel);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Every template and scene the game ships must load: a bad file is caught here, not at run time.
TEST(ShippedAssets, EveryTemplateAndSceneLoads) {
    engine_test::LogWatch log;
    engine::Paths::reset();
    engine::Engine engine;
    for (const std::string& path : resourcePaths("prefabs")) {
        EXPECT_NE(engine.resources().loadTemplate(path), nullptr) << path;
    }
    const auto scenes = resourcePaths("scenes");
    // Guards against an empty list, with which the loop below would pass without testing anything.
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "scenes/mainScene"), scenes.end());
    for (const std::string& path : scenes) {
        // loadScene() takes the bare name, so "scenes/mainScene" becomes "mainScene".
        EXPECT_NE(engine.resources().loadScene(path.substr(std::string("scenes/").size())), nullptr) << path;
    }
}

}  // namespace
