#pragma once
// Base of the visible widgets (Image, Text): a colour with alpha, and whether the widget catches
// the pointer. A graphic needs a RectTransform on its object; one is added when it is missing.
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    // Opacity only, keeping the colour (fades).
    void setAlpha(float alpha) { color_.a = alpha; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on);

    // A second colour multiplied in when drawn, owned by the widget's transitions (a button's
    // hover and press tints), so that they never overwrite the colour game code sets.
    Color tint() const { return tint_; }
    void setTint(Color tint) { tint_ = tint; }

    RectTransform* rectTransform() const;

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}
    void awake() override;

public:
    // The keys every graphic has: "color", "raycastTarget".
    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("color", self.color_, readColor);
        v("raycastTarget", self.raycastTarget_);
    }

protected:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_;
};

}  // namespace engine::ui
