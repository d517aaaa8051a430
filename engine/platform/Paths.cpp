#include "engine/platform/Paths.h"

#include <cstdlib>
#include <optional>

#ifndef ZM_ASSET_DIR
#define ZM_ASSET_DIR "assets"
#endif

namespace engine {
namespace {

struct State {
    std::optional<std::string> assetRoot;
    std::optional<std::string> dataFolder;
    uint64_t generation = 1;
};

State& state() {
    static State s;
    return s;
}

std::string defaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg)
        return std::string(xdg) + "/" + Paths::kGameName;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/" + Paths::kGameName;
}

std::string withoutTrailingSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

}  // namespace

const std::string& Paths::assetRoot() {
    State& s = state();
    if (!s.assetRoot)
        s.assetRoot = withoutTrailingSlash(ZM_ASSET_DIR);
    return *s.assetRoot;
}

void Paths::setAssetRoot(std::string folder) {
    state().assetRoot = withoutTrailingSlash(std::move(folder));
    ++state().generation;
}

uint64_t Paths::assetRootGeneration() {
    return state().generation;
}

std::string Paths::assetFile(std::string_view resourcePath, std::string_view extension) {
    std::string out = assetRoot();
    out += '/';
    out += resourcePath;
    out += extension;
    return out;
}

const std::string& Paths::dataFolder() {
    State& s = state();
    if (!s.dataFolder)
        s.dataFolder = defaultDataFolder();
    return *s.dataFolder;
}

void Paths::setDataFolder(std::string folder) {
    state().dataFolder = withoutTrailingSlash(std::move(folder));
}

void Paths::reset() {
    State& s = state();
    if (s.assetRoot)
        ++s.generation;
    s.assetRoot.reset();
    s.dataFolder.reset();
}

}  // namespace engine
