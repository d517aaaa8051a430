#pragma once
// The new-game wizard on the game scene, headless, as the benchmarks that need a generated world
// walk it: the scene loaded, the wizard through naming and disciples to the world panel with the
// number of rivals typed in; then "create", the aim at a free cell and the map's finish.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "newgame/CreateZmTempCtrl.h"
#include "newgame/StartCtrl.h"
#include "records/WorldState.h"
#include "world/MapCtrl.h"

namespace wizard_bench {

inline constexpr float kFrame = 1.0f / 60.0f;

// The wizard on its world panel, `rivals` typed into the count of computer sects.
inline StartCtrl* openWorldPanel(engine::Engine& e, int rivals) {
    WorldState::resetAll();
    e.loadSceneNow("mainScene");
    e.step(kFrame);
    StartCtrl* wizard = StartCtrl::Instance.get();
    wizard->showCreateZmMb_cjzm();
    e.step(kFrame);
    wizard->zmNameText->setText("青云宗");
    wizard->xiaYiBu_cjzm();
    wizard->xiayibu_dz();
    wizard->zmshuliang->setText(std::to_string(rivals));
    return wizard;
}

// The placement after "create" aimed at the first free cell from the map's centre outwards (at
// the centre when there is none); the map's finish founds the sect there.
inline void aimAtFreeCell() {
    const engine::Vec3 map = MapCtrl::ditu->position();
    CreateZmTempCtrl::x0 = map.x;
    CreateZmTempCtrl::y0 = map.y;
    for (int d = 0; d <= MapCtrl::kRowMax; ++d) {
        for (int c = 0; c <= MapCtrl::kColMax; ++c) {
            if (MapCtrl::xyIsAbled(MapCtrl::cellKey(c, d))) {
                CreateZmTempCtrl::x0 = map.x + 100.0f * c;
                CreateZmTempCtrl::y0 = map.y + 100.0f * d;
                return;
            }
        }
    }
}

}  // namespace wizard_bench
