/*
 * Holds the ordered table of start-up functions and hands it to GameCtrl during static
 * initialisation, while table() lets other code read the same rows. Each row pairs a label with a
 * plain function pointer. A null pointer keeps a row's place in the order, so code that walks the
 * table must test it before calling. The array is sized by kCount: a row too many does not
 * compile, but a row too few leaves an empty one at the end, so the count and the rows have to
 * change together.
 */
#include "ui/GameInitialisers.h"

#include <array>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "battles/AutoZhanDouCtrl.h"
#include "newgame/StartCtrl.h"
#include "saves/GameSetCtrl.h"
#include "saves/TestMbCtrl.h"
#include "ui/items/CangJingGeCtrl.h"
#include "ui/items/ItemIconCtrl.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/ZmCkCtrl.h"
#include "ui/panels/ButtonTipCtrl.h"
#include "ui/panels/MainBtnCtrl.h"
#include "ui/panels/MsgTipCtrl.h"
#include "ui/panels/MyMsgCtrl.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "ui/panels/RoleTaskCtrlPicker.h"
#include "ui/panels/TipXiHaoCtrl.h"
#include "ui/panels/WorkPlanCtrl.h"
#include "ui/panels/ZhiYeCtrl.h"
#include "ui/panels/ZmClickCtrl.h"
#include "world/MapCtrl.h"
#include "world/RoleUiCtrl.h"
#include "world/TimeCtrl.h"

namespace game_initialisers {
namespace {

// The order is fixed: later panels find what earlier ones made (the map before the sites, the
// icons before the warehouses).
constexpr std::array<GameCtrl::Initialiser, kCount> kTable = {{
    {"AutoZhanDouCtrl.initData", &AutoZhanDouCtrl::initData},
    {"ButtonTipCtrl.initData", &ButtonTipCtrl::initData},
    {"CangJingGeCtrl.initData", &CangJingGeCtrl::initData},
    {"ChiYaoCtrl.initData", nullptr},      // the pill panels
    {"FightSkillCtrl.initData", nullptr},  // battles
    {"GameSetCtrl.initData", &GameSetCtrl::initData},
    {"ItemIconCtrl.initData", &ItemIconCtrl::initData},
    {"JiaoYiCtrl.initStaticData", nullptr},  // the envoy panels
    {"LiJianCtrl.initData", nullptr},        // the envoy panels
    {"MapCtrl.initData", &MapCtrl::initData},
    {"MsgTipCtrl.init", &MsgTipCtrl::init},
    {"MainBtnCtrl.init", &MainBtnCtrl::init},
    {"MyRoleCtrl0.initStaticData", &MyRoleCtrl0::initStaticData},
    {"MyMsgCtrl.initData", &MyMsgCtrl::initData},
    {"MyItemTipCtrl.initData", &MyItemTipCtrl::initData},
    {"MyZiDanCtrl.initData", nullptr},       // battles
    {"QingQiuJiaRuCtrl.initData", nullptr},  // the envoy panels
    {"RoleDetailCtrl2.initStaticData", &RoleDetailCtrl2::initStaticData},
    {"RoleFightCtrl.initData", nullptr},  // battles
    {"RoleTaskCtrl.initStaticData", &RoleTaskCtrlPicker::initStaticData},
    {"RoleUiCtrl.initData", &RoleUiCtrl::initData},
    {"StartCtrl.initData", &StartCtrl::initData},
    {"ShuRenCtrl.initData", nullptr},        // the envoy panels
    {"SongLiCtrl.initStaticData", nullptr},  // the envoy panels
    {"TingZhanCtrl.initData", nullptr},      // the envoy panels
    {"TipXiHaoCtrl.initData", &TipXiHaoCtrl::initData},
    {"TestMbCtrl.init", &TestMbCtrl::init},
    {"TimeCtrl.initData", &TimeCtrl::initData},
    {"WorkPlanCtrl.initData", &WorkPlanCtrl::initData},
    {"WuQiCtrl.initData", nullptr},  // battles
    {"ZmNeiBuCtrl.initData", &ZmNeiBuCtrl::initData},
    {"ZongMenCtrl.initData", &ZongMenCtrl::initData},
    {"ZiYuanCtrl.initData", &ZiYuanCtrl::initData},
    {"ZmCkCtrl.initStaticData", &ZmCkCtrl::initStaticData},
    {"ZhenFaCtrl.initData", nullptr},             // battles
    {"ZhuangBeiChongZhuCtrl.initData", nullptr},  // the reforge and upgrade panels
    {"ZmClickCtrl.initData", &ZmClickCtrl::initData},
    {"ZhiYeCtrl.initData", &ZhiYeCtrl::initData},
}};

// The comma expression makes the call and then yields true, which gives a namespace-scope constant
// something to hold and so runs the call without any code asking for it. The table is constexpr
// and therefore complete before any dynamic initialisation starts. If this is built into a static
// library, the linker takes the object in only when something refers to it, such as a call of
// table().
[[maybe_unused]] const bool installed = (GameCtrl::installInitialisers(kTable), true);

}  // namespace

// The span views the static array and copies nothing, so it stays valid for the whole run and has
// kCount rows, the null ones included.
std::span<const GameCtrl::Initialiser> table() {
    return kTable;
}

}  // namespace game_initialisers
