/*
 * Runs the clock panel: a repeating call advances the current MyTime and rewrites the date, while
 * four buttons set the global time scale. Waking publishes the instance in tc, and initData reads
 * the panel through tc, so it must run after awake. The handle and position it stores are what
 * mbFuWei later uses to put the panel back.
 */
#include "world/TimeCtrl.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/MyTime.h"
#include "records/WorldState.h"
#include "world/MapCtrl.h"

ZM_REGISTER_COMPONENT(TimeCtrl);

engine::ObjectHandle TimeCtrl::mb;
engine::Vec3 TimeCtrl::chuShiPos;
engine::Ref<TimeCtrl> TimeCtrl::tc;
// The clock panel's saved place is its world position, read from the panel itself.
ZM_WORLD_STATE(TimeCtrl::mb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TimeCtrl::chuShiPos, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(TimeCtrl::tc, Scene, WorldState::kNotSaved);

namespace {

void colour(const engine::ObjectHandle& button, engine::Color c) {
    if (engine::Object* o = button.get()) {
        if (auto* image = o->getComponent<engine::ui::Image>())
            image->setColor(c);
    }
}

}  // namespace

void TimeCtrl::initData() {
    engine::Object* p = tc ? tc->panel.get() : nullptr;
    if (!p) {
        ZM_LOG_ERROR("world", "the scene has no clock panel (TimeCtrl with its panel)");
        // Clearing the handle turns mbFuWei into a no-op, so a position kept from an earlier scene
        // is never applied.
        mb = {};
        return;
    }
    mb = p->handle();
    chuShiPos = p->localPosition();
}

void TimeCtrl::awake() {
    tc = engine::Ref<TimeCtrl>(this);
}

void TimeCtrl::mbFuWei() {
    if (engine::Object* panel = mb.get())
        panel->setLocalPosition(chuShiPos);
}

std::string TimeCtrl::dateText(int years, int days) {
    return std::to_string(years) + "年第" + std::to_string(days) + "天";
}

void TimeCtrl::start() {
    void (TimeCtrl::*handlers[4])() = {&TimeCtrl::zanTing, &TimeCtrl::speed1, &TimeCtrl::speed2,
                                       &TimeCtrl::speed3};
    // The index pairs handlers with buttons(), so both orders must agree: i = 2 binds btn2 to
    // speed2, which sets scale 3. A missing button is logged and skipped, and the rest still work.
    for (int i = 0; i < 4; ++i) {
        engine::Object* o = buttons()[i]->get();
        auto* button = o ? o->getComponent<engine::ui::Button>() : nullptr;
        if (!button) {
            ZM_LOG_ERROR("world", "clock panel speed button " + std::to_string(i) + " is missing");
            continue;
        }
        // Earlier listeners go first, so one click runs one handler.
        button->onClick.removeAll();
        // The scene owns the button and this component alike, so the listener ends with both.
        button->onClick.add([self = engine::Ref<TimeCtrl>(this), fn = handlers[i]] {
            if (TimeCtrl* t = self.get())
                (t->*fn)();
        });
    }
    // The scene starts at normal speed; the time scale itself is set by whoever loads the scene.
    colour(btn1, kChosen);
    // The first call comes without delay, then one per scaled second: at scale 5 that is about
    // five ticks per real second.
    invokeRepeating("updateTime", 0.0f, 1.0f, [this] { updateTime(); });
}

void TimeCtrl::updateTime() {
    // Until the game has started, neither the clock nor the shown date changes.
    if (!MapCtrl::isStart)
        return;
    MyTime& t = MyTime::getTime();
    t.updateTime();
    if (engine::ui::Text* text = timer.get())
        text->setText(dateText(t.years, t.days));
}

void TimeCtrl::choose(float scale, const engine::ObjectHandle& chosen) {
    engine::Time::setTimeScale(scale);
    // Every button is repainted, so the previous choice loses its colour: choosing btn3 turns it
    // green and the others white.
    for (engine::ObjectHandle* b : buttons())
        colour(*b, *b == chosen ? kChosen : kOther);
}

void TimeCtrl::zanTing() {
    choose(kPause, btn0);
}

void TimeCtrl::speed1() {
    choose(kNormal, btn1);
}

void TimeCtrl::speed2() {
    choose(kTriple, btn2);
}

void TimeCtrl::speed3() {
    choose(kFivefold, btn3);
}
