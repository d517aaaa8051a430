#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Pointer.h"
#include "newgame/GameCtrl.h"
#include "records/WorldDifficulty.h"
#include "records/WorldState.h"
#include "support/WorldTestSupport.h"
#include "world/NanDuModel.h"

namespace {

using engine::ui::Pointer;

// The difficulty dialog of the real scene, opened as the main menu's start button opens it; the
// game controller's new game shows itself by hiding the main menu.
class NanDuDialog : public engine_test::EngineTest {
protected:
    NanDuDialog() {
        EXPECT_TRUE(engine.loadSceneNow("mainScene"));
        engine.step(1.0f / 60.0f);
    }

    engine::Object* dialog() { return engine.scene().find("root/nanyidumb", true); }
    void open() {
        GameCtrl::menu->setActive(true);
        dialog()->setActive(true);
    }
    // Confirms; true when a new game began.
    bool confirm() {
        const bool clicked = Pointer::click("root/nanyidumb/window/queding");
        EXPECT_TRUE(clicked);
        const bool began = clicked && !GameCtrl::menu->activeSelf();
        started += began ? 1 : 0;
        typeAtStart = NanDuModel::getNanDuType();
        return began;
    }

    world_test::WorldState world;
    int started = 0;
    int typeAtStart = -1;
};

TEST_F(NanDuDialog, LastChoiceCountsAndConfirmStartsTheGame) {
    ASSERT_TRUE(NanDuModel::Instance);
    EXPECT_EQ(NanDuModel::Instance->object().name(), "root");
    EXPECT_FALSE(dialog()->activeSelf()) << "hidden until the start button";
    open();
    ASSERT_TRUE(Pointer::click("root/nanyidumb/window/gzs/diyu"));
    EXPECT_EQ(NanDuModel::getNanDuType(), 4);
    for (const auto& [button, type] :
         std::vector<std::pair<std::string, int>>{{"zhongdeng", 2}, {"kunnan", 3}, {"jiandan", 1}}) {
        ASSERT_TRUE(Pointer::click("root/nanyidumb/window/gzs/" + button));
        EXPECT_EQ(NanDuModel::getNanDuType(), type) << button;
    }
    EXPECT_TRUE(GameCtrl::menu->activeSelf()) << "a choice alone starts nothing";
    ASSERT_TRUE(confirm());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(typeAtStart, 1);
    EXPECT_EQ(NanDuModel::getNanDu(), "简单");
    EXPECT_FALSE(dialog()->activeSelf());
}

TEST_F(NanDuDialog, ConfirmWithoutAChoiceNeverStartsAWorldAtZero) {
    NanDuModel::nanDuType = 0;  // the first new game of a run
    open();
    ASSERT_TRUE(confirm());
    EXPECT_EQ(typeAtStart, 1) << "the world is made on easy, as a save and load would have it";
    EXPECT_EQ(NanDuModel::getNanDu(), "简单");

    // A later new game in the same run keeps the difficulty of the game before.
    NanDuModel::setNanDuType(3);
    open();
    ASSERT_TRUE(confirm());
    EXPECT_EQ(started, 2);
    EXPECT_EQ(typeAtStart, 3);
}

TEST_F(NanDuDialog, ANewGameThatResetsTheWorldKeepsTheChosenDifficultyForTheDraws) {
    open();
    ASSERT_TRUE(Pointer::click("root/nanyidumb/window/gzs/diyu"));
    ASSERT_TRUE(confirm());
    EXPECT_EQ(NanDuModel::getNanDuType(), 4);
    EXPECT_EQ(WorldDifficulty::current(), 4) << "the talent draws read it through the installed reader";
    EXPECT_TRUE(NanDuModel::Instance) << "scene handles outlive a new game";
}

}  // namespace
