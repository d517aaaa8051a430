/*
 * Copies values between a snapshot and the registered live fields, and compares the two sets of
 * keys. gather and restore both go through eachRegistered, which lets SaveDatas::jsonFields visit
 * the members and leaves out the own keys, so whatever holds those must handle them itself. A key
 * the registry refuses is logged and the walk goes on with the next one. disagreements returns its
 * findings as text instead.
 */
#include "saves/SaveTable.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "records/WorldState.h"

namespace {

// Calls `fn(key, member)` for every key of the snapshot with a registered field, in file order.
template <class Self, class Fn>
void eachRegistered(Self& s, Fn fn) {
    // Generic because the members differ in type; `auto&` also binds to const members when restore
    // passes a const snapshot.
    auto visit = [&fn](const char* key, auto& member) {
        if (!save_table::isOwnKey(key))
            fn(key, member);
    };
    SaveDatas::jsonFields(s, visit);
}

}  // namespace

bool save_table::isOwnKey(std::string_view key) {
    return std::any_of(kOwnKeys.begin(), kOwnKeys.end(), [key](const auto& k) { return k.first == key; });
}

void save_table::gather(SaveDatas& s) {
    eachRegistered(s, [](const char* key, auto& member) {
        // A key without its field would be written at its start value: the test of the table
        // fails on it before any player meets it.
        if (!WorldState::gather(key, member))
            ZM_LOG_ERROR("saves",
                         std::string("the snapshot key ") + key + " has no registered field of its type");
    });
}

void save_table::restore(const SaveDatas& s, bool afterRebuild) {
    eachRegistered(s, [afterRebuild](const char* key, const auto& member) {
        if (!WorldState::restore(key, member, afterRebuild))
            ZM_LOG_ERROR("saves",
                         std::string("the snapshot key ") + key + " has no registered field of its type");
    });
}

std::vector<std::string> save_table::disagreements(const std::vector<std::string>& keys) {
    std::vector<std::string> out;
    std::vector<std::string> registered;
    for (const WorldState::Entry& e : WorldState::entries()) {
        // Such a field has no key in any snapshot, so its absence there is no disagreement.
        if (e.saveKey == WorldState::kNotSaved)
            continue;
        registered.emplace_back(e.saveKey);
        if (std::find(keys.begin(), keys.end(), e.saveKey) == keys.end())
            out.push_back("the registered field " + std::string(e.name) + " (key " + std::string(e.saveKey) +
                          ") is missing from the snapshot");
    }
    for (const std::string& k : keys) {
        if (!isOwnKey(k) && std::find(registered.begin(), registered.end(), k) == registered.end())
            out.push_back("the snapshot key " + k + " has no registered field");
    }
    // The type test is a real gather into a throwaway snapshot.
    SaveDatas probe;
    eachRegistered(probe, [&out, &registered](const char* key, auto& member) {
        // Unregistered keys are skipped here, or a missing field would be reported as a wrong
        // type.
        if (std::find(registered.begin(), registered.end(), key) != registered.end() &&
            !WorldState::gather(key, member))
            out.push_back(std::string("the snapshot key ") + key + " holds another type than its field");
    });
    return out;
}
