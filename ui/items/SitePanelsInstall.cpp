// Hands the site builders (world/SitePanels.h) what they use of the item panels.
#include "ui/items/CangJingGeCtrl.h"
#include "ui/items/ItemIconCtrl.h"
#include "ui/items/ZmCkCtrl.h"
#include "world/SitePanels.h"

namespace {

const bool installed = [] {
    SitePanels& p = SitePanels::installed();
    p.emptyObject = [] { return static_cast<const engine::Object*>(ItemIconCtrl::empty_object.get()); };
    p.getZmSprite = [](int zmType, int iconIndex) { return ItemIconCtrl::getZmSprite(zmType, iconIndex); };
    p.warehouse = [] { return SitePanels::Source{ZmCkCtrl::ckyzt.get(), ZmCkCtrl::zmcks.get()}; };
    p.pavilion = [] {
        return SitePanels::Source{CangJingGeCtrl::zmCjgYzt.get(), CangJingGeCtrl::zmCjgs.get()};
    };
    return true;
}();

}  // namespace
