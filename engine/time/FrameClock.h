#pragma once
// The frame clock the engine advances once a frame: scaled and unscaled frame time (capped per
// frame), scaled time since start, unscaled time, the global time scale and the frame count.
// Game code reads it through engine::Time.
#include <cstdint>

namespace engine {

class FrameClock {
public:
    // A frame longer than this counts as this long, for scaled and unscaled time alike, so that a
    // stall (a debugger, a slow disk) does not throw the world forward in one jump.
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;

    void advance(float frameTime);

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled seconds since start; the double form is what timers run on.
    double timeAsDouble() const { return time_; }
    float time() const { return static_cast<float>(time_); }
    // Puts scaled time at `seconds` (a restored world resumes its clock). Refused, the clock kept,
    // for a value that is negative or not finite.
    bool setTime(double seconds);
    double unscaledTimeAsDouble() const { return unscaledTime_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    float timeScale() const { return timeScale_; }
    // Negative and non-finite scales are taken as 0.
    void setTimeScale(float scale);
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void setMaximumDeltaTime(float seconds);
    // Frames begun so far; 1 during the first step.
    int64_t frameCount() const { return frameCount_; }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = kDefaultMaximumDeltaTime;
    int64_t frameCount_ = 0;
};

}  // namespace engine
