/*
 * Loads scenes from JSON and records what components see on the way: when they are enabled, when
 * calls waiting for the build run, when start() comes and what outlives a reload. The probes write
 * to static members because their objects are destroyed with the scene, so a test has to start
 * from reset values. loadSceneNow() acts at once and reports success, while loadScene() only asks
 * for a load that takes place at the end of the next step.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "tests/engine/EngineTestSupport.h"

using engine::Object;

namespace {

class ProbeButton : public engine::Component {
public:
    std::vector<std::function<void()>> listeners;
    // A listener must not add to or remove from the vector during the click, as that would
    // invalidate the loop's iterators.
    void click() {
        for (auto& l : listeners)
            l();
    }
};
ZM_REGISTER_COMPONENT_AS(ProbeButton, "test_Button");

// A game controller in miniature: class-wide state, a button bound by path and a world timer.
class ProbeCtrl : public engine::Component {
public:
    // The counters belong to the class, so they go on counting across loads: three loads of the
    // test scene give enables == 3.
    static inline int enables = 0;
    static inline int ticks = 0;
    static inline int clicks = 0;
    static inline engine::ObjectHandle lastMenu;

protected:
    // The path leads to a descendant of this very object, so the lookup works only if the whole
    // tree exists before its components are enabled. On a null button the ASSERT returns from this
    // method, leaving no listener and no timer behind.
    void onEnable() override {
        ++enables;
        Object* btn = engine::find("root/menu/btns/start");
        ASSERT_NE(btn, nullptr);
        // Each load builds a new button, so this adds the first listener to a fresh list and not
        // another one to the old list.
        btn->getComponent<ProbeButton>()->listeners.push_back([] { ++clicks; });
        // A handle and not a pointer, so the test can still ask whether the menu is alive after
        // its scene is gone.
        lastMenu = object().find("menu")->handle();
        invokeRepeating("DingShiQi", 10.0f, 10.0f, [] { ++ticks; });
    }
};
ZM_REGISTER_COMPONENT_AS(ProbeCtrl, "test_Ctrl");

// Looks for the scene's last top-level object when it is enabled, and again once the scene is
// built; a second copy destroys the first from its own enabling, before the build ends.
class BuildProbe : public engine::Component {
public:
    // One list shared by all copies of the probe, so its order shows how their callbacks
    // interleave.
    static inline std::vector<std::string> seen;
    static inline bool killFirst = false;

protected:
    void onEnable() override {
        seen.push_back(std::string("enable:") + (engine::find("last") ? "found" : "missing"));
        // Only "second" does this, and by then "first" has been enabled and has queued its own
        // call, which is the call that must be dropped.
        if (killFirst && object().name() == "second")
            engine::destroyImmediate(engine::find("first"));
        // Passing *this ties the waiting call to this component. The lambda uses the object's
        // name, so it must not run once the component is destroyed.
        engine::Engine::get().whenSceneBuilt(*this, [this] {
            seen.push_back(object().name() + ":" + (engine::find("last") ? "found" : "missing") +
                           (engine::Engine::get().buildingScene() ? ":building" : ""));
        });
    }
    void start() override { seen.push_back(object().name() + ":start"); }
};
ZM_REGISTER_COMPONENT_AS(BuildProbe, "test_BuildProbe");

class SceneLoadTest : public engine_test::EngineTest {
protected:
    // Resets only the ProbeCtrl counters; a test that uses BuildProbe has to reset that one's
    // statics itself. The scene has two top-level objects, hence the rootCount of 2 in the tests.
    SceneLoadTest() {
        ProbeCtrl::enables = ProbeCtrl::ticks = ProbeCtrl::clicks = 0;
        folder.write("scenes/testScene.json", R"({
            "objects": [
              {"name": "root", "components": [{"type": "test_Ctrl"}],
               "children": [{"name": "menu", "children": [{"name": "btns", "children": [
                   {"name": "start", "components": [{"type": "test_Button"}]}]}]}]},
              {"name": "lajitong"}
            ]})");
        engine::Paths::setAssetRoot(folder.path());
    }
    engine_test::TempFolder folder;
};

TEST_F(SceneLoadTest, ReloadingTwiceRebuildsTheSceneKeepsStaticStateAndBindsNothingTwice) {
    ASSERT_TRUE(engine.loadSceneNow("testScene"));
    EXPECT_EQ(engine.scene().name(), "testScene");
    EXPECT_EQ(engine.scene().rootCount(), 2);
    steps(1);
    // Keeps the first scene's menu, as the next load overwrites lastMenu.
    engine::ObjectHandle firstMenu = ProbeCtrl::lastMenu;

    for (int load = 2; load <= 3; ++load) {
        engine::loadScene("testScene");
        // On load 2 the old menu must still live after the request. On load 3 it died a load ago,
        // so the second half of the condition lets the check pass.
        EXPECT_TRUE(firstMenu.alive() || load == 3);  // nothing happens before the end of the frame
        steps(1);
        EXPECT_EQ(ProbeCtrl::enables, load);
        EXPECT_EQ(engine.scene().rootCount(), 2);
        // Each load starts one timer; if old ones survived, the size would be 2 and then 3.
        EXPECT_EQ(engine.timers().size(), 1u);  // the old scene's timer is gone
    }
    EXPECT_FALSE(firstMenu.alive());
    EXPECT_TRUE(ProbeCtrl::lastMenu.alive());
    // One immediate load and two requested ones.
    EXPECT_EQ(engine.sceneLoadCount(), 3);

    engine::find("root/menu/btns/start")->getComponent<ProbeButton>()->click();
    // After three loads, a single click counted means that the button holds one listener, not
    // three.
    EXPECT_EQ(ProbeCtrl::clicks, 1);
    steps(601);  // a little over 10 s
    EXPECT_EQ(ProbeCtrl::ticks, 1);
}

TEST_F(SceneLoadTest, ALoadAskedForInAFrameHappensAtItsEnd) {
    ASSERT_TRUE(engine.loadSceneNow("testScene"));
    Object* extra = engine.createObject("extra");
    engine::ObjectHandle h = extra->handle();
    bool aliveDuringFrame = false;
    // Samples the handle in the middle of the frame, after the load was requested and before it
    // takes place.
    const int hook = engine.addHook(engine::Phase::AfterUpdate, [&] { aliveDuringFrame = h.alive(); });
    engine.loadScene("testScene");
    steps(1);
    // The hook captures local variables by reference, so it is removed before they go out of
    // scope.
    engine.removeHook(hook);
    EXPECT_TRUE(aliveDuringFrame);
    EXPECT_FALSE(h.alive());
    // "extra" was made by code and is not in the scene file, so the reload does not bring it back.
    EXPECT_EQ(engine::find("extra"), nullptr);
}

TEST_F(SceneLoadTest, AMissingSceneIsAnErrorAndTheSceneStays) {
    ASSERT_TRUE(engine.loadSceneNow("testScene"));
    {
        auto allow = log.expectErrors();
        EXPECT_FALSE(engine.loadSceneNow("noScene"));
    }
    EXPECT_TRUE(log.contains("scenes/noScene.json"));
    EXPECT_TRUE(log.contains("scene 'noScene' cannot be loaded"));
    EXPECT_TRUE(log.contains("the current scene 'testScene' stays"));
    EXPECT_EQ(engine.scene().name(), "testScene");
    EXPECT_NE(engine::find("root"), nullptr);
}

TEST_F(SceneLoadTest, AFirstSceneThatCannotLoadKeepsNoSceneAndSaysWhere) {
    // The second object has no name, so the error has to locate it by index, objects[1]. The first
    // object is valid, yet it must not be left in the scene either.
    folder.write("scenes/unnamedScene.json", R"({"objects": [{"name": "a"}, {"colour": 1}]})");
    struct Case {
        const char* scene;
        const char* where;
    };
    const Case cases[] = {
        {"noScene", "scenes/noScene.json: no such scene"},
        {"unnamedScene", "scenes/unnamedScene.json: object 'objects[1] (unnamed)': unknown key 'colour'"},
    };
    for (const Case& c : cases) {
        // Without this, a message from the previous case could satisfy the checks of the next one.
        log.clear();
        {
            auto allow = log.expectErrors();
            EXPECT_FALSE(engine.loadSceneNow(c.scene));
        }
        EXPECT_TRUE(log.contains(c.where)) << c.scene;
        EXPECT_TRUE(log.contains("scene '" + std::string(c.scene) + "' cannot be loaded")) << c.scene;
        EXPECT_TRUE(log.contains("there is no scene to keep")) << c.scene;
        // The wording for a scene that is kept must not appear when nothing was loaded before.
        EXPECT_FALSE(log.contains("stays")) << c.scene;
        EXPECT_EQ(engine.scene().rootCount(), 0);
    }
}

TEST_F(SceneLoadTest, CallsWaitingForTheBuildRunOnceEveryObjectHasWokenAndBeforeAnyStart) {
    folder.write("scenes/probeScene.json", R"({"objects": [
        {"name": "first", "components": [{"type": "test_BuildProbe"}]},
        {"name": "second", "components": [{"type": "test_BuildProbe"}]},
        {"name": "last"}]})");
    BuildProbe::seen.clear();
    BuildProbe::killFirst = false;
    ASSERT_TRUE(engine.loadSceneNow("probeScene"));
    // "last" comes after both probes in the file and is missing while they are enabled, but both
    // waiting calls find it. No ":building" suffix means the build is already over when they run,
    // and no start() has run because no frame has been stepped.
    EXPECT_EQ(BuildProbe::seen,
              (std::vector<std::string>{"enable:missing", "enable:missing", "first:found", "second:found"}));
    steps(1);
    // Four entries from the load plus one start() for each of the two probes.
    EXPECT_EQ(BuildProbe::seen.size(), 6u);
    EXPECT_EQ(BuildProbe::seen[4], "first:start");

    // Outside a build the call runs at once; a load inside a frame waits for the frame's end.
    BuildProbe::seen.clear();
    engine::find("second")->setActive(false);
    // The object is inactive now, so this lookup passes true to find it; switching it on again
    // runs onEnable() a second time.
    engine::find("second", true)->setActive(true);
    EXPECT_EQ(BuildProbe::seen, (std::vector<std::string>{"enable:found", "second:found"}));

    BuildProbe::seen.clear();
    BuildProbe::killFirst = true;
    // The build ends this step, so the new probes' start() calls are not in the list yet.
    // "first:found" is absent although "first" was enabled and had queued its call.
    engine.loadScene("probeScene");
    steps(1);
    BuildProbe::killFirst = false;
    EXPECT_EQ(BuildProbe::seen,
              (std::vector<std::string>{"enable:missing", "enable:missing", "second:found"}))
        << "the call of a component destroyed during the build is dropped";
}

TEST(MainScene, TheShippedMainSceneLoadsAndRuns) {
    // Declared before the engine, so it is destroyed after it and also watches the engine's
    // shutdown.
    engine_test::LogWatch log;
    // Goes back to the default asset root, as this test reads the shipped scene and not a
    // temporary folder.
    engine::Paths::reset();
    engine::Engine engine;
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    EXPECT_GT(engine.scene().rootCount(), 0);
    for (int i = 0; i < 5; ++i)
        engine.step(1.0f / 60.0f);
    EXPECT_EQ(engine.clock().frameCount(), 5);
}

}  // namespace
