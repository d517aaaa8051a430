#pragma once
// The SDL2 backend: draws the active tree in order into the window, with the design screen
// scaled to fit and letterboxed (see ui::Screen). Images are sprites (rasterised once from
// sprites.json) or coloured rectangles; texts come from the text cache; scroll areas and masks
// clip; CanvasGroup alpha multiplies down the tree; a negative x scale mirrors sprites.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Window;

class SdlRenderer : public Renderer {
public:
    struct Options {
        // The software renderer (tests, benchmarks, displays without acceleration).
        bool software = false;
        // Show the frame; off for benchmarks that measure drawing alone.
        bool present = true;
    };
    struct Stats {
        int images = 0;
        int texts = 0;
        int objects = 0;
    };

    // Null, with the reason in the log, when SDL cannot make a renderer for the window.
    static std::unique_ptr<SdlRenderer> create(Window& window, Options options);
    static std::unique_ptr<SdlRenderer> create(Window& window) { return create(window, Options{}); }
    ~SdlRenderer() override;

    void render(const Scene& scene) override;

    // Keeps a copy of the next frames' pixels (ARGB8888, row-major) taken just before showing them.
    void setCapture(bool on) { capture_ = on; }
    const std::vector<uint32_t>& capturedPixels() const { return pixels_; }
    int capturedWidth() const { return pixelsW_; }
    int capturedHeight() const { return pixelsH_; }

    const Stats& lastStats() const { return stats_; }
    const TextCache& textCache() const { return *text_; }
    FontLibrary& fonts() { return fonts_; }
    SDL_Renderer* sdl() const { return renderer_; }
    // The letterbox bars and the clear colour.
    void setBackground(uint8_t r, uint8_t g, uint8_t b) { bg_[0] = r, bg_[1] = g, bg_[2] = b; }

private:
    SdlRenderer() = default;
    SDL_Texture* spriteTexture(const Sprite& sprite);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    FontLibrary fonts_;
    std::unique_ptr<TextCache> text_;
    std::unordered_map<const SpriteDef*, std::pair<Sprite, SDL_Texture*>> sprites_;
    Options options_;
    Stats stats_;
    bool capture_ = false;
    std::vector<uint32_t> pixels_;
    int pixelsW_ = 0;
    int pixelsH_ = 0;
    uint8_t bg_[3] = {12, 12, 16};
};

}  // namespace engine
