/*
 * One class plays two parts: the message list's own component in the scene, and a component on
 * each row that carries that row's message. initData copies the list's parts into class-wide
 * handles and has to run before createMsg, which otherwise adds nothing. A row's buttons lead back
 * to its own component, to view or delete its message.
 */
#include "ui/panels/MyMsgCtrl.h"

#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "records/WorldState.h"
#include "ui/panels/MsgTipCtrl.h"

ZM_REGISTER_COMPONENT(MyMsgCtrl);

engine::ObjectHandle MyMsgCtrl::msgmb;
engine::ObjectHandle MyMsgCtrl::msggzs;
std::string MyMsgCtrl::msgyzt;
engine::Vec3 MyMsgCtrl::chiShiPos;
engine::Ref<MyMsgCtrl> MyMsgCtrl::instance;
MyMsgCtrl::Panels MyMsgCtrl::panels;
ZM_WORLD_STATE(MyMsgCtrl::msgmb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyMsgCtrl::msggzs, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyMsgCtrl::msgyzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyMsgCtrl::chiShiPos, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyMsgCtrl::instance, Scene, WorldState::kNotSaved);
// Installed by the panels' own start-up, like the other scene handles.
ZM_WORLD_STATE(MyMsgCtrl::panels, Scene, WorldState::kNotSaved);

namespace {

engine::ui::Button* buttonAt(engine::Object& row, const char* path) {
    engine::Object* o = row.find(path);
    return o ? o->getComponent<engine::ui::Button>() : nullptr;
}

}  // namespace

void MyMsgCtrl::awake() {
    // Only the list's own component has its panel part set. Rows wake without one and must not
    // take over instance.
    if (panel)
        instance = engine::Ref<MyMsgCtrl>(this);
}

void MyMsgCtrl::initData() {
    MyMsgCtrl* self = instance.get();
    engine::Object* p = self ? self->panel.get() : nullptr;
    engine::Object* r = self ? self->rows.get() : nullptr;
    // Both handles are written before the check, so a missing part leaves an empty handle rather
    // than an old one.
    msgmb = p ? p->handle() : engine::ObjectHandle();
    msggzs = r ? r->handle() : engine::ObjectHandle();
    if (!p || !r) {
        ZM_LOG_ERROR("ui", "the scene has no message list (msgcanvas with its msgmb and msggzs)");
        return;
    }
    // This is the position mbFuWei returns to; each run of initData records where the panel stands
    // at that moment.
    chiShiPos = p->localPosition();
    msgyzt = engine::Engine::get().resources().loadTemplate(kRowTemplate) ? kRowTemplate : "";
    if (msgyzt.empty())
        ZM_LOG_ERROR("ui", std::string("the message row template ") + kRowTemplate + " is missing");
    if (engine::Object* b = self->showButton.get()) {
        if (auto* button = b->getComponent<engine::ui::Button>()) {
            button->onClick.removeAll();
            button->onClick.add([] { show(); });
        }
    }
}

void MyMsgCtrl::createMsg(const MyMessage& m) {
    engine::Object* holder = msggzs.get();
    if (!holder || msgyzt.empty())
        return;
    // Tested before the new row is added, so the holder can reach kMaxRows + 1 children. With a
    // limit of 10, the 11th row is simply added and the 12th first removes child 0, the oldest.
    if (holder->childCount() > kMaxRows)
        engine::destroyImmediate(holder->child(0));
    engine::Object* row = engine::Engine::get().resources().instantiate(msgyzt, holder);
    if (!row)
        return;
    // Named by its message, so that a row can be told from the others by path.
    row->setName("msg" + std::to_string(m.id));
    row->setLocalScale({1.0f, 1.0f, 1.0f});
    row->setActive(true);
    if (engine::Object* c = row->find("content")) {
        if (auto* text = c->getComponent<engine::ui::Text>())
            text->setText(m.msg);
    }
    auto* ctrl = row->addComponent<MyMsgCtrl>();
    ctrl->msg = m;
    // The buttons hold a Ref because a row can be destroyed by the limit above; a handler that
    // finds it empty does nothing.
    const engine::Ref<MyMsgCtrl> self(ctrl);
    if (auto* go = buttonAt(*row, "go")) {
        go->onClick.removeAll();
        go->onClick.add([self] {
            if (MyMsgCtrl* c = self.get())
                c->chaKanMsg();
        });
    }
    if (auto* d = buttonAt(*row, "del")) {
        d->onClick.removeAll();
        d->onClick.add([self] {
            if (MyMsgCtrl* c = self.get())
                c->del();
        });
    }
}

// Toggles the panel, so a second call hides it again.
void MyMsgCtrl::show() {
    if (engine::Object* p = msgmb.get())
        p->setActive(!p->activeSelf());
}

void MyMsgCtrl::mbFuWei() {
    if (engine::Object* p = msgmb.get())
        p->setLocalPosition(chiShiPos);
}

// initData comes first, so that the handles are current and the position before the move is
// recorded for mbFuWei.
void MyMsgCtrl::tiaoZhengPostion() {
    initData();
    engine::Object* p = msgmb.get();
    if (!p)
        return;
    const auto* rect = p->getComponent<engine::ui::RectTransform>();
    // A width of 101 gives 50.5 and so 50, while 103 gives 51.5 and so 52. On a 1920 wide screen
    // the first puts the panel at x 1870.
    const float halfWidth = rect ? std::nearbyint(rect->width() * 0.5f) : 0.0f;  // halves to even
    const engine::Vec3 at = p->position();
    p->setPosition({engine::ui::Screen::width() - halfWidth, at.y, 0.0f});
}

// Viewing uses the message up: the row is deleted right after view returns.
void MyMsgCtrl::chaKanMsg() {
    view();
    del();
}

void MyMsgCtrl::del() {
    msg.del1();
    // The row is hidden, not destroyed, so it still counts towards the row limit until createMsg
    // removes it as the oldest child.
    object().setActive(false);
}
