#pragma once
// The components that one per-frame pass visits (start, update or lateUpdate), in the order they
// woke. Taking one out leaves a hole, so a pass that is running never sees its entries move and
// skips the ones that went during it; holes are closed by tidy(), between passes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class PassList {
public:
    explicit PassList(int pass) : pass_(pass) {}

    bool contains(const Component& c) const { return c.passSlot_[pass_] >= 0; }
    // At the end; an entry that woke earlier than the last one puts the list out of order until
    // the next tidy().
    void add(Component& c);
    void remove(Component& c);

    // Entries, holes included: a pass walks [0, size()) as it stood when the pass began.
    size_t size() const { return entries_.size(); }
    // Entries without the holes.
    size_t live() const { return entries_.size() - holes_; }
    Component* operator[](size_t i) const { return entries_[i]; }

    // Closes the holes once they are a quarter of the list, and restores the wake order.
    void tidy();

private:
    std::vector<Component*> entries_;
    size_t holes_ = 0;
    uint64_t lastOrder_ = 0;
    int pass_;
    bool unordered_ = false;
};

}  // namespace engine
