#pragma once
// The one list of the game's class-wide fields. Every class-wide field of the game (records, world,
// interface) is registered once, from the file that defines it, with what resets it and its key in
// the save snapshot. A new game, a load (build a whole new world, validate it, then swap it in) and
// the tests' isolation all walk this list, so none of them can forget a field:
//
//   ZM_WORLD_STATE(ZongMen::zongMenList, Game, "zmList");
//   ZM_WORLD_STATE(MyItem::idStart, Run, WorldState::kNotSaved);
//
// A field's start value is the value it holds when it registers, i.e. its initialiser: register it
// in the file that defines it, below the definition. scripts/check-layers.sh refuses a class-wide
// field of a game header that is neither registered nor exempted there with a reason.
#include <functional>
#include <memory>
#include <string_view>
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

    struct Entry {
        std::string_view name;  // the field as the code names it: "ZongMen::zongMenList"
        Category category;
        std::string_view saveKey;  // its key in the save snapshot, or kNotSaved
    };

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
        auto start = std::make_shared<const T>(field());
        return addField({entry, &typeid(T), [field, start] { field() = *start; },
                         [start]() -> std::shared_ptr<void> { return std::make_shared<T>(*start); },
                         [field](void* value) {
                             using std::swap;
                             swap(field(), *static_cast<T*>(value));
                         }});
    }

private:
    struct Field {
        Entry entry;
        const std::type_info* type;
        std::function<void()> reset;
        std::function<std::shared_ptr<void>()> fresh;
        std::function<void(void*)> swap;
    };
    static bool addField(Field field);
    // Filled by static initialisers before main; a snapshot's values stand in this order.
    static std::vector<Field>& fields();
};

#define ZM_WORLD_STATE_CONCAT_(a, b) a##b
#define ZM_WORLD_STATE_CONCAT(a, b) ZM_WORLD_STATE_CONCAT_(a, b)
#define ZM_WORLD_STATE(field, category, saveKey)                                           \
    static const bool ZM_WORLD_STATE_CONCAT(zmWorldState_, __COUNTER__) [[maybe_unused]] = \
        ::WorldState::add(                                                                 \
            {#field, ::WorldState::Category::category, saveKey}, +[]() -> auto& { return field; })
