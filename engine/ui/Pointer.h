#pragma once
// Scripted pointer input for tests: moves, presses and releases that go through the same
// dispatch as the real mouse (EventSystem), aimed at objects by path ("canvas/btns/kaishiyouxi").
// Each gesture lays the interface out first and dispatches at once; no frame needs to run. A
// gesture aimed at an object reports whether the pointer actually hit it (or one of its
// descendants): a panel lying on top takes the click, as it would from a player.
#include <optional>
#include <string_view>

#include "engine/core/Vector.h"

namespace engine {
class Object;
}

namespace engine::ui {

class Pointer {
public:
    // The centre of the object's rectangle in design units; none when no active object has that
    // path (or it has no rectangle).
    static std::optional<Vec2> centerOf(std::string_view path);
    // The topmost object catching the pointer there.
    static Object* objectAt(Vec2 position);

    static void moveTo(Vec2 position);
    static bool moveTo(std::string_view path);
    static void press(int button = 0);
    static void release(int button = 0);

    static bool click(std::string_view path, int button = 0);
    static bool clickAt(Vec2 position, int button = 0);
    // Press on `from`, move in `steps` to `to`, release there. True when the press hit `from` and
    // the release hit `to`.
    static bool drag(std::string_view from, std::string_view to, int steps = 4);
    // The same, released at a position (over nothing, or to move a window).
    static bool dragTo(std::string_view from, Vec2 to, int steps = 4);
    // Wheel notches over the object (y > 0 away from the player).
    static bool scroll(std::string_view path, float notches);

private:
    static bool hits(std::string_view path, Vec2 at);
};

}  // namespace engine::ui
