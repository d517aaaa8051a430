#pragma once
// Where the game's files are: the asset folder (found beside the executable, then in the install
// layout <exe>/../share/zongmen/assets, then the build's ZM_ASSET_DIR, unless set) and the
// per-user data folder ($XDG_DATA_HOME/zongmen, else ~/.local/share/zongmen, unless set). Tests
// point both elsewhere through the setters here, never through the environment.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Paths {
public:
    static constexpr const char* kGameName = "zongmen";

    static const std::string& assetRoot();
    // Also drops everything loaded from the old folder (templates, data assets) on next use.
    static void setAssetRoot(std::string folder);
    // Bumped by every setAssetRoot, so that caches know when to forget.
    static uint64_t assetRootGeneration();
    // "<asset root>/<resourcePath><extension>".
    static std::string assetFile(std::string_view resourcePath, std::string_view extension = ".json");

    // The asset folder for an executable in `executableFolder`: the first candidate above that
    // holds a scenes/ folder, else the build's own.
    static std::string findAssetRoot(const std::string& executableFolder);

    static const std::string& dataFolder();
    static void setDataFolder(std::string folder);
    // Back to the defaults (the asset folder found as above, the user's data folder from the environment).
    static void reset();
};

}  // namespace engine
