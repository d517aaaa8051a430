#pragma once
// One live battle. So far only what the persons keep of it: a handle that reads as none once the
// battle has gone; the battle record, marker, panel, arena and rosters come with the battles.
#include "engine/core/Component.h"

class AutoZhanDouCtrl : public engine::Component {};
