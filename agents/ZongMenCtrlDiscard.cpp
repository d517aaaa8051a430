// A site of an earlier world goes whole when a new world replaces it.
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"

void ZongMenCtrl::discardSite() {
    for (const engine::Ref<MyRoleCtrl0>& m : std::vector(roleCtrlList)) {
        if (MyRoleCtrl0* agent = m.get()) {
            agent->destroyPanels();
            if (MyRole* r = agent->person())
                r->markRemoved();
        }
    }
    for (engine::Object* o : {interiorRoot(), ckWindow_.get(), cjgWindow_.get(), &object()}) {
        if (o != nullptr) {
            o->setActive(false);
            o->destroy();
        }
    }
    if (ZongMen* site = zm())
        site->markRemoved();
    if (zmc_player.get() == this)
        zmc_player = {};
}
