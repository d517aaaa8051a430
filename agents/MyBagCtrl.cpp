/*
 * Registers the bag panel's owner link as an engine component.
 */
#include "agents/MyBagCtrl.h"

#include "engine/core/ComponentRegistry.h"

ZM_REGISTER_COMPONENT(MyBagCtrl);
