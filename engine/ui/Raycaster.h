#pragma once
// Pointer hit testing. Draw order is tree order (later siblings on top), so the topmost catcher is
// the last one drawn: an enabled graphic with "raycastTarget" whose rectangle holds the point. A
// CanvasGroup that does not block hides its subtree from the pointer; a RectMask (or scroll area)
// hides what lies outside its rectangle. The answer comes from the draw pass's kept entries (see
// DrawPass.h), brought up to date first: no walk of the tree.
#include <vector>

#include "engine/core/Vector.h"

namespace engine {
class Scene;
class Object;
}  // namespace engine

namespace engine::ui {

class Raycaster {
public:
    // The topmost object catching the pointer at `point` (design units), or null.
    static Object* hit(const Scene& scene, Vec2 point);
    // Every object catching it there, topmost first.
    static std::vector<Object*> hitAll(const Scene& scene, Vec2 point);
};

}  // namespace engine::ui
