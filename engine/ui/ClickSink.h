#pragma once
// Keeps the presses and clicks that land on its object, and on children that take none of their
// own, from going further up: a dialog laid inside the button that opens it is no part of that
// button. The buttons and sliders inside it still take their own.
#include "engine/core/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {

class ClickSink : public Component, public PointerDownHandler, public PointerClickHandler {
public:
    void onPointerDown(PointerEvent&) override {}
    void onPointerClick(PointerEvent&) override {}
};

}  // namespace engine::ui
