#include "engine/ui/Raycaster.h"

#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

// The pass of the engine running `scene`, up to date; null when there is no interface.
DrawPass* passFor(const Scene& scene) {
    UiSystem* ui = UiSystem::current();
    if (!ui)
        return nullptr;
    ui->drawPass().update(scene);
    return &ui->drawPass();
}

}  // namespace

Object* Raycaster::hit(const Scene& scene, Vec2 point) {
    DrawPass* pass = passFor(scene);
    return pass ? pass->hit(point) : nullptr;
}

std::vector<Object*> Raycaster::hitAll(const Scene& scene, Vec2 point) {
    std::vector<Object*> out;
    if (DrawPass* pass = passFor(scene))
        pass->hitAll(point, out);
    return out;
}

}  // namespace engine::ui
