/*
 * Resolves the object paths and points written in a component entry. Bad input leaves through
 * fail(), which throws, so a returned empty handle or false means that nothing was given.
 */
#include "engine/assets/Settings.h"

namespace engine {

ObjectHandle Settings::object(const char* key) const {
    auto it = entry_.find(key);
    if (it == entry_.end())
        return {};
    if (!it->is_string())
        fail(std::string("'") + key + "': expected an object path");
    const std::string path = it->get<std::string>();
    if (path.empty())
        return {};
    if (path == ".") {
        // In a scene the base is the holder that the loader puts around the top-level objects, not
        // an object of the file.
        if (!baseIsRoot_)
            fail(std::string("'") + key + "': '.' names no object in a scene file");
        return ObjectHandle(base_);
    }
    const Object* found = base_ ? base_->find(path) : nullptr;
    if (!found)
        fail(std::string("'") + key + "': no object at path '" + path + "'");
    return ObjectHandle(found);
}

bool Settings::read(const char* key, Vec2& out) const {
    if (!has(key))
        return false;
    const json::Json& j = entry_.at(key);
    // Both forms convert their two numbers before the assignment, so [3, "a"] throws and leaves
    // `out` as it was.
    auto number = [&](const json::Json& v) -> float {
        if (!v.is_number())
            fail(std::string("'") + key + "': expected numbers");
        return v.get<float>();
    };
    if (j.is_array() && j.size() == 2) {
        out = {number(j[0]), number(j[1])};
    } else if (j.is_object() && j.contains("x") && j.contains("y")) {
        out = {number(j["x"]), number(j["y"])};
    } else {
        fail(std::string("'") + key + "': expected [x, y] or {\"x\": .., \"y\": ..}");
    }
    return true;
}

void Settings::fail(const std::string& message) const {
    throw AssetError(file_ + ": object '" + objectPath_ + "': component '" + componentType_ +
                     "': " + message);
}

}  // namespace engine
