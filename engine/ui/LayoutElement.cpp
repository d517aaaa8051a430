#include "engine/ui/LayoutElement.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(LayoutElement, "LayoutElement");

void LayoutElement::setPreferredWidth(float w) {
    preferredWidth_ = w;
    object().touch();
}

// The layout pass skips a subtree whose shape did not change: switching the cap is a change.
void LayoutElement::onEnable() {
    object().touch();
}

void LayoutElement::onDisable() {
    object().touch();
}

}  // namespace engine::ui
