#pragma once
// A component without behaviour: scene data may carry it; it has no fields and does nothing.
#include "engine/core/Component.h"

class XingXiangCtrl : public engine::Component {};
