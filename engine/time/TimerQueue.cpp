#include "engine/time/TimerQueue.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"

namespace engine {

TimerId TimerQueue::add(Clock clock, double now, Component* owner, std::string name, double delay,
                        double period, bool repeating, std::function<void()> fn) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(timers_.size());
        timers_.emplace_back();
    }
    Timer& t = timers_[index];
    t.due = now + (delay > 0 ? delay : 0.0);
    t.period = period;
    t.seq = nextSeq_++;
    t.blockedPass = running_ ? pass_ : 0;
    t.name = std::move(name);
    t.fn = std::move(fn);
    t.owner = owner;
    t.hasOwner = owner != nullptr;
    t.repeating = repeating;
    t.live = true;
    t.clock = clock;
    ++liveCount_;
    push(clock, {t.due, t.seq, index, t.generation});
    return {index, t.generation};
}

void TimerQueue::push(Clock clock, Due due) {
    auto& h = heap(clock);
    // Cancelled calls leave their entries behind until they come due; a caller that keeps
    // cancelling and restarting a long delay would grow the heap without end.
    if (!running_ && h.size() > 64 && h.size() > 2 * liveCount_) {
        std::erase_if(h, [this](const Due& d) {
            return d.index >= timers_.size() || !timers_[d.index].live ||
                   timers_[d.index].generation != d.generation;
        });
        std::make_heap(h.begin(), h.end(), Later{});
    }
    h.push_back(due);
    std::push_heap(h.begin(), h.end(), Later{});
}

bool TimerQueue::alive(TimerId id) const {
    return id.index < timers_.size() && timers_[id.index].live &&
           timers_[id.index].generation == id.generation;
}

const std::string* TimerQueue::name(TimerId id) const {
    return alive(id) ? &timers_[id.index].name : nullptr;
}

void TimerQueue::release(uint32_t index) {
    Timer& t = timers_[index];
    t.live = false;
    ++t.generation;
    t.owner = nullptr;
    t.name.clear();
    // The function may be the one running right now; run() keeps it alive until it returns.
    t.fn = nullptr;
    free_.push_back(index);
    --liveCount_;
}

void TimerQueue::cancel(TimerId id) {
    if (alive(id))
        release(id.index);
}

void TimerQueue::cancelAll() {
    for (uint32_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].live)
            release(i);
    }
    scaled_.clear();
    unscaled_.clear();
}

void TimerQueue::shift(Clock clock, double seconds) {
    for (Timer& t : timers_) {
        if (t.live && t.clock == clock)
            t.due += seconds;
    }
    // Entries of cancelled calls move too: they are dropped by their generation, not their time.
    for (Due& d : heap(clock))
        d.due += seconds;
    if (running_) {
        for (Due& d : held_) {
            if (d.index < timers_.size() && timers_[d.index].clock == clock)
                d.due += seconds;
        }
    }
}

void TimerQueue::popTop(std::vector<Due>& h) {
    std::pop_heap(h.begin(), h.end(), Later{});
    h.pop_back();
}

void TimerQueue::siftDownTop(std::vector<Due>& h) {
    const Due moving = h.front();
    const size_t n = h.size();
    size_t at = 0;
    for (;;) {
        size_t child = 2 * at + 1;
        if (child >= n)
            break;
        if (child + 1 < n && Later{}(h[child], h[child + 1]))
            ++child;  // the earlier of the two
        if (!Later{}(moving, h[child]))
            break;
        h[at] = h[child];
        at = child;
    }
    h[at] = moving;
}

void TimerQueue::run(Clock clock, double now) {
    auto& h = heap(clock);
    ++pass_;
    running_ = true;
    held_.clear();
    while (!h.empty() && h.front().due <= now) {
        const Due due = h.front();
        Timer* t = due.index < timers_.size() ? &timers_[due.index] : nullptr;
        if (!t || !t->live || t->generation != due.generation) {
            popTop(h);  // cancelled
            continue;
        }
        if (t->blockedPass == pass_) {
            popTop(h);
            held_.push_back(due);
            continue;
        }
        Component* owner = t->hasOwner ? t->owner.get() : nullptr;
        if (t->hasOwner && !owner) {
            popTop(h);
            release(due.index);
            continue;
        }
        // The call runs from here: it may cancel itself or add calls (which may move the list).
        std::function<void()> fn = std::move(t->fn);
        std::string onceName;
        const TimerId id{due.index, t->generation};
        const bool repeating = t->repeating;
        if (repeating) {
            if (t->period > 0) {
                t->due += t->period;
            } else {
                t->due = now;
                t->blockedPass = pass_;
            }
            // Its next time goes where it was: one walk down the heap instead of a pop and a push.
            h.front().due = t->due;
            siftDownTop(h);
        } else {
            popTop(h);
            onceName = std::move(t->name);
            release(due.index);
        }
        {
            // Keep the owner's object from an immediate destroy while its call runs.
            Object::BusyGuard guard(owner ? &owner->object() : nullptr);
            try {
                fn();
            } catch (const std::exception& e) {
                const std::string* n = name(id);
                ZM_LOG_ERROR("timer", "call '" + (n ? *n : onceName) + "' failed: " + e.what());
            }
        }
        if (repeating && alive(id))
            timers_[id.index].fn = std::move(fn);
    }
    for (const Due& d : held_)
        push(clock, d);
    held_.clear();
    running_ = false;
}

}  // namespace engine
