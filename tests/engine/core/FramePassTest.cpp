// Which components a frame visits: the hooks a type overrides, the process switches, and changes
// to the passes while they run; frame hooks that change while they run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "tests/engine/EngineTestSupport.h"

using engine::ComponentRegistry;
using engine::Object;
using Events = std::vector<std::string>;

namespace {

// The component types below append to this one list from their hooks. The fixture's constructor
// empties it, so entries left by one test can't show up in the next.
Events journal;

// Hands over the entries and leaves the journal empty, so each check sees only what ran since the
// last one. The clear is needed because a moved-from vector has no guaranteed content.
Events take() {
    Events out = std::move(journal);
    journal.clear();
    return out;
}

class Quiet : public engine::Component {};

class Updates : public engine::Component {
public:
    std::function<void()> then;  // run once, after the next update

protected:
    void update() override {
        journal.push_back(name() + ".update");
        // The member is emptied before the call, so the callback runs once even if it leads to
        // another update, and a new callback it sets is not wiped afterwards.
        if (auto fn = std::exchange(then, nullptr))
            fn();
    }
};

class LateOnly : public engine::Component {
protected:
    void lateUpdate() override { journal.push_back(name() + ".late"); }
};

class Both : public Updates {
protected:
    void start() override { journal.push_back(name() + ".start"); }
    void lateUpdate() override { journal.push_back(name() + ".late"); }
};

class InheritsUpdate : public Updates {};
// Being final, it can't be derived from to reach its protected hooks. It overrides nothing, yet
// the table expects it in both passes.
class SealedQuiet final : public engine::Component {};
// The override is private by class default, so even a derived class can't name it. The inherited
// lateUpdate stays reachable, hence true for one pass and false for the other in the table.
class PrivateHook : public engine::Component {
    void update() override {}
};

TEST(ComponentHooks, ATypeJoinsAPassOnlyWhenItOverridesTheHook) {
    struct Row {
        const char* type;
        const engine::ComponentType& t;
        bool updates;
        bool lateUpdates;
    };
    const Row rows[] = {
        {"Component", ComponentRegistry::typeOf<engine::Component>(), false, false},
        {"Quiet", ComponentRegistry::typeOf<Quiet>(), false, false},
        {"Updates", ComponentRegistry::typeOf<Updates>(), true, false},
        {"LateOnly", ComponentRegistry::typeOf<LateOnly>(), false, true},
        {"Both", ComponentRegistry::typeOf<Both>(), true, true},
        {"InheritsUpdate", ComponentRegistry::typeOf<InheritsUpdate>(), true, false},
        // Neither can be looked into: visited, to be safe.
        {"SealedQuiet", ComponentRegistry::typeOf<SealedQuiet>(), true, true},
        {"PrivateHook", ComponentRegistry::typeOf<PrivateHook>(), true, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.t.updates, r.updates) << r.type;
        EXPECT_EQ(r.t.lateUpdates, r.lateUpdates) << r.type;
    }
}

class FramePassTest : public engine_test::EngineTest {
protected:
    FramePassTest() { journal.clear(); }

    template <class T>
    T* make(const char* name) {
        return engine.createObject(name)->addComponent<T>();
    }
};

TEST_F(FramePassTest, TheProcessSwitchesStopAndResumeEachPassInWakeOrder) {
    make<Both>("a");
    auto* b = make<Both>("b");
    auto* c = make<Both>("c");
    make<Quiet>("q");
    // A component that came without a type is visited in both passes.
    engine.createObject("untyped")->addComponent(std::make_unique<LateOnly>(), nullptr);
    steps(1);
    // The frame goes phase by phase over all components, not component by component: every start,
    // then every update, then every late update.
    EXPECT_EQ(take(), (Events{"a.start", "b.start", "c.start", "a.update", "b.update", "c.update", "a.late",
                              "b.late", "c.late", "untyped.late"}));

    // The two switches are independent: b leaves only the update pass and c only the late one, so
    // each still shows up once in the next frame.
    b->setProcess(false);
    c->setLateProcess(false);
    EXPECT_FALSE(b->processing());
    EXPECT_TRUE(b->lateProcessing());
    steps(1);
    EXPECT_EQ(take(), (Events{"a.update", "c.update", "a.late", "b.late", "untyped.late"}));

    // Disabling leaves the switch alone; back on, b takes its old place, not the last one.
    b->setEnabled(false);
    b->setProcess(true);
    b->setEnabled(true);
    c->setLateProcess(true);
    EXPECT_TRUE(b->processing());
    steps(1);
    EXPECT_EQ(take(),
              (Events{"a.update", "b.update", "c.update", "a.late", "b.late", "c.late", "untyped.late"}));
}

TEST_F(FramePassTest, ChangesDuringAPassCountAtOnceWhenTheyRemoveAndNextFrameWhenTheyAdd) {
    auto* a = make<Updates>("a");
    auto* b = make<Updates>("b");
    auto* c = make<Updates>("c");
    auto* d = make<Updates>("d");
    d->setProcess(false);
    steps(1);
    EXPECT_EQ(take(), (Events{"a.update", "b.update", "c.update"}));

    engine::Ref<Updates> gone(c);
    // Runs inside a's update, while b and c are still ahead in the pass. Both are taken out before
    // their turn and are skipped; d and e come in too late for this frame. So this frame records a
    // alone, and the next one a, d, e.
    a->then = [&] {
        b->setProcess(false);
        engine::destroyImmediate(&c->object());
        d->setProcess(true);
        make<Updates>("e");
    };
    steps(1);
    EXPECT_FALSE(gone.alive());
    EXPECT_EQ(take(), (Events{"a.update"}));
    steps(1);
    EXPECT_EQ(take(), (Events{"a.update", "d.update", "e.update"}));
}

TEST_F(FramePassTest, SwitchedOffInAwakeAComponentStillStartsButIsNeverUpdated) {
    struct Idle : Both {
        // Switching off before the first frame takes away the updates only: three frames give one
        // start and three late updates.
        void awake() override { setProcess(false); }
    };
    make<Idle>("idle");
    steps(3);
    EXPECT_EQ(take(), (Events{"idle.start", "idle.late", "idle.late", "idle.late"}));
}

TEST_F(FramePassTest, DestroyedComponentsLeaveEveryPassAndTheLiveCount) {
    auto* a = make<Both>("a");
    make<Both>("b");
    EXPECT_EQ(engine.liveComponentCount(), 2u);
    // The destroy waits for the end of the frame, so a still starts and gets both updates in it.
    // Only then does the live count drop from 2 to 1.
    a->destroy();  // before it ever started
    steps(1);
    EXPECT_EQ(take(), (Events{"a.start", "b.start", "a.update", "b.update", "a.late", "b.late"}));
    EXPECT_EQ(engine.liveComponentCount(), 1u);
    steps(1);
    EXPECT_EQ(take(), (Events{"b.update", "b.late"}));
}

// Counts copies of any closure that captures it. Declaring the copy constructor leaves the type
// without a move constructor, so moving such a closure counts as well.
struct CopyCounter {
    int* copies;
    explicit CopyCounter(int* c) : copies(c) {}
    CopyCounter(const CopyCounter& other) : copies(other.copies) { ++*copies; }
};

TEST_F(FramePassTest, FrameHooksRunInPlaceAndMayAddOrRemoveHooksWhileTheyRun) {
    int copies = 0;
    Events ran;
    CopyCounter counter(&copies);
    int late = 0;
    int self = 0;
    // The id is captured by reference because it is assigned only after the closure is built. The
    // body goes on using its captures after removing itself, so the callable has to stay alive
    // until it returns.
    self = engine.addHook(engine::Phase::AfterUpdate, [&, counter] {
        ran.push_back("self");
        engine.removeHook(self);
        engine.removeHook(late);
        engine.addHook(engine::Phase::AfterUpdate, [&] { ran.push_back("added"); });
    });
    engine.addHook(engine::Phase::AfterUpdate, [&, counter] { ran.push_back("kept"); });
    late = engine.addHook(engine::Phase::AfterUpdate, [&] { ran.push_back("late"); });
    // Storing the hooks may copy them; from here on only copies made by running them would count.
    copies = 0;
    steps(1);
    // Unlike a component added during a pass, a hook added while the phase runs is called in the
    // same frame. The removed "late" is not reached.
    EXPECT_EQ(ran, (Events{"self", "kept", "added"}));
    ran.clear();
    steps(10);
    // Two hooks remain, "kept" and "added", so ten frames make 2 * 10 = 20 entries. More would
    // mean that "self" ran again and added another hook.
    EXPECT_EQ(ran.size(), 20u);
    EXPECT_EQ(copies, 0);
}

}  // namespace
