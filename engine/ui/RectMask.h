#pragma once
// Clips the drawing and the pointer hits of everything below its object to the object's
// rectangle (a scroll area's viewport).
#include "engine/core/Component.h"

namespace engine::ui {

class RectMask : public Component {
public:
};

}  // namespace engine::ui
