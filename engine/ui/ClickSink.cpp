/*
 * Registers ClickSink by name; its empty handlers are in the header.
 */
#include "engine/ui/ClickSink.h"

#include "engine/core/ComponentRegistry.h"

namespace engine::ui {

ZM_REGISTER_COMPONENT_AS(ClickSink, "ClickSink");

}  // namespace engine::ui
