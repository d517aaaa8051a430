#pragma once
// Base of the visible widgets (Image, Text): a colour with alpha, and whether the widget catches
// the pointer. A graphic needs a RectTransform on its object; one is added when it is missing.
// While it is active and enabled it is a member of the interface's DrawPass, which asks it to
// draw; a setter that changes how it looks tells the pass (changed()), about this graphic only.
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

class RectTransform;

class DrawPass;

class Graphic : public Component, public Drawable {
public:
    Color color() const { return color_; }
    void setColor(Color color) { set(color_, color); }
    // Opacity only, keeping the colour (fades).
    void setAlpha(float alpha) { set(color_.a, alpha); }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on);

    // A second colour multiplied in when drawn, owned by the widget's transitions (a button's
    // hover and press tints), so that they never overwrite the colour game code sets.
    Color tint() const { return tint_; }
    void setTint(Color tint) { set(tint_, tint); }

    RectTransform* rectTransform() const;

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // Tells the draw pass that the look changed.
    void changed() const;
    // Assigns and tells the draw pass, when the value differs.
    template <class T, class U>
    void set(T& field, U&& value) {
        if (field == value)
            return;
        field = std::forward<U>(value);
        changed();
    }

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

private:
    friend class DrawPass;
    // The place among the draw pass's members, -1 outside; a copy starts outside.
    struct DrawSlot {
        int index = -1;
        DrawSlot() = default;
        DrawSlot(const DrawSlot&) {}
        DrawSlot& operator=(const DrawSlot&) { return *this; }
    };
    DrawSlot drawSlot_;
};

}  // namespace engine::ui
