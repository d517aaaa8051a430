#pragma once
// Time as game code reads it: the current engine's frame clock (see FrameClock for the rules).
#include <cstdint>

namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float seconds);
    static int64_t frameCount();
};

}  // namespace engine
