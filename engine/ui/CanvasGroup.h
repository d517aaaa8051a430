#pragma once
// Transparency and pointer switches for a whole subtree: "alpha" multiplies the opacity of
// everything below (groups inside groups multiply), "blocksRaycasts" false lets the pointer pass
// through the subtree as if it were not there, "interactable" false turns off the buttons,
// sliders, toggles and text inputs below.
//
// Whether interaction is allowed at an object is kept on the object (Object::Memo) and worked out
// again only after a group was switched, enabled or disabled, or the scene changed shape; the
// buttons below a group that changed, or below an object that moved to another parent while some
// group is closed, are told (Button::interactionChanged), so no widget asks every frame.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on);

    // False when an enabled group on `object` or above it is not interactable.
    static bool allowsInteraction(const Object& object);
    // `object` moved to another parent: what it inherits may have changed.
    static void parentChanged(Object& object);

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("alpha", self.alpha_, [&self](const auto& s, const char* key, auto& out) {
            s.read(key, out);
            self.setAlpha(out);
        });
        v("blocksRaycasts", self.blocksRaycasts_);
        v("interactable", self.interactable_);
    }

protected:
    void onEnable() override { switched(); }
    void onDisable() override { switched(); }

private:
    // The group's effect on what lies below changed.
    void switched();
    static uint64_t key();
    static bool allows(const Object& object, uint64_t key);
    // Every button below `top` shows its state anew.
    static void tellBelow(Object& top);

    // Moves on with every change that can alter what an object inherits.
    static inline uint64_t epoch_ = 1;
    // Enabled groups that are not interactable: while there are none, a move changes nothing.
    static inline int closed_ = 0;
    float alpha_ = 1.0f;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
    bool counted_ = false;
};

}  // namespace engine::ui
