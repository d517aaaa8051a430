#pragma once
// The disciple detail panel. So far only the person it shows, which the item drags, the pill
// panels and the profession panel act on.
#include "engine/core/Ref.h"

class MyRoleCtrl0;

class RoleDetailCtrl2 {
public:
    // The person shown in the detail panel; none when it is closed or the person is gone.
    static engine::Ref<MyRoleCtrl0> currentMrc0;
};
