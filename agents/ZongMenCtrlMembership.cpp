// Persons moving between sites: taking one in, disbanding a sect into the first city; the sweeps
// that end empty sites. A person's controller sits in the site controller's roleCtrlList and its
// record in the site record's roleList; every move here changes both.
#include <algorithm>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/RosterNotice.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "world/RouteCtrl.h"

namespace {

void eraseRecord(std::vector<RecordRef<MyRole>>& list, const MyRole* r) {
    std::erase_if(list, [r](const RecordRef<MyRole>& e) { return e.get() == r; });
}

// Each controller once, in list order, on a copy: a site that ends leaves the list meanwhile, and
// one gone meanwhile is skipped.
void sweep(const std::vector<engine::Ref<ZongMenCtrl>>& list) {
    const std::vector<engine::Ref<ZongMenCtrl>> snapshot = list;
    for (const engine::Ref<ZongMenCtrl>& ref : snapshot) {
        if (ZongMenCtrl* c = ref.get())
            c->tryDestroy();
    }
}

}  // namespace

void ZongMenCtrl::addMember(MyRoleCtrl0* r0) {
    if (r0 == nullptr)
        return;
    r0->zmCtrl = engine::Ref<ZongMenCtrl>(this);
    const engine::Ref<MyRoleCtrl0> ref(r0);
    if (std::find(roleCtrlList.begin(), roleCtrlList.end(), ref) == roleCtrlList.end())
        roleCtrlList.push_back(ref);
    ZongMen* site = zm();
    MyRole* r = r0->person();
    if (r == nullptr || site == nullptr)
        return;
    // A record still listed by a site it left without a controller leaves that list too.
    if (const std::shared_ptr<ZongMen> old = r->getZongMen(); old && old.get() != site)
        eraseRecord(old->roleList, r);
    r->zongMen = myZm.shared();
    if (std::none_of(site->roleList.begin(), site->roleList.end(),
                     [r](const RecordRef<MyRole>& e) { return e.get() == r; }))
        site->roleList.push_back(r0->role);
}

void ZongMenCtrl::removeMember(MyRoleCtrl0* r0) {
    std::erase_if(roleCtrlList, [r0](const engine::Ref<MyRoleCtrl0>& e) {
        const MyRoleCtrl0* m = e.get();
        return m == nullptr || m == r0;
    });
    ZongMen* site = myZm.get();
    if (r0 != nullptr && site != nullptr)
        eraseRecord(site->roleList, r0->role.get());
}

bool ZongMenCtrl::memberListsAgree() const {
    const ZongMen* site = myZm.get();
    if (site == nullptr)
        return roleCtrlList.empty();
    std::vector<const MyRole*> fromCtrls;
    for (const engine::Ref<MyRoleCtrl0>& ref : roleCtrlList) {
        const MyRoleCtrl0* m = ref.get();
        if (m == nullptr)
            continue;
        if (m->zmCtrl.get() != this || m->role.get() == nullptr || m->role->isDead)
            return false;
        fromCtrls.push_back(m->role.get());
    }
    std::vector<const MyRole*> fromRecord;
    for (const RecordRef<MyRole>& r : site->roleList) {
        if (r && !r->isDead)
            fromRecord.push_back(r.get());
    }
    std::sort(fromCtrls.begin(), fromCtrls.end());
    std::sort(fromRecord.begin(), fromRecord.end());
    return std::adjacent_find(fromCtrls.begin(), fromCtrls.end()) == fromCtrls.end() &&
           fromCtrls == fromRecord;
}

void ZongMenCtrl::shouRuDiZi(MyRoleCtrl0* r0) {
    if (r0 == nullptr || r0->person() == nullptr)
        return;
    ZongMenCtrl* old = r0->zmCtrl.get();
    if (old == this)
        return;
    if (old != nullptr) {
        ZM_LOG_DEBUG("world", "shouRuDiZi-----------");
        r0->clearWorkAndTask(r0);
        old->removeMember(r0);
    }
    addMember(r0);
    if (zm() != nullptr && zm()->zmType == ZongMen::kSect) {
        // The newcomer's skills and manual become a member's: tagged for the sect's panels, and
        // draggable only in the player's own sect.
        const bool own = isPlayer();
        r0->setJiNengDragTo(own);
        r0->setAllJiNengDragTo(own);
        r0->setLingWuJiNengDragTo(own);
    }
    if (old != nullptr) {
        // Set directly: the follower sees the new target on its next step and builds the route.
        if (RouteCtrl* route = r0->routeCtrl.get(); route && zmnbc)
            route->targetObject = zmnbc->object().handle();
    }
    if (isPlayer())
        RosterNotice::getMainRoleList();
}

void ZongMenCtrl::jieSanDiZi() {
    ZongMenCtrl* city = nullptr;
    for (const engine::Ref<ZongMenCtrl>& c : chengZhenList) {
        if ((city = c.get()) != nullptr && city->zm() != nullptr)
            break;
        city = nullptr;
    }
    const std::vector<engine::Ref<MyRoleCtrl0>> members = roleCtrlList;
    for (const engine::Ref<MyRoleCtrl0>& ref : members) {
        MyRoleCtrl0* m = ref.get();
        removeMember(m);
        if (m == nullptr)
            continue;
        if (city == nullptr) {
            // Nobody takes them in: they stay out of sight, still naming the disbanded site.
            m->object().setActive(false);
            continue;
        }
        city->addMember(m);
        const ZmNeiBuCtrl* inner = city->zmnbc.get();
        if (RouteCtrl* route = m->routeCtrl.get(); route && inner)
            route->setTarget(&inner->object());
    }
    roleCtrlList.clear();
}

void ZongMenCtrl::delZongMenByRoleCount() {
    sweep(zmCtrlList);
}

void ZongMenCtrl::delYeGuaiByRoleCount() {
    sweep(guaiWuCtrlList);
}

void ZongMenCtrl::delYiZhiByRoleCount() {
    sweep(yiZhiList);
}

void ZongMenCtrl::delDongFuByRoleCount() {
    sweep(dongFuList);
}
