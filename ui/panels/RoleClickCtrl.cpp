/*
 * Turns a click on a figure into opening the detail panel for the MyRoleCtrl0 agent on the same
 * object; without one, nothing opens.
 */
#include "ui/panels/RoleClickCtrl.h"

#include "agents/MyRoleCtrl0.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "ui/panels/RoleDetailCtrl2.h"

ZM_REGISTER_COMPONENT(RoleClickCtrl);

void RoleClickCtrl::onPointerClick(engine::ui::PointerEvent&) {
    // A switched-off component (a summoned fighter's) opens nothing.
    if (!isActiveAndEnabled())
        return;
    if (auto* agent = object().getComponent<MyRoleCtrl0>())
        RoleDetailCtrl2::showRoleDetailMb(agent);
}
