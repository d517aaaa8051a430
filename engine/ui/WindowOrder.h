#pragma once
// Windows in front: a window that opens (its object becomes active) or that the player presses on
// comes in front of the other windows. It becomes the last of its siblings, so does every window
// it lies in, and every canvas above it that holds windows ("windows": true in its file) moves
// after the sibling canvases that hold windows too, so a window also rises over a window of another canvas
// while overlays (tips, the drag layer) stay above. Draw order and pointer hits follow the tree order, so
// both change with it.
//
// The move waits for the next layout pass: a window switched on in the middle of an activation
// must not reorder the children that activation is walking.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::ui {

class Window : public Component {
public:
    // Asks for the window to come in front at the next layout pass.
    static void raise(Object& window);
    // The nearest window at or above `object` (null when it lies in none).
    static Object* windowOf(Object* object);
    // Carries out the moves asked for, in the order asked (the last one asked ends in front).
    static void applyRaises();

protected:
    void onEnable() override;

private:
    static void bringToFront(Object& window);
    static std::vector<ObjectHandle>& pending();
};

}  // namespace engine::ui
