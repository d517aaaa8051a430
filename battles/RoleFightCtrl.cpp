#include "battles/RoleFightCtrl.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"

ZM_REGISTER_COMPONENT(RoleFightCtrl);

void RoleFightCtrl::clearSwordsAndAura() {
    for (auto it = feiJianList.rbegin(); it != feiJianList.rend(); ++it) {
        if (engine::Object* sword = it->get())
            engine::destroy(sword);
    }
    feiJianList.clear();
    if (engine::Object* aura = siWangLingYuCtrl.get())
        engine::destroy(aura);
    siWangLingYuCtrl = {};
}
