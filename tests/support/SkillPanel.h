#pragma once
// A person's skill panel with its list window, shown for drags and clicks. The panel sits in the
// detail panel's basic window, hidden until the player opens it, so that window is shown too (and
// none of the detail panel's others, which would cover the middle of the screen).
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/UiSystem.h"

namespace testing_support {

inline void showSkillPanel(engine::Object* panel) {
    if (engine::Object* basic = engine::find("roledetailcanvas/detailmb/basic", true))
        basic->setActive(true);
    panel->setActive(true);
    if (engine::Object* list = panel->find("jnmb"))
        list->setActive(true);
    engine::ui::UiSystem::ensure().layoutNow();
}

}  // namespace testing_support
