// Tells the settings panel's position reset where the interface's movable panels start. A panel
// not in the game yet (the trade and reforge panels) is left out.
#include "agents/ZongMenCtrl.h"
#include "saves/GameSetCtrl.h"
#include "ui/items/CangJingGeCtrl.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/ZmCkCtrl.h"
#include "ui/panels/MyMsgCtrl.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "ui/panels/WorkPlanCtrl.h"
#include "ui/panels/ZhiYeCtrl.h"

namespace {

// Moves the panel relative to its parent. Null is accepted, so callers can pass on a panel they
// did not find.
void toZero(engine::Object* panel) {
    if (panel != nullptr)
        panel->setLocalPosition({0.0f, 0.0f, 0.0f});
}

// Puts back the one panel asked for. Those with an mbFuWei of their own place themselves; the
// others get their local position here, and a panel that cannot be reached is skipped.
void reset(GameSetCtrl::UiPanel which) {
    using P = GameSetCtrl::UiPanel;
    switch (which) {
        case P::Warehouse: {
            const ZongMenCtrl* player = ZongMenCtrl::zmc_player.get();
            if (ZmCkCtrl* ck = player ? player->zmCkCtrl.get() : nullptr)
                ck->mbFuWei();
            break;
        }
        case P::Pavilion: {
            const ZongMenCtrl* player = ZongMenCtrl::zmc_player.get();
            // A missing player sect or controller ends as null here, which toZero ignores.
            CangJingGeCtrl* cjg = player ? player->cangJingGeCtrl.get() : nullptr;
            toZero(cjg ? &cjg->object() : nullptr);
            break;
        }
        case P::MsgList:
            MyMsgCtrl::mbFuWei();
            break;
        case P::ZhiYe:
            ZhiYeCtrl::mbFuWei();
            break;
        case P::WorkPlan:
            toZero(WorkPlanCtrl::workPlanMb.get());
            break;
        case P::ItemTip:
            toZero(MyItemTipCtrl::myitemtip.get());
            break;
        case P::AiHao:
            // This window and the next start at an offset of their own, not at zero.
            if (engine::Object* o = RoleDetailCtrl2::aiHaoMb.get())
                o->setLocalPosition({820.0f, 270.0f, 0.0f});
            break;
        case P::ShuXing:
            if (engine::Object* o = RoleDetailCtrl2::shuXingMb.get())
                o->setLocalPosition({877.0f, 227.0f, 0.0f});
            break;
        default:
            break;
    }
}

// The initialiser runs the install during static initialisation, so nothing has to call it; the
// comma operator then stores true.
[[maybe_unused]] const bool installed = (GameSetCtrl::installUiPanelReset(&reset), true);

}  // namespace
