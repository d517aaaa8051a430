#pragma once
// Base of the game's data assets: the one asset of a type found in "scriptObject", the same
// object for the whole run, so that what one caller writes into it the next caller reads.
#include <stdexcept>

#include "engine/assets/DataAsset.h"
#include "engine/platform/Log.h"

// What Instance raises when the folder holds no asset of the type.
class ScriptObjectMissing : public std::runtime_error {
public:
    ScriptObjectMissing() : std::runtime_error("error[file is not exist]") {}
};

template <class T>
class SingletonScriptObject : public engine::DataAsset {
public:
    // Nothing assigns it; every call asks the loader, which keeps handing out the same asset.
    static inline T* instance = nullptr;

    static T& Instance() {
        if (T* found = tryInstance())
            return *found;
        throw ScriptObjectMissing();
    }

    // The same asset, or null (with the error in the log) for callers that carry on without it.
    static T* tryInstance() {
        if (instance)
            return instance;
        const auto all = engine::DataAssets::loadAll<T>();
        if (all.empty()) {
            ZM_LOG_ERROR("assets", "error[file is not exist]");
            return nullptr;
        }
        return all.front();
    }
};
