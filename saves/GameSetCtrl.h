#pragma once
// The game's settings that the world reads: three switches and two counters of monster lairs.
// They live for the whole run and survive reloads of the game scene; saves carry them. The
// settings panel that changes them comes with saving.
struct SaveDatas;

class GameSetCtrl {
public:
    // The player's sect also takes part in the automatic breakthrough step.
    static bool autoTuPo;
    // The autosave once a game year.
    static bool autoSave;
    // Monster lairs raid and reinforce, and computer sects hand out random tasks, only while on.
    static bool autoAttack;
    // The daily spawner adds a monster lair only while fewer than this exist.
    static int chaoXueNums;
    // Upper bound of the members of a new monster lair or battlefield ruin.
    static int chaoXueRolesMax;

    // ---- The snapshot of a save: GameSetCtrlSave.cpp ----
    // The running world as a snapshot: settings, panel positions, counters, clock, the live
    // registries (shared, not copied), then the four rebuilders. Raises the save counter.
    static SaveDatas createSaveDatas();
    // The rebuilders: the saved lists of warehouses, pavilions, war-spoils piles and persons
    // become what their slots hold, an item in flight counted in the slot it came from, the
    // items a bag could not show kept.
    static void setCangKuData();
    static void setCangJingGeData();
    static void setZiYuanData();
    static void setRolesData();

    GameSetCtrl() = delete;
};
