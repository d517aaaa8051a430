/*
 * Connects a sect's pavilion record to the window that shows it. initData finds the shared holder
 * and template and hooks the tooltip's record action; attachSite then ties one window to one site,
 * puts the record's slots into the grid and binds the buttons. The grid's view works on the live
 * slots, so sorting through store() changes the sect's record itself and no copy has to be written
 * back.
 */
#include "ui/items/CangJingGeCtrl.h"

#include "engine/assets/FieldReader.h"

#include <string>

#include "agents/ZongMenCtrl.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/ItemSlots.h"
#include "records/WorldState.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/SlotGridView.h"
#include "world/SceneHandles.h"

ZM_REGISTER_COMPONENT(CangJingGeCtrl);

engine::ObjectHandle CangJingGeCtrl::zmCjgs;
engine::ObjectHandle CangJingGeCtrl::zmCjgYzt;
ZM_WORLD_STATE(CangJingGeCtrl::zmCjgs, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(CangJingGeCtrl::zmCjgYzt, Scene, WorldState::kNotSaved);

void CangJingGeCtrl::initData() {
    zmCjgs = scene_handles::find("cjgscanvas/zmcjgs", "ui", "the pavilions");
    zmCjgYzt = scene_handles::loadTemplate(zmCjgYztPath);
    // The tooltip's record action files into the pavilion.
    MyItemTipCtrl::shouLuHandler = [](ZongMenCtrl* site, engine::Object* widget) { shouLu(site, widget); };
}

// Null when the grid is gone, has no view, or its view shows no container; zhengLi then does
// nothing.
ItemSlots* CangJingGeCtrl::store() const {
    const engine::Object* grid = gzs.get();
    const auto* view = grid ? grid->getComponent<SlotGridView>() : nullptr;
    return view ? view->store() : nullptr;
}

void CangJingGeCtrl::attachSite(ZongMenCtrl& site) {
    // Set before the checks below, so the site knows its panel even if the grid cannot be filled;
    // show and the static shouLu both reach the window through this reference.
    site.cangJingGeCtrl = engine::Ref<CangJingGeCtrl>(this);
    ZongMen* zm = site.zm();
    engine::Object* grid = gzs.get();
    auto* view = grid ? grid->getComponent<SlotGridView>() : nullptr;
    if (zm == nullptr || view == nullptr) {
        ZM_LOG_ERROR("ui", "pavilion panel " + object().path() + " has no live sect or no slot grid");
        return;
    }
    if (title)
        title->setText(zm->zmName + "的藏经阁");
    view->showContainer(zm->cjg.slots, site.myZm.shared());
    // Another sect's pavilion can be looked at; only the player's own manuals can be dragged.
    view->setDraggable(zm->isPlayer);
    if (engine::ui::Button* b = btnGb.get()) {
        // Old listeners go first, so attaching again does not make one click act twice.
        b->onClick.removeAll();
        // The listener keeps a checked reference instead of a bare this, so a click after the
        // component is gone does nothing.
        b->onClick.add([self = engine::Ref<CangJingGeCtrl>(this)] {
            if (CangJingGeCtrl* c = self.get())
                c->object().setActive(false);
        });
    }
    if (engine::ui::Button* b = btnZhengLi.get()) {
        b->onClick.removeAll();
        b->onClick.add([self = engine::Ref<CangJingGeCtrl>(this)] {
            if (CangJingGeCtrl* c = self.get())
                c->zhengLi();
        });
    }
}

void CangJingGeCtrl::initItem(ZongMenCtrl& zmc) {
    ZongMen* zm = zmc.zm();
    if (zm == nullptr)
        return;
    // loadSlots hands back the manuals that found no slot. They are only counted for the warning,
    // and an empty result means that all were placed.
    const std::vector<FightSkill2> left = zm->cjg.loadSlots();
    if (!left.empty())
        ZM_LOG_WARN("ui", "the pavilion of " + zm->zmId + " is full: " + std::to_string(left.size()) +
                              " saved manuals are not shown");
}

void CangJingGeCtrl::zhengLi() {
    if (ItemSlots* slots = store())
        slots->compact();
}
