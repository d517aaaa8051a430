#pragma once
// What the frame loop draws through: called once at the end of every step, after destroys, scene
// loads and the layers' drawing (Phase::BeforeRender), with the scene to draw. A backend replays
// the scene's DrawList (see DrawList.h) and knows nothing of what made it.
namespace engine {

class Scene;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(const Scene& scene) = 0;
};

}  // namespace engine
