#pragma once
// Mirrors the amount dialog's slider into its texts each frame: the value, and what is left of
// the maximum. One slider is mirrored at a time for the whole game; the dialog's opener names it
// (mirror) before showing the dialog, and the targets stay until the next opener replaces them.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

class MySliderCtrl : public engine::Component {
public:
    // Weak: a dialog destroyed with its texts leaves the mirror idle, not dangling.
    static engine::Ref<engine::ui::Slider> targetSlider;
    static engine::Ref<engine::ui::Text> targetText;
    static engine::Ref<engine::ui::Text> targetText2;

    // Names the targets and gives the slider's object the mirror if it has none yet.
    static void mirror(engine::ui::Slider& slider, engine::ui::Text* valueText,
                       engine::ui::Text* restText = nullptr);
    // "3" for 3, "2.5" for 2.5: the shortest decimal that reads back as the value.
    static std::string number(float value);
    // Writes the texts from the slider once.
    static void refresh();

protected:
    void update() override { refresh(); }
};
