#pragma once
// The generic tooltip: a header and a content text shown half a second after the pointer enters an
// object with a TooltipTrigger and hidden half a second after it leaves. The scheduled calls are
// never cancelled; they run on real time, so a tip shows while the game is paused too.
//
// Tooltip is the window's component (its texts and the width cap that its layout element switches
// on for long texts); TooltipSystem the one system that shows and hides it; TooltipTrigger sits on
// any object that shows it, with its texts.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {
class Text;
class LayoutElement;
}  // namespace engine::ui

class Tooltip : public engine::Component {
public:
    engine::Ref<engine::ui::Text> header;
    engine::Ref<engine::ui::Text> content;
    engine::Ref<engine::ui::LayoutElement> layoutElement;
    int limit = 20;

    void setText(const std::string& content0, const std::string& header0 = "");

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("header", self.header);
        v("content", self.content);
        v("layoutElement", self.layoutElement);
        v("limit", self.limit);
    }
};

class TooltipSystem : public engine::Component {
public:
    static engine::Ref<TooltipSystem> ts;

    engine::Ref<Tooltip> tooltip;

    // Content first, as every caller gives it.
    static void show(const std::string& content, const std::string& header = "");
    static void hide();

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("tooltip", self.tooltip);
    }

protected:
    void awake() override;
};

class TooltipTrigger : public engine::Component,
                       public engine::ui::PointerEnterHandler,
                       public engine::ui::PointerExitHandler {
public:
    static constexpr float kDelay = 0.5f;

    std::string content;
    std::string header;

    void showTooltip();
    void hideTooltip();

    void onPointerEnter(engine::ui::PointerEvent& e) override;
    void onPointerExit(engine::ui::PointerEvent& e) override;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("content", self.content);
        v("header", self.header);
    }
};
