// A site's dealings with the other sites as a whole: a random other sect, and the disbanding of a
// site's members into the first city.
#include <algorithm>

#include "agents/MyRoleCtrl0.h"
#include "engine/core/Object.h"
#include "records/MyUtils.h"
#include "world/RouteCtrl.h"
#include "world/ZmNeiBuCtrl.h"
#include "world/ZongMenCtrl.h"

// Draws up to ten times and rejects only this controller. If this site is the sole entry, all ten
// draws hit it and the result is null; with two entries that happens about once in 1024 calls. An
// empty reference also passes the test and comes back as null.
ZongMenCtrl* ZongMenCtrl::getRandom() const {
    if (zmCtrlList.empty())
        return nullptr;
    for (int i = 0; i < 10; ++i) {
        const int at = MyUtils::getRandom(0, static_cast<int>(zmCtrlList.size()) - 1);
        ZongMenCtrl* c = zmCtrlList[static_cast<size_t>(at)].get();
        if (c != this)
            return c;
    }
    return nullptr;
}

// Moves each member, both its agent and its record, to the first city whose record is still in the
// world.
void ZongMenCtrl::jieSanDiZi() {
    ZongMen* own = zm();
    ZongMenCtrl* city = nullptr;
    for (const auto& ref : chengZhenList) {
        if (ref && ref->zm() != nullptr) {
            city = ref.get();
            break;
        }
    }
    while (!roleCtrlList.empty()) {
        MyRoleCtrl0* m = roleCtrlList.front().get();
        // Taken off the list before any test, so an empty reference also shortens the list and
        // cannot stall the loop.
        roleCtrlList.erase(roleCtrlList.begin());
        if (m == nullptr)
            continue;
        // Drops the record from this site's roster; m->role still holds it for the city's roster
        // below.
        if (own != nullptr)
            std::erase_if(own->roleList, [&](const RecordRef<MyRole>& r) { return r == m->role; });
        MyRole* r = m->person();
        // With no city to go to, the agent is hidden and ends up in no site's list.
        if (city == nullptr) {
            m->object().setActive(false);
            continue;
        }
        m->zmCtrl = engine::Ref<ZongMenCtrl>(city);
        city->roleCtrlList.emplace_back(m);
        if (r != nullptr) {
            r->zongMen = city->myZm.shared();
            city->zm()->roleList.push_back(m->role);
        }
        RouteCtrl* route = m->routeCtrl.get();
        if (route != nullptr && city->zmnbc)
            route->setTarget(&city->zmnbc->object());
    }
}
