/*
 * Each component stores its own index in entries_ under passSlot_[pass_], negative when it is out,
 * so add, remove and contains need no search; tidy() rewrites those indices after it moves
 * entries.
 */
#include "engine/core/PassList.h"

#include <algorithm>

namespace engine {

void PassList::add(Component& c) {
    if (contains(c))
        return;
    if (c.wakeOrder_ < lastOrder_)
        unordered_ = true;
    lastOrder_ = std::max(lastOrder_, c.wakeOrder_);
    c.passSlot_[pass_] = static_cast<int32_t>(entries_.size());
    entries_.push_back(&c);
}

void PassList::remove(Component& c) {
    const int32_t slot = c.passSlot_[pass_];
    if (slot < 0)
        return;
    entries_[static_cast<size_t>(slot)] = nullptr;
    c.passSlot_[pass_] = -1;
    ++holes_;
}

void PassList::tidy() {
    // Of 10 entries, 2 holes are left standing (8 < 10) and 3 are closed (12); a list out of order
    // is tidied whatever its holes.
    if (!unordered_ && (holes_ == 0 || holes_ * 4 < entries_.size()))
        return;
    std::erase(entries_, nullptr);
    if (unordered_) {
        std::sort(entries_.begin(), entries_.end(),
                  [](const Component* a, const Component* b) { return a->wakeOrder_ < b->wakeOrder_; });
    }
    for (size_t i = 0; i < entries_.size(); ++i)
        entries_[i]->passSlot_[pass_] = static_cast<int32_t>(i);
    holes_ = 0;
    unordered_ = false;
    lastOrder_ = entries_.empty() ? 0 : entries_.back()->wakeOrder_;
}

}  // namespace engine
