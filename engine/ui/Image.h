#pragma once
// A sprite, or a plain rectangle of its colour when it has none, stretched over its rectangle and
// tinted by its colour. The fill amount (0 to 1) shows only part of it, for bars.
//
// Asset settings: "sprite" (path in sprites.json), "color", "raycastTarget" (default true),
// "fillAmount", "fillMethod" (horizontal, the default, or vertical), "fillOrigin" (start: the left
// or bottom edge stays, the default; end: the right or top edge stays), "preserveAspect".
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class FillMethod { Horizontal, Vertical };
enum class FillOrigin { Start, End };

inline constexpr std::pair<const char*, FillMethod> kFillMethodNames[] = {
    {"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}};
inline constexpr std::pair<const char*, FillOrigin> kFillOriginNames[] = {{"start", FillOrigin::Start},
                                                                          {"end", FillOrigin::End}};

class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite) { set(sprite_, std::move(sprite)); }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0 to 1; not-a-number counts as 0.
    void setFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { set(fillMethod_, m); }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(FillOrigin o) { set(fillOrigin_, o); }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { set(preserveAspect_, on); }

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        Graphic::fields(self, v);
        v("sprite", self.sprite_, readSprite);
        v("fillAmount", self.fillAmount_, [&self](const auto& s, const char* key, auto& out) {
            s.read(key, out);
            self.setFillAmount(out);
        });
        v("fillMethod", self.fillMethod_, choice(kFillMethodNames));
        v("fillOrigin", self.fillOrigin_, choice(kFillOriginNames));
        v("preserveAspect", self.preserveAspect_);
    }
    void draw(DrawList& out, const DrawPlacement& placement) const override;

private:
    Sprite sprite_;
    float fillAmount_ = 1.0f;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Start;
    bool preserveAspect_ = false;
};

}  // namespace engine::ui
