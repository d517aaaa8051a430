/*
 * Maps one random draw to a quality through descending bands, open below and closed above: 0.5
 * gives 绿色 and 0.03 gives 传说, while 0.015 or less falls back to 白色.
 */
#include "records/ZiDian.h"

#include "engine/platform/Random.h"

ZiDian::pinZhiLevel ZiDian::getPinZhiLevel() const {
    const float v = engine::Random::value();
    if (v > 0.5f && v <= 1.0f)
        return pinZhiLevel::白色;
    if (v > 0.25f && v <= 0.5f)
        return pinZhiLevel::绿色;
    if (v > 0.12f && v <= 0.25f)
        return pinZhiLevel::蓝色;
    if (v > 0.06f && v <= 0.12f)
        return pinZhiLevel::粉色;
    if (v > 0.03f && v <= 0.06f)
        return pinZhiLevel::史诗;
    if (v > 0.015f && v <= 0.03f)
        return pinZhiLevel::传说;
    // The band at the bottom, and anything outside 0..1.
    return pinZhiLevel::白色;
}
