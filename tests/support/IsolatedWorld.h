#pragma once
// A guard that gives a test every registered class-wide field at its start value (sites,
// relations, clock, counters, scene handles, ...) and puts the old world back afterwards.
#include "records/WorldState.h"

namespace testing_support {

class IsolatedWorld {
public:
    IsolatedWorld() : saved_(WorldState::fresh()) { WorldState::swap(saved_); }
    ~IsolatedWorld() { WorldState::swap(saved_); }
    IsolatedWorld(const IsolatedWorld&) = delete;
    IsolatedWorld& operator=(const IsolatedWorld&) = delete;

private:
    WorldState::Snapshot saved_;
};

}  // namespace testing_support
