// The save and load road as a player walks it: a new game, the settings, the save-slot list, a
// save into "dang1", back to the main menu, the menu's load button, the load of "dang1", and the
// same sect running again. Headless with scripted pointer events, and in a real 1280×720 window
// with the window's own events (under Xvfb in CI; skipped without a display), whose frames of the
// list and of the loaded map are kept beside the test program (save_list.bmp, loaded_map.bmp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/Paths.h"
#include "engine/time/Time.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "newgame/GameCtrl.h"
#include "newgame/NewGameRoad.h"
#include "newgame/NewGameRoadWindow.h"
#include "records/MyRole.h"
#include "records/ZongMen.h"
#include "saves/CunDangItemCtrl.h"
#include "saves/GameSetCtrl.h"
#include "support/TempFolder.h"
#include "world/MapCtrl.h"
#include "world/TimeCtrl.h"

namespace {

constexpr const char* kSet = "root/setcanvas/setmb/menu/";
constexpr const char* kList = "root/gamestartcanvas/cundangsmb";
constexpr const char* kDang1 = "root/gamestartcanvas/cundangsmb/gzs/dang1";

// What must come back: the sect, by id and name, and its members by id.
struct Sect {
    std::string id;
    std::string name;
    std::vector<int> members;
};

Sect playerSect() {
    Sect s;
    const ZongMenCtrl* c = ZongMenCtrl::zmc_player.get();
    if (c == nullptr || c->zm() == nullptr)
        return s;
    s.id = c->zm()->zmId;
    s.name = c->zm()->zmName;
    for (const auto& m : c->roleCtrlList) {
        if (m && m->person())
            s.members.push_back(m->person()->userId);
    }
    return s;
}

// The road on either pair of hands: scripted pointer events, or a real window's own events.
template <class Hands>
class SaveLoadRoad : public Hands {
protected:
    using Hands::click;
    using Hands::foundOnAFreeCell;
    using Hands::playToThePlacement;
    using Hands::shown;
    using Hands::steps;
    static constexpr float kFrame = Hands::kFrame;
    static constexpr const char* kName = Hands::kName;

    // Settings through the main bar's button.
    void openSettings() {
        ASSERT_TRUE(shown("mainbtncanvas/btns/setbtn"));
        click("mainbtncanvas/btns/setbtn");
    }
    std::string caption(const std::string& row) const {
        return engine::find(row + "/Text", true)->getComponent<engine::ui::Text>()->text();
    }
    // A list shot, then a map shot; nothing to keep headless.
    virtual void keep(const char*) {}

    void walk() {
        engine::Paths::setDataFolder(data.path());
        ASSERT_NO_FATAL_FAILURE(playToThePlacement());
        ASSERT_NO_FATAL_FAILURE(foundOnAFreeCell());
        steps(30, kFrame);
        const Sect before = playerSect();
        const engine::Vec3 clockAt = TimeCtrl::mb->localPosition();
        ASSERT_EQ(before.name, kName);
        ASSERT_EQ(before.members.size(), 3u);

        // The settings pause the game; their save-slot list offers a save into every row but the sixth.
        ASSERT_NO_FATAL_FAILURE(openSettings());
        ASSERT_TRUE(shown("root/setcanvas/setmb"));
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        click(std::string(kSet) + "btns/dudang");
        ASSERT_TRUE(shown(kList));
        ASSERT_TRUE(shown(std::string(kDang1) + "/btns/save"));
        EXPECT_FALSE(shown(std::string(kList) + "/gzs/dang6/btns/save"));
        click(std::string(kDang1) + "/btns/save");
        ASSERT_TRUE(engine::Files::exists(CunDangItemCtrl::snapshotPath("dang1")));
        ASSERT_TRUE(engine::Files::exists(CunDangItemCtrl::descriptorPath("dang1")));
        EXPECT_TRUE(shown(kList)) << "a manual save leaves the redrawn list on screen";
        EXPECT_NE(caption(kDang1).find(kName), std::string::npos) << caption(kDang1);
        EXPECT_TRUE(shown(std::string(kDang1) + "/btns/load"));
        EXPECT_TRUE(shown(std::string(kDang1) + "/tip")) << "the marker of a row with a save";
        keep("save_list.bmp");

        // Close the list, then back to the main menu from the settings.
        click(std::string(kList) + "/btn_gb");
        click(std::string(kSet) + "btns/backzhuye");
        steps(150, kFrame);  // the fade out, the new scene, its fade in
        ASSERT_TRUE(shown("root/menu"));
        EXPECT_FALSE(MapCtrl::isStart);
        EXPECT_TRUE(ZongMenCtrl::zmCtrlList.empty()) << "the world went with the menu";

        // The main menu's load button, then the load of the slot.
        click("root/menu/btns/dudang");
        ASSERT_TRUE(shown(kList));
        EXPECT_FALSE(shown(std::string(kDang1) + "/btns/save")) << "no save at the main menu";
        ASSERT_TRUE(shown(std::string(kDang1) + "/btns/load"));
        click(std::string(kDang1) + "/btns/load");
        steps(150, kFrame);

        ASSERT_TRUE(MapCtrl::isStart) << "the loaded world runs";
        EXPECT_FALSE(shown(kList));
        EXPECT_FALSE(shown("root/menu"));
        const Sect after = playerSect();
        EXPECT_EQ(after.id, before.id);
        EXPECT_EQ(after.name, before.name);
        EXPECT_EQ(after.members, before.members);
        ASSERT_NE(MapCtrl::icons->find("zm_" + after.id), nullptr) << "its icon on the map";
        ASSERT_TRUE(shown("timecanvas/timemb"));
        EXPECT_NEAR(TimeCtrl::mb->localPosition().x, clockAt.x, 0.5f) << "the clock panel where it was";
        EXPECT_NEAR(TimeCtrl::mb->localPosition().y, clockAt.y, 0.5f) << "the clock panel where it was";
        click("timecanvas/timemb/btns/speed3");
        steps(130, kFrame);  // a game day at fivefold speed
        EXPECT_TRUE(MapCtrl::isStart);
        EXPECT_EQ(playerSect().members, before.members);
        keep("loaded_map.bmp");
    }

    testing_support::TempFolder data;
};

using SaveLoadRoadHeadless = SaveLoadRoad<road_test::HeadlessNewGameRoad>;

TEST_F(SaveLoadRoadHeadless, NewGameSaveMenuLoadAndTheSameSectRuns) {
    walk();
}

class SaveLoadRoadWindow : public SaveLoadRoad<road_test::NewGameRoadWindow> {
protected:
    void keep(const char* name) override {
        steps(2, kFrame);
        EXPECT_GT(real.keepScreenshot(name), 20u) << name;
    }
};

TEST_F(SaveLoadRoadWindow, NewGameSaveMenuLoadAndTheSameSectRunsWithTheWindowsOwnEvents) {
    walk();
}

}  // namespace
