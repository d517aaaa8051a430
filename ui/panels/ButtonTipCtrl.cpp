/*
 * Shows a tip window while the pointer is over the component's object and hides it when the
 * pointer leaves. The window and its two texts are static and shared by all instances, so each
 * showing writes its own header and content again. Until initData has found the window, showTip
 * does nothing.
 */
#include "ui/panels/ButtonTipCtrl.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "records/WorldState.h"
#include "ui/panels/TipWindows.h"
#include "world/SceneHandles.h"

ZM_REGISTER_COMPONENT(ButtonTipCtrl);

engine::ObjectHandle ButtonTipCtrl::mb_tip;
engine::Ref<engine::ui::Text> ButtonTipCtrl::t_header;
engine::Ref<engine::ui::Text> ButtonTipCtrl::t_content;
ZM_WORLD_STATE(ButtonTipCtrl::mb_tip, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ButtonTipCtrl::t_header, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ButtonTipCtrl::t_content, Scene, WorldState::kNotSaved);

void ButtonTipCtrl::initData() {
    mb_tip = scene_handles::find("tipmsgcanvas/mb_buttontip", "ui", "the button tip");
    engine::Object* tip = mb_tip.get();
    if (tip == nullptr)
        return;
    t_header = tip_windows::textAt(*tip, "header/content");
    t_content = tip_windows::textAt(*tip, "content/content");
}

void ButtonTipCtrl::showTip(bool b0) {
    engine::Object* tip = mb_tip.get();
    if (tip == nullptr)
        return;
    // Empty content hides the window as well, so another button's text cannot stay on screen.
    if (!b0 || content.empty()) {
        tip->setActive(false);
        return;
    }
    if (engine::ui::Text* h = t_header.get())
        h->setText(header.empty() ? "提示" : header);
    if (engine::ui::Text* c = t_content.get())
        c->setText(content);
    // A hidden window is filled and placed before it is switched on, so it does not appear with
    // the former text.
    setPos();
    tip->setActive(true);
}

void ButtonTipCtrl::setPos() {
    tip_windows::toParentOrigin(mb_tip.get());
}

void ButtonTipCtrl::onPointerEnter(engine::ui::PointerEvent&) {
    showTip(true);
}

void ButtonTipCtrl::onPointerExit(engine::ui::PointerEvent&) {
    showTip(false);
}
