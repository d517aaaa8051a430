/*
 * Feeds scripted floats to getPinZhiLevel and checks which quality each band of the drawn value
 * gives.
 */
#include "records/ZiDian.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/ScopedDraws.h"

namespace {

using Q = ZiDian::pinZhiLevel;

TEST(ZiDianGetPinZhiLevel, BandsOfTheEngineValue) {
    struct Case {
        float v;
        Q want;
    };
    // A limit belongs to the band below it: 0.5f gives 绿色, while the next float above it still
    // gives 白色. Changing a comparison from > to >= fails here.
    const Case cases[] = {
        {1.0f, Q::白色},
        {0.75f, Q::白色},
        {std::nextafter(0.5f, 1.0f), Q::白色},
        {0.5f, Q::绿色},
        {std::nextafter(0.25f, 1.0f), Q::绿色},
        {0.25f, Q::蓝色},
        {std::nextafter(0.12f, 1.0f), Q::蓝色},
        {0.12f, Q::粉色},
        {std::nextafter(0.06f, 1.0f), Q::粉色},
        {0.06f, Q::史诗},
        {std::nextafter(0.03f, 1.0f), Q::史诗},
        {0.03f, Q::传说},
        {std::nextafter(0.015f, 1.0f), Q::传说},
        // The bottom band gives the commonest quality again.
        {0.015f, Q::白色},
        {0.0f, Q::白色},
    };
    ZiDian zd;
    for (const Case& c : cases) {
        testing_support::EngineDraws engine;
        engine->floats({c.v});
        EXPECT_EQ(zd.getPinZhiLevel(), c.want) << c.v;
    }
}

}  // namespace
