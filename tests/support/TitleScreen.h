#pragma once
// For tests that use the game's panels on the real scene as in a running game: the title screen
// and the main menu, which cover every other canvas, are put away as a new game puts them away,
// and the fade-in of the scene is over.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "newgame/GameCtrl.h"
#include "world/FadeInOutCtrl.h"

namespace testing_support {

inline void leaveTitleScreen() {
    for (const engine::ObjectHandle* h : {&GameCtrl::bg, &GameCtrl::menu}) {
        if (engine::Object* o = h->get())
            o->setActive(false);
    }
    FadeInOutCtrl* fader =
        GameCtrl::gameCtrl ? GameCtrl::gameCtrl->object().getComponent<FadeInOutCtrl>() : nullptr;
    if (fader) {
        fader->alpha = 0.0f;  // its routine ends at its next step
        if (engine::ui::Image* img = fader->fadeImg.get())
            img->setAlpha(0.0f);
    }
}

// For tests of one piece of the world over many game days: the game controller's spawner and
// culls would add and sweep sites (and take draws) in the middle of them.
inline void stopWorldTimers() {
    if (GameCtrl* g = GameCtrl::gameCtrl.get()) {
        for (const char* name : {GameCtrl::kDingShiQi, GameCtrl::kClearZmData, GameCtrl::kClearZdData})
            g->cancelInvoke(name);
    }
}

}  // namespace testing_support
