#pragma once
// A width cap for a layout that fits its texts (LinearLayout's "fitText"): while this component is
// enabled, the object is "preferredWidth" wide and its texts wrap inside it; disabled, the object
// takes the width of its widest text on one line. Switch it with setEnabled.
//
// Asset settings: "preferredWidth" (300).
#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"

namespace engine::ui {

class LayoutElement : public Component {
public:
    float preferredWidth() const { return preferredWidth_; }
    void setPreferredWidth(float w);

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("preferredWidth", self.preferredWidth_);
    }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    float preferredWidth_ = 300.0f;
};

}  // namespace engine::ui
