#include "ui/items/ZmCkCtrl.h"

#include "engine/assets/FieldReader.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/WorldState.h"
#include "ui/items/SlotGridView.h"
#include "world/ZongMenCtrl.h"

ZM_REGISTER_COMPONENT(ZmCkCtrl);

engine::ObjectHandle ZmCkCtrl::itemYzt;
ZM_WORLD_STATE(ZmCkCtrl::itemYzt, Scene, WorldState::kNotSaved);

void ZmCkCtrl::initStaticData() {
    const engine::Object* t = engine::loadTemplate(itemYztPath);
    itemYzt = t ? t->handle() : engine::ObjectHandle();
}

const engine::Object* ZmCkCtrl::itemTemplate() {
    if (!itemYzt)
        initStaticData();
    return itemYzt.get();
}

void ZmCkCtrl::initData() {
    ZongMenCtrl* site = zongMenCtrl.get();
    ZongMen* zm = site ? site->zm() : nullptr;
    engine::Object* grid = gzs.get();
    auto* view = grid ? grid->getComponent<SlotGridView>() : nullptr;
    if (zm == nullptr || view == nullptr) {
        ZM_LOG_ERROR("ui", "warehouse panel " + object().path() + " has no live sect or no slot grid");
        return;
    }
    view->showContainer(zm->zongMenStore.slots, site->myZm.shared());
    refreshLingShi();
}

void ZmCkCtrl::refreshLingShi() {
    const ZongMenCtrl* site = zongMenCtrl.get();
    const ZongMen* zm = site ? site->zm() : nullptr;
    if (zm != nullptr && lingShi)
        lingShi->setText(std::to_string(zm->zongMenStore.lingShi));
}
