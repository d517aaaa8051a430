// The new-game road headless, from the title screen to a few days of the running world, with the
// player's clicks and typing sent by path through the interface's own dispatch.
#include <gtest/gtest.h>

#include "newgame/NewGameRoad.h"

namespace {

using NewGame = road_test::HeadlessNewGameRoad;

TEST_F(NewGame, FromTheTitleScreenThroughTheWizardToAFoundedSectOnTheRunningMap) {
    playToThePlacement();
    EXPECT_EQ(NanDuModel::getNanDuType(), 2) << "the difficulty chosen in the dialog";
    ASSERT_NO_FATAL_FAILURE(foundOnAFreeCell());
    checkTheRunningMap(3);
}

}  // namespace
