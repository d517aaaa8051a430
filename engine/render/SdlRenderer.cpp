#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/SpriteRaster.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParts.h"

namespace engine {

namespace {

struct Frame {
    Vec3 pos;
    Vec3 scale{1, 1, 1};
    float alpha = 1.0f;
    ui::Rect clip;  // window pixels, y down
};

// Design rectangle (y up) to window pixels (y down).
SDL_FRect toWindow(const ui::Rect& r) {
    const Vec2 a = ui::Screen::designToWindow({r.x, r.yMax()});
    const float s = ui::Screen::scale();
    return {a.x, a.y, r.w * s, r.h * s};
}

ui::Rect clipOf(const SDL_FRect& f) {
    return {f.x, f.y, f.w, f.h};
}

SDL_Rect roundOut(const ui::Rect& r) {
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::create(Window& window, Options options) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    SDL_Renderer* r = SDL_CreateRenderer(window.sdl(), -1, flags);
    if (!r && !options.software)
        r = SDL_CreateRenderer(window.sdl(), -1, SDL_RENDERER_SOFTWARE);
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
    return out;
}

SdlRenderer::~SdlRenderer() {
    text_.reset();
    for (auto& [def, entry] : sprites_) {
        if (entry.second)
            SDL_DestroyTexture(entry.second);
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

void SdlRenderer::render(const Scene& scene) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (ow > 0 && oh > 0 && (ow != ui::Screen::windowWidth() || oh != ui::Screen::windowHeight()))
        ui::Screen::setWindowSize(ow, oh);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, bg_[0], bg_[1], bg_[2], 255);
    SDL_RenderClear(renderer_);
    const ui::Rect screen = clipOf(toWindow({0, 0, ui::Screen::width(), ui::Screen::height()}));
    stats_ = Stats{};
    std::vector<Frame> stack;
    stack.reserve(32);
    ui::Rect currentClip{-1, -1, -1, -1};
    auto setClip = [&](const ui::Rect& c) {
        if (c == currentClip)
            return;
        currentClip = c;
        const SDL_Rect r = roundOut(c);
        SDL_RenderSetClipRect(renderer_, &r);
    };
    const float fontScale = ui::Screen::scale();

    scene.forEachActive([&](Object& o, int depth) {
        ++stats_.objects;
        const Frame parent =
            depth == 0 ? Frame{{}, {1, 1, 1}, 1.0f, screen} : stack[static_cast<size_t>(depth - 1)];
        if (stack.size() <= static_cast<size_t>(depth))
            stack.resize(static_cast<size_t>(depth) + 1);
        Frame f = parent;
        const Vec3 lp = o.localPosition(), ls = o.localScale();
        f.pos = {parent.pos.x + lp.x * parent.scale.x, parent.pos.y + lp.y * parent.scale.y,
                 parent.pos.z + lp.z * parent.scale.z};
        f.scale = {parent.scale.x * ls.x, parent.scale.y * ls.y, parent.scale.z * ls.z};
        const ui::UiParts parts = ui::UiParts::of(o);
        ui::RectTransform* rt = parts.rect;
        ui::Image* image = parts.image;
        ui::Text* text = parts.text;
        if (parts.group)
            f.alpha *= parts.group->alpha();
        const bool masks = parts.mask != nullptr;
        stack[static_cast<size_t>(depth)] = f;
        if (f.alpha <= 0.0f)
            return false;
        if (!rt)
            return true;
        const ui::Rect world = rt->worldRectAt(f.pos, f.scale);
        SDL_FRect dst = toWindow(world);
        if (masks) {
            stack[static_cast<size_t>(depth)].clip = f.clip.intersect(clipOf(dst));
            if (stack[static_cast<size_t>(depth)].clip.empty())
                return false;
        }
        if (image && image->enabled()) {
            const Color c = image->color() * image->tint();
            const float a = c.a * f.alpha;
            const float fill = image->fillAmount();
            if (a > 0.0f && fill > 0.0f && dst.w > 0.0f && dst.h > 0.0f) {
                setClip(f.clip);
                SDL_FRect d = dst;
                SDL_Rect src{0, 0, 0, 0};
                const Sprite& sp = image->sprite();
                SDL_Texture* tex = sp ? spriteTexture(sp) : nullptr;
                if (tex) {
                    src = {0, 0, sp->width, sp->height};
                    if (image->preserveAspect()) {
                        const float k = std::min(d.w / sp->width, d.h / sp->height);
                        d = {d.x + (d.w - sp->width * k) * 0.5f, d.y + (d.h - sp->height * k) * 0.5f,
                             sp->width * k, sp->height * k};
                    }
                }
                const bool mirrored = f.scale.x < 0.0f;
                if (fill < 1.0f) {
                    const bool fromEnd = image->fillOrigin() == ui::FillOrigin::End;
                    if (image->fillMethod() == ui::FillMethod::Horizontal) {
                        // Mirroring flips which edge is the start.
                        const bool keepRight = fromEnd != mirrored;
                        const float w = d.w * fill;
                        if (keepRight)
                            d.x += d.w - w;
                        d.w = w;
                        const int sw = std::max(1, static_cast<int>(std::lround(src.w * fill)));
                        if (fromEnd)
                            src.x += src.w - sw;
                        src.w = sw;
                    } else {
                        const float h = d.h * fill;
                        if (!fromEnd)
                            d.y += d.h - h;
                        d.h = h;
                        const int sh = std::max(1, static_cast<int>(std::lround(src.h * fill)));
                        if (!fromEnd)
                            src.y += src.h - sh;
                        src.h = sh;
                    }
                }
                if (tex) {
                    SDL_SetTextureColorMod(tex, c.r8(), c.g8(), c.b8());
                    SDL_SetTextureAlphaMod(tex, Color::toByte(a));
                    // The flipping copy takes a much slower path in the software renderer.
                    if (mirrored)
                        SDL_RenderCopyExF(renderer_, tex, &src, &d, 0.0, nullptr, SDL_FLIP_HORIZONTAL);
                    else
                        SDL_RenderCopyF(renderer_, tex, &src, &d);
                } else {
                    SDL_SetRenderDrawColor(renderer_, c.r8(), c.g8(), c.b8(), Color::toByte(a));
                    SDL_RenderFillRectF(renderer_, &d);
                }
                ++stats_.images;
            }
        }
        if (text && text->enabled() && !text->text().empty()) {
            const Color c = text->color() * text->tint();
            const float a = c.a * f.alpha;
            const int px = std::max(
                1, static_cast<int>(std::lround(text->fontSize() * fontScale * std::abs(f.scale.y))));
            const int wrap = text->wrap() ? std::max(1, static_cast<int>(dst.w)) : 0;
            if (a > 0.0f && px >= 2) {
                const TextCache::Entry& e =
                    text_->get(text->text(), px, wrap, text->horizontalAlign(), text->bold());
                if (e.texture) {
                    setClip(f.clip);
                    const int ha = text->horizontalAlign(), va = text->verticalAlign();
                    const float x = ha == 0   ? dst.x
                                    : ha == 1 ? dst.x + (dst.w - e.width) * 0.5f
                                              : dst.x + dst.w - e.width;
                    const float y = va == 0   ? dst.y
                                    : va == 1 ? dst.y + (dst.h - e.height) * 0.5f
                                              : dst.y + dst.h - e.height;
                    const SDL_Rect d{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                                     e.width, e.height};
                    SDL_SetTextureColorMod(e.texture, c.r8(), c.g8(), c.b8());
                    SDL_SetTextureAlphaMod(e.texture, Color::toByte(a));
                    SDL_RenderCopy(renderer_, e.texture, nullptr, &d);
                    ++stats_.texts;
                }
            }
        }
        return true;
    });
    text_->endFrame();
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
    if (options_.present)
        SDL_RenderPresent(renderer_);
}

}  // namespace engine
