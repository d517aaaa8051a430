#include "ui/items/MyItemTipMb.h"

#include "records/WorldState.h"
#include "ui/items/FieldsNow.h"

ZM_REGISTER_COMPONENT(MyItemTipMb);

engine::Ref<MyItemTipMb> MyItemTipMb::instance;
ZM_WORLD_STATE(MyItemTipMb::instance, Scene, WorldState::kNotSaved);

void MyItemTipMb::awake() {
    instance = engine::Ref<MyItemTipMb>(this);
}

void MyItemTipMb::loadSettings(const engine::Settings& settings) {
    fields_now::load(*this, settings);
}

void MyItemTipMb::remapReferences(const engine::CloneMap& map) {
    fields_now::remap(*this, map);
}
