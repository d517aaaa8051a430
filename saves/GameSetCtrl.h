#pragma once
// The game's settings that the world reads: three switches and two counters of monster lairs.
// They live for the whole run and survive reloads of the game scene; saves carry them. The
// settings panel that changes them comes with saving.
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

    GameSetCtrl() = delete;
};
