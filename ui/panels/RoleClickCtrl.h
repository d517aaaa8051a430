#pragma once
// The click component on every person's map figure: a click opens the detail panel for the agent
// on the figure. It has no state; a summoned fighter has it switched off, so a click on one opens
// nothing. It takes the press as well: the map below handles presses, and only the object that
// took the press gets the click.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

class RoleClickCtrl : public engine::Component,
                      public engine::ui::PointerClickHandler,
                      public engine::ui::PointerDownHandler {
public:
    void onPointerClick(engine::ui::PointerEvent& e) override;
    void onPointerDown(engine::ui::PointerEvent&) override {}
};
