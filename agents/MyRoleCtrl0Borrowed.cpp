// The agent's pieces the members' code calls, in their least form until the agent's own files land
// (i12-agent); this file goes when they do.
#include "agents/MyRoleCtrl0.h"

#include "battles/RoleFightCtrl.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "records/WorldState.h"
#include "world/RouteCtrl.h"

// These handles are static, so all agents share one set; they stay empty until initStaticData
// fills them.
engine::ObjectHandle MyRoleCtrl0::bags;
engine::ObjectHandle MyRoleCtrl0::bagYzt;
engine::ObjectHandle MyRoleCtrl0::suoDing;
engine::ObjectHandle MyRoleCtrl0::zbgzs_all;
engine::ObjectHandle MyRoleCtrl0::zbgzsyzt;
engine::ObjectHandle MyRoleCtrl0::jiNengs_all;
engine::ObjectHandle MyRoleCtrl0::jiNengsYzt;
// The handles point at live scene objects and loaded templates, which initStaticData can look up
// again by path, so their values are kept out of the save.
ZM_WORLD_STATE(MyRoleCtrl0::bags, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::bagYzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::suoDing, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::zbgzs_all, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::zbgzsyzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::jiNengs_all, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MyRoleCtrl0::jiNengsYzt, Scene, WorldState::kNotSaved);

namespace {

// A missing path is logged and gives an empty handle instead of stopping the setup, so code using
// the holder has to allow for null.
engine::ObjectHandle holder(const char* path) {
    engine::Object* o = engine::find(path, true);
    if (o == nullptr)
        ZM_LOG_ERROR("agents", std::string("panel holder '") + path + "' is missing");
    return o ? o->handle() : engine::ObjectHandle();
}

engine::ObjectHandle yzt(const char* path) {
    return engine::ObjectHandle(engine::loadTemplate(path));
}

}  // namespace

// The holders are searched for by path, so both canvases must exist before this runs; the
// templates are loaded and do not depend on them.
void MyRoleCtrl0::initStaticData() {
    zbgzs_all = holder("roledetailcanvas/detailmb/basic/zb/zbgzs_all");
    zbgzsyzt = yzt("prefabs/zbgzsyzt");
    jiNengs_all = holder("roledetailcanvas/detailmb/basic/jn/jngzs_all");
    jiNengsYzt = yzt("prefabs/jngzsyzt");
    bags = holder("bagscanvas/bags");
    bagYzt = yzt("prefabs/bagyzt");
    suoDing = yzt("prefabs/suodingytz");
}

// The route reference is stored even when there is no person; only the speed and arrival distance
// are then left unset.
void MyRoleCtrl0::initRoute() {
    routeCtrl = engine::Ref<RouteCtrl>(object().getComponent<RouteCtrl>());
    const MyRole* r = person();
    if (RouteCtrl* route = routeCtrl.get(); route && r) {
        // The product is taken once: a moveSpeed of 60 with a moveSpeedXiShu of 2 gives 120, and a
        // later change to either does not reach the route by itself.
        route->moveSpeed = static_cast<float>(r->moveSpeed) * static_cast<float>(moveSpeedXiShu);
        route->minDistanceToTarget = 30;
    }
}

void MyRoleCtrl0::clearWorkAndTask(MyRoleCtrl0*) {}

// The fighter is cleared first and then disabled. A figure without that component still has its
// person's isInFight flag reset.
void MyRoleCtrl0::setToNormal() {
    if (auto* fight = object().getComponent<RoleFightCtrl>()) {
        fight->clearSwordsAndAura();
        fight->setEnabled(false);
    }
    if (MyRole* r = person())
        r->isInFight = false;
}

void MyRoleCtrl0::resetNameColor() {}
