#include "saves/SavePanels.h"

#include <utility>

namespace {

// Installed once before main by the interface layer, never changed after: no game state.
SavePanels::Hooks& installed() {
    static SavePanels::Hooks hooks;
    return hooks;
}

}  // namespace

engine::Object* SavePanels::find(Which which) {
    return installed().panel ? installed().panel(which) : nullptr;
}

engine::Vec3* SavePanels::remembered(Remembered which) {
    return installed().place ? installed().place(which) : nullptr;
}

SavePanels::Hooks SavePanels::install(Hooks hooks) {
    return std::exchange(installed(), std::move(hooks));
}
