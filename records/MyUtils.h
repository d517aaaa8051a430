#pragma once
// The game's one shared random generator and small shared utilities.
#include <memory>
#include <string>

#include "engine/platform/Random.h"

class MyUtils {
public:
    // Both bounds included; `min` without a draw when `max` is not above `min`.
    static int getRandom(int min, int max);

    // Replaces the shared generator (tests script exact draws through it); null restores it.
    static std::shared_ptr<engine::RandomSource> setSource(std::shared_ptr<engine::RandomSource> source);
    static void seed(uint64_t s);
};
