#pragma once
// The component of a person's bag panel: it names the bag's owner, so that a bag slot's owner is
// found from the slot (the panel is the slot's parent's parent).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MyRoleCtrl0;

class MyBagCtrl : public engine::Component {
public:
    // Set by the owner's agent when it builds the panel.
    engine::Ref<MyRoleCtrl0> mrc;
};
