#pragma once
// The disciple detail panel ("roledetailcanvas/detailmb"): one person of the map at a time, with
// its basic window, four tab windows (bag, preferences, skill list, attributes), the upgrade
// buttons and one command window: the work window for the player's own disciples, the disposal
// window for everyone else. The panel is class-wide; the same class is also the component of a
// roster cell, whose `mrc` is that cell's disciple (a click on the cell runs showJueseDetailMb).
//
// Files: RoleDetailCtrl2.cpp (set-up, bindings, the cell), RoleDetailCtrl2Open.cpp (opening,
// closing, tabs, upgrade buttons), RoleDetailCtrl2Fill.cpp (the windows' texts),
// RoleDetailCtrl2Stones.cpp (the bag's spirit-stone dialogs), RoleOrders.cpp (the orders to an own
// disciple and the picker's confirm and cancel).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class MyRoleCtrl0;
struct MyRole;

class RoleDetailCtrl2 : public engine::Component {
public:
    // The person shown; none before the first opening and once its figure is gone.
    static engine::Ref<MyRoleCtrl0> currentMrc0;
    static engine::ObjectHandle jueseDetailMb;
    // The expel confirmation box inside the work window ("gongzuo_mb/quzhutip").
    static engine::ObjectHandle quZhuTipMb;
    static engine::ObjectHandle basicMb;
    static engine::ObjectHandle shuXingMb;
    static engine::ObjectHandle aiHaoMb;
    static engine::ObjectHandle anpaigongzuoMb;
    static engine::ObjectHandle chuzhiMb;
    static engine::ObjectHandle btn_beibao;
    static engine::ObjectHandle btn_xihao;
    static engine::ObjectHandle btn_jineng;
    static engine::ObjectHandle btn_shuxing;
    static engine::ObjectHandle tuPo_btn;
    static engine::ObjectHandle zhuanZhi_btn;
    static engine::ObjectHandle yanShou_btn;
    static engine::ObjectHandle zengJiaXiuWei_btn;
    static engine::ObjectHandle huanZhuang_btn;
    // Remembered world positions of the bag, preferences, skill list and attributes windows; zero
    // means none. They live for the whole run (saves write and restore them).
    static engine::Vec3 beiBaoMbPos;
    static engine::Vec3 xiHaoMbPos;
    static engine::Vec3 jiNengMbPos;
    static engine::Vec3 shuXingMbPos;

    // The panels the upgrade buttons open, installed by their owners; a button whose panel is not
    // installed does nothing on a click (its visibility rule holds all the same).
    struct UpgradePanels {
        std::function<void()> tuPo;           // breakthrough pill window
        std::function<void()> zhuanZhi;       // profession tree
        std::function<void()> yanShou;        // lifespan pill window
        std::function<void()> zengJiaXiuWei;  // cultivation pill window
        // Hide the three pill windows (the refresh of their buttons does).
        std::function<void()> hideTuPo;
        std::function<void()> hideYanShou;
        std::function<void()> hideXiuWei;
    };
    static UpgradePanels upgradePanels;

    // The cell's disciple (on a roster cell only).
    engine::Ref<MyRoleCtrl0> mrc;

    // ---- Set-up and the cell: RoleDetailCtrl2.cpp ----
    // Once per scene load: finds the window tree, binds every button (each binding replaces the
    // earlier listeners), takes the preferences and attributes windows' positions, installs the
    // message list's type-32 view and the agents' refresh.
    static void initStaticData();
    // The roster cell's click: the panel for this cell's disciple.
    void showJueseDetailMb();

    // ---- Opening, closing, tabs, upgrade buttons: RoleDetailCtrl2Open.cpp ----
    // Opens the panel for `mrc0`, or refreshes it when `mrc0` is the person shown (same tab, same
    // window positions). Nothing for a missing or dead person.
    static void showRoleDetailMb(MyRoleCtrl0* mrc0);
    // Hides the windows, stores the four positions, switches lock mode off; keeps currentMrc0.
    static void closeRoleDetailMb();
    static void openBeiBaoMb();
    static void openXiHaoMb();
    static void openJiNengMb();
    static void openShuXingMb();
    static void showTuPoBnt();
    static void showYanShouBtn();
    static void showXiuWeiBtn();
    static void showHuanZhuangBtn();
    // Re-equip from the sect warehouse (bound once the agents can equip themselves).
    static void huanZhuang();
    // The shown person while its figure and record are in the world, else null.
    static MyRoleCtrl0* shown();
    // Same, and alive.
    static MyRoleCtrl0* shownAlive();
    // A disciple of the player's sect (its site controller exists and is the player's).
    static bool isOwn(const MyRoleCtrl0& mrc0);
    // A shown basic window with this person in it.
    static bool isShowing(const MyRoleCtrl0& mrc0);

    // ---- The windows' texts: RoleDetailCtrl2Fill.cpp ----
    // Refills and shows the basic window (nothing unless a live person is shown and the root is
    // visible).
    static void showBasic();
    static void fillShuXing();
    static void fillXiHao();
    // The work row "gzs/gongzuo/gongzuo_value": the task's name when the person has a task, else
    // the work's name.
    static void showWorkRow(const MyRole& r);
    static void setWorkRowText(const std::string& s);
    // Number forms of the attributes window: halves to even; 2 decimals; percent; one decimal.
    static std::string asInteger(double v);
    static std::string twoDecimals(double v);
    static std::string percent(double v);
    static std::string oneDecimal(double v);
    // The realm's quality: (level + 6) / 4.
    static int realmQuality(int level);
    // A task record that is a task: both its serial and its kind are set.
    static bool hasTask(const MyRole& r);

    // ---- Spirit-stone dialogs of an own disciple's bag: RoleDetailCtrl2Stones.cpp ----
    static void openQuLingShiMb();
    static void openCunLingShiMb();
    static void queDingZhiQuLingShi();
    static void queDingCunLingShi();
    // Moves up to `amount` stones from `from` to `to`: refused (false, nothing moves) when `from`
    // holds fewer; the receiver saturates at the int range and the giver loses only what arrived.
    static bool moveStones(int& from, int& to, long long amount);

    // ---- Orders to an own disciple and the picker's handlers: RoleOrders.cpp ----
    static void goLianDan();
    static void goLianQi();
    static void goCaiYao();
    static void goCaiKuang();
    static void goXiuLian();
    static void goYanJiu();
    static void goLingWu();
    static void goXieHuo();
    static void goZhaoHui();
    static void goZanTing();
    static void goBaoShi();
    static void goTaoPao();
    static void goKongXian();
    // Opens the expel confirmation box; nothing changes until the confirm.
    static void quZhu();
    // Leaves the box without expelling.
    static void quXiaoQuZhu();
    // The expulsion: refused while fighting, then the disciple is torn down (work and task, the
    // picker's selection, both member lists, its roster cell, its panels and figure) and the panel
    // holds no person.
    static void queDingQuZhu();
    // The picker's confirm and cancel while a command of this panel is pending.
    static void quedingTask();
    static void quxiao();

    // ---- The disposal window: RoleDetailCtrl2Open.cpp ----
    // Its seven buttons stay hidden until the commands against other sites' persons come.
    static void showChuZhiButtons();

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("mrc", self.mrc, engine::state);
    }
};
