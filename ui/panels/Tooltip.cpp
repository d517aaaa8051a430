/*
 * Shows one shared tooltip window on behalf of the triggers. A trigger schedules its show or hide
 * on pointer events; the call goes through the static TooltipSystem to the Tooltip it refers to,
 * which writes both texts and decides on the width cap before the window is activated. Without a
 * system or a window, showing and hiding do nothing.
 */
#include "ui/panels/Tooltip.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "records/WorldState.h"
#include "ui/panels/XingXiangCtrl.h"

ZM_REGISTER_COMPONENT(Tooltip);
ZM_REGISTER_COMPONENT(TooltipSystem);
ZM_REGISTER_COMPONENT(TooltipTrigger);
ZM_REGISTER_COMPONENT(XingXiangCtrl);

engine::Ref<TooltipSystem> TooltipSystem::ts;
ZM_WORLD_STATE(TooltipSystem::ts, Scene, WorldState::kNotSaved);

namespace {

// Shows `text` with `s`, or hides its object for an empty `s`; the length the cap compares, in
// characters (0 when hidden).
int fill(const engine::Ref<engine::ui::Text>& text, const std::string& s) {
    engine::ui::Text* t = text.get();
    if (t == nullptr)
        return 0;
    t->object().setActive(!s.empty());
    if (s.empty())
        return 0;
    t->setText(s);
    int chars = 0;
    // Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx: "修炼"
    // is 6 bytes but counts as 2.
    for (const char c : s)
        chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return chars;
}

}  // namespace

void Tooltip::setText(const std::string& content0, const std::string& header0) {
    const int h = fill(header, header0);
    const int c = fill(content, content0);
    // One text over the limit is enough, and the comparison is strict: at the default of 20, a
    // text of 20 characters leaves the cap off and one of 21 switches it on. It is set on each
    // call, so a short text after a long one switches it off again.
    if (engine::ui::LayoutElement* cap = layoutElement.get())
        cap->setEnabled(h > limit || c > limit);
    // The window sizes to its texts in the next layout pass.
    object().touch();
}

void TooltipSystem::awake() {
    // The first system to wake stays in charge; another one does not replace it while the
    // reference is set.
    if (!ts)
        ts = engine::Ref<TooltipSystem>(this);
}

void TooltipSystem::show(const std::string& content, const std::string& header) {
    TooltipSystem* s = ts.get();
    Tooltip* t = s ? s->tooltip.get() : nullptr;
    if (t == nullptr)
        return;
    t->setText(content, header);
    t->object().setActive(true);
}

void TooltipSystem::hide() {
    TooltipSystem* s = ts.get();
    if (Tooltip* t = s ? s->tooltip.get() : nullptr)
        t->object().setActive(false);
}

void TooltipTrigger::showTooltip() {
    TooltipSystem::show(content, header);
}

void TooltipTrigger::hideTooltip() {
    TooltipSystem::hide();
}

void TooltipTrigger::onPointerEnter(engine::ui::PointerEvent&) {
    invoke(
        "showTooltip", kDelay, [this] { showTooltip(); }, engine::Clock::Unscaled);
}

void TooltipTrigger::onPointerExit(engine::ui::PointerEvent&) {
    invoke(
        "hideTooltip", kDelay, [this] { hideTooltip(); }, engine::Clock::Unscaled);
}
