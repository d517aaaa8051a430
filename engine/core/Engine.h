#pragma once
// The engine: owns the running scene, the frame clock, the repeating and delayed calls, the
// routines, the destroy queue, the pending scene load, the templates and the renderer, and runs
// one frame per step(). One engine exists at a time (Engine::get()); tests make their own.
//
// One step(frameTime):
//   1. the clock advances (frame time capped, scaled by the time scale)
//   2. input hooks (Phase::Input)
//   3. start for every component waiting for it, then Phase::BeforeUpdate hooks (physics)
//   4. update of every enabled component on an active object (those started in this frame too)
//      whose type overrides update, in the order the components woke
//   5. scaled-time calls (skipped while the time scale is 0), then unscaled-time calls
//   6. routines, then lateUpdate (as update), then Phase::AfterUpdate hooks
//   7. the destroy queue is carried out (children with their parent)
//   8. a requested scene load is carried out (then the calls waiting for its build: see
//      whenSceneBuilt)
//   9. Phase::BeforeRender hooks, then the renderer draws the scene
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/PassList.h"
#include "engine/core/Scene.h"
#include "engine/time/FrameClock.h"
#include "engine/time/TimerQueue.h"

namespace engine {

class Renderer;
class Resources;

enum class Phase { Input, BeforeUpdate, AfterUpdate, BeforeRender };

// Base of the per-engine services of other layers (the physics world, the pointer dispatcher):
// owned by the engine, destroyed with it after its scene (newest first).
class EngineService {
public:
    virtual ~EngineService() = default;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; calling it with none is a programming error.
    static Engine& get();
    static Engine* current();

    Scene& scene() { return *scene_; }
    FrameClock& clock() { return clock_; }
    TimerQueue& timers() { return timers_; }
    // Puts the scaled clock at `seconds` and moves every pending scaled-time call (delayed
    // destroys too) by the same amount, so each keeps the delay it had left. False, nothing
    // changed, for a negative or non-finite value.
    bool setScaledTime(double seconds);
    Resources& resources() { return *resources_; }

    // Advances exactly one frame.
    void step(float frameTime);
    bool inFrame() const { return inFrame_; }

    // Builds scene `name` from "scenes/<name>.json" now, replacing the current one. For start-up
    // and tests, outside a frame; inside a frame it is the same as loadScene. False (and the old
    // scene kept) when the scene file cannot be loaded.
    bool loadSceneNow(const std::string& name);
    // At the end of this frame (or of the next frame, outside one): every scene object is
    // destroyed, the scene is built anew and its components awake. Class-wide state is untouched.
    void loadScene(const std::string& name);
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    // Scene loads carried out so far.
    int sceneLoadCount() const { return sceneLoads_; }
    // True while a scene's objects are being made: a component that wakes then may not yet find
    // the objects that come after its own in the scene.
    bool buildingScene() const { return building_; }
    // Runs `fn` once every object of the scene being built exists and has woken (before any of
    // them starts), or at once when no scene is being built. Dropped when `owner` is destroyed
    // first; calls queued by these calls run in the same pass.
    void whenSceneBuilt(Component& owner, std::function<void()> fn);

    // A new object at the top of the scene, or as the last child of `parent`.
    Object* createObject(std::string name, Object* parent = nullptr);
    // A copy of `original` (a template or a live object) with all its components and their
    // settings, as the last child of `parent` (null: the top of the scene). The copy keeps the
    // original's local position; with `keepWorldPosition` it keeps its world position instead.
    Object* instantiate(const Object& original, Object* parent = nullptr, bool keepWorldPosition = false);

    // Deferred to the end of the frame (after `delay` seconds of scaled time when delay > 0).
    void destroy(Object* object, float delay = 0.0f);
    void destroy(Component* component);
    // At once, callbacks included. An object whose own code is running (a callback of it or of a
    // descendant is on the stack) is destroyed at the end of the frame instead.
    void destroyImmediate(Object* object);
    void destroyImmediate(Component* component);

    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer& renderer() { return *renderer_; }

    // Hooks for the input, physics and drawing layers, run in the order they were added; the id
    // removes the hook (a hook may remove itself or another while it runs).
    int addHook(Phase phase, std::function<void()> fn);
    void removeHook(int id);

    // The engine's service of type T, or null.
    template <class T>
    T* findService() const {
        for (const auto& [type, service] : services_) {
            if (type == std::type_index(typeid(T)))
                return static_cast<T*>(service.get());
        }
        return nullptr;
    }
    // The service of type T, made with `args` when there is none yet.
    template <class T, class... Args>
    T& service(Args&&... args) {
        if (T* t = findService<T>())
            return *t;
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *made;
        services_.emplace_back(std::type_index(typeid(T)), std::move(made));
        return ref;
    }

    // The interface layer's listener to placements and parents (see PlacementListener); null to stop.
    void setPlacementListener(PlacementListener* listener) { placementListener_ = listener; }

    // Components waiting to start: awake and enabled on an active object, not yet started.
    size_t waitingToStart() const { return passes_[Component::kStartPass].live(); }

    // Components that have awoken and are still alive.
    size_t liveComponentCount() const { return liveCount_; }
    size_t routineCount() const;

private:
    friend class Object;
    friend class Component;

    struct RoutineEntry {
        RoutineId id = 0;
        Ref<Component> owner;
        std::function<bool()> step;
        int64_t startedFrame = 0;
        bool done = false;
    };
    struct Hook {
        int id;
        std::function<void()> fn;
        bool removed = false;
    };
    struct Doomed {
        ObjectHandle object;
        Ref<Component> component;
    };

    // Life cycle (Lifecycle.cpp).
    void propagateActive(Object& object, bool parentActive);
    static void flagActive(Object& object, bool parentActive, std::vector<ObjectHandle>& changed, bool& now);
    void componentArrived(Component& component);
    void awaken(Component& component);
    void setComponentEnabled(Component& component, bool enabled);
    void markEnabled(Component& component);
    void placeMovedObject(Object& object);
    void attach(std::unique_ptr<Object> tree, Object& parent);
    void setInScene(Object& object, bool inScene);
    void destroyObjectNow(Object& object);
    void destroyComponentNow(Component& component);
    void endComponent(Component& component);
    void disable(Component& component);
    void retire(Component& component);
    void bury(Component& component);
    void forget(Component& component);
    void refreshPass(Component& component, int pass);
    void call(Component& component, void (Component::*fn)(), const char* what);
    void call(Component& component, const std::function<void()>& fn, const char* what);
    static void failed(const Component& component, const char* what, const std::exception& e);

    void runStarts();
    void runPass(int pass, void (Component::*hook)(), const char* what);

    RoutineId startRoutine(Component& owner, std::function<bool()> step);
    void stopRoutine(Component& owner, RoutineId id);
    void stopRoutines(Component& owner);
    void runRoutines();
    void runHooks(Phase phase);
    void flushDestroys();
    void clearScene();
    bool buildScene(const std::string& name);
    void runAfterBuild();

    std::unique_ptr<Scene> scene_;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineService>>> services_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Renderer> renderer_;
    FrameClock clock_;
    TimerQueue timers_;
    PassList passes_[Component::kPassCount] = {
        PassList(Component::kStartPass), PassList(Component::kUpdatePass), PassList(Component::kLatePass)};
    size_t liveCount_ = 0;
    uint64_t nextWake_ = 1;
    std::vector<Doomed> doomed_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    RoutineId nextRoutine_ = 1;
    static constexpr size_t kPhaseCount = 4;
    std::vector<std::unique_ptr<Hook>> hooks_[kPhaseCount];
    const Hook* runningHook_ = nullptr;
    int nextHook_ = 1;
    std::string pendingScene_;
    std::vector<std::pair<Ref<Component>, std::function<void()>>> afterBuild_;
    bool building_ = false;
    int sceneLoads_ = 0;
    bool inFrame_ = false;
    bool shuttingDown_ = false;
    PlacementListener* placementListener_ = nullptr;
};

// The same operations on the running engine, for game code.
Object* createObject(std::string name, Object* parent = nullptr);
Object* instantiate(const Object& original, Object* parent = nullptr, bool keepWorldPosition = false);
// Scene-wide finds (active objects only unless includeInactive; see Scene).
Object* find(std::string_view nameOrPath, bool includeInactive = false);
Object* findWithTag(std::string_view tag, bool includeInactive = false);
std::vector<Object*> findAllWithTag(std::string_view tag, bool includeInactive = false);
void destroy(Object* object, float delay = 0.0f);
void destroy(Component* component);
void destroyImmediate(Object* object);
void loadScene(const std::string& name);

}  // namespace engine
