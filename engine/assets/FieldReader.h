#pragma once
// Reads a component's settings from its asset entry through its field list (see
// engine/core/ComponentFields.h): first the key check (a key the list does not name is an error,
// so a misspelt key never falls back to a default silently), then each listed key that is present,
// in list order: plain values with the JSON record rules (Settings::read), handles and component
// references by object path, anything else through the entry's adapter. A type may define
// `void settingsRead()` for what depends on several settings (a clamp between two of them); it
// runs after the reads, not after a copy, which takes the results.
#include <vector>

#include "engine/assets/Settings.h"
#include "engine/core/ComponentFields.h"

namespace engine {
namespace detail {

struct FieldKeys {
    std::vector<const char*> keys;
    template <class K, class T, class... A>
    void operator()(K key, T&, const A&...) {
        if constexpr (!isState<A...>)
            keys.push_back(key);
    }
};

// Keys "type", "enabled" and comments ("_...") belong to the loader.
void refuseUnknownKeys(const Settings& s, const std::vector<const char*>& known);

struct FieldSettingsReader {
    const Settings& s;
    template <class K, class T, class... A>
    void operator()(K key, T& field, const A&... adapter) {
        if constexpr (!isState<A...>)
            read(key, field, adapter...);
    }
    template <class T, class... A>
    void read(const char* key, T& field, const A&... adapter) {
        if (!s.has(key))
            return;
        if constexpr (sizeof...(A) == 1 && !isTemplateRef<A...>) {
            (adapter(s, key, field), ...);
        } else if constexpr (std::is_same_v<T, ObjectHandle>) {
            field = s.object(key);
        } else if constexpr (IsRef<T>::value) {
            field = s.component<typename IsRef<T>::Target>(key);
        } else {
            static_assert(!isNoField<T>, "a setting without a field needs an adapter");
            static_assert(!IsHandleList<T>::value, "a list of handles is read through an adapter");
            s.read(key, field);
        }
    }
};

template <class T>
void loadByFields(Component& c, const Settings& settings) {
    T& self = static_cast<T&>(c);
    FieldKeys keys;
    T::fields(self, keys);
    refuseUnknownKeys(settings, keys.keys);
    FieldSettingsReader reader{settings};
    T::fields(self, reader);
    if constexpr (requires { self.settingsRead(); })
        self.settingsRead();
}

}  // namespace detail
}  // namespace engine
