/*
 * Publishes the tooltip window when it wakes, so the class-wide tooltip code can reach its parts.
 */
#include "ui/items/MyItemTipMb.h"

#include "engine/assets/FieldReader.h"

#include "records/WorldState.h"

ZM_REGISTER_COMPONENT(MyItemTipMb);

engine::Ref<MyItemTipMb> MyItemTipMb::instance;
ZM_WORLD_STATE(MyItemTipMb::instance, Scene, WorldState::kNotSaved);

void MyItemTipMb::awake() {
    instance = engine::Ref<MyItemTipMb>(this);
}
