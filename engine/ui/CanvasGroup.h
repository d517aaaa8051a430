#pragma once
// Transparency and pointer switches for a whole subtree: "alpha" multiplies the opacity of
// everything below (groups inside groups multiply), "blocksRaycasts" false lets the pointer pass
// through the subtree as if it were not there, "interactable" false turns off the buttons,
// sliders, toggles and text inputs below.
#include "engine/core/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }

    // False when an enabled group on `object` or above it is not interactable.
    static bool allowsInteraction(const Object& object);

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("alpha", self.alpha_, [&self](const auto& s, const char* key, auto& out) {
            s.read(key, out);
            self.setAlpha(out);
        });
        v("blocksRaycasts", self.blocksRaycasts_);
        v("interactable", self.interactable_);
    }

private:
    float alpha_ = 1.0f;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
};

}  // namespace engine::ui
