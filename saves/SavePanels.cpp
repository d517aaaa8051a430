#include "saves/SavePanels.h"

#include <utility>

namespace {

// Installed once before main by the interface layer, never changed after: no game state.
SavePanels::Finder& installed() {
    static SavePanels::Finder finder;
    return finder;
}

}  // namespace

engine::Object* SavePanels::find(Which which) {
    return installed() ? installed()(which) : nullptr;
}

SavePanels::Finder SavePanels::install(Finder finder) {
    return std::exchange(installed(), std::move(finder));
}
