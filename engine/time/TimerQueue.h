#pragma once
// Repeating and delayed calls. Each call has a name and usually an owning component (it ends with
// it); it runs on scaled time (none while the time scale is 0) or on unscaled time. Firing order
// is due time, then registration order. A frame that covers several periods fires a repeating
// call once per period, in order, interleaved with the other calls by due time. A call registered
// while the calls of a frame run fires at the earliest in the next frame; a repeating call with a
// period of 0 or less fires once a frame.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

enum class Clock { Scaled, Unscaled };

struct TimerId {
    uint32_t index = 0;
    uint32_t generation = 0;
};

class TimerQueue {
public:
    // `owner` may be null for engine-owned calls (delayed destroys). `now` is the clock's time.
    TimerId add(Clock clock, double now, Component* owner, std::string name, double delay, double period,
                bool repeating, std::function<void()> fn);
    bool alive(TimerId id) const;
    const std::string* name(TimerId id) const;
    void cancel(TimerId id);
    void cancelAll();

    // Moves every pending call of `clock` by `seconds`, so that calls keep their delays when that
    // clock jumps (a restored world). Order is unchanged: every due time moves alike.
    void shift(Clock clock, double seconds);

    // Fires every call of `clock` due at or before `now`.
    void run(Clock clock, double now);

    size_t size() const { return liveCount_; }
    // Entries waiting in the due-time queues, cancelled ones included (tests).
    size_t queued() const { return scaled_.size() + unscaled_.size(); }

private:
    struct Timer {
        double due = 0;
        double period = 0;
        uint64_t seq = 0;
        uint64_t blockedPass = 0;  // the pass in which it may not fire
        std::string name;
        std::function<void()> fn;
        Ref<Component> owner;
        bool hasOwner = false;
        bool repeating = false;
        bool live = false;
        uint32_t generation = 1;
        Clock clock = Clock::Scaled;
    };
    struct Due {
        double due;
        uint64_t seq;
        uint32_t index;
        uint32_t generation;
    };
    struct Later {
        bool operator()(const Due& a, const Due& b) const {
            return a.due != b.due ? a.due > b.due : a.seq > b.seq;
        }
    };

    void release(uint32_t index);
    void push(Clock clock, Due due);
    static void popTop(std::vector<Due>& h);
    // Restores the heap after the first entry moved later.
    static void siftDownTop(std::vector<Due>& h);
    std::vector<Due>& heap(Clock clock) { return clock == Clock::Scaled ? scaled_ : unscaled_; }

    std::vector<Timer> timers_;
    std::vector<uint32_t> free_;
    std::vector<Due> scaled_;
    std::vector<Due> unscaled_;
    std::vector<Due> held_;
    uint64_t nextSeq_ = 1;
    uint64_t pass_ = 0;
    bool running_ = false;
    size_t liveCount_ = 0;
};

}  // namespace engine
