#pragma once
// A list of listeners called in the order they were added (a button's click, a slider's change).
// Listeners may be added or removed while the event runs: the running call sees the list as it was
// when it began, minus those removed meanwhile.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // The id removes the listener again.
    int addListener(Listener fn) {
        const int id = nextId_++;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), true}));
        return id;
    }
    void removeListener(int id) {
        for (auto& e : entries_) {
            if (e->id == id)
                e->live = false;
        }
        std::erase_if(entries_, [](const auto& e) { return !e->live; });
    }
    void removeAllListeners() {
        for (auto& e : entries_)
            e->live = false;
        entries_.clear();
    }
    int listenerCount() const { return static_cast<int>(entries_.size()); }

    void invoke(Args... args) const {
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e->live)
                e->fn(args...);
        }
    }

private:
    struct Entry {
        int id;
        Listener fn;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace engine
