/*
 * Walks a component's static fields() list with a visitor, either to fill the fields from settings
 * or to remap its references after cloning. Both visitors depend on the same list: a field left
 * out of it is neither loaded nor remapped, and its key in the settings is reported as unknown.
 */
#pragma once
// Reads a component's settings through its field list (`fields`) until the engine reads every
// component that way itself.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/Settings.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiSettings.h"

namespace fields_now {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {
    using Target = T;
};

struct Reader {
    const engine::Settings& s;
    std::vector<std::string> keys;
    template <class T>
    void operator()(const char* key, T& field) {
        // Noted before the presence check, so that load() knows every listed key. An absent key
        // leaves the field at its current value.
        keys.push_back(key);
        if (!s.has(key))
            return;
        if constexpr (std::is_same_v<T, engine::ObjectHandle>) {
            field = s.object(key);
        } else if constexpr (IsRef<T>::value) {
            field = s.component<typename IsRef<T>::Target>(key);
        } else {
            s.read(key, field);
        }
    }
};

template <class T>
void load(T& self, const engine::Settings& s) {
    Reader r{s, {}};
    T::fields(self, r);
    for (const auto& [key, value] : s.json().items()) {
        (void)value;
        // These keys are not in the component's own list, so they are skipped rather than
        // reported.
        if (key == "type" || key == "enabled" || key.starts_with("_"))
            continue;
        bool known = false;
        for (const std::string& k : r.keys)
            known = known || k == key;
        if (!known)
            s.fail("unknown key '" + key + "'");
    }
}

struct Remapper {
    const engine::CloneMap& map;
    template <class T>
    void operator()(const char*, T& field) {
        // Only object handles and component references are remapped; plain values stay as they
        // are.
        if constexpr (std::is_same_v<T, engine::ObjectHandle> || IsRef<T>::value)
            map.remap(field);
    }
};

template <class T>
void remap(T& self, const engine::CloneMap& map) {
    Remapper r{map};
    T::fields(self, r);
}

}  // namespace fields_now
