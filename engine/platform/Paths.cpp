/*
 * Works out the asset and data folders at their first request and keeps them in one shared state
 * until a setter replaces them or reset clears them. assetFile builds on the cached root, and the
 * generation number rises when that root may have changed, so a cache can compare numbers instead
 * of paths.
 */
#include "engine/platform/Paths.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#ifndef ZM_ASSET_DIR
#define ZM_ASSET_DIR "assets"
#endif
// Where `cmake --install` puts the assets, seen from the installed executable's folder.
#ifndef ZM_INSTALLED_ASSETS
#define ZM_INSTALLED_ASSETS "../share/zongmen/assets"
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
    // A lone "/" survives, or the filesystem root would become an empty path; "data//" gives
    // "data".
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

std::string executableFolder() {
    char* base = SDL_GetBasePath();
    if (!base)
        return {};
    // SDL hands over an allocated string, so it is copied before being freed.
    std::string folder = base;
    SDL_free(base);
    return folder;
}

}  // namespace

std::string Paths::findAssetRoot(const std::string& executableFolder) {
    if (!executableFolder.empty()) {
        namespace fs = std::filesystem;
        for (const char* relative : {"assets", ZM_INSTALLED_ASSETS}) {
            // With the default install path, "/opt/bin/" folds textually to
            // "/opt/share/zongmen/assets".
            const fs::path candidate = (fs::path(executableFolder) / relative).lexically_normal();
            // Given an error code, the check treats a missing or unreadable folder as absent
            // instead of throwing.
            std::error_code ec;
            if (fs::is_directory(candidate / "scenes", ec))
                return withoutTrailingSlash(candidate.string());
        }
    }
    return withoutTrailingSlash(ZM_ASSET_DIR);
}

// The reference points into the shared state: setAssetRoot rewrites the text behind it and reset
// ends its life.
const std::string& Paths::assetRoot() {
    State& s = state();
    if (!s.assetRoot)
        s.assetRoot = findAssetRoot(executableFolder());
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
    // An unresolved root has not been handed out, so no cache needs telling.
    if (s.assetRoot)
        ++s.generation;
    s.assetRoot.reset();
    s.dataFolder.reset();
}

}  // namespace engine
