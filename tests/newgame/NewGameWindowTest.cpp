// The new-game road in a real 1280×720 window (under Xvfb in CI; skipped without a display): the
// window's own mouse, key and text events from the title screen to the running map with the
// founded sect. The last frame is kept beside the test program (new_game.bmp).
#include <gtest/gtest.h>

#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "newgame/NewGameRoadWindow.h"

namespace {

using NewGameWindow = road_test::NewGameRoadWindow;

TEST_F(NewGameWindow, TheRoadFromTheTitleScreenToTheRunningMapWithTheWindowsOwnEvents) {
    ASSERT_NO_FATAL_FAILURE(playToThePlacement());
    ASSERT_NO_FATAL_FAILURE(foundOnAFreeCell());
    ASSERT_NO_FATAL_FAILURE(checkTheRunningMap(2));

    // The map is drawn, and the sect's icon on it, where the press was.
    const uint32_t mapPixel = real.pixelAt({at_.x + 48.0f, at_.y + 48.0f});
    EXPECT_NE(real.pixelAt({at_.x, at_.y}), mapPixel) << "the sect's icon stands on its cell";
    EXPECT_GT(real.coloursAround({at_.x, at_.y}, 20).size(), 4u);
    EXPECT_GT(real.keepScreenshot("new_game.bmp"), 20u);
}

}  // namespace
