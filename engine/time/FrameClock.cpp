/*
 * advance() cleans and caps the frame time, then derives both deltas and adds them to the running
 * totals; only the scaled ones follow the time scale.
 */
#include "engine/time/FrameClock.h"

#include <cmath>

namespace engine {

void FrameClock::advance(float frameTime) {
    // The negated test also catches NaN. Such a frame adds no time but is still counted.
    if (!(frameTime > 0.0f) || !std::isfinite(frameTime))
        frameTime = 0.0f;
    if (frameTime > maximumDeltaTime_)
        frameTime = maximumDeltaTime_;
    unscaledDeltaTime_ = frameTime;
    deltaTime_ = frameTime * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    ++frameCount_;
}

void FrameClock::setTimeScale(float scale) {
    timeScale_ = (scale > 0.0f && std::isfinite(scale)) ? scale : 0.0f;
}

bool FrameClock::setTime(double seconds) {
    if (!(seconds >= 0.0) || !std::isfinite(seconds))
        return false;
    time_ = seconds;
    return true;
}

void FrameClock::setMaximumDeltaTime(float seconds) {
    if (seconds > 0.0f && std::isfinite(seconds))
        maximumDeltaTime_ = seconds;
}

}  // namespace engine
