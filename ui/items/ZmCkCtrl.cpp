/*
 * Connects a sect's warehouse panel to the sect's store and sets up what the panel shows.
 * attachSite comes first, because the other member functions reach the sect through the link it
 * makes and find no store without it. initData sizes the slots and gives them to the grid's view,
 * while initItem fills them from the store's lists. Items and slots are changed on the store, not
 * on the grid's objects.
 */
#include "ui/items/ZmCkCtrl.h"

#include "engine/assets/FieldReader.h"

#include <string>

#include "agents/ZongMenCtrl.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/ItemSlots.h"
#include "records/MyBag.h"
#include "records/WorldState.h"
#include "ui/items/SlotGridView.h"
#include "world/SceneHandles.h"

ZM_REGISTER_COMPONENT(ZmCkCtrl);

engine::ObjectHandle ZmCkCtrl::itemYzt;
engine::ObjectHandle ZmCkCtrl::gzYzt;
engine::ObjectHandle ZmCkCtrl::ckyzt;
engine::ObjectHandle ZmCkCtrl::zmcks;
engine::ObjectHandle ZmCkCtrl::qingLiMb;
engine::ObjectHandle ZmCkCtrl::heChengMb;
ZM_WORLD_STATE(ZmCkCtrl::itemYzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZmCkCtrl::gzYzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZmCkCtrl::ckyzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZmCkCtrl::zmcks, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZmCkCtrl::qingLiMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(ZmCkCtrl::heChengMb, Scene, WorldState::kNotSaved);

void ZmCkCtrl::initStaticData() {
    zmcks = scene_handles::find("zmckscanvas/zmcks", "ui", "the warehouses");
    qingLiMb = scene_handles::find("zmckscanvas/qinglimb", "ui", "the warehouses");
    heChengMb = scene_handles::find("zmckscanvas/hechengmb", "ui", "the warehouses");
    ckyzt = scene_handles::loadTemplate(ckyztPath);
    gzYzt = scene_handles::loadTemplate(gzyztPath);
    itemYzt = scene_handles::loadTemplate(itemYztPath);
}

const engine::Object* ZmCkCtrl::itemTemplate() {
    // Loads on demand for callers that come before initStaticData. A failed load leaves the handle
    // empty, so the next call tries again.
    if (!itemYzt)
        itemYzt = scene_handles::loadTemplate(itemYztPath);
    return itemYzt.get();
}

void ZmCkCtrl::attachSite(ZongMenCtrl& site) {
    // Both directions are set together: the panel reaches the store through the site, and the site
    // reaches its panel.
    zongMenCtrl = engine::Ref<ZongMenCtrl>(&site);
    site.zmCkCtrl = engine::Ref<ZmCkCtrl>(this);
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
    if (title)
        title->setText(zm->zmName + "的仓库");
    MyBag& store = zm->zongMenStore;
    const int size = MyBag::clampWarehouseSize(store.maxSize);
    if (size != store.maxSize) {
        ZM_LOG_WARN("ui", "the warehouse of " + zm->zmId + " asks for " + std::to_string(store.maxSize) +
                              " slots; it gets " + std::to_string(size));
        // The clamped size is written back so that a later run starts from the allowed value and
        // does not warn again.
        store.maxSize = size;
    }
    // A store that already holds items in its last slots keeps them.
    if (store.slots.size() != size)
        store.slots.resize(size);
    // The slots are a member of the sect record, so the view gets the record's shared pointer
    // along with them.
    view->showContainer(store.slots, site->myZm.shared());
    // Another sect's items can be taken only in a trade.
    view->setDraggable(zm->isPlayer || isInJiaoYi);
    setHeader();
    refreshLingShi();
}

void ZmCkCtrl::initItem() {
    ZongMenCtrl* site = zongMenCtrl.get();
    ZongMen* zm = site ? site->zm() : nullptr;
    if (zm == nullptr)
        return;
    MyBag& store = zm->zongMenStore;
    // Skills are linked while the weapons are still in wqList, before loadSlots puts the lists
    // into slots.
    for (MyWuQi& w : store.wqList)
        w.relinkWqSkills();
    const std::vector<AnyItem> left = store.loadSlots();
    if (!left.empty())
        ZM_LOG_WARN("ui", "the warehouse of " + zm->zmId + " is full: " + std::to_string(left.size()) +
                              " saved items found no slot");
}

bool ZmCkCtrl::putItemToCk(AnyItem&& item) {
    ZongMenCtrl* site = zongMenCtrl.get();
    ZongMen* zm = site ? site->zm() : nullptr;
    // The result is a slot index, so 0 is a success and only a negative value means full. With no
    // sect the item is not moved from.
    return zm != nullptr && zm->zongMenStore.slots.putFirstEmpty(std::move(item)) >= 0;
}

void ZmCkCtrl::setInJiaoYi(bool on) {
    // The flag is stored even when there is no grid yet, because initData reads it when it sets
    // the drag switch. For a computer sect, true makes the items draggable and false stops it; the
    // player's stay draggable either way.
    isInJiaoYi = on;
    const ZongMenCtrl* site = zongMenCtrl.get();
    engine::Object* grid = gzs.get();
    if (auto* view = grid ? grid->getComponent<SlotGridView>() : nullptr)
        view->setDraggable(on || (site != nullptr && site->isPlayer()));
}

void ZmCkCtrl::refreshLingShi() {
    const ZongMenCtrl* site = zongMenCtrl.get();
    const ZongMen* zm = site ? site->zm() : nullptr;
    // The text is a copy of the number, so code that changes the store's stones has to call this
    // afterwards.
    if (zm != nullptr && lingShi)
        lingShi->setText(std::to_string(zm->zongMenStore.lingShi));
}
