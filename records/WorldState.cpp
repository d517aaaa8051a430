/*
 * Keeps the list of registered fields and runs the reset, snapshot, save and load operations over
 * it. Each entry carries type-erased functions made by add(), so the code here handles values
 * through void pointers and relies on the stored type_info to match them. Registration order is
 * the shared key between the list and a snapshot: value i belongs to field i.
 */
#include "records/WorldState.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"

// A local static, because static initialisers of other files call this before main, possibly ahead
// of this file's own.
std::vector<WorldState::Field>& WorldState::fields() {
    static std::vector<Field> all;
    return all;
}

bool WorldState::addField(Field field) {
    for (const Field& f : fields()) {
        // Unsaved fields all carry kNotSaved, so that key may repeat; a real key may not.
        const bool sameKey = field.entry.saveKey != kNotSaved && f.entry.saveKey == field.entry.saveKey;
        if (f.entry.name == field.entry.name || sameKey) {
            // A second owner of a field or of a save key would make a reset or a load ambiguous.
            ZM_LOG_ERROR("world", "class-wide field " + std::string(field.entry.name) + " registered over " +
                                      std::string(f.entry.name));
            return false;
        }
    }
    fields().push_back(std::move(field));
    return true;
}

std::vector<WorldState::Entry> WorldState::entries() {
    std::vector<Entry> out;
    out.reserve(fields().size());
    for (const Field& f : fields())
        out.push_back(f.entry);
    // Sorts the copy only. Reordering fields() itself would break the match with snapshots already
    // made.
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return out;
}

void WorldState::resetAll() {
    reset(Category::Game);
}

void WorldState::reset(Category category) {
    for (const Field& f : fields()) {
        if (f.entry.category == category)
            f.reset();
    }
}

WorldState::Snapshot WorldState::fresh() {
    Snapshot s;
    s.values_.reserve(fields().size());
    for (const Field& f : fields())
        s.values_.push_back(f.fresh());
    return s;
}

// Only the contents trade places; the snapshot keeps its pointers. A snapshot taken before a
// further field was registered is one value short and is refused whole.
void WorldState::swap(Snapshot& snapshot) {
    // A snapshot made by fresh() has a value for every field; any other (an empty one) would swap
    // half a world.
    if (snapshot.values_.size() != fields().size()) {
        ZM_LOG_ERROR("world", "world snapshot of " + std::to_string(snapshot.values_.size()) +
                                  " fields for " + std::to_string(fields().size()) + " refused");
        return;
    }
    for (size_t i = 0; i < fields().size(); ++i)
        fields()[i].swap(snapshot.values_[i].get());
}

const WorldState::Field* WorldState::savedField(std::string_view key, const std::type_info& type) {
    if (key == kNotSaved)
        return nullptr;
    for (const Field& f : fields()) {
        // Keys are unique, so the search can stop at the first match. The type test must come
        // before the pointer is handed out, since gather and restore cast void pointers to that
        // type.
        if (f.entry.saveKey == key)
            return *f.type == type ? &f : nullptr;
    }
    return nullptr;
}

int WorldState::Snapshot::indexOf(std::string_view name, const std::type_info& type) {
    const auto& all = WorldState::fields();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].entry.name == name)
            return *all[i].type == type ? static_cast<int>(i) : -1;
    }
    return -1;
}
