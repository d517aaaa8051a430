#pragma once
// A colour with alpha, each channel 0 to 1; asset files write it as "#RRGGBB", "#RRGGBBAA" or an
// array of 8-bit channels [r, g, b] / [r, g, b, a].
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/JsonRecord.h"

namespace engine {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color rgba8(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }

    Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend bool operator==(Color x, Color y) = default;

    // Channels as bytes, rounded and clamped.
    uint8_t r8() const { return toByte(r); }
    uint8_t g8() const { return toByte(g); }
    uint8_t b8() const { return toByte(b); }
    uint8_t a8() const { return toByte(a); }
    static uint8_t toByte(float v) {
        if (!(v > 0.0f))
            return 0;
        if (v >= 1.0f)
            return 255;
        return static_cast<uint8_t>(v * 255.0f + 0.5f);
    }
};

// Null (with `error` set) for anything that is not one of the forms above.
std::optional<Color> parseColor(const json::Json& j, std::string& error);

}  // namespace engine
