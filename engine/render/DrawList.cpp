/*
 * Looks up the draw list among the current engine's services, only for that engine's own scene.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Scene.h"

namespace engine {

const DrawList* DrawList::of(const Scene& scene) {
    Engine* e = Engine::current();
    if (!e || &e->scene() != &scene)
        return nullptr;
    return e->findService<DrawList>();
}

}  // namespace engine
