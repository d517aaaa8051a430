/*
 * Turns the image's settings and its placement into at most one draw command, a sprite or a plain
 * fill.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(Image, "Image");

// NaN fails the comparison and becomes 0.
void Image::setFillAmount(float amount) {
    set(fillAmount_, amount > 0.0f ? std::min(amount, 1.0f) : 0.0f);
}

void Image::draw(DrawList& out, const DrawPlacement& at) const {
    DrawCommand c;
    c.color = color_ * tint_;
    c.color.a *= at.alpha;
    // Written as negated comparisons so that NaN is skipped along with zero and negative values.
    if (!(c.color.a > 0.0f) || !(fillAmount_ > 0.0f) || !(at.rect.w > 0.0f) || !(at.rect.h > 0.0f))
        return;
    c.kind = sprite_ ? DrawCommand::Kind::Sprite : DrawCommand::Kind::Fill;
    c.rect = at.rect;
    // Points into this image, not at a copy.
    c.sprite = sprite_ ? &sprite_ : nullptr;
    c.mirrored = at.scale.x < 0.0f;
    c.preserveAspect = preserveAspect_;
    c.fill = fillAmount_;
    c.fillVertical = fillMethod_ == FillMethod::Vertical;
    c.fillFromEnd = fillOrigin_ == FillOrigin::End;
    out.add(c);
}

}  // namespace engine::ui
