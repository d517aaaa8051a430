/*
 * Moves a window with the pointer by keeping the distance taken at the drag's begin, and corrects
 * its place only at the end.
 */
#include "ui/items/DragMbCtrl.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

ZM_REGISTER_COMPONENT(DragMbCtrl);

// On a screen 1920 wide, a window 400 wide dropped at x = -180 has its right edge at 20, so it
// goes to -136, edge at 64.
engine::Vec3 DragMbCtrl::pullBack(engine::Vec3 p, engine::Vec2 size, engine::Vec2 screen) {
    const float hw = size.x / 2.0f;
    const float hh = size.y / 2.0f;
    engine::Vec3 out = p;
    if (p.x + hw < kMargin)
        out.x = kMargin - hw;
    if (p.x - hw > screen.x - kMargin)
        out.x = screen.x + hw - 2.0f * kMargin;
    if (p.y + hh < kMargin)
        out.y = kMargin - hh;
    if (p.y - hh > screen.y - kMargin)
        out.y = screen.y + hh - kMargin;
    return out;
}

engine::Vec3 DragMbCtrl::pointerLess(engine::Vec2 pointer) const {
    // offset.z is minus the window's z, so the subtraction gives the window its own depth back.
    return engine::Vec3{pointer.x, pointer.y, 0.0f} - offset;
}

void DragMbCtrl::onBeginDrag(engine::ui::PointerEvent& e) {
    const engine::Vec3 at = object().position();
    offset = engine::Vec3{e.position.x, e.position.y, 0.0f} - at;
    // Without a RectTransform the size stays zero and pullBack treats the window as a point.
    rectTra = {};
    if (auto* rect = object().getComponent<engine::ui::RectTransform>()) {
        const engine::Vec3 scale = object().lossyScale();
        rectTra = {rect->width() * scale.x, rect->height() * scale.y};
    }
    pos_xianZhi = at;
}

void DragMbCtrl::onDrag(engine::ui::PointerEvent& e) {
    object().setPosition(pointerLess(e.position));
}

void DragMbCtrl::onEndDrag(engine::ui::PointerEvent& e) {
    pos_xianZhi = pullBack(pointerLess(e.position), rectTra, engine::ui::Screen::size());
    object().setPosition(pos_xianZhi);
}
