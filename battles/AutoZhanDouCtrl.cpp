#include "battles/AutoZhanDouCtrl.h"

#include "engine/core/ComponentRegistry.h"

ZM_REGISTER_COMPONENT(AutoZhanDouCtrl);
