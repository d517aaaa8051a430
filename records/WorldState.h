#pragma once
// The one list of the game's class-wide fields. Every class-wide field of the game (records, world,
// interface) is registered once, from the file that defines it, with what resets it and, for a
// saved field, its key in the save snapshot and how a load puts it back. A new game, the save's
// gather and the load's restore (saves/SaveTable.h) and the tests' isolation all walk this list,
// so none of them can forget a field:
//
//   ZM_WORLD_STATE(ZongMen::zongMenList, Game, "zmList");
//   ZM_WORLD_STATE(NanDuModel::nanDuType, Run, WorldState::savedThrough("nanDuModel",
//   &NanDuModel::setNanDuType)); ZM_WORLD_STATE(MyItem::idStart, Run, WorldState::kNotSaved);
//
// A saved field is written as the snapshot's member of its key holds it (saves/SaveDatas.h fixes
// the keys' order and types: the format), from the live value as it stands.
// A field's start value is the value it holds when it registers, i.e. its initialiser: register it
// in the file that defines it, below the definition. scripts/check-layers.sh refuses a class-wide
// field of a game header that is neither registered nor exempted there with a reason.
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

class WorldState {
public:
    enum class Category {
        // The world of one game: a new game resets it, a load replaces it.
        Game,
        // Handles into the game scene and its templates, found again whenever the scene loads.
        Scene,
        // Lives as long as the program: serial counters (serials keep rising across games), the
        // difficulty (chosen before the new game starts), defaults, the last tip. A load restores
        // the saved ones.
        Run,
    };

    // The field is not part of the save snapshot.
    static constexpr std::string_view kNotSaved{};

    // How a load puts a saved field back.
    enum class Load {
        // The saved value as it stands.
        AsSaved,
        // Through the field's setter, which holds it to its rule (a clamp, a default for 0).
        Through,
        // Through its setter once the sites and points are rebuilt, who hear what it sets.
        AfterRebuild,
        // Not read back: a load starts it at its start value, and the rebuild makes it anew.
        Renewed,
    };

    struct Entry {
        std::string_view name;  // the field as the code names it: "ZongMen::zongMenList"
        Category category;
        std::string_view saveKey;  // its key in the save snapshot, or kNotSaved
        Load load = Load::AsSaved;
    };

    // A saved field's key and the way a load puts it back: the third argument of ZM_WORLD_STATE
    // (a plain key is saved and read back as it stands).
    template <class Setter>
    struct SaveAs {
        std::string_view key;
        Load load;
        Setter setter;
    };
    template <class Setter>
    static constexpr SaveAs<Setter> savedThrough(std::string_view key, Setter setter) {
        return {key, Load::Through, setter};
    }
    template <class Setter>
    static constexpr SaveAs<Setter> savedAfterRebuild(std::string_view key, Setter setter) {
        return {key, Load::AfterRebuild, setter};
    }
    static constexpr SaveAs<std::nullptr_t> savedRenewed(std::string_view key) {
        return {key, Load::Renewed, nullptr};
    }

    // One value for every registered field, apart from the live fields: a fresh world to fill (a
    // load), or the world that a swap took out (a test's own).
    class Snapshot {
    public:
        // The value kept for the field named `name`; null for an unknown name or another type.
        template <class T>
        T* find(std::string_view name) {
            const int i = indexOf(name, typeid(T));
            return i < 0 || static_cast<size_t>(i) >= values_.size()
                       ? nullptr
                       : static_cast<T*>(values_[static_cast<size_t>(i)].get());
        }

    private:
        friend class WorldState;
        static int indexOf(std::string_view name, const std::type_info& type);
        std::vector<std::shared_ptr<void>> values_;
    };

    WorldState() = delete;

    // Every registered field, ordered by name.
    static std::vector<Entry> entries();

    // What a new game calls: every Game field back to its start value. Scene handles and run-long
    // fields stay.
    static void resetAll();
    static void reset(Category category);

    // Every field at its start value.
    static Snapshot fresh();
    // Exchanges the live fields with the snapshot's values: the snapshot then holds the world that
    // was live. Two swaps with one snapshot put everything back.
    static void swap(Snapshot& snapshot);

    // Registers a field reached through `field`; true, for use in a static initialiser. A name or a
    // save key registered twice is refused with an error.
    template <class T>
    static bool add(Entry entry, T& (*field)()) {
        return add(entry, field, SaveAs<std::nullptr_t>{entry.saveKey, entry.load, nullptr});
    }
    template <class T, class Setter>
    static bool add(Entry entry, T& (*field)(), SaveAs<Setter> save) {
        entry.saveKey = save.key;
        entry.load = save.key == kNotSaved ? Load::AsSaved : save.load;
        auto start = std::make_shared<const T>(field());
        Field f{entry,
                &typeid(T),
                [field, start] { field() = *start; },
                [start]() -> std::shared_ptr<void> { return std::make_shared<T>(*start); },
                [field](void* value) {
                    using std::swap;
                    swap(field(), *static_cast<T*>(value));
                },
                [field](void* out) { *static_cast<T*>(out) = field(); },
                nullptr};
        if constexpr (std::is_same_v<Setter, std::nullptr_t>) {
            if (entry.load == Load::Renewed)
                f.restore = [field, start](const void*) { field() = *start; };
            else
                f.restore = [field](const void* in) { field() = *static_cast<const T*>(in); };
        } else {
            f.restore = [setter = save.setter](const void* in) { setter(*static_cast<const T*>(in)); };
        }
        return addField(std::move(f));
    }
    static bool add(Entry entry, auto& (*field)(), std::string_view saveKey) {
        entry.saveKey = saveKey;
        return add(entry, field);
    }

    // The save's gather: the live value of the field saved under `key` into `out`. False (nothing
    // copied) when no field is saved under that key or the field is of another type.
    template <class T>
    static bool gather(std::string_view key, T& out) {
        const Field* f = savedField(key, typeid(T));
        if (f != nullptr)
            f->gather(&out);
        return f != nullptr;
    }
    // The load's restore: `in` put back into the field saved under `key` as its registration says,
    // when its load belongs to the phase (`afterRebuild` for Load::AfterRebuild, else the others).
    // False when no field of that type is saved under the key.
    template <class T>
    static bool restore(std::string_view key, const T& in, bool afterRebuild) {
        const Field* f = savedField(key, typeid(T));
        if (f != nullptr && (f->entry.load == Load::AfterRebuild) == afterRebuild)
            f->restore(&in);
        return f != nullptr;
    }

private:
    struct Field {
        Entry entry;
        const std::type_info* type;
        std::function<void()> reset;
        std::function<std::shared_ptr<void>()> fresh;
        std::function<void(void*)> swap;
        std::function<void(void*)> gather;
        std::function<void(const void*)> restore;
    };
    // The field saved under `key`, when it is of `type`; null otherwise.
    static const Field* savedField(std::string_view key, const std::type_info& type);
    static bool addField(Field field);
    // Filled by static initialisers before main; a snapshot's values stand in this order.
    static std::vector<Field>& fields();
};

#define ZM_WORLD_STATE_CONCAT_(a, b) a##b
#define ZM_WORLD_STATE_CONCAT(a, b) ZM_WORLD_STATE_CONCAT_(a, b)
#define ZM_WORLD_STATE(field, category, save)                                              \
    static const bool ZM_WORLD_STATE_CONCAT(zmWorldState_, __COUNTER__) [[maybe_unused]] = \
        ::WorldState::add(                                                                 \
            {#field, ::WorldState::Category::category, ::WorldState::kNotSaved},           \
            +[]() -> auto& { return field; }, save)
