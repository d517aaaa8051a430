#pragma once
// The root of an overlay: its rectangle is the whole design screen (see Screen), its world
// position the screen's centre, so that the world positions of everything under it are screen
// positions. Put canvases at the top of the scene; draw order between them is their order there.
#include "engine/core/Component.h"

namespace engine::ui {

class Canvas : public Component {
public:
protected:
    void awake() override;
};

}  // namespace engine::ui
