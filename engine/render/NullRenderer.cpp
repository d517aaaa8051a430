/*
 * Counts every call, and counts a frame as drawn only when the list's version has moved.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {

void NullRenderer::render(const Scene& scene) {
    ++frames_;
    const DrawList* list = DrawList::of(scene);
    const uint64_t version = list ? list->version() : 0;
    // Without any_, a first frame at version 0 would be skipped.
    if (any_ && version == version_)
        return;
    any_ = true;
    version_ = version;
    ++drawn_;
    lastCommands_ = list ? list->commands().size() : 0;
}

}  // namespace engine
