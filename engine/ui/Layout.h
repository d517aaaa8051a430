#pragma once
// The layout pass: walks the active tree, parents first, placing every RectTransform in its
// parent's rectangle (a canvas in the screen), letting layout groups place their children and
// scroll areas keep their content in bounds.
namespace engine {
class Scene;
class Object;
}  // namespace engine

namespace engine::ui {

class Layout {
public:
    static void run(const Scene& scene);
};

}  // namespace engine::ui
