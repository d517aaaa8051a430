#pragma once
// What the frame loop draws through: called once at the end of every step, after destroys and
// scene loads, with the scene to draw. A backend walks the active tree in draw order with
// Scene::forEachActive (parents first, then children in sibling order).
namespace engine {

class Scene;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(const Scene& scene) = 0;
};

}  // namespace engine
