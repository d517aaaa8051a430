#pragma once
// The new-game road walked with a real window's own events (under Xvfb in CI; a test skips itself
// without a display): the player's hands are SDL mouse, key and text events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "newgame/NewGameRoad.h"
#include "support/RealWindow.h"

namespace road_test {

class NewGameRoadWindow : public NewGameRoad {
protected:
    void SetUp() override {
        const std::string why = real.open(engine, windowWidth, windowHeight);
        if (!why.empty())
            GTEST_SKIP() << why;
    }
    void click(const std::string& path) override { real.click(path, kFrame); }
    void retype(const std::string& path, const std::string& text) override {
        real.click(path, kFrame);
        real.pushKey(SDLK_END);
        for (int i = 0; i < 12; ++i)
            real.pushKey(SDLK_BACKSPACE);
        real.pushText(text);
        steps(1, kFrame);
    }
    void pointerTo(engine::Vec2 at, int frames) override {
        for (int i = 0; i < frames; ++i)
            real.mouse(SDL_MOUSEMOTION, at, kFrame);
        at_ = at;
    }
    void pressHere() override {
        real.mouse(SDL_MOUSEBUTTONDOWN, at_, kFrame);
        real.mouse(SDL_MOUSEBUTTONUP, at_, kFrame);
    }

    testing_support::RealWindow real;
    engine::Vec2 at_;
    // Set before SetUp by a test of another window size.
    int windowWidth = 1280;
    int windowHeight = 720;
};

}  // namespace road_test
