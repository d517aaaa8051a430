#pragma once
// The layout pass: walks the active tree, parents first, placing every RectTransform in its
// parent's rectangle (a canvas in the screen), letting layout groups place their children and
// scroll areas keep their content in bounds. It passes over a subtree that did not change shape
// since it was last laid out (Object::treeVersion) and whose parent rectangle stands, so an
// unchanged tree costs next to nothing; a new screen size, or a window of another scale (texts are
// measured at it), lays out everything.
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
