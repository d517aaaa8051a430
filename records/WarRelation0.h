#pragma once
// A war between two sects opened by the player's diplomacy, and the class-wide list of them. Kept
// in memory only; cleared for a new game and on load.
#include <vector>

#include "records/MyRoleRef.h"

struct ZongMen;

struct WarRelation0 {
    int warType = 1;
    int warRoleMax = 5;
    int beiZhanMax = 5;
    RecordRef<ZongMen> zm1;
    double shiQi1 = 100;
    RecordRef<ZongMen> zm2;
    double shiQi2 = 100;

    static std::vector<WarRelation0> warList;
    // War records made so far in this run.
    static int wId;

    // Appends a war record of the two sites (a second one for the same pair too) and marks both
    // as at war. Refused, with a log line, when either site is missing.
    static void createWarRelation(const RecordRef<ZongMen>& zm1, const RecordRef<ZongMen>& zm2);
    // Sites are compared by identity.
    static bool hasWar(const ZongMen* zm1);
    static bool hasWar(const ZongMen* zm1, const ZongMen* zm2);
    // Removes every record of the pair in either order; the sites' flags stay as they are.
    static void delWar(const ZongMen* zm1, const ZongMen* zm2);
    // Empties the list: a new game and a load start without the wars of an earlier world.
    static void clear();
};
