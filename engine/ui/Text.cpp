/*
 * Turns a label's content and style into one draw command, or none when the text is empty or fully
 * transparent.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(Text, "Text");

void Text::setFontSize(int size) {
    set(fontSize_, std::clamp(size, 1, 400));
}

void Text::draw(DrawList& out, const DrawPlacement& at) const {
    DrawCommand c;
    c.color = color_ * tint_;
    c.color.a *= at.alpha;
    if (text_.empty() || !(c.color.a > 0.0f))
        return;
    c.kind = DrawCommand::Kind::Text;
    c.rect = at.rect;
    c.text = &text_;
    // The absolute value keeps the size positive under a mirroring scale: 28 at a y scale of -2
    // gives 56.
    c.fontSize = static_cast<float>(fontSize_) * std::abs(at.scale.y);
    c.wrap = wrap_;
    c.hAlign = static_cast<uint8_t>(horizontalAlign());
    c.vAlign = static_cast<uint8_t>(verticalAlign());
    c.bold = bold_;
    out.add(c);
}

}  // namespace engine::ui
