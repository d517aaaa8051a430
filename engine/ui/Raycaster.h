#pragma once
// Pointer hit testing over the active tree. Draw order is tree order (later siblings on top), so
// the topmost catcher is found walking it backwards: an enabled graphic with "raycastTarget"
// whose rectangle holds the point. A CanvasGroup that does not block hides its subtree from the
// pointer; a RectMask (or scroll area) hides what lies outside its rectangle. A subtree found to
// hold nothing that catches the pointer is passed over until it changes (Object::treeVersion).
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
