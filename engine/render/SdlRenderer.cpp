#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRaster.h"
#include "engine/render/TextLines.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

// Design rectangle (y up) to window pixels (y down).
SDL_FRect toWindow(const DrawRect& r) {
    const Vec2 a = ui::Screen::designToWindow({r.x, r.y + r.h});
    const float s = ui::Screen::scale();
    return {a.x, a.y, r.w * s, r.h * s};
}

// Whole pixels by rounding the corners, so that neighbouring cells meet without gaps and a sprite
// drawn at the shown size is copied without scaling.
SDL_Rect snap(const SDL_FRect& r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

// Sprites drawn at their shown size: at most this many new pixels a frame (the rest of a frame
// that zooms the map scales the sprites' own textures), none larger than this side, and the ones
// unused for a while dropped once they hold this many pixels.
constexpr int64_t kRasterBudget = 512 * 512;
constexpr int kMaxSizedSide = 1024;
constexpr int64_t kSizedSoftLimit = 16 * 1024 * 1024;
constexpr int64_t kSizedStaleFrames = 300;

// Every pixel the clip touches, so that what lies on its edge is cut by SDL, not dropped.
SDL_Rect roundOut(const SDL_FRect& r) {
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::create(Window& window, Options options) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The software renderer draws into the window's surface. Left to itself, SDL on X11 backs that
    // surface with a texture of a GL renderer, which without a GPU (Xvfb) is one more full-frame
    // copy through software GL; the plain X11 surface goes out through shared memory instead.
    auto software = [&] {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        return SDL_CreateRenderer(window.sdl(), -1, SDL_RENDERER_SOFTWARE);
    };
    SDL_Renderer* r =
        options.software ? software() : SDL_CreateRenderer(window.sdl(), -1, SDL_RENDERER_ACCELERATED);
    if (!r && !options.software)
        r = software();
    if (!r) {
        ZM_LOG_ERROR("render", std::string("no SDL renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> out(new SdlRenderer());
    out->window_ = window.sdl();
    out->renderer_ = r;
    out->options_ = options;
    out->text_ = std::make_unique<TextCache>(r, out->fonts_);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_AddEventWatch(&SdlRenderer::watchWindow, out.get());
    return out;
}

size_t SdlRenderer::SizedKeyHash::operator()(const SizedKey& k) const {
    size_t h = std::hash<const void*>()(k.def);
    h ^= std::hash<int64_t>()((int64_t(k.width) << 33) ^ (int64_t(k.height) << 1) ^ int64_t(k.mirrored)) +
         0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

SdlRenderer::~SdlRenderer() {
    if (renderer_)
        SDL_DelEventWatch(&SdlRenderer::watchWindow, this);
    text_.reset();
    for (auto& [def, entry] : sprites_) {
        if (entry.second)
            SDL_DestroyTexture(entry.second);
    }
    for (auto& [key, entry] : sized_) {
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    }
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
}

SDL_Texture* SdlRenderer::spriteTexture(const Sprite& sprite) {
    auto it = sprites_.find(sprite.get());
    if (it != sprites_.end())
        return it->second.second;
    SDL_Texture* t = nullptr;
    if (SDL_Surface* s = SpriteRaster::draw(*sprite, fonts_)) {
        t = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (t)
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    if (!t)
        ZM_LOG_ERROR("render", "sprite '" + sprite->path + "' could not be made: " + SDL_GetError());
    // The entry keeps the description alive, so its address cannot be reused by another.
    sprites_.emplace(sprite.get(), std::make_pair(sprite, t));
    return t;
}

SDL_Texture* SdlRenderer::sizedTexture(const Sprite& sprite, int width, int height, bool mirrored) {
    if (width > kMaxSizedSide || height > kMaxSizedSide)
        return nullptr;
    const SizedKey key{sprite.get(), width, height, mirrored};
    auto it = sized_.find(key);
    if (it != sized_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    const int64_t pixels = int64_t(width) * height;
    if (rasterBudget_ < pixels) {
        moreToRaster_ = true;
        return nullptr;
    }
    rasterBudget_ -= pixels;
    SDL_Texture* t = nullptr;
    if (SDL_Surface* s = SpriteRaster::draw(*sprite, fonts_, width, height, mirrored)) {
        t = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (t)
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    if (!t)
        return nullptr;  // the sprite's own texture still shows it
    sizedPixels_ += pixels;
    sized_.emplace(key, Sized{sprite, t, frame_});
    return t;
}

void SdlRenderer::dropStaleSized() {
    if (sizedPixels_ <= kSizedSoftLimit)
        return;
    for (auto it = sized_.begin(); it != sized_.end();) {
        if (frame_ - it->second.lastUsed > kSizedStaleFrames) {
            sizedPixels_ -= int64_t(it->first.width) * it->first.height;
            SDL_DestroyTexture(it->second.texture);
            it = sized_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::drawImage(const DrawCommand& cmd) {
    const SDL_FRect rect = toWindow(cmd.rect);
    const Color c = cmd.color;
    const bool mirrored = cmd.mirrored;
    if (!(c.a > 0.0f) || !(cmd.fill > 0.0f) || !(rect.w > 0.0f) || !(rect.h > 0.0f))
        return;
    const Sprite* sp = cmd.kind == DrawCommand::Kind::Sprite ? cmd.sprite : nullptr;
    SDL_FRect d = rect;
    if (sp && cmd.preserveAspect) {
        const float k = std::min(d.w / (*sp)->width, d.h / (*sp)->height);
        d = {d.x + (d.w - (*sp)->width * k) * 0.5f, d.y + (d.h - (*sp)->height * k) * 0.5f, (*sp)->width * k,
             (*sp)->height * k};
    }
    const SDL_Rect box = snap(d);
    if (box.w <= 0 || box.h <= 0)
        return;
    // The part shown, in the box's own pixels: a fill keeps its start edge (mirroring swaps the
    // horizontal ones), and the same part of a sprite drawn the way it is shown.
    SDL_Rect part{0, 0, box.w, box.h};
    if (cmd.fill < 1.0f) {
        if (!cmd.fillVertical) {
            part.w = static_cast<int>(std::lround(box.w * cmd.fill));
            if (cmd.fillFromEnd != mirrored)
                part.x = box.w - part.w;
        } else {
            part.h = static_cast<int>(std::lround(box.h * cmd.fill));
            if (!cmd.fillFromEnd)
                part.y = box.h - part.h;
        }
        if (part.w <= 0 || part.h <= 0)
            return;
    }
    const SDL_Rect dst{box.x + part.x, box.y + part.y, part.w, part.h};
    const Uint8 a8 = Color::toByte(c.a);
    ++stats_.images;
    if (!sp) {
        // An opaque rectangle is a plain fill, many times cheaper in the software renderer.
        SDL_SetRenderDrawBlendMode(renderer_, a8 == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r8(), c.g8(), c.b8(), a8);
        SDL_RenderFillRect(renderer_, &dst);
        return;
    }
    if (SDL_Texture* t = sizedTexture(*sp, box.w, box.h, mirrored)) {
        SDL_SetTextureColorMod(t, c.r8(), c.g8(), c.b8());
        SDL_SetTextureAlphaMod(t, a8);
        SDL_RenderCopy(renderer_, t, &part, &dst);
        return;
    }
    SDL_Texture* t = spriteTexture(*sp);
    if (!t) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, 255, 0, 255, a8);
        SDL_RenderFillRect(renderer_, &dst);
        return;
    }
    // The sprite's own texture, scaled; its columns run the other way when mirrored.
    const float kx = static_cast<float>((*sp)->width) / box.w, ky = static_cast<float>((*sp)->height) / box.h;
    const int px = mirrored ? box.w - part.x - part.w : part.x;
    SDL_Rect src{static_cast<int>(std::lround(px * kx)), static_cast<int>(std::lround(part.y * ky)),
                 std::max(1, static_cast<int>(std::lround(part.w * kx))),
                 std::max(1, static_cast<int>(std::lround(part.h * ky)))};
    SDL_SetTextureColorMod(t, c.r8(), c.g8(), c.b8());
    SDL_SetTextureAlphaMod(t, a8);
    if (mirrored)
        SDL_RenderCopyEx(renderer_, t, &src, &dst, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
    else
        SDL_RenderCopy(renderer_, t, &src, &dst);
}

void SdlRenderer::drawText(const DrawCommand& cmd) {
    const SDL_FRect rect = toWindow(cmd.rect);
    const Color c = cmd.color;
    const int px = TextLines::pixelSize(cmd.fontSize, ui::Screen::scale());
    const int wrap = cmd.wrap ? TextLines::wrapPixels(cmd.rect.w, ui::Screen::scale()) : 0;
    if (!(c.a > 0.0f) || px < 2 || !cmd.text || cmd.text->empty())
        return;
    const TextCache::Entry& e = text_->get(*cmd.text, px, wrap, cmd.hAlign, cmd.bold);
    if (!e.texture)
        return;
    const int ha = cmd.hAlign, va = cmd.vAlign;
    const float x = ha == 0   ? rect.x
                    : ha == 1 ? rect.x + (rect.w - e.width) * 0.5f
                              : rect.x + rect.w - e.width;
    const float y = va == 0   ? rect.y
                    : va == 1 ? rect.y + (rect.h - e.height) * 0.5f
                              : rect.y + rect.h - e.height;
    const SDL_Rect d{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), e.width, e.height};
    SDL_SetTextureColorMod(e.texture, c.r8(), c.g8(), c.b8());
    SDL_SetTextureAlphaMod(e.texture, Color::toByte(c.a));
    SDL_RenderCopy(renderer_, e.texture, nullptr, &d);
    ++stats_.texts;
}

int SdlRenderer::watchWindow(void* self, SDL_Event* e) {
    auto* r = static_cast<SdlRenderer*>(self);
    if (e->type != SDL_WINDOWEVENT || e->window.windowID != SDL_GetWindowID(r->window_))
        return 1;
    switch (e->window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            r->exposed_ = true;
            break;
        default:
            break;
    }
    return 1;
}

void SdlRenderer::render(const Scene& scene) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const DrawList* list = DrawList::of(scene);
    const uint64_t version = list ? list->version() : 0;
    // A frame whose drawing is the one shown, in a window that kept it, is neither drawn nor shown
    // again (a frame that left sprites to draw at their size for later is drawn again).
    const bool again = exposed_.exchange(false) || moreToRaster_;
    if (drawnAny_ && version == drawnVersion_ && !again && ow == drawnW_ && oh == drawnH_)
        return;
    drawnAny_ = true;
    drawnVersion_ = version;
    drawnW_ = ow;
    drawnH_ = oh;
    ++framesDrawn_;
    ++frame_;
    rasterBudget_ = kRasterBudget;
    moreToRaster_ = false;
    if (ow > 0 && oh > 0 && (ow != ui::Screen::windowWidth() || oh != ui::Screen::windowHeight()))
        ui::Screen::setWindowSize(ow, oh);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, bg_[0], bg_[1], bg_[2], 255);
    SDL_RenderClear(renderer_);
    stats_ = Stats{};
    if (list) {
        for (const DrawCommand& cmd : list->commands()) {
            switch (cmd.kind) {
                case DrawCommand::Kind::Clip: {
                    const SDL_Rect r = roundOut(toWindow(cmd.rect));
                    SDL_RenderSetClipRect(renderer_, &r);
                    break;
                }
                case DrawCommand::Kind::Fill:
                case DrawCommand::Kind::Sprite:
                    drawImage(cmd);
                    break;
                case DrawCommand::Kind::Text:
                    drawText(cmd);
                    break;
            }
        }
    }
    text_->endFrame();
    dropStaleSized();
    if (capture_) {
        pixelsW_ = ow;
        pixelsH_ = oh;
        pixels_.assign(static_cast<size_t>(ow) * static_cast<size_t>(oh), 0);
        SDL_RenderSetClipRect(renderer_, nullptr);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), ow * 4) != 0) {
            ZM_LOG_ERROR("render", std::string("could not read the frame back: ") + SDL_GetError());
            pixels_.clear();
        }
    }
    // SDL queues the frame's drawing until it is shown; without showing it, it is still drawn.
    if (options_.present)
        SDL_RenderPresent(renderer_);
    else
        SDL_RenderFlush(renderer_);
}

}  // namespace engine
