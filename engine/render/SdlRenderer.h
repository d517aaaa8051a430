#pragma once
// The SDL2 backend: replays the scene's draw list into the window, with the design screen scaled
// to fit and letterboxed (see ui::Screen). Sprites are drawn from sprites.json at the size they are
// shown, and kept; rectangles are plain fills; texts come from the text cache; a mirrored command
// flips its sprite. A frame whose list did not change is neither drawn nor shown again, unless the
// window was exposed or changed size.
#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextCache.h"

union SDL_Event;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Window;
struct DrawCommand;

class SdlRenderer : public Renderer {
public:
    struct Options {
        // The software renderer (tests, benchmarks, displays without acceleration).
        bool software = false;
        // Show the frame; off for benchmarks that measure drawing alone (the frame is still drawn).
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
    // Frames drawn and shown so far (a frame that changed nothing is not).
    int64_t framesDrawn() const { return framesDrawn_; }
    const TextCache& textCache() const { return *text_; }
    FontLibrary& fonts() { return fonts_; }
    SDL_Renderer* sdl() const { return renderer_; }
    // The letterbox bars and the clear colour.
    void setBackground(uint8_t r, uint8_t g, uint8_t b) { bg_[0] = r, bg_[1] = g, bg_[2] = b; }

private:
    // A sprite drawn at one shown size; the entry keeps the description alive, so its address
    // cannot be reused by another.
    struct SizedKey {
        const SpriteDef* def;
        int width;
        int height;
        bool mirrored;
        friend bool operator==(const SizedKey&, const SizedKey&) = default;
    };
    struct SizedKeyHash {
        size_t operator()(const SizedKey& k) const;
    };
    struct Sized {
        Sprite sprite;
        SDL_Texture* texture = nullptr;
        int64_t lastUsed = 0;
    };

    SdlRenderer() = default;
    SDL_Texture* spriteTexture(const Sprite& sprite);
    // Null when it is too large or the frame has drawn enough new ones: then the sprite's own
    // texture is scaled instead.
    SDL_Texture* sizedTexture(const Sprite& sprite, int width, int height, bool mirrored);
    void dropStaleSized();
    void drawImage(const DrawCommand& command);
    void drawText(const DrawCommand& command);
    // SDL's event watch: notes the window events after which the window must be drawn again.
    static int watchWindow(void* self, SDL_Event* event);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    FontLibrary fonts_;
    std::unique_ptr<TextCache> text_;
    std::unordered_map<const SpriteDef*, std::pair<Sprite, SDL_Texture*>> sprites_;
    std::unordered_map<SizedKey, Sized, SizedKeyHash> sized_;
    int64_t sizedPixels_ = 0;
    int64_t rasterBudget_ = 0;
    int64_t frame_ = 0;
    int64_t framesDrawn_ = 0;
    uint64_t drawnVersion_ = 0;
    int drawnW_ = 0;
    int drawnH_ = 0;
    bool drawnAny_ = false;
    bool moreToRaster_ = false;
    std::atomic<bool> exposed_{false};
    Options options_;
    Stats stats_;
    bool capture_ = false;
    std::vector<uint32_t> pixels_;
    int pixelsW_ = 0;
    int pixelsH_ = 0;
    uint8_t bg_[3] = {12, 12, 16};
};

}  // namespace engine
