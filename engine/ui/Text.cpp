#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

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
    c.fontSize = static_cast<float>(fontSize_) * std::abs(at.scale.y);
    c.wrap = wrap_;
    c.hAlign = static_cast<uint8_t>(horizontalAlign());
    c.vAlign = static_cast<uint8_t>(verticalAlign());
    c.bold = bold_;
    out.add(c);
}

void Text::loadSettings(const Settings& s) {
    checkKeys(s, {"text", "color", "fontSize", "alignment", "wrap", "bold", "raycastTarget"});
    readGraphicSettings(s);
    s.read("text", text_);
    int size = fontSize_;
    s.read("fontSize", size);
    if (size < 1 || size > 400)
        s.fail("'fontSize' must lie within 1 to 400");
    fontSize_ = size;
    readChoice(s, "alignment",
               {{"upperLeft", TextAlign::UpperLeft},
                {"upperCenter", TextAlign::UpperCenter},
                {"upperRight", TextAlign::UpperRight},
                {"middleLeft", TextAlign::MiddleLeft},
                {"middleCenter", TextAlign::MiddleCenter},
                {"middleRight", TextAlign::MiddleRight},
                {"lowerLeft", TextAlign::LowerLeft},
                {"lowerCenter", TextAlign::LowerCenter},
                {"lowerRight", TextAlign::LowerRight}},
               alignment_);
    s.read("wrap", wrap_);
    s.read("bold", bold_);
}

}  // namespace engine::ui
