#pragma once
// The screen in design units: 1920 x 1080 unless set, y up, origin at the lower-left corner; the
// overlay canvases and the map live in these units, so a screen position and an interface
// object's world position are the same numbers. The window shows the design screen scaled to fit
// and letterboxed; windowToDesign and designToWindow convert.
#include "engine/core/Vector.h"

namespace engine::ui {

class Screen {
public:
    static constexpr float kDesignWidth = 1920.0f;
    static constexpr float kDesignHeight = 1080.0f;

    static float width();
    static float height();
    static Vec2 size() { return {width(), height()}; }
    // Changes the design screen (layouts follow at the next layout pass).
    static void setDesignSize(float width, float height);

    // The window's drawable size in pixels (the design size when there is no window).
    static int windowWidth();
    static int windowHeight();
    static void setWindowSize(int width, int height);

    // Window pixels per design unit, and where the design screen's upper-left corner falls.
    static float scale();
    static Vec2 windowOffset();
    // Window pixels (y down) to design units (y up), and back.
    static Vec2 windowToDesign(Vec2 pixel);
    static Vec2 designToWindow(Vec2 design);

    static void reset();
};

}  // namespace engine::ui
