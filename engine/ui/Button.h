#pragma once
// A clickable widget: "onClick" listeners run on a click while the button is interactable (its
// own flag and every CanvasGroup above it). While hovered, pressed or disabled it tints its target
// graphic (the Image on its object unless "target" names another). The tint follows the changes of
// that state as they happen (pointer events, the flag, enabling, a group above switching); nothing
// looks at it per frame.
//
// Asset settings: "interactable" (true), "target" (path of the tinted graphic's object),
// "transition" (tint, the default, or none), "normalColor", "highlightedColor", "pressedColor",
// "disabledColor".
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

class Graphic;

inline constexpr std::pair<const char*, bool> kButtonTransitionNames[] = {{"tint", true}, {"none", false}};

class Button : public Component,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler,
               public PointerDownHandler,
               public PointerUpHandler {
public:
    Listeners<> onClick;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Its own flag, enabled and active, and no CanvasGroup above it turning interaction off.
    bool isInteractable() const;

    void onPointerClick(PointerEvent& e) override;
    void onPointerEnter(PointerEvent& e) override;
    void onPointerExit(PointerEvent& e) override;
    void onPointerDown(PointerEvent& e) override;
    void onPointerUp(PointerEvent& e) override;
    // A CanvasGroup above changed.
    void interactionChanged() {
        if (isActiveAndEnabled())
            applyTint();
    }

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("interactable", self.interactable_);
        v("target", self.target_);
        v("transition", self.tint_, choice(kButtonTransitionNames));
        v("normalColor", self.normal_, readColor);
        v("highlightedColor", self.highlighted_, readColor);
        v("pressedColor", self.pressedColor_, readColor);
        v("disabledColor", self.disabled_, readColor);
    }

protected:
    void onEnable() override { applyTint(); }
    // Once more when every component of the object is there (the target graphic may come after).
    void start() override { applyTint(); }
    void onDisable() override;

private:
    Graphic* target() const;
    void applyTint();

    ObjectHandle target_;
    Color normal_ = Color::white();
    Color highlighted_ = Color::rgba8(230, 230, 230);
    Color pressedColor_ = Color::rgba8(190, 190, 190);
    Color disabled_ = Color::rgba8(160, 160, 160, 128);
    bool interactable_ = true;
    bool tint_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine::ui
