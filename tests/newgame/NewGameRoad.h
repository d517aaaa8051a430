#pragma once
// The new-game road on the real scene, as a player walks it: the title screen's menu, the
// difficulty dialog, the wizard's three panels with the sect's name typed in, "create", a press on
// a free cell, then the running map. The player's hands (a click on an object by path, typing into
// a text input, the pointer over a point of the map) are the subclass's: scripted pointer input
// headless, the window's own events under Xvfb. Draws come from two seeded generators, so every run
// makes the same world.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/EngineTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Input.h"
#include "engine/platform/Random.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "newgame/CreateZmTempCtrl.h"
#include "newgame/GameCtrl.h"
#include "newgame/StartCtrl.h"
#include "records/MyRole.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/ZongMen.h"
#include "support/IsolatedWorld.h"
#include "world/MapCtrl.h"
#include "world/NanDuModel.h"
#include "world/TimeCtrl.h"

namespace road_test {

// Both generators on fixed seeds for the length of a test.
class SeededDraws {
public:
    explicit SeededDraws(uint64_t seed)
        : oldGame_(MyUtils::setSource(std::make_shared<engine::GeneratorSource>(seed))),
          oldEngine_(engine::Random::setSource(std::make_shared<engine::GeneratorSource>(seed + 1))) {}
    ~SeededDraws() {
        MyUtils::setSource(oldGame_);
        engine::Random::setSource(oldEngine_);
    }
    SeededDraws(const SeededDraws&) = delete;
    SeededDraws& operator=(const SeededDraws&) = delete;

private:
    std::shared_ptr<engine::RandomSource> oldGame_;
    std::shared_ptr<engine::RandomSource> oldEngine_;
};

inline constexpr const char* kWizard = "Canvas/start_mb/";

class NewGameRoad : public engine_test::EngineTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr const char* kName = "青云宗";

    // A click on the object at `path`, then at least a frame.
    virtual void click(const std::string& path) = 0;
    // Focuses the text input at `path`, clears it and types `text`.
    virtual void retype(const std::string& path, const std::string& text) = 0;
    // The pointer moved to a design point, then `frames` frames.
    virtual void pointerTo(engine::Vec2 at, int frames) = 0;
    // A press and release of the left button where the pointer is.
    virtual void pressHere() = 0;

    bool shown(const std::string& path) const {
        engine::Object* o = engine::find(path, true);
        return o != nullptr && o->activeInHierarchy();
    }

    // From the load of the scene to the wizard's "create": the placement ghost follows the pointer.
    void playToThePlacement() {
        ASSERT_TRUE(engine.loadSceneNow("mainScene"));
        steps(70, kFrame);  // the scene has faded in
        ASSERT_TRUE(shown("root/bg"));
        ASSERT_TRUE(shown("root/menu"));

        click("root/menu/btns/kaishiyouxi");
        ASSERT_TRUE(shown("root/nanyidumb"));
        click("root/nanyidumb/window/gzs/zhongdeng");
        click("root/nanyidumb/window/queding");
        EXPECT_FALSE(shown("root/nanyidumb"));
        EXPECT_FALSE(shown("root/bg"));
        EXPECT_FALSE(shown("root/menu"));
        ASSERT_TRUE(shown(std::string(kWizard) + "createzm_mb"));

        retype(std::string(kWizard) + "createzm_mb/shuruk/nametext", kName);
        click(std::string(kWizard) + "createzm_mb/next");
        ASSERT_TRUE(shown(std::string(kWizard) + "createdz_mb"));
        click(std::string(kWizard) + "createdz_mb/next");
        ASSERT_TRUE(shown(std::string(kWizard) + "createworld_mb"));
        // Five rivals instead of seven: the road is the same, the world a little smaller.
        click(std::string(kWizard) + "createworld_mb/zmsl/down");
        click(std::string(kWizard) + "createworld_mb/zmsl/down");
        click(std::string(kWizard) + "createworld_mb/create");
        ASSERT_TRUE(CreateZmTempCtrl::zmTemp) << "the ghost of the sect follows the pointer";
    }

    // The first free cell of row -2 right of the map's centre, and its centre on the screen.
    engine::Vec2 freeCell(int& c, int& d) const {
        d = -2;
        for (c = 2; c < MapCtrl::kColMax; ++c) {
            if (MapCtrl::xyIsAbled(MapCtrl::cellKey(c, d)))
                break;
        }
        const engine::Vec3 map = MapCtrl::ditu->position();
        return {map.x + 100.0f * c, map.y + 100.0f * d};
    }

    // The ghost over a free cell, then a press there founds the sect.
    void foundOnAFreeCell() {
        const engine::Vec2 at = freeCell(c_, d_);
        pointerTo(at, 10);
        engine::Object* ghost = CreateZmTempCtrl::zmTemp.get();
        ASSERT_NE(ghost, nullptr);
        EXPECT_NEAR(ghost->position().x, at.x, 1.0f) << "the ghost follows the pointer";
        EXPECT_TRUE(ghost->getComponent<CreateZmTempCtrl>()->xyIsAble) << "green over a free cell";
        pressHere();
        steps(2, kFrame);
    }

    // The founded sect on the running map, and the clock going at fivefold speed for `days` days.
    void checkTheRunningMap(int days) {
        ASSERT_TRUE(MapCtrl::isStart);
        ZongMenCtrl* sect = ZongMenCtrl::zmc_player.get();
        ASSERT_NE(sect, nullptr);
        ZongMen* zm = ZongMen::myZongMenOfPlayer.get();
        ASSERT_NE(zm, nullptr);
        EXPECT_EQ(zm, sect->myZm.get());
        EXPECT_EQ(zm->zmName, kName);
        EXPECT_TRUE(zm->isPlayer);
        EXPECT_EQ(zm->xyInMap, MapCtrl::cellKey(c_, d_));
        EXPECT_TRUE(MapCtrl::xyIsAbled(zm->xyInMap) == false) << "its cell is taken";
        EXPECT_FALSE(shown(std::string(kWizard) + "xzchushidian_mb"));
        engine::Object* ghost = CreateZmTempCtrl::zmTemp.get();
        EXPECT_TRUE(ghost == nullptr || !ghost->activeInHierarchy()) << "the ghost is put away";

        engine::Object* icon = MapCtrl::icons->find("zm_" + zm->zmId);
        ASSERT_NE(icon, nullptr) << "zm_" << zm->zmId;
        EXPECT_TRUE(icon->activeInHierarchy());
        ASSERT_EQ(sect->roleCtrlList.size(), 3u) << "the three disciples of the wizard";
        for (const engine::Ref<MyRoleCtrl0>& m : sect->roleCtrlList) {
            ASSERT_TRUE(m);
            const std::string name = "dizi_" + std::to_string(m->role->userId);
            EXPECT_EQ(m->object().name(), name);
            EXPECT_EQ(m->object().tag(), "role") << name;
            EXPECT_EQ(engine::find(name, true), &m->object()) << name;
        }
        EXPECT_GE(ZongMen::zongMenList.size(), 6u) << "five rivals and the player's sect";

        ASSERT_TRUE(shown("timecanvas/timemb")) << "the clock panel comes with the running world";
        click("timecanvas/timemb/btns/speed3");
        const MyTime before = MyTime::getTime();
        // A game day is 10 s of scaled time, 2 s at fivefold speed.
        steps(days * 120 + 10, kFrame);
        const MyTime& now = MyTime::getTime();
        EXPECT_EQ(now.years, 1);
        EXPECT_GE(now.days - before.days, days) << "the clock runs";
        EXPECT_EQ(TimeCtrl::tc->timer->text(), TimeCtrl::dateText(now.years, now.days));
        EXPECT_TRUE(MapCtrl::isStart);
        EXPECT_TRUE(ZongMenCtrl::zmc_player);
        EXPECT_EQ(sect->roleCtrlList.size(), 3u);
    }

    testing_support::IsolatedWorld world;
    SeededDraws draws{20261229};
    int c_ = 0;
    int d_ = 0;
};

// The player's hands headless: clicks and typing sent by path through the interface's own
// dispatch.
class HeadlessNewGameRoad : public NewGameRoad {
protected:
    void click(const std::string& path) override {
        EXPECT_TRUE(engine::ui::Pointer::click(path)) << path;
        steps(1, kFrame);
    }
    void retype(const std::string& path, const std::string& text) override {
        ASSERT_TRUE(engine::ui::Pointer::click(path)) << path;
        engine::ui::Keyboard::press(engine::Key::End);
        for (int i = 0; i < 12; ++i)
            engine::ui::Keyboard::press(engine::Key::Backspace);
        engine::ui::Keyboard::type(text);
        steps(1, kFrame);
    }
    void pointerTo(engine::Vec2 at, int frames) override {
        engine::ui::Pointer::moveTo(at);
        steps(frames, kFrame);
    }
    void pressHere() override {
        engine::ui::Pointer::press();
        steps(1, kFrame);
        engine::ui::Pointer::release();
        steps(1, kFrame);
    }
};

}  // namespace road_test
