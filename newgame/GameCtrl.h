#pragma once
// The game controller on the scene's root: made anew with every load of the scene, it runs the
// start-up (the panels' initialisers, the main menu, the discard holder), begins a new game and
// quits. Every change of scene goes through FadeOutToScene (world/GameScene.h, with the handles the
// folders below use).
//
// Start-up steps 1 to 7 are here, step 6 with the daily spawner, the two culls and the autosave
// (newgame/GameCtrlTimers.cpp), step 7 the pending load (newgame/GameCtrlSave.cpp). The main menu's load
// button opens the save-slot list.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "world/GameScene.h"

class GameCtrl : public GameScene {
public:
    static constexpr const char* kStartBtn = "btns/kaishiyouxi";
    static constexpr const char* kQuitBtn = "btns/tuichuyouxi";
    static constexpr const char* kLoadBtn = "btns/dudang";
    static constexpr const char* kNanDuDialog = "nanyidumb";
    // The world timers, by the names they run under.
    static constexpr const char* kDingShiQi = "DingShiQi";
    static constexpr const char* kClearZmData = "clearZmData";
    static constexpr const char* kClearZdData = "clearZdData";
    static constexpr const char* kAutoSave = "autoSave";

    // One class-wide initialiser of a panel or controller, by the name it is known by
    // ("MapCtrl.initData"); `run` is empty while its owner does not exist yet.
    struct Initialiser {
        std::string_view name;
        void (*run)();
    };

    // Nothing reads it; it stays false.
    static bool isToLoad;
    // The live controller: set when it is created and again when it is enabled.
    static engine::Ref<GameCtrl> gameCtrl;
    // Permission names of the phone build; nothing reads them here.
    static const std::vector<std::string> strs;

    // The save-slot row of the autosave slot, set in the scene; without it the autosave still
    // saves into "dang6".
    engine::ObjectHandle aotuCunDang;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("aotuCunDang", self.aotuCunDang);
    }

    // The initialisers of step 3, in their order; the interface layer installs the table once at
    // program start (ui/GameInitialisers.cpp).
    static void installInitialisers(std::span<const Initialiser> table);
    static std::span<const Initialiser> initialisers();
    // Runs every filled initialiser in table order.
    static void runInitialisers();

    // Finds the discard holder of the loaded scene; step 5 of the start-up.
    static void findLaJiTong();

    // Steps 1 to 5 of the start-up.
    void startUp();
    void sheZhiQuanXian();
    // Binds the three main-menu buttons (new game, save-slot list, quit), each cleared first.
    void setMenu();
    // Begins a new game from a clean world and opens the new-game wizard.
    void startGame() override;
    void existGame();
    // Step 6: the spawner every game day, the two culls every four, the autosave every game year.
    void startWorldTimers();
    // The autosave into the slot "dang6" (through its row aotuCunDang when the scene has it),
    // only while it is switched on and a game runs (newgame/GameCtrlSave.cpp).
    void autoSave();
    // Step 7: a load handed over by the scene before is restored into this one.
    static void loadPending();
    // The daily spawner: each kind by its own chance, swept first, below its cap.
    void DingShiQi();
    void clearZmData();
    void clearZdData();
    void createZongMen();
    void createZiYuan();
    void createYeGuai();
    void createYiZhi();
    void createDongFu();
    // Forced deaths, one per 150 members of the ruins, sects and lairs; nothing calls it. The
    // draws range over the lists as they stand; one that lands on a site without members, or on
    // a member already gone, gives no death.
    static void QiangZhiSiWang();

protected:
    void awake() override;
    void onEnable() override;

private:
    // A child of the controller's object; an error naming its path when it is missing.
    engine::ObjectHandle child(const char* name, const char* what) const;
};
