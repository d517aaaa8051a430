#include "world/TimeCtrl.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "world/MapCtrl.h"
#include "world/MyTime.h"

ZM_REGISTER_COMPONENT(TimeCtrl);

engine::ObjectHandle TimeCtrl::mb;
engine::Vec3 TimeCtrl::chuShiPos;

void TimeCtrl::initData() {
    engine::Object* canvas = engine::find("timecanvas", true);
    engine::Object* panel = canvas ? canvas->find("timemb") : nullptr;
    if (!panel) {
        ZM_LOG_ERROR("world", "clock panel timecanvas/timemb is missing from the scene");
        mb = {};
        return;
    }
    mb = panel->handle();
    chuShiPos = panel->localPosition();
}

void TimeCtrl::mbFuWei() {
    if (engine::Object* panel = mb.get())
        panel->setLocalPosition(chuShiPos);
}

std::string TimeCtrl::dateText(int years, int days) {
    return std::to_string(years) + "年第" + std::to_string(days) + "天";
}

void TimeCtrl::updateTime() {
    if (!MapCtrl::isStart)
        return;
    MyTime::getTime().updateTime();
}
