#pragma once
// The headless backend: draws nothing, but walks the active tree like a real one so that tests
// and benchmarks pay the same walk and can check what would be drawn.
#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    void render(const Scene& scene) override;

    int64_t framesRendered() const { return frames_; }
    // Objects visited by the last walk.
    int lastObjectCount() const { return lastObjects_; }

private:
    int64_t frames_ = 0;
    int lastObjects_ = 0;
};

}  // namespace engine
