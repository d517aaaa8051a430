#pragma once
// One list of a component's fields, in the manner of a record's jsonFields. A component type that
// has settings, references or state a copy keeps declares
//
//   template <class Self, class V> static void fields(Self& self, V& v) {
//       Base::fields(self, v);                    // a derived type lists its base's first
//       v("speed", self.speed_);                  // read with the JSON record rules
//       v("target", self.target_);                // ObjectHandle or Ref<T>: a path in the file
//       v("color", self.color_, ui::readColor);   // an adapter reads what is no plain value
//       v("prefab", self.prefab_, templateRef);   // a handle meant to point at a template
//       v("anchor", noField, presetAdapter);      // a setting that writes other fields
//       v("placed", self.placed_, state);         // state that a copy keeps and no asset sets
//   }
//
// and its registration makes the one list drive the asset reading with its key check
// (engine/assets/FieldReader.h), the copy (a default-constructed component takes the listed
// fields, nothing else), the remap of handles into the copied tree, and, in debug builds, the
// refusal of a handle that still points into a template after the remap. A field left out of the
// list is neither read nor copied, so a handle cannot be copied without being remapped.
//
// An adapter is called as adapter(settings, key, field) when the key is present; the ones here
// are generic over the settings type so that headers need not include the asset layer.
//
// A panel takes its parts this way too: each part is a handle (or Ref<T>) in the list, and the
// panel's asset entry names its path; start() never looks parts up by path string:
//
//   class SomePanel : public engine::Component {
//   public:
//       engine::Ref<engine::ui::Text> title;   // "title": "frame/title"
//       engine::ObjectHandle btnOk;            // "btnOk": "frame/btns/ok"
//       template <class Self, class V> static void fields(Self& self, V& v) {
//           v("title", self.title);
//           v("btnOk", self.btnOk);
//       }
//   };
//   // SomePanel.cpp: #include "engine/assets/FieldReader.h", ZM_REGISTER_COMPONENT(SomePanel);
//   // its asset entry: {"type": "SomePanel", "title": "frame/title", "btnOk": "frame/btns/ok"}
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Settings;  // engine/assets/Settings.h, for adapters that take it by reference

// Marks a handle that legitimately points at a template (a prefab that code instantiates).
struct TemplateRef {};
inline constexpr TemplateRef templateRef{};

// Marks state that a copy keeps and no asset file sets (the key only names it in errors).
struct State {};
inline constexpr State state{};

// Stands for the field of a setting that writes others (through its adapter).
struct NoField {};
inline NoField noField;

// A number read with the record rules and refused unless ok(value): "'key' <rule>".
template <class P>
struct Checked {
    P ok;
    const char* rule;
    template <class S, class T>
    void operator()(const S& s, const char* key, T& out) const {
        T value = out;
        s.read(key, value);
        if (!ok(value))
            s.fail(std::string("'") + key + "' " + rule);
        out = value;
    }
};
template <class P>
Checked<P> checked(P ok, const char* rule) {
    return {ok, rule};
}

// A name from a fixed table ({"tint", true}, {"none", false}).
template <class E, size_t N>
struct Choice {
    const std::pair<const char*, E> (&names)[N];
    template <class S>
    void operator()(const S& s, const char* key, E& out) const {
        std::string name;
        s.read(key, name);
        std::string known;
        for (const auto& [n, v] : names) {
            if (name == n) {
                out = v;
                return;
            }
            known += known.empty() ? n : std::string(", ") + n;
        }
        s.fail(std::string("'") + key + "': '" + name + "' is not one of " + known);
    }
};
template <class E, size_t N>
Choice<E, N> choice(const std::pair<const char*, E> (&names)[N]) {
    return {names};
}

namespace detail {

struct FieldProbe {
    template <class K, class T, class... A>
    void operator()(K, T&, const A&...) {}
};

template <class T>
concept HasFields = requires(T& t, FieldProbe& p) {
    T::fields(t, p);
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class T>
constexpr bool isNoField = std::is_same_v<std::remove_const_t<T>, NoField>;

template <class T>
constexpr bool isHandle = std::is_same_v<T, ObjectHandle> || IsRef<T>::value;

template <class T>
struct IsHandleList : std::false_type {};
template <class T, class A>
struct IsHandleList<std::vector<T, A>> : std::bool_constant<isHandle<T>> {};

template <class... A>
constexpr bool isTemplateRef = (std::is_same_v<A, TemplateRef> || ...);
template <class... A>
constexpr bool isState = (std::is_same_v<A, State> || ...);

// The copy visits the source for its field addresses, then the copy to assign them in the same
// order: the list is walked twice rather than written twice.
struct FieldAddresses {
    std::vector<const void*> at;
    template <class K, class T, class... A>
    void operator()(K, const T& field, const A&...) {
        if constexpr (!isNoField<T>)
            at.push_back(&field);
    }
};

struct FieldAssigner {
    const std::vector<const void*>& from;
    size_t next = 0;
    template <class K, class T, class... A>
    void operator()(K, T& field, const A&...) {
        if constexpr (std::is_array_v<T>) {
            const auto& source = *static_cast<const T*>(from[next++]);
            std::copy(std::begin(source), std::end(source), std::begin(field));
        } else if constexpr (!isNoField<T>) {
            field = *static_cast<const T*>(from[next++]);
        }
    }
};

struct FieldRemapper {
    const CloneMap& map;
    template <class K, class T, class... A>
    void operator()(K, T& field, const A&...) {
        if constexpr (isHandle<T>) {
            map.remap(field);
        } else if constexpr (IsHandleList<T>::value) {
            for (auto& h : field)
                map.remap(h);
        }
    }
};

const Object* handleTarget(const ObjectHandle& h);
const Object* handleTarget(const Component* c);
template <class T>
const Object* handleTarget(const Ref<T>& r) {
    return handleTarget(static_cast<const Component*>(r.get()));
}

// Clears every handle that still points into a template without being marked as meant to, and
// notes "field 'key' points into the template at 'path'" for each.
struct TemplateHandleClearer {
    std::vector<std::string>& found;
    template <class K, class T, class... A>
    void operator()(K key, T& field, const A&...) {
        if constexpr (!isTemplateRef<A...>) {
            if constexpr (isHandle<T>) {
                clear(key, field);
            } else if constexpr (IsHandleList<T>::value) {
                for (auto& h : field)
                    clear(key, h);
            }
        }
    }
    template <class H>
    void clear(const char* key, H& h) {
        if (check(key, handleTarget(h)))
            h = H();
    }
    bool check(const char* key, const Object* target);
};

template <class T>
std::unique_ptr<Component> copyByFields(const Component& source) {
    const T& from = static_cast<const T&>(source);
    FieldAddresses addresses;
    T::fields(from, addresses);
    auto copy = std::make_unique<T>();
    FieldAssigner assign{addresses.at};
    T::fields(*copy, assign);
    return copy;
}

template <class T>
void remapByFields(Component& c, const CloneMap& map) {
    FieldRemapper remapper{map};
    T::fields(static_cast<T&>(c), remapper);
}

template <class T>
void clearTemplateHandles(Component& c, std::vector<std::string>& found) {
    TemplateHandleClearer clearer{found};
    T::fields(static_cast<T&>(c), clearer);
}

}  // namespace detail
}  // namespace engine
