#pragma once
// Base class of everything that gives a scene object behaviour or data (game controllers,
// widgets, bodies). Life cycle, called by the engine:
//   awake      once, when the component first exists on an object that is active in the scene
//              (at once for an active object, else at the object's first activation)
//   onEnable   after awake and whenever the component becomes enabled on an active object
//   start      once, before its first update: in the first frame that begins with it enabled and
//              active (a component made during an update starts in the next frame)
//   update, lateUpdate   once a frame while enabled and active (lateUpdate after the calls and
//              routines of the frame), in the order the components woke; only for a type that
//              overrides the hook, and only while its processing is switched on (setProcess)
//   onDisable  when disabled or its object leaves the active tree, and before onDestroy
//   onDestroy  when it is destroyed, if awake ran
// An exception thrown from any of them is logged with the object's path and does not stop the
// frame. Repeating and delayed calls and routines belong to the component and end with it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SlotTable.h"
#include "engine/time/TimerQueue.h"

namespace engine {

class Object;
class Engine;
struct ComponentType;

using RoutineId = uint64_t;

class Component {
public:
    Component();
    // Copies are made through the type's field list (ObjectCopier); this one gives a copy of a
    // type without a default constructor a fresh identity and the enabled flag.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Object& object() const { return *object_; }
    const std::string& name() const;  // the object's name
    // The registered type name ("" for a type never registered by name).
    const std::string& typeName() const;
    Ref<Component> ref() const { return Ref<Component>(this); }
    // Unique for the run, never 0 (a copy gets its own).
    int instanceId() const { return instanceId_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Whether update (setProcess) and lateUpdate (setLateProcess) are called; on by default, and
    // only ever called for a type that overrides them. Code that has nothing to do for a while
    // switches itself off so that the frame does not visit it. Off counts at once; on counts from
    // the next pass of that hook (switched on during its own pass, it waits for the next frame).
    // Disabling the component does not change the switch.
    void setProcess(bool on);
    void setLateProcess(bool on);
    bool processing() const { return process_[kUpdatePass]; }
    bool lateProcessing() const { return process_[kLatePass]; }

    // Removed and destroyed at the end of the frame.
    void destroy();
    bool destroyRequested() const { return destroyRequested_; }

    // Delayed and repeating calls, by name (see TimerQueue for the order). `delay` and `period`
    // are seconds on `clock`; the call runs whether or not the component is enabled, and ends
    // when the component is destroyed.
    void invoke(std::string name, float delay, std::function<void()> fn, Clock clock = Clock::Scaled);
    void invokeRepeating(std::string name, float delay, float period, std::function<void()> fn,
                         Clock clock = Clock::Scaled);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

    // A routine is stepped first at once, then once a frame (never twice in one frame), until it
    // returns false. Routines end when the component is destroyed or its object is deactivated
    // (disabling the component alone does not stop them).
    RoutineId startRoutine(std::function<bool()> step);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Settings, copies and the remap of handles come from the type's field list (see
    // engine/core/ComponentFields.h); settings are read when a template or scene is loaded, after
    // its whole tree exists, so object paths in them resolve.

    detail::SlotTable::Id slotId() const { return id_; }

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class Object;
    friend class Engine;
    friend class ObjectCopier;
    friend class TemplateLoader;
    friend class PassList;

    // The engine's per-frame lists (see PassList).
    static constexpr int kStartPass = 0, kUpdatePass = 1, kLatePass = 2, kPassCount = 3;

    void pruneTimers();
    void setPassProcess(int pass, bool on);

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    detail::SlotTable::Id id_;
    int32_t passSlot_[kPassCount] = {-1, -1, -1};
    uint64_t wakeOrder_ = 0;
    int instanceId_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    bool live_ = false;  // counted by the engine: awoken, not yet destroyed
    bool process_[kPassCount] = {true, true, true};
    std::vector<TimerId> timers_;
    uint32_t routineCount_ = 0;
};

}  // namespace engine
