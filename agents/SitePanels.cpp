#include "agents/SitePanels.h"

SitePanels& SitePanels::installed() {
    // An interface, the same for every game: installed once at program start, never game state.
    static SitePanels panels;
    return panels;
}
