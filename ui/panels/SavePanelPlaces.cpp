// Tells the saves where the item tooltip and the message list stand, so that a save keeps their
// places and a load puts them back.
#include "saves/SavePanels.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/panels/MyMsgCtrl.h"

namespace {

[[maybe_unused]] const bool installed =
    (SavePanels::install([](SavePanels::Which which) -> engine::Object* {
         return which == SavePanels::Which::ItemTip ? MyItemTipCtrl::myitemtip.get() : MyMsgCtrl::msgmb.get();
     }),
     true);

}  // namespace
