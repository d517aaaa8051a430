#pragma once
// The root of an overlay: its rectangle is the whole design screen (see Screen), its world
// position the screen's centre, so that the world positions of everything under it are screen
// positions. Put canvases at the top of the scene; draw order between them is their order there.
//
// Asset settings: "windows" (false): the canvas holds windows and rises over the other canvases
// that hold windows when one of its windows comes in front (see WindowOrder.h).
#include "engine/core/Component.h"

namespace engine::ui {

class Canvas : public Component {
public:
    bool holdsWindows() const { return windows_; }
    void setHoldsWindows(bool on) { windows_ = on; }

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("windows", self.windows_);
    }

protected:
    void awake() override;

private:
    bool windows_ = false;
};

}  // namespace engine::ui
