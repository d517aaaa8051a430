// Hands the site builders (agents/SitePanels.h) what they use of the item panels.
#include "agents/SitePanels.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "ui/items/CangJingGeCtrl.h"
#include "ui/items/ItemIconCtrl.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/SlotStore.h"
#include "ui/items/ZmCkCtrl.h"

namespace {

// The value is of no interest: initialising the constant runs the lambda, which fills the hooks of
// the shared SitePanels.
const bool installed = [] {
    SitePanels& p = SitePanels::installed();
    p.emptyObject = [] { return static_cast<const engine::Object*>(ItemIconCtrl::empty_object.get()); };
    p.getZmIcon = [](int zmType) { return ItemIconCtrl::getZmIcon(zmType); };
    p.getZmSprite = [](int zmType, int iconIndex) { return ItemIconCtrl::getZmSprite(zmType, iconIndex); };
    // The refs are read inside the hook at each call, so a panel created or replaced later is
    // found too.
    p.warehouse = [] { return SitePanels::Source{ZmCkCtrl::ckyzt.get(), ZmCkCtrl::zmcks.get()}; };
    p.pavilion = [] {
        return SitePanels::Source{CangJingGeCtrl::zmCjgYzt.get(), CangJingGeCtrl::zmCjgs.get()};
    };
    p.getOneManual = [](MyRoleCtrl0& m0) { return CangJingGeCtrl::getOne(m0); };
    p.showPavilion = [](ZongMenCtrl* zmcc) { CangJingGeCtrl::show(zmcc); };
    p.itemWidget = [](engine::Object* parent, AnyItem item) -> engine::Object* {
        const engine::Object* yzt = ZmCkCtrl::itemTemplate();
        // dress dereferences the item, so an empty one has to stop here, before a widget is made
        // for it.
        engine::Object* w = yzt && item ? engine::instantiate(*yzt, parent) : nullptr;
        if (w == nullptr)
            return nullptr;
        w->setLocalScale({1.0f, 1.0f, 1.0f});
        SlotStore::dress(w, *item, false);
        // dress switches the count text on, so hiding it has to come afterwards.
        SlotStore::setShown(w->find(SlotStore::kNums), false);
        // The item is moved away last, since dress still reads it above.
        if (auto* tip = w->getComponent<MyItemTipCtrl>())
            tip->setOwnItem(std::move(item));
        return w;
    };
    return true;
}();

}  // namespace
