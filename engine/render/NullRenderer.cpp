#include "engine/render/NullRenderer.h"

#include "engine/core/Scene.h"

namespace engine {

void NullRenderer::render(const Scene& scene) {
    ++frames_;
    int n = 0;
    scene.forEachActive([&n](Object&, int) {
        ++n;
        return true;
    });
    lastObjects_ = n;
}

}  // namespace engine
