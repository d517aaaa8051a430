/*
 * Keeps one cache entry per resource path, holding either the built tree or the errors of the
 * failed build, so a bad file is built once and then refused from memory. The public calls meet in
 * load(), which runs a TemplateLoader; the loader comes back through loadNested() for included
 * templates, so load() can be entered again while it is still building.
 */
#include "engine/assets/Resources.h"

#include <algorithm>

#include "engine/assets/TemplateLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace engine {

Resources::Resources() : generation_(Paths::assetRootGeneration()) {}
Resources::~Resources() = default;

void Resources::clear() {
    cache_.clear();
    lastErrors_.clear();
}

const Object* Resources::load(const std::string& key, const std::string& resourcePath, bool isScene,
                              bool report, std::string* why) {
    if (generation_ != Paths::assetRootGeneration()) {
        clear();
        generation_ = Paths::assetRootGeneration();
    }
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        // A file under construction is in loading_ but not yet in cache_. If a includes b and b
        // includes a, the second request for a ends here instead of recursing without end.
        if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
            if (why)
                *why = "it includes itself";
            return nullptr;
        }
        loading_.push_back(key);
        // Nested loads add to cache_ while this entry is being built, so it is filled locally and
        // stored only when finished.
        Entry entry;
        TemplateLoader loader(*this);
        entry.root = loader.loadFile(resourcePath, isScene, entry.errors);
        loading_.pop_back();
        it = cache_.emplace(key, std::move(entry)).first;
    }
    if (!it->second.root) {
        if (why && !it->second.errors.empty())
            *why = it->second.errors.front();
        // A cached failure is logged again on each reporting call; a nested one only hands back
        // its first error.
        if (report) {
            lastErrors_ = it->second.errors;
            for (const std::string& e : it->second.errors)
                ZM_LOG_ERROR("assets", e);
        }
        return nullptr;
    }
    return it->second.root.get();
}

const Object* Resources::loadTemplate(std::string_view path) {
    std::string p(path);
    return load(p, p, false, true, nullptr);
}

const Object* Resources::loadScene(std::string_view name) {
    const std::string p = "scenes/" + std::string(name);
    return load(p, p, true, true, nullptr);
}

const Object* Resources::loadNested(const std::string& path, std::string& why) {
    return load(path, path, false, false, &why);
}

Object* Resources::instantiate(std::string_view path, Object* parent) {
    const Object* proto = loadTemplate(path);
    return proto ? Engine::get().instantiate(*proto, parent) : nullptr;
}

const Object* loadTemplate(std::string_view path) {
    return Engine::get().resources().loadTemplate(path);
}
Object* instantiate(std::string_view templatePath, Object* parent) {
    return Engine::get().resources().instantiate(templatePath, parent);
}

}  // namespace engine
