/*
 * Keeps one shared design size and window size, and maps points between them with a uniform scale,
 * a centring offset and a vertical flip.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine::ui {

namespace {

struct State {
    float width = Screen::kDesignWidth;
    float height = Screen::kDesignHeight;
    int windowWidth = 0;  // 0: no window, the design size
    int windowHeight = 0;
};
State g_screen;

}  // namespace

float Screen::width() {
    return g_screen.width;
}
float Screen::height() {
    return g_screen.height;
}

void Screen::setDesignSize(float width, float height) {
    // The minimum of 1 keeps the divisions in scale away from zero.
    g_screen.width = std::max(1.0f, width);
    g_screen.height = std::max(1.0f, height);
}

int Screen::windowWidth() {
    return g_screen.windowWidth > 0 ? g_screen.windowWidth : static_cast<int>(g_screen.width);
}
int Screen::windowHeight() {
    return g_screen.windowHeight > 0 ? g_screen.windowHeight : static_cast<int>(g_screen.height);
}

void Screen::setWindowSize(int width, int height) {
    g_screen.windowWidth = std::max(1, width);
    g_screen.windowHeight = std::max(1, height);
}

float Screen::scale() {
    // The smaller ratio lets the whole design screen fit: a 1600 x 1200 window over 1920 x 1080
    // gives min(0.833, 1.111) = 0.833.
    return std::min(windowWidth() / g_screen.width, windowHeight() / g_screen.height);
}

Vec2 Screen::windowOffset() {
    const float s = scale();
    // Splits the leftover space evenly: in that window the picture is 900 high, leaving bars of
    // 150 above and below.
    return {(windowWidth() - g_screen.width * s) * 0.5f, (windowHeight() - g_screen.height * s) * 0.5f};
}

Vec2 Screen::windowToDesign(Vec2 pixel) {
    const float s = scale();
    const Vec2 o = windowOffset();
    // The result is not clamped, so a pixel in a bar maps outside the design screen.
    return {(pixel.x - o.x) / s, g_screen.height - (pixel.y - o.y) / s};
}

Vec2 Screen::designToWindow(Vec2 design) {
    const float s = scale();
    const Vec2 o = windowOffset();
    return {o.x + design.x * s, o.y + (g_screen.height - design.y) * s};
}

void Screen::reset() {
    g_screen = State{};
}

}  // namespace engine::ui
