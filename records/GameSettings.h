#pragma once
// The game's settings that the world reads: three switches and two counters of monster lairs. They
// live for the whole run and survive reloads of the game scene; saves carry them. The settings
// panel (saves/GameSetCtrl.h, which derives from this) sets them; the sites and the spawner read
// them from here, below the saves.
#include <algorithm>

// A counter's rule as its setter applies it: 0 becomes the default, then the bounds.
struct CounterRule {
    int zeroBecomes;
    int lo;
    int hi;
    int settle(int n) const { return std::clamp(n == 0 ? zeroBecomes : n, lo, hi); }
};

class GameSettings {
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

    static constexpr CounterRule kChaoXueNumsRule{4, 0, 10};
    static constexpr CounterRule kChaoXueRolesMaxRule{50, 10, 50};
    // The sect count (MapCtrl::zmCount), which the settings panel sets with the other two.
    static constexpr CounterRule kZmCountRule{7, 1, 16};

    // A loaded counter as its setter takes it, without the panel's text.
    static void takeChaoXueNums(int n);
    static void takeChaoXueRolesMax(int n);

    GameSettings() = delete;
};
