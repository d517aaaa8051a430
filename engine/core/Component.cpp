/*
 * Gives a component its identity and routes its requests to the running engine. Construction takes
 * an instance id and a slot, and destruction hands the slot back after the engine has let go of
 * the component. Timed calls live in the engine's timer queue while the component keeps only their
 * ids, so the methods here match the two lists against each other. Methods that may run with no
 * engine test Engine::current(), while the others need one through Engine::get().
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"

namespace engine {

detail::SlotTable::Id detail::slotOf(const Component* component) {
    return component->slotId();
}

Component::Component() : instanceId_(detail::nextInstanceId()) {
    id_ = detail::componentSlots().acquire(this);
}

// Member order puts instanceId_ before enabled_.
Component::Component(const Component& other)
    : instanceId_(detail::nextInstanceId()), enabled_(other.enabled_) {
    // The copy takes its own slot, so references to the source do not lead to it. Object, type,
    // timers and routines stay at their defaults.
    id_ = detail::componentSlots().acquire(this);
}

Component::~Component() {
    // The engine must drop its own record of a live component before the memory goes. Without an
    // engine there is nothing to tell.
    if (live_) {
        if (Engine* e = Engine::current())
            e->forget(*this);
    }
    if (!timers_.empty() || routineCount_ > 0) {
        if (Engine* e = Engine::current())
            e->endComponent(*this);
    }
    // Released last, so the id is still held while the engine calls above run.
    detail::componentSlots().release(id_);
}

const std::string& Component::name() const {
    return object_->name();
}

const std::string& Component::typeName() const {
    static const std::string none;
    // The fallback is a static string because the method returns a reference, which must outlive
    // the call.
    return type_ ? type_->name : none;
}

void Component::setEnabled(bool enabled) {
    if (object_ && object_->inScene()) {
        Engine::get().setComponentEnabled(*this, enabled);
    } else {
        // Outside a scene only the flag changes; the engine is not involved, so this also works
        // with none running.
        enabled_ = enabled;
    }
}

bool Component::isActiveAndEnabled() const {
    // Reads the same flag that Engine::runStarts and Engine::runPass test, so the answer agrees
    // with who gets visited in a frame.
    return enableCalled_;
}

void Component::setProcess(bool on) {
    setPassProcess(kUpdatePass, on);
}

void Component::setLateProcess(bool on) {
    setPassProcess(kLatePass, on);
}

void Component::setPassProcess(int pass, bool on) {
    // The switch is stored even when the component is not live; only a live one has the engine
    // refresh its place in the pass.
    process_[pass] = on;
    if (live_)
        Engine::get().refreshPass(*this, pass);
}

void Component::destroy() {
    if (object_ && object_->inScene())
        Engine::get().destroy(this);
}

// Drops ids whose calls have ended. Running it before each add keeps timers_ from growing with
// every one-shot call ever made.
void Component::pruneTimers() {
    const TimerQueue& q = Engine::get().timers();
    std::erase_if(timers_, [&q](TimerId id) { return !q.alive(id); });
}

namespace {
bool canCall(const Component& c, const std::string& name) {
    // A component already marked for destruction is refused too, although it exists until the end
    // of the frame.
    if (c.destroyRequested() || !Engine::current() || !c.object().inScene()) {
        ZM_LOG_WARN("timer", "call '" + name + "' on a component that is not in the running scene ignored");
        return false;
    }
    return true;
}
double clockNow(Clock clock) {
    const FrameClock& fc = Engine::get().clock();
    return clock == Clock::Scaled ? fc.timeAsDouble() : fc.unscaledTimeAsDouble();
}
}  // namespace

void Component::invoke(std::string name, float delay, std::function<void()> fn, Clock clock) {
    // A destroyed component is refused silently; canCall logs a warning for its other cases.
    if (destroyed_ || !canCall(*this, name))
        return;
    pruneTimers();
    // Period 0.0 and false make this a single call; invokeRepeating passes its period and true
    // instead.
    timers_.push_back(Engine::get().timers().add(clock, clockNow(clock), this, std::move(name), delay, 0.0,
                                                 false, std::move(fn)));
}

void Component::invokeRepeating(std::string name, float delay, float period, std::function<void()> fn,
                                Clock clock) {
    if (destroyed_ || !canCall(*this, name))
        return;
    pruneTimers();
    timers_.push_back(Engine::get().timers().add(clock, clockNow(clock), this, std::move(name), delay, period,
                                                 true, std::move(fn)));
}

// Names need not be unique: every pending call with this name is cancelled. An id the queue no
// longer knows yields a null name and is skipped.
void Component::cancelInvoke(std::string_view name) {
    Engine* e = Engine::current();
    if (!e)
        return;
    for (TimerId id : timers_) {
        const std::string* n = e->timers().name(id);
        if (n && *n == name)
            e->timers().cancel(id);
    }
    pruneTimers();
}

void Component::cancelInvoke() {
    Engine* e = Engine::current();
    if (!e)
        return;
    for (TimerId id : timers_)
        e->timers().cancel(id);
    timers_.clear();
}

bool Component::isInvoking(std::string_view name) const {
    Engine* e = Engine::current();
    if (!e)
        return false;
    for (TimerId id : timers_) {
        const std::string* n = e->timers().name(id);
        if (n && *n == name)
            return true;
    }
    return false;
}

// A filled timers_ proves nothing, since ids of finished calls stay until the next prune, so each
// one is checked with the queue.
bool Component::isInvoking() const {
    Engine* e = Engine::current();
    if (!e)
        return false;
    for (TimerId id : timers_) {
        if (e->timers().alive(id))
            return true;
    }
    return false;
}

RoutineId Component::startRoutine(std::function<bool()> step) {
    // The object has to be active, but the component's enabled flag does not matter. A refusal
    // returns 0.
    if (destroyed_ || !object_ || !object_->activeInHierarchy()) {
        ZM_LOG_WARN("routine", "a routine cannot start on a component whose object is not active");
        return 0;
    }
    return Engine::get().startRoutine(*this, std::move(step));
}

void Component::stopRoutine(RoutineId id) {
    if (Engine* e = Engine::current())
        e->stopRoutine(*this, id);
}

void Component::stopAllRoutines() {
    if (Engine* e = Engine::current())
        e->stopRoutines(*this);
}

}  // namespace engine
