#include "agents/BattleLinks.h"

BattleLinks& BattleLinks::installed() {
    // An interface, the same for every game: installed once at program start, never game state.
    static BattleLinks links;
    return links;
}
