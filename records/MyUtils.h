#pragma once
// The game's one shared random generator and small shared utilities.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Vector.h"
#include "engine/platform/Random.h"

class MyUtils {
public:
    // Both bounds included; `min` without a draw when `max` is not above `min`.
    static int getRandom(int min, int max);

    // x then y drawn from the engine's real range in [-radius, radius]; z is 0.
    static engine::Vec3 getRandomPos(float radius);

    // `pre`, the local time in 100-nanosecond ticks since the start of year 1, and a run-wide
    // counter that starts at 1, joined without separators.
    static std::string getUUID(const std::string& pre);
    static std::string getUUID();

    // Local time in 100-nanosecond ticks since 0001-01-01.
    static int64_t localTicks();

    // Running counter of getUUID; 0 at start, never saved.
    static inline int idSeed = 0;

    // Replaces the shared generator (tests script exact draws through it); null restores it.
    static std::shared_ptr<engine::RandomSource> setSource(std::shared_ptr<engine::RandomSource> source);
    static void seed(uint64_t s);
};
