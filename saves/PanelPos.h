#pragma once
// Where seven panels stood when the game was saved. A zero vector marks a position that was never
// set; loading leaves that panel where it is.
#include "engine/core/Vector.h"

struct PanelPos {
    engine::Vec3 timerPanelPos;
    engine::Vec3 swPanelPos;
    engine::Vec3 itemTipPanelPos;
    engine::Vec3 bagPanelPos;
    engine::Vec3 xhPanelPos;
    engine::Vec3 skillPanelPos;
    engine::Vec3 sxPanelPos;

    static bool isSet(const engine::Vec3& p) { return p.x != 0.0f || p.y != 0.0f || p.z != 0.0f; }

    template <class Self, class V>
    static void jsonFields(Self& self, V& v) {
        v("timerPanelPos", self.timerPanelPos);
        v("swPanelPos", self.swPanelPos);
        v("itemTipPanelPos", self.itemTipPanelPos);
        v("bagPanelPos", self.bagPanelPos);
        v("xhPanelPos", self.xhPanelPos);
        v("skillPanelPos", self.skillPanelPos);
        v("sxPanelPos", self.sxPanelPos);
    }
};
