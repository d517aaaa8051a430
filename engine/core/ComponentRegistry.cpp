/*
 * Keeps one map from asset names to type descriptors, filled by registrations and read by lookups.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// A function-local static is built on first use, so registrations in other source files may run
// before this file's own statics.
std::map<std::string, ComponentType*, std::less<>>& registry() {
    static std::map<std::string, ComponentType*, std::less<>> types;
    return types;
}

}  // namespace

bool ComponentRegistry::addType(std::string name, ComponentType& type) {
    auto& types = registry();
    auto it = types.find(name);
    // Repeating the same pair is accepted; a different type is refused and the first stays.
    if (it != types.end() && it->second != &type) {
        ZM_LOG_ERROR("assets", "component type name '" + name + "' registered twice");
        return false;
    }
    // With several names, the first one sticks as typeName().
    if (type.name.empty())
        type.name = name;
    types[std::move(name)] = &type;
    return true;
}

const ComponentType* ComponentRegistry::find(std::string_view name) {
    auto& types = registry();
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::names() {
    std::vector<std::string> out;
    for (const auto& [name, type] : registry())
        out.push_back(name);
    return out;
}

}  // namespace engine
