#pragma once
// The headless backend: draws nothing, but reads the scene's draw list like a real one and counts
// the frames it would have drawn, so that tests can check what is drawn and when.
#include <cstddef>
#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    void render(const Scene& scene) override;

    // Every call, drawn or not.
    int64_t framesRendered() const { return frames_; }
    // Calls whose drawing had changed since the last one drawn (the first one counts).
    int64_t framesDrawn() const { return drawn_; }
    // Commands of the last frame drawn.
    size_t lastCommandCount() const { return lastCommands_; }

private:
    int64_t frames_ = 0;
    int64_t drawn_ = 0;
    uint64_t version_ = 0;
    bool any_ = false;
    size_t lastCommands_ = 0;
};

}  // namespace engine
