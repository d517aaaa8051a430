#pragma once
// Component types by name, so that asset files can name them: each registered type has a factory
// (for loading) and a copy function (for copying templates and live objects). Register a type once,
// in its source file, at namespace scope:
//
//   ZM_REGISTER_COMPONENT(GameCtrl);            // asset files name it "GameCtrl"
//   ZM_REGISTER_COMPONENT_AS(ui::Text, "Text"); // a name other than the C++ name
//
// A type with a field list (engine/core/ComponentFields.h, defined in its header) is read, copied
// and remapped through it; the source file that registers it includes engine/assets/FieldReader.h. A copy of
// a type without one is a default-constructed component (a type that cannot be default-constructed is
// copy-constructed).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/ComponentFields.h"

namespace engine {

class Component;
class Settings;

struct ComponentType {
    std::string name;  // empty for a type that was never registered by name
    std::unique_ptr<Component> (*create)() = nullptr;
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
    // Whether the type overrides update / lateUpdate: only then do its components join that pass.
    bool updates = true;
    bool lateUpdates = true;
    // From the field list; null for a type without one (it accepts no settings keys, holds no
    // handles to remap).
    void (*load)(Component&, const Settings&) = nullptr;
    void (*remap)(Component&, const CloneMap&) = nullptr;
    void (*clearTemplateHandles)(Component&, std::vector<std::string>&) = nullptr;
};

namespace detail {
template <class T>
std::unique_ptr<Component> createComponent() {
    if constexpr (std::is_default_constructible_v<T>) {
        return std::make_unique<T>();
    } else {
        return nullptr;
    }
}
template <class T>
std::unique_ptr<Component> copyComponent(const Component& source) {
    if constexpr (std::is_default_constructible_v<T>) {
        (void)source;
        return std::make_unique<T>();
    } else {
        static_assert(std::is_copy_constructible_v<T>,
                      "a component must be default- or copy-constructible so that it can be copied");
        return std::make_unique<T>(static_cast<const T&>(source));
    }
}
// Defined in engine/assets/FieldReader.h.
template <class T>
void loadByFields(Component& c, const Settings& settings);

// Reads which class declares a hook, from a class derived from T so that protected hooks can be
// named. `&Probe::update` has the type `void (X::*)()` of the class X that last declared it; only
// Component's own means "not overridden". A hook that cannot be named so (private, overloaded)
// and a final type count as overridden: a needless visit is harmless, a missed one is not.
template <class T, bool = std::is_final_v<T>>
struct HookProbe : T {
    static constexpr bool updates() {
        if constexpr (requires { &HookProbe::update; })
            return !std::is_same_v<decltype(&HookProbe::update), void (Component::*)()>;
        else
            return true;
    }
    static constexpr bool lateUpdates() {
        if constexpr (requires { &HookProbe::lateUpdate; })
            return !std::is_same_v<decltype(&HookProbe::lateUpdate), void (Component::*)()>;
        else
            return true;
    }
};
template <class T>
struct HookProbe<T, true> {
    static constexpr bool updates() { return true; }
    static constexpr bool lateUpdates() { return true; }
};
}  // namespace detail

class ComponentRegistry {
public:
    // The descriptor of T (registered by name or not); the same object for the whole run.
    template <class T>
    static ComponentType& typeOf() {
        static ComponentType type = [] {
            ComponentType t{std::string(), &detail::createComponent<T>, &detail::copyComponent<T>,
                            detail::HookProbe<T>::updates(), detail::HookProbe<T>::lateUpdates()};
            if constexpr (detail::HasFields<T>) {
                t.copy = &detail::copyByFields<T>;
                t.remap = &detail::remapByFields<T>;
                t.clearTemplateHandles = &detail::clearTemplateHandles<T>;
            }
            return t;
        }();
        return type;
    }

    template <class T>
    static bool add(std::string name) {
        static_assert(std::is_default_constructible_v<T>,
                      "a registered component needs a default constructor");
        ComponentType& type = typeOf<T>();
        if constexpr (detail::HasFields<T>)
            type.load = &detail::loadByFields<T>;
        return addType(std::move(name), type);
    }

    // Null for a name nobody registered.
    static const ComponentType* find(std::string_view name);
    static std::vector<std::string> names();

private:
    static bool addType(std::string name, ComponentType& type);
};

}  // namespace engine

#define ZM_COMPONENT_CONCAT_(a, b) a##b
#define ZM_COMPONENT_CONCAT(a, b) ZM_COMPONENT_CONCAT_(a, b)
#define ZM_REGISTER_COMPONENT_AS(Type, Name)                                                      \
    static const bool ZM_COMPONENT_CONCAT(zmComponentRegistered_, __COUNTER__) [[maybe_unused]] = \
        ::engine::ComponentRegistry::add<Type>(Name)
#define ZM_REGISTER_COMPONENT(Type) ZM_REGISTER_COMPONENT_AS(Type, #Type)
