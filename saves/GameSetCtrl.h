#pragma once
// The settings panel ("setcanvas/setmb", which pauses the game while open) over the game's
// settings, whose fields it inherits from records/GameSettings.h (GameSetCtrl::autoTuPo is
// GameSettings::autoTuPo), its difficulty dialog ("setcanvas/nandutiaozhengmb") and the save-slot
// list ("gamestartcanvas/cundangsmb"): GameSetCtrlPanel.cpp and GameSetCtrlList.cpp; the snapshot
// of a save: GameSetCtrlSave.cpp.
#include <functional>

#include "engine/core/Handle.h"
#include "records/GameSettings.h"

struct SaveDatas;

class GameSetCtrl : public GameSettings {
public:
    // ---- The snapshot of a save: GameSetCtrlSave.cpp ----
    // The running world as a snapshot: every registered saved field through the save table (the
    // registries shared, not copied), the panels' places and the scaled clock, then the four
    // rebuilders. Raises the save counter.
    static SaveDatas createSaveDatas();
    // The rebuilders: the saved lists of warehouses, pavilions, war-spoils piles and persons
    // become what their slots hold, an item in flight counted in the slot it came from, the
    // items a bag could not show kept.
    static void setCangKuData();
    static void setCangJingGeData();
    static void setZiYuanData();
    static void setRolesData();

    // ---- The settings panel: GameSetCtrlPanel.cpp ----
    static constexpr const char* kSetMbPath = "setcanvas/setmb";
    static constexpr const char* kNanDuTiaoZhengMbPath = "setcanvas/nandutiaozhengmb";
    static constexpr const char* kCunDangsMbPath = "gamestartcanvas/cundangsmb";
    // The difficulty rule's refusal.
    static constexpr const char* kTiaoZhengShiBai = "调整失败";
    static constexpr const char* kBuNengDiYu = "其他难度不能调整为地狱难度";
    // A switch's text.
    static constexpr const char* kKai = "开";
    static constexpr const char* kGuan = "关";

    static engine::ObjectHandle setMb;
    static engine::ObjectHandle nanDuTiaoZhengMb;
    static engine::ObjectHandle cunDangsMb;
    // The difficulty picked in the dialog: the current one when it opens (0 before any).
    static int nanDuTemp;

    // Start-up: finds the three panels and binds every control, each cleared first. Sets no text.
    static void initData();
    // Every switch and counter text as the settings stand; also on each opening of the panel.
    static void showSettings();
    static void chaoXueNumsTiaoZheng();
    static void chaoXueRolesNumsTiaoZheng();
    static void zmNumsTiaoZheng();

    // Opens the panel and pauses the game (the time scale kept in the clock record), or closes it.
    static void openSetMb();
    // Closes the panel and gives back the time scale it kept.
    static void closeSetMb();
    // Back to the main menu, without saving: the world stops, the sites and resource points go, the
    // game scene loads anew.
    static void fanhuicaidan();
    static void existGame();
    // Puts the movable panels back where they start.
    static void mbFuWei();
    static void openDangs();
    // The difficulty dialog, opened with the current difficulty picked and marked.
    static void openNanDu();
    // A pick of the dialog, marked there.
    static void pickNanDu(int type0);
    // The difficulty dialog's confirm: hell can be kept, never reached from another difficulty.
    static void queDingNanDu();

    // Setters of the switches: store and show "开" or "关".
    static void setAutoTuPoText(bool on);
    static void setAutoSaveText(bool on);
    static void SetAutoAttack(bool on);
    // Setters of the counters: 0 becomes the default, then clamped, then shown.
    static void setChaoXueNumsText(int n);
    static void setChaoXueRolesMaxText(int n);
    static void SetZmCount(int n);
    // The sect count exactly as given, shown: what a load of a saved 0 keeps.
    static void showZmCount(int n);

    // The panels of the interface layer that the position reset puts back, in the reset's order.
    // The interface layer installs the mover once at program start; a panel it does not know
    // (not in the game yet) is skipped.
    enum class UiPanel {
        Warehouse,
        Pavilion,
        Trade,
        MsgList,
        ZhiYe,
        WorkPlan,
        ItemTip,
        ChongZhu,
        AiHao,
        ShuXing
    };
    using UiPanelReset = std::function<void(UiPanel)>;
    static UiPanelReset installUiPanelReset(UiPanelReset reset);

    // ---- The save-slot list: GameSetCtrlList.cpp ----
    // Redraws every row from its descriptor file, binds the row buttons (one handler each) and
    // shows the panel.
    static void getCunDangList();
    // The caption of a row whose descriptor cannot be read.
    static constexpr const char* kSunHuai = "存档已损坏";

    GameSetCtrl() = delete;
};
