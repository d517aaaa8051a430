#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/UiSettings.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(Text, "Text");

void Text::setFontSize(int size) {
    fontSize_ = std::clamp(size, 1, 400);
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
