/*
 * Steps an engine frame by frame and checks which component callbacks run, and in what order, as
 * objects are created, switched, destroyed or throw. Most tests add a Journal component, which
 * records each callback as "name.callback", then call steps(n) and compare Journal::take() with
 * the expected list. Taking also empties the record, so a bare take() drops the entries of the
 * setup. Handles and Refs are used to ask about objects after their destruction, when raw pointers
 * may no longer be used. The last test builds its own engine in a block, to see what the engine's
 * destructor does.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "tests/engine/EngineTestSupport.h"

using engine::Object;
using engine_test::Journal;
using Events = std::vector<std::string>;

namespace {

class LifecycleTest : public engine_test::EngineTest {};

// Makes a child object with a journaled component during its first update.
class Spawner : public engine::Component {
public:
    engine::ObjectHandle spawned;

protected:
    void update() override {
        // The handle doubles as the once-only flag: it is empty at first and set after the spawn,
        // so later updates make nothing while the spawned object lives.
        if (spawned)
            return;
        Object* o = engine::createObject("spawned");
        o->addComponent<Journal>();
        spawned = o->handle();
    }
};

TEST_F(LifecycleTest, CreationRunsAwakeAndEnableAtOnceAndStartBeforeTheFirstUpdate) {
    Object* a = engine.createObject("a");
    a->addComponent<Journal>();
    EXPECT_EQ(Journal::take(), (Events{"a.awake", "a.onEnable"}));
    steps(2);
    EXPECT_EQ(Journal::take(), (Events{"a.start", "a.update", "a.update"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForItsFirstActivationToAwake) {
    Object* a = engine.createObject("a");
    a->setActive(false);
    // Added while the object is inactive, so even awake is held back, and a whole frame passes
    // without a callback.
    a->addComponent<Journal>();
    steps(1);
    EXPECT_TRUE(Journal::take().empty());
    a->setActive(true);
    EXPECT_EQ(Journal::take(), (Events{"a.awake", "a.onEnable"}));
    // Off and on before any frame: the disable and enable pair is repeated but awake is not, and
    // start still waits for the next step.
    a->setActive(false);
    a->setActive(true);
    EXPECT_EQ(Journal::take(), (Events{"a.onDisable", "a.onEnable"}));
    steps(1);
    EXPECT_EQ(Journal::take(), (Events{"a.start", "a.update"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtreeAndStopsUpdates) {
    Object* a = engine.createObject("a");
    Object* b = engine.createObject("b", a);
    Object* c = engine.createObject("c", b);
    a->addComponent<Journal>();
    b->addComponent<Journal>();
    c->addComponent<Journal>();
    steps(1);
    Journal::take();
    b->setActive(false);
    EXPECT_FALSE(c->activeInHierarchy());
    // activeSelf is the object's own flag, which the parent's switch leaves alone;
    // activeInHierarchy also needs every ancestor to be active.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(Journal::take(), (Events{"b.onDisable", "c.onDisable"}));
    steps(1);
    EXPECT_EQ(Journal::take(), (Events{"a.update"}));
    // A child switched off by itself stays off when its parent comes back.
    c->setActive(false);
    b->setActive(true);
    EXPECT_EQ(Journal::take(), (Events{"b.onEnable"}));
    EXPECT_FALSE(c->activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentAwakesButGetsNoEnableStartOrUpdate) {
    Object* a = engine.createObject("a");
    auto* j = a->addComponent<Journal>();
    j->setEnabled(false);
    // Drops what adding and then disabling the component recorded, so that the next check shows
    // the frame alone.
    Journal::take();
    steps(1);
    EXPECT_EQ(Journal::take(), (Events{}));
    j->setEnabled(true);
    steps(1);
    EXPECT_EQ(Journal::take(), (Events{"a.onEnable", "a.start", "a.update"}));
}

// Only what can start waits for it: a component switched off, or awake on an object that left the
// active tree before its first frame, is out of the scan, and starts exactly once, in the first
// frame after it is active and enabled again. Once started, switching never starts it again.
TEST_F(LifecycleTest, OnlyWhatCanStartWaitsAndItStartsOnceWhenActivated) {
    Object* parent = engine.createObject("parent");
    Object* a = engine.createObject("a", parent);
    a->addComponent<Journal>();
    auto* off = engine.createObject("off")->addComponent<Journal>();
    off->setEnabled(false);
    Journal::take();
    EXPECT_EQ(engine.waitingToStart(), 1u);  // the disabled one is not in the scan
    parent->setActive(false);
    EXPECT_EQ(engine.waitingToStart(), 0u);
    // Frames run while the parent is off add nothing; the only entry is the disable from the
    // switch itself.
    steps(3);
    EXPECT_EQ(Journal::take(), (Events{"a.onDisable"}));
    parent->setActive(true);
    EXPECT_EQ(engine.waitingToStart(), 1u);
    steps(1);
    EXPECT_EQ(Journal::take(), (Events{"a.onEnable", "a.start", "a.update"}));
    EXPECT_EQ(engine.waitingToStart(), 0u);
    // a has started by now, so this round trip gives a disable and an enable but neither puts it
    // back in the waiting count nor starts it again.
    parent->setActive(false);
    parent->setActive(true);
    steps(1);
    EXPECT_EQ(Journal::take(), (Events{"a.onDisable", "a.onEnable", "a.update"}));
    EXPECT_EQ(engine.waitingToStart(), 0u);
    // Off and on again within one frame still waits for the next one, and starts once.
    off->setEnabled(true);
    off->setEnabled(false);
    off->setEnabled(true);
    // The component was enabled twice but is counted once; a duplicate entry would show as 2 here
    // or as a second off.start below.
    EXPECT_EQ(engine.waitingToStart(), 1u);
    steps(2);
    // off.start comes ahead of a.update although a is the older component, because the starts of a
    // frame are done before its updates.
    EXPECT_EQ(Journal::take(), (Events{"off.onEnable", "off.onDisable", "off.onEnable", "off.start",
                                       "a.update", "off.update", "a.update", "off.update"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringAnUpdateStartsOnTheNextFrame) {
    Object* s = engine.createObject("spawner");
    auto* spawner = s->addComponent<Spawner>();
    steps(1);
    ASSERT_TRUE(spawner->spawned);
    // Awake and enable ran inside the spawner's update. The start step of that frame was already
    // over, so start and the first update come together in the next one.
    EXPECT_EQ(Journal::take(), (Events{"spawned.awake", "spawned.onEnable"}));
    steps(1);
    EXPECT_EQ(Journal::take(), (Events{"spawned.start", "spawned.update"}));
}

TEST_F(LifecycleTest, DestroyDisablesEverythingThenDestroysParentsFirstAtTheEndOfTheFrame) {
    Object* a = engine.createObject("a");
    Object* b = engine.createObject("b", a);
    a->addComponent<Journal>();
    b->addComponent<Journal>();
    Object* sleeper = engine.createObject("sleeper", a);
    sleeper->setActive(false);
    sleeper->addComponent<Journal>();  // never awoke: no callbacks at all
    steps(1);
    Journal::take();
    // Taken before the destroy, because the raw pointers dangle once the frame has ended while a
    // handle can still be asked.
    engine::ObjectHandle ha = a->handle(), hb = b->handle(), hs = sleeper->handle();
    a->destroy();
    EXPECT_TRUE(ha.alive());  // still there until the frame ends
    steps(1);
    // The doomed objects still get their update in this last frame. Then the whole subtree is
    // disabled before the first onDestroy, so no component is destroyed while another one is still
    // enabled.
    EXPECT_EQ(Journal::take(),
              (Events{"a.update", "b.update", "a.onDisable", "b.onDisable", "a.onDestroy", "b.onDestroy"}));
    EXPECT_FALSE(ha.alive());
    EXPECT_FALSE(hb.alive());
    EXPECT_FALSE(hs.alive());
    EXPECT_EQ(ha.get(), nullptr);
    EXPECT_EQ(ha.instanceId(), 0);
    EXPECT_EQ(engine.scene().rootCount(), 0);
}

TEST_F(LifecycleTest, ComponentsCanBeAddedAndRemovedAtRunTime) {
    Object* a = engine.createObject("a");
    auto* j = a->addComponent<Journal>("j");
    steps(1);
    Journal::take();
    // Watches the component without keeping it alive; j itself must not be used after the next
    // step.
    engine::Ref<Journal> ref(j);
    j->destroy();
    EXPECT_TRUE(ref.alive());
    steps(1);
    EXPECT_EQ(Journal::take(), (Events{"j.update", "j.onDisable", "j.onDestroy"}));
    EXPECT_FALSE(ref.alive());
    // Only the component went away: its object a is still valid and now has an empty list.
    EXPECT_EQ(a->componentCount(), 0);
    EXPECT_EQ(a->getComponent<Journal>(), nullptr);
}

// Destroys its own object from update, and asks for an immediate destroy of it too.
class SelfDestroyer : public engine::Component {
protected:
    void update() override {
        engine::destroyImmediate(&object());  // its own code is running: deferred
        // Writes to a member after the destroy call, which is valid only because the deletion is
        // put off until this update has returned.
        ranAfter = true;
    }

public:
    bool ranAfter = false;
};

TEST_F(LifecycleTest, ImmediateDestroyOfAnObjectRunningItsOwnCodeWaitsForTheEndOfTheFrame) {
    Object* a = engine.createObject("a");
    auto* d = a->addComponent<SelfDestroyer>();
    engine::ObjectHandle h = a->handle();
    steps(1);
    EXPECT_FALSE(h.alive());
    EXPECT_TRUE(log.contains("running its own code"));
    (void)d;
}

TEST_F(LifecycleTest, ImmediateDestroyRunsCallbacksAtOnce) {
    Object* a = engine.createObject("a");
    a->addComponent<Journal>();
    Journal::take();
    engine::ObjectHandle h = a->handle();
    // No code of this object is on the stack, so the callbacks and the deletion happen inside the
    // call, with no step needed.
    engine.destroyImmediate(a);
    EXPECT_FALSE(h.alive());
    EXPECT_EQ(Journal::take(), (Events{"a.onDisable", "a.onDestroy"}));
}

class Thrower : public engine::Component {
protected:
    void update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AnExceptionInAnUpdateIsLoggedWithThePathAndTheFrameGoesOn) {
    Object* a = engine.createObject("a");
    engine.createObject("b", a)->addComponent<Thrower>();
    Object* c = engine.createObject("c");
    c->addComponent<Journal>();
    Journal::take();
    {
        // Held in its own block, so that errors are expected for the throwing step only.
        auto allow = log.expectErrors();
        steps(1);
    }
    EXPECT_TRUE(log.contains("'a/b'"));
    EXPECT_TRUE(log.contains("boom"));
    // c was created after the thrower and comes later in the update order, so its update shows
    // that the pass went on past the exception.
    EXPECT_EQ(Journal::take(), (Events{"c.start", "c.update"}));
}

TEST_F(LifecycleTest, FindComponentsOnAnObjectAndInItsChildren) {
    Object* a = engine.createObject("a");
    Object* b = engine.createObject("b", a);
    Object* c = engine.createObject("c", b);
    // The deeper object gets its component first, so the expected order jb, jc below can only come
    // from the tree, not from the order of adding.
    auto* jc = c->addComponent<Journal>("jc");
    auto* jb = b->addComponent<Journal>("jb");
    b->setActive(false);
    // With b inactive its whole subtree is skipped, c included, unless inactive objects are asked
    // for.
    EXPECT_EQ(a->getComponentInChildren<Journal>(), nullptr);
    EXPECT_EQ(a->getComponentInChildren<Journal>(true), jb);
    EXPECT_EQ(a->getComponentsInChildren<Journal>(true), (std::vector<Journal*>{jb, jc}));
    // The search upwards begins at the object itself, so c's own component wins over the one on
    // its parent b.
    EXPECT_EQ(c->getComponentInParent<Journal>(), jc);
    EXPECT_EQ(c->getComponents<engine::Component>().size(), 1u);
}

}  // namespace

namespace {

class ProbeService : public engine::EngineService {
public:
    explicit ProbeService(std::vector<std::string>& log) : log_(log) {}
    ~ProbeService() override { log_.push_back("service gone"); }

private:
    std::vector<std::string>& log_;
};

class ServiceUser : public engine::Component {
public:
    // Static because addComponent<ServiceUser>() passes no arguments. It has to be set before the
    // component is destroyed, and the vector must outlive the engine.
    static inline std::vector<std::string>* log = nullptr;

protected:
    // Looks the service up at destruction time, so the log tells whether it was still there when
    // the scene was torn down.
    void onDestroy() override {
        log->push_back(engine::Engine::get().findService<ProbeService>() ? "destroyed with service"
                                                                         : "no service");
    }
};

TEST(EngineService, ServicesAreMadeOnceAndOutliveTheScene) {
    std::vector<std::string> log;
    ServiceUser::log = &log;
    {
        engine::Engine engine;
        EXPECT_EQ(engine.findService<ProbeService>(), nullptr);
        ProbeService& s = engine.service<ProbeService>(log);
        // The second call builds nothing and returns the same instance.
        EXPECT_EQ(&engine.service<ProbeService>(log), &s);
        engine.createObject("user")->addComponent<ServiceUser>();
    }
    // The block's end destroyed the engine: first the scene, whose component still found the
    // service, then the service itself.
    EXPECT_EQ(log, (std::vector<std::string>{"destroyed with service", "service gone"}));
}

}  // namespace
