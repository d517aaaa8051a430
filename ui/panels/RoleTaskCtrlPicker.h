#pragma once
// The window of the disciple picker ("roletaskcanvas/taskmb"): one row per disciple of the
// player's sect that is neither fighting nor captured, ticked by hand, by select-all or by realm.
// It is the interface half of RoleTaskCtrl (agents/RoleTaskCtrl.h), which keeps the selection and
// the pending task and hands the task out on confirm; this window installs its show and hide
// there, so that panels of every layer open it through RoleTaskCtrl::openPicker.
//
// The component stands for both, like the message list: on "roletaskcanvas" it names the window's
// parts (taken into the class-wide fields at start-up); on each row it holds that row's disciple.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"

class MyRoleCtrl0;

class RoleTaskCtrlPicker : public engine::Component {
public:
    static constexpr const char* kRowTemplate = "prefabs/gz_taskyzt";
    // The realm filters, in the order of their buttons.
    enum Band { kFanRen, kLianQi, kZhuJi, kJinDan, kYuanYing, kBands };
    static constexpr const char* kBandButtons[kBands] = {"btn_fanRen", "btn_lianQi", "btn_zhuJi",
                                                         "btn_jinDan", "btn_yuanYing"};

    static engine::ObjectHandle taskMb;
    static engine::ObjectHandle taskGzs;
    // The row template's resource path; empty when it could not be loaded.
    static std::string gzYzt;
    static engine::ObjectHandle btn_queding;
    static engine::ObjectHandle btn_quxiao;
    static bool quanXuan;
    // fanRen, lianQi, zhuJi, jinDan, yuanYing by Band.
    static std::array<bool, kBands> bandOn;
    // The component on "roletaskcanvas", set when it wakes.
    static engine::Ref<RoleTaskCtrlPicker> instance;

    // Parts of the window, named in the asset file (on "roletaskcanvas" only).
    engine::ObjectHandle window;
    engine::ObjectHandle rows;
    engine::ObjectHandle confirm;
    engine::ObjectHandle cancel;
    engine::ObjectHandle selectAll;
    engine::ObjectHandle bandButtons[kBands];

    // The row's disciple (on a row only).
    engine::Ref<MyRoleCtrl0> mrc0;

    // Start-up: an empty selection, the window's parts, the row template; select-all and the five
    // filters bound (confirm and cancel are bound by RoleTaskCtrl::openPicker); the window
    // installed into RoleTaskCtrl.
    static void initStaticData();
    // Toggles the window. Showing it empties the selection, sets every flag off, scrolls the rows
    // to the top and refills them.
    static void showRoleTaskListMb();
    static void hide();
    // One row per member of the player's sect; fighting and captured members' rows hidden.
    static void initAndUpdateTaskUiList();
    static void SetAllToSelect();
    static void selectByJingJie(Band band);
    // The levels of a band: 1, 2 to 5, 6 to 9, 10 to 13, 14 to 17; none reaches 18 to 21.
    static bool inBand(Band band, int level);

    // A click on this row: ticks or unticks its disciple.
    void onRowClick();

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("taskmb", self.window);
        v("gzs", self.rows);
        v("btn_queding", self.confirm);
        v("btn_quxiao", self.cancel);
        v("btn_quanXuan", self.selectAll);
        for (int b = 0; b < kBands; ++b)
            v(kBandButtons[b], self.bandButtons[b]);
        v("mrc0", self.mrc0, engine::state);
    }

protected:
    void awake() override;
};
