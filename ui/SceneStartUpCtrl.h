#pragma once
// The game scene's start-up of the panels, for now: runs the panels' class-wide initialisers once
// each time the scene loads, before the first frame's updates. The game controller's own start-up
// takes the list over when it comes; add an initialiser by adding a line to kInitialisers.
#include "engine/core/Component.h"

class SceneStartUpCtrl : public engine::Component {
public:
    // Runs every initialiser, in list order.
    static void runInitialisers();

protected:
    // Every component of the scene has woken by then, so the windows' parts are known.
    void start() override;
};
