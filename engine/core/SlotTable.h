#pragma once
// Generation-checked slots behind ObjectHandle and Ref<T>: a slot points at a live target until
// the target goes, then its generation moves on and every old handle to it reads null.
#include <cstdint>
#include <vector>

namespace engine::detail {

class SlotTable {
public:
    struct Id {
        uint32_t slot = 0;
        uint32_t generation = 0;
    };

    Id acquire(void* target) {
        uint32_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = static_cast<uint32_t>(entries_.size());
            entries_.push_back({});
        }
        entries_[slot].target = target;
        return {slot, entries_[slot].generation};
    }

    void release(Id id) {
        Entry& e = entries_[id.slot];
        e.target = nullptr;
        ++e.generation;
        free_.push_back(id.slot);
    }

    void* get(uint32_t slot, uint32_t generation) const {
        if (slot == 0 || slot >= entries_.size())
            return nullptr;
        const Entry& e = entries_[slot];
        return e.generation == generation ? e.target : nullptr;
    }

    // Slot 0 stays reserved so that a zeroed handle is "none".
    SlotTable() { entries_.push_back({}); }

private:
    struct Entry {
        void* target = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
};

// One table for objects and one for components, for the whole run (handles outlive engines).
SlotTable& objectSlots();
SlotTable& componentSlots();

// Identities for objects, components and data assets: unique for the run, never 0.
int nextInstanceId();

}  // namespace engine::detail
