#pragma once
// A component's settings as an asset file gives them, read through its field list (FieldReader.h). The
// component entry of the file is an object with "type", optionally "enabled", and the component's
// own keys, for example
//   {"type": "FadeInOutCtrl", "fadeImg": "fade/img", "nextSceneName": "mainScene"}
// Object references are paths inside the same file: in a template relative to its root object
// ("." is the root itself), in a scene starting with a top-level object's name. Every failure
// throws AssetError naming the file, the object path, the component and the key.
#include <string>
#include <string_view>

#include "engine/assets/AssetError.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/platform/JsonRecord.h"

namespace engine {

class Settings {
public:
    Settings(const json::Json& entry, const std::string& file, const std::string& objectPath,
             const std::string& componentType, const Object* base, bool baseIsRoot)
        : entry_(entry),
          file_(file),
          objectPath_(objectPath),
          componentType_(componentType),
          base_(base),
          baseIsRoot_(baseIsRoot) {}

    const json::Json& json() const { return entry_; }
    bool has(std::string_view key) const { return entry_.contains(key); }

    // Reads `key` into `out` with the JSON record rules (engine/platform/JsonRecord.h); a missing
    // key keeps `out` and returns false.
    template <class T>
    bool read(const char* key, T& out) const {
        auto it = entry_.find(key);
        if (it == entry_.end())
            return false;
        try {
            json::fromJson(*it, out, key);
        } catch (const json::JsonError& e) {
            fail(e.what());
        }
        return true;
    }
    // A size or a point, written [x, y] or {"x": .., "y": ..}.
    bool read(const char* key, Vec2& out) const;
    template <class T>
    T get(const char* key, T fallback) const {
        read(key, fallback);
        return fallback;
    }

    // The object whose path is the string at `key`; none for a missing key or an empty string;
    // an error for a path that names no object of the file.
    ObjectHandle object(const char* key) const;
    // The first component of type T on that object; an error when it has none.
    template <class T>
    Ref<T> component(const char* key) const {
        ObjectHandle h = object(key);
        if (!h)
            return {};
        T* t = h->getComponent<T>();
        if (!t)
            fail(std::string("'") + key + "': object '" + entry_.at(key).get<std::string>() +
                 "' has no component of the wanted type");
        return Ref<T>(t);
    }

    [[noreturn]] void fail(const std::string& message) const;

    const std::string& file() const { return file_; }
    const std::string& objectPath() const { return objectPath_; }

private:
    const json::Json& entry_;
    const std::string& file_;
    const std::string& objectPath_;
    const std::string& componentType_;
    const Object* base_;
    bool baseIsRoot_;
};

}  // namespace engine
