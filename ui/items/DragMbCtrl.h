#pragma once
// Lets the player drag a window about the screen; a window dropped too far off screen is pulled
// back so that a strip of it stays in reach. It is a window (engine/ui/WindowOrder.h): opened or
// pressed, it comes in front of the other windows. Positions are design units, which are the screen's
// pixels here (engine/ui/Screen.h); the window's pivot is taken to be its centre.
#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Vector.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/WindowOrder.h"

class DragMbCtrl : public engine::ui::Window,
                   public engine::ui::BeginDragHandler,
                   public engine::ui::DragHandler,
                   public engine::ui::EndDragHandler {
public:
    // How much of a window stays on screen: a window whose far edge lies beyond this margin is
    // put back with that edge this far inside (on the right, twice as far).
    static constexpr float kMargin = 64.0f;

    // Pointer minus window at the drag's begin.
    engine::Vec3 offset;
    // The window's width and height, taken at the drag's begin.
    engine::Vec2 rectTra;
    // Where the window goes at the drag's end.
    engine::Vec3 pos_xianZhi;

    // The place a window of size `size` dropped at `dropped` is given, on a screen of `screen`.
    static engine::Vec3 pullBack(engine::Vec3 dropped, engine::Vec2 size, engine::Vec2 screen);

    // Nothing to set in a file; a window copied mid-drag carries on the same drag.
    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("offset", self.offset, engine::state);
        v("rectTra", self.rectTra, engine::state);
        v("pos_xianZhi", self.pos_xianZhi, engine::state);
    }

    void onBeginDrag(engine::ui::PointerEvent& e) override;
    void onDrag(engine::ui::PointerEvent& e) override;
    void onEndDrag(engine::ui::PointerEvent& e) override;

private:
    engine::Vec3 pointerLess(engine::Vec2 pointer) const;
};
