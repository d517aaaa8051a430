#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/DrawPass.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(CanvasGroup, "CanvasGroup");

void CanvasGroup::setAlpha(float alpha) {
    const float a = std::clamp(alpha, 0.0f, 1.0f);
    if (a == alpha_)
        return;
    alpha_ = a;
    DrawPass::markChanged();
}

void CanvasGroup::setBlocksRaycasts(bool on) {
    blocksRaycasts_ = on;
    object().touch();  // the hit test passes over a subtree that does not block as catching nothing
}

bool CanvasGroup::allowsInteraction(const Object& object) {
    for (const Object* o = &object; o; o = o->parent()) {
        for (int i = 0; i < o->componentCount(); ++i) {
            auto* g = dynamic_cast<CanvasGroup*>(o->component(i));
            if (g && g->enabled() && !g->interactable_)
                return false;
        }
    }
    return true;
}

}  // namespace engine::ui
