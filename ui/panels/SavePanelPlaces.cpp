// Tells the saves where the item tooltip and the message list stand and where the detail panel
// remembers its four windows, so that a save keeps them and a load puts them back.
#include "saves/SavePanels.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/panels/MyMsgCtrl.h"
#include "ui/panels/RoleDetailCtrl2.h"

namespace {

engine::Object* panel(SavePanels::Which which) {
    return which == SavePanels::Which::ItemTip ? MyItemTipCtrl::myitemtip.get() : MyMsgCtrl::msgmb.get();
}

engine::Vec3* place(SavePanels::Remembered which) {
    switch (which) {
        case SavePanels::Remembered::Bag:
            return &RoleDetailCtrl2::beiBaoMbPos;
        case SavePanels::Remembered::XiHao:
            return &RoleDetailCtrl2::xiHaoMbPos;
        case SavePanels::Remembered::JiNeng:
            return &RoleDetailCtrl2::jiNengMbPos;
        case SavePanels::Remembered::ShuXing:
            return &RoleDetailCtrl2::shuXingMbPos;
    }
    return nullptr;
}

[[maybe_unused]] const bool installed = (SavePanels::install({&panel, &place}), true);

}  // namespace
