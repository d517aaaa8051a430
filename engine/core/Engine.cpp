/*
 * Drives the scene frame by frame and carries out creation, destruction and scene changes. One
 * step advances the clock, then runs hooks, starts, updates, timers, routines and late updates,
 * and only after that destroys what was doomed, swaps in a requested scene and renders. Callbacks
 * may create, stop or destroy things while a list is being walked, so the loops go by index,
 * removals are mostly flagged first and erased later, and objects running their own code are
 * destroyed at the end of the frame. A single global pointer names the running engine.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/assets/Resources.h"
#include "engine/core/ObjectCopier.h"
#include "engine/platform/Log.h"
#include "engine/render/NullRenderer.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine()
    : scene_(std::make_unique<Scene>()),
      resources_(std::make_unique<Resources>()),
      renderer_(std::make_unique<NullRenderer>()) {
    // The members above are built before g_current is set, so their constructors cannot reach this
    // engine through get().
    assert(!g_current && "one engine at a time");
    g_current = this;
}

// The order matters: g_current is cleared last, so component destructors run by clearScene still
// find the engine. Services go from the back, so a later one is gone before those added ahead of
// it.
Engine::~Engine() {
    shuttingDown_ = true;
    clearScene();
    timers_.cancelAll();
    routines_.clear();
    while (!services_.empty())
        services_.pop_back();
    resources_.reset();
    scene_.reset();
    g_current = nullptr;
}

// For callers that require an engine. Code that may run without one, such as a component's
// destructor, uses current() and tests for null.
Engine& Engine::get() {
    assert(g_current && "no engine is running");
    return *g_current;
}

Engine* Engine::current() {
    return g_current;
}

bool Engine::setScaledTime(double seconds) {
    const double before = clock_.timeAsDouble();
    if (!clock_.setTime(seconds))
        return false;
    // The queue gets the size of the jump, not the new time: going from 10 to 25 seconds passes
    // 15. A refused time returns earlier and leaves the timers alone.
    timers_.shift(Clock::Scaled, seconds - before);
    return true;
}

void Engine::step(float frameTime) {
    inFrame_ = true;
    clock_.advance(frameTime);
    runHooks(Phase::Input);
    runStarts();
    runHooks(Phase::BeforeUpdate);
    runPass(Component::kUpdatePass, &Component::update, "update");

    // At time scale 0 scaled timers are not run at all, not even those already due; unscaled ones
    // still are.
    if (clock_.timeScale() > 0.0f)
        timers_.run(Clock::Scaled, clock_.timeAsDouble());
    timers_.run(Clock::Unscaled, clock_.unscaledTimeAsDouble());
    runRoutines();
    runPass(Component::kLatePass, &Component::lateUpdate, "lateUpdate");
    runHooks(Phase::AfterUpdate);

    // Runs before the scene swap and the rendering, so objects destroyed during the frame are not
    // drawn.
    flushDestroys();
    if (!pendingScene_.empty()) {
        // A load asked for while this one runs waits for the next frame.
        std::string name = std::move(pendingScene_);
        // A moved-from string has no guaranteed content, so it is emptied explicitly; otherwise
        // the next frame could take it for another request.
        pendingScene_.clear();
        buildScene(name);
        // Carries out destroys asked for while the new scene was being built, before it is first
        // rendered.
        flushDestroys();
    }
    runHooks(Phase::BeforeRender);
    renderer_->render(*scene_);
    inFrame_ = false;
}

bool Engine::loadSceneNow(const std::string& name) {
    // Inside a frame, or from a callback of a scene object, the scene cannot go at once.
    if (inFrame_ || scene_->rootObject().busyInSubtree()) {
        // True here means only that the request was queued; a scene that fails to load is reported
        // later, in the log.
        loadScene(name);
        return true;
    }
    const bool ok = buildScene(name);
    flushDestroys();
    return ok;
}

void Engine::loadScene(const std::string& name) {
    // There is one slot, so of several requests in a frame the last one wins.
    pendingScene_ = name;
}

bool Engine::buildScene(const std::string& name) {
    // The layout is loaded before anything is torn down, so a failure leaves the current scene
    // untouched.
    const Object* layout = resources_->loadScene(name);
    if (!layout) {
        ZM_LOG_ERROR("scene", "scene '" + name + "' cannot be loaded (the errors above say why); " +
                                  (sceneLoads_ > 0 ? "the current scene '" + scene_->name() + "' stays"
                                                   : std::string("there is no scene to keep")));
        return false;
    }
    clearScene();
    scene_->name_ = name;
    ++sceneLoads_;
    // While this is set, whenSceneBuilt queues its calls, so they run once all top-level objects
    // exist rather than midway through the loop.
    building_ = true;
    for (int i = 0; i < layout->childCount(); ++i)
        instantiate(*layout->child(i), nullptr, false);
    building_ = false;
    runAfterBuild();
    return true;
}

void Engine::whenSceneBuilt(Component& owner, std::function<void()> fn) {
    if (!building_) {
        call(owner, fn, "a call after the scene's build");
        return;
    }
    afterBuild_.emplace_back(Ref<Component>(&owner), std::move(fn));
}

void Engine::runAfterBuild() {
    // By index: a call may queue another (it runs in this pass, the scene being complete).
    for (size_t i = 0; i < afterBuild_.size(); ++i) {
        Component* owner = afterBuild_[i].first.get();
        std::function<void()> fn = std::move(afterBuild_[i].second);
        // The owner may have been destroyed since it queued the call; the call is then dropped.
        if (owner && !owner->destroyed_)
            call(*owner, fn, "a call after the scene's build");
    }
    afterBuild_.clear();
}

void Engine::clearScene() {
    Object& root = scene_->rootObject();
    // The count is read again on each round, so children added by a callback during the teardown
    // are destroyed as well.
    while (root.childCount() > 0)
        destroyObjectNow(*root.child(root.childCount() - 1));
    flushDestroys();
    // Engine-owned calls (delayed destroys) pointed into the old scene; component calls ended
    // with their components.
    timers_.cancelAll();
    // Only flagged here; runRoutines erases the entries.
    for (auto& r : routines_)
        r->done = true;
}

Object* Engine::createObject(std::string name, Object* parent) {
    auto object = std::make_unique<Object>(std::move(name));
    Object* raw = object.get();
    attach(std::move(object), parent ? *parent : scene_->rootObject());
    return raw;
}

Object* Engine::instantiate(const Object& original, Object* parent, bool keepWorldPosition) {
    Object& target = parent ? *parent : scene_->rootObject();
    // Read before the copy is attached, as the position to restore under the new parent.
    const Vec3 world = original.position();
    std::unique_ptr<Object> copy = ObjectCopier::copy(original);
    Object* raw = copy.get();
    if (keepWorldPosition) {
        // Position the copy before it wakes so that awake already sees where it stands.
        target.adoptChild(std::move(copy));
        raw->setPosition(world);
        std::unique_ptr<Object> again = raw->detachFromParent();
        attach(std::move(again), target);
    } else {
        attach(std::move(copy), target);
    }
    return raw;
}

void Engine::destroy(Object* object, float delay) {
    if (!object || !object->inScene_ || object->isSceneRoot_)
        return;
    if (delay > 0.0f) {
        // The handle, not the pointer, is captured: the object may be gone when the timer fires,
        // and the call then does nothing. The delay counts scaled time, so it stands still while
        // the game is paused.
        ObjectHandle h(object);
        timers_.add(Clock::Scaled, clock_.timeAsDouble(), nullptr, "destroy", delay, 0, false, [h] {
            if (Object* o = h.get())
                o->destroy();
        });
        return;
    }
    if (object->destroyRequested_)
        return;
    // The flag keeps an object from being queued twice, however often destroy is called in a
    // frame.
    object->destroyRequested_ = true;
    doomed_.push_back({ObjectHandle(object), {}});
}

void Engine::destroy(Component* component) {
    if (!component || component->destroyRequested_)
        return;
    component->destroyRequested_ = true;
    doomed_.push_back({{}, Ref<Component>(component)});
}

void Engine::destroyImmediate(Object* object) {
    if (!object || object->isSceneRoot_)
        return;
    // Destroying an object whose code, or a descendant's, is on the call stack would free what is
    // still running, so it is put off.
    if (object->busyInSubtree()) {
        ZM_LOG_WARN("scene", std::string(1, '\'')
                                 .append(object->path())
                                 .append("' is running its own code; destroyed at the end of the frame"));
        destroy(object);
        return;
    }
    destroyObjectNow(*object);
}

void Engine::destroyImmediate(Component* component) {
    if (!component)
        return;
    // Only the component's own object is tested here, not its subtree.
    if (component->object_ && component->object_->busy_ > 0) {
        destroy(component);
        return;
    }
    destroyComponentNow(*component);
}

void Engine::flushDestroys() {
    // Entries added by onDisable / onDestroy of the doomed are carried out in the same flush.
    for (size_t i = 0; i < doomed_.size(); ++i) {
        // Copied, because a callback may add to doomed_ and move its elements. The handles come
        // back null for anything already destroyed, for example a child that went with its parent.
        Doomed d = doomed_[i];
        if (Object* o = d.object.get()) {
            destroyObjectNow(*o);
        } else if (Component* c = d.component.get()) {
            destroyComponentNow(*c);
        }
    }
    doomed_.clear();
}

void Engine::setRenderer(std::unique_ptr<Renderer> renderer) {
    // Null selects the null renderer, so step can call renderer_ without a test.
    renderer_ = renderer ? std::move(renderer) : std::make_unique<NullRenderer>();
}

int Engine::addHook(Phase phase, std::function<void()> fn) {
    // Ids come from one counter for all phases, which is why removeHook needs no phase.
    const int id = nextHook_++;
    hooks_[static_cast<size_t>(phase)].push_back(std::make_unique<Hook>(Hook{id, std::move(fn)}));
    return id;
}

namespace {
template <class List>
void eraseRemoved(List& list) {
    std::erase_if(list, [](const auto& h) { return h->removed; });
}
}  // namespace

void Engine::removeHook(int id) {
    for (auto& list : hooks_) {
        for (auto& h : list) {
            if (h->id != id)
                continue;
            h->removed = true;
            // A hook that removes itself is still running; runHooks lets it go once it returns.
            if (h.get() != runningHook_)
                h->fn = nullptr;
        }
        // While a hook runs, nothing is erased, as that would shift the entries under the index in
        // runHooks. The flagged entry goes at the end of its phase's next pass.
        if (!runningHook_)
            eraseRemoved(list);
    }
}

void Engine::runHooks(Phase phase) {
    auto& list = hooks_[static_cast<size_t>(phase)];
    // By index: a hook may add hooks (they run in this pass too); entries are boxed, so a hook
    // keeps its place in memory while the list grows.
    for (size_t i = 0; i < list.size(); ++i) {
        Hook* h = list[i].get();
        if (h->removed)
            continue;
        runningHook_ = h;
        try {
            h->fn();
        } catch (const std::exception& e) {
            ZM_LOG_ERROR("engine", std::string("frame hook failed: ") + e.what());
        }
        runningHook_ = nullptr;
        if (h->removed)
            h->fn = nullptr;
    }
    eraseRemoved(list);
}

void Engine::runStarts() {
    PassList& waiting = passes_[Component::kStartPass];
    waiting.tidy();
    // A component that wakes during this pass starts in the next frame.
    const size_t count = waiting.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = waiting[i];
        if (c && c->enableCalled_) {
            // Marked and taken off the list before the call, so start runs once even if it fails
            // or changes the component's state.
            c->started_ = true;
            waiting.remove(*c);
            call(*c, &Component::start, "start");
        }
    }
}

void Engine::runPass(int pass, void (Component::*hook)(), const char* what) {
    PassList& list = passes_[pass];
    list.tidy();
    // Fixed before the loop, so components that join during the pass wait for the next one. Slots
    // may be null by the time they are reached.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // A component enabled after this frame's runStarts has not started yet and is passed over
        // until it has.
        if (c && c->started_ && c->enableCalled_)
            call(*c, hook, what);
    }
}

// Takes the first step inside this call, so the routine may already be over when its id is
// returned. The entry is boxed and listed before that step, so raw stays valid if the step starts
// further routines.
RoutineId Engine::startRoutine(Component& owner, std::function<bool()> step) {
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextRoutine_++;
    entry->owner = &owner;
    entry->step = std::move(step);
    // Keeps runRoutines from stepping it again in the same frame: started in the update of frame
    // 40, it is next stepped in frame 41.
    entry->startedFrame = clock_.frameCount();
    RoutineEntry* raw = entry.get();
    routines_.push_back(std::move(entry));
    ++owner.routineCount_;
    bool keep = false;
    {
        // Marks the object busy, so a destroyImmediate from within the step is put off and the
        // owner is still there for the error message.
        Object::BusyGuard guard(owner.object_);
        try {
            keep = raw->step();
        } catch (const std::exception& e) {
            ZM_LOG_ERROR("routine", "routine of '" + owner.object().path() + "' failed: " + e.what());
        }
    }
    // An exception leaves keep false and so ends the routine. If the step stopped itself, done is
    // already set and the count already lowered; lowering it again would make it wrong.
    if (!keep && !raw->done) {
        raw->done = true;
        if (Component* c = raw->owner.get())
            --c->routineCount_;
    }
    return raw->id;
}

void Engine::stopRoutine(Component& owner, RoutineId id) {
    for (auto& r : routines_) {
        if (r->id == id && !r->done && r->owner.get() == &owner) {
            // Flagged, not erased, since the caller may be a step inside the loop of runRoutines.
            r->done = true;
            --owner.routineCount_;
        }
    }
}

void Engine::stopRoutines(Component& owner) {
    if (owner.routineCount_ == 0)
        return;
    for (auto& r : routines_) {
        if (!r->done && r->owner.get() == &owner)
            r->done = true;
    }
    owner.routineCount_ = 0;
}

void Engine::runRoutines() {
    // Routines started by a step are appended beyond this count and have already had their first
    // step.
    const size_t count = routines_.size();
    const int64_t frame = clock_.frameCount();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry* r = routines_[i].get();
        if (r->done || r->startedFrame == frame)
            continue;
        Component* owner = r->owner.get();
        if (!owner) {
            r->done = true;
            continue;
        }
        bool keep = false;
        {
            Object::BusyGuard guard(owner->object_);
            try {
                keep = r->step();
            } catch (const std::exception& e) {
                ZM_LOG_ERROR("routine", "routine of '" + owner->object().path() + "' failed: " + e.what());
            }
        }
        if (!keep && !r->done) {
            r->done = true;
            if (Component* c = r->owner.get())
                --c->routineCount_;
        }
    }
    // Erased only after the loop, when no step is running and no index is in use.
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& r) { return r->done; });
}

size_t Engine::routineCount() const {
    size_t n = 0;
    // Stopped entries can linger until the next runRoutines, so the list's size would be too high.
    for (const auto& r : routines_)
        n += r->done ? 0 : 1;
    return n;
}

// This and the functions below forward to the running engine and need one to exist, as get() does
// not return null.
Object* createObject(std::string name, Object* parent) {
    return Engine::get().createObject(std::move(name), parent);
}
Object* instantiate(const Object& original, Object* parent, bool keepWorldPosition) {
    return Engine::get().instantiate(original, parent, keepWorldPosition);
}
Object* find(std::string_view nameOrPath, bool includeInactive) {
    return Engine::get().scene().find(nameOrPath, includeInactive);
}
Object* findWithTag(std::string_view tag, bool includeInactive) {
    return Engine::get().scene().findWithTag(tag, includeInactive);
}
std::vector<Object*> findAllWithTag(std::string_view tag, bool includeInactive) {
    return Engine::get().scene().findAllWithTag(tag, includeInactive);
}
void destroy(Object* object, float delay) {
    Engine::get().destroy(object, delay);
}
void destroy(Component* component) {
    Engine::get().destroy(component);
}
void destroyImmediate(Object* object) {
    Engine::get().destroyImmediate(object);
}
void loadScene(const std::string& name) {
    Engine::get().loadScene(name);
}

}  // namespace engine
