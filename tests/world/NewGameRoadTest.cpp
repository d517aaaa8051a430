// The new-game road headless, from the title screen to a few days of the running world, with the
// player's clicks and typing sent by path through the interface's own dispatch.
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/Pointer.h"
#include "world/NewGameRoad.h"

namespace {

using engine::ui::Keyboard;
using engine::ui::Pointer;

class NewGame : public road_test::NewGameRoad {
protected:
    void click(const std::string& path) override {
        EXPECT_TRUE(Pointer::click(path)) << path;
        steps(1, kFrame);
    }
    void retype(const std::string& path, const std::string& text) override {
        ASSERT_TRUE(Pointer::click(path)) << path;
        Keyboard::press(engine::Key::End);
        for (int i = 0; i < 12; ++i)
            Keyboard::press(engine::Key::Backspace);
        Keyboard::type(text);
        steps(1, kFrame);
    }
    void pointerTo(engine::Vec2 at, int frames) override {
        Pointer::moveTo(at);
        steps(frames, kFrame);
    }
    void pressHere() override {
        Pointer::press();
        steps(1, kFrame);
        Pointer::release();
        steps(1, kFrame);
    }
};

TEST_F(NewGame, FromTheTitleScreenThroughTheWizardToAFoundedSectOnTheRunningMap) {
    playToThePlacement();
    EXPECT_EQ(NanDuModel::getNanDuType(), 2) << "the difficulty chosen in the dialog";
    ASSERT_NO_FATAL_FAILURE(foundOnAFreeCell());
    checkTheRunningMap(3);
}

}  // namespace
