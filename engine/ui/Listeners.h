#pragma once
// A list of callbacks a widget calls (a button's clicks, a slider's changes). Game code often
// removes every listener before adding its own, so removeAll and add keep it at exactly one.
// Listeners are not copied with their widget: a copied template starts with none, as its
// callbacks would point at the original's owners.
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace engine::ui {

template <class... Args>
class Listeners {
public:
    using Fn = std::function<void(Args...)>;

    Listeners() = default;
    Listeners(const Listeners&) {}
    Listeners& operator=(const Listeners&) { return *this; }

    // The id removes it again.
    int add(Fn fn) {
        const int id = nextId_++;
        entries_.push_back({id, std::move(fn)});
        return id;
    }
    void remove(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAll() { entries_.clear(); }
    int count() const { return static_cast<int>(entries_.size()); }

    // Calls a snapshot, so that a listener may add or remove listeners (its own included). A
    // listener that throws is logged and the others still run.
    void invoke(Args... args) const {
        if (entries_.empty())
            return;
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            try {
                e.fn(args...);
            } catch (const std::exception& ex) {
                ZM_LOG_ERROR("ui", std::string("a listener failed: ") + ex.what());
            }
        }
    }

private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace engine::ui
