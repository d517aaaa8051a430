/*
 * Keeps the last tip's texts, show time and a running count in class-wide state and copies the
 * texts to the popup where there is one. awake records the live component and init takes the
 * window and texts from it, so init must come after awake. Both forms of show end in the
 * content-only one, which restarts the time that close measures against.
 */
#include "ui/panels/MsgTipCtrl.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "records/Numbers.h"
#include "records/TipNotice.h"
#include "records/WorldState.h"

ZM_REGISTER_COMPONENT(MsgTipCtrl);

engine::ObjectHandle MsgTipCtrl::msgmb;
engine::Ref<engine::ui::Text> MsgTipCtrl::headerContent;
engine::Ref<engine::ui::Text> MsgTipCtrl::contentContent;
double MsgTipCtrl::startTime = 0.0;
engine::Ref<MsgTipCtrl> MsgTipCtrl::instance;
std::string MsgTipCtrl::header;
std::string MsgTipCtrl::content;
int MsgTipCtrl::shownCount = 0;
ZM_WORLD_STATE(MsgTipCtrl::msgmb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MsgTipCtrl::headerContent, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MsgTipCtrl::contentContent, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MsgTipCtrl::startTime, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MsgTipCtrl::instance, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MsgTipCtrl::header, Run, WorldState::kNotSaved);
ZM_WORLD_STATE(MsgTipCtrl::content, Run, WorldState::kNotSaved);
ZM_WORLD_STATE(MsgTipCtrl::shownCount, Run, WorldState::kNotSaved);

// Tips of the records reach the popup through this.
[[maybe_unused]] static const bool tipsInstalled =
    (TipNotice::install([](const std::string& h, const std::string& c) { MsgTipCtrl::show(h, c); }), true);

void MsgTipCtrl::awake() {
    instance = engine::Ref<MsgTipCtrl>(this);
}

void MsgTipCtrl::init() {
    MsgTipCtrl* self = instance.get();
    engine::Object* window = self ? self->popup.get() : nullptr;
    if (!window) {
        ZM_LOG_ERROR("ui", "the scene has no tip popup (tipmsgcanvas with its msgmb)");
        // The old handles are dropped, so a later show touches no earlier popup and only stores,
        // counts and logs its tip.
        msgmb = {};
        headerContent = {};
        contentContent = {};
        return;
    }
    msgmb = window->handle();
    headerContent = self->headerText;
    contentContent = self->contentText;
    // A missing text is only logged; the window and the other text still work.
    if (!headerContent || !contentContent)
        ZM_LOG_ERROR("ui", "the tip popup lacks its header or content text");
    if (auto* button = window->getComponent<engine::ui::Button>()) {
        // Removing earlier listeners keeps a repeated init from stacking handlers.
        button->onClick.removeAll();
        button->onClick.add([] { hide(); });
    } else {
        ZM_LOG_ERROR("ui", "the tip popup cannot be clicked away: tipmsgcanvas/msgmb has no button");
    }
}

namespace {

// Tips are also shown where no engine runs (tools, record tests): their time is then 0.
double realNow() {
    engine::Engine* running = engine::Engine::current();
    return running ? running->clock().unscaledTimeAsDouble() : 0.0;
}

}  // namespace

void MsgTipCtrl::show(const std::string& header0, const std::string& content0) {
    // The header is stored before the content form runs, because that form logs both texts
    // together.
    header = header0;
    if (engine::ui::Text* t = headerContent.get())
        t->setText(header0);
    show(content0);
}

void MsgTipCtrl::show(const std::string& content0) {
    content = content0;
    shownCount = numbers::satAdd(shownCount, 1);
    if (engine::ui::Text* t = contentContent.get())
        t->setText(content0);
    // Taken on each show, even with the window already open: a tip shown at 10.0 and replaced at
    // 11.5 stays until after 13.5.
    startTime = realNow();
    if (engine::Object* window = msgmb.get())
        window->setActive(true);
    ZM_LOG_INFO("tip", header + " / " + content);
}

void MsgTipCtrl::close() {
    // For a tip shown at 10.0, a check at 12.0 leaves it up and one at 12.1 hides it. Calling this
    // with the tip already hidden changes nothing.
    if (realNow() - startTime > kShowSeconds)
        hide();
}

void MsgTipCtrl::hide() {
    if (engine::Object* window = msgmb.get())
        window->setActive(false);
}

// Without a popup this is false even just after a show; shownCount still tells that a tip was
// given.
bool MsgTipCtrl::isShown() {
    const engine::Object* window = msgmb.get();
    return window && window->activeSelf();
}
