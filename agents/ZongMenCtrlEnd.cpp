// The end of a site that has lost its last member, and the release of the prisoners it held.
#include <algorithm>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "records/MyMessage.h"
#include "records/ZmGuanXi2.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"
#include "world/RouteCtrl.h"

namespace {

// Ends a site once none of its members is left. tryDestroy leaves a site alone if it has already
// ended or still has a live member, then goes by kind: a sect frees its prisoners and stays as a
// hidden controller, while a lair, ruin or cave is destroyed. Both paths take the site off its
// lists and the map and set isDestroy, which stops a second run. shiFangAllQiuFan puts prisoners
// from other sites at this site's entrance and sends them home.
template <class T>
void eraseFirst(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end())
        list.erase(it);
}

}  // namespace

void ZongMenCtrl::shiFangAllQiuFan() {
    const ZongMen* site = myZm.get();
    ZmNeiBuCtrl* inner = zmnbc.get();
    if (site == nullptr || site->zmType == ZongMen::kMonsterLair || inner == nullptr)
        return;
    engine::ui::CanvasGroup* jail = inner->zm_jianyu.get();
    engine::Object* roleLayer = MapCtrl::roles.get();
    if (jail == nullptr)
        return;
    const auto* area = inner->object().getComponent<AreaNodeCtrl>();
    const engine::Object* anchor = area ? area->entrance.get() : nullptr;
    // Handles are gathered first because setParent takes figures out of the jail. With three
    // children, moving child 0 would shift the rest down and a direct loop would pass over one.
    std::vector<engine::ObjectHandle> held;
    for (int i = 0; i < jail->object().childCount(); ++i)
        held.push_back(jail->object().child(i)->handle());
    int released = 0;
    for (const engine::ObjectHandle& h : held) {
        engine::Object* figure = h.get();
        auto* mrc = figure ? figure->getComponent<MyRoleCtrl0>() : nullptr;
        if (mrc == nullptr)
            continue;
        ZongMenCtrl* owner = mrc->zmCtrl.get();
        // The site's own members in the jail are not freed.
        if (owner == this)
            continue;
        // With its home controller gone the figure has nowhere to go: it is hidden and not counted
        // as released.
        if (owner == nullptr) {
            figure->setActive(false);
            continue;
        }
        if (MyRole* r = mrc->person())
            r->fuLuState = 0;
        if (roleLayer != nullptr) {
            figure->setParent(roleLayer, false);
            // The anchor was made in this same layer, so its local position can be used as it is.
            figure->setLocalPosition(anchor ? anchor->localPosition() : engine::Vec3{});
            figure->setLocalScale({1.0f, 1.0f, 1.0f});
        }
        // Home to its own site: the interior of a sect that has ended is no place to walk into.
        const ZmNeiBuCtrl* home = owner->zmnbc.get();
        if (auto* route = figure->getComponent<RouteCtrl>(); route && home)
            route->setTarget(&home->object());
        ++released;
    }
    if (released > 0)
        MyMessage::addPuTongMsg(site->zmName + "灭亡了，所有囚犯都逃出来了");
}

void ZongMenCtrl::tryDestroy() {
    ZongMen* site = myZm.get();
    if (site == nullptr || site->isDestroy)
        return;
    // Entries whose agent is gone do not count, so the list need not be empty for the site to end.
    for (const engine::Ref<MyRoleCtrl0>& m : roleCtrlList) {
        if (m.get() != nullptr)
            return;
    }
    const engine::Ref<ZongMenCtrl> self(this);
    switch (site->zmType) {
        case ZongMen::kSect:
            // The controller stays, hidden: its timers would go on filing and selling for nobody.
            stopRun();
            // Runs while the site is still shown and its record not yet marked removed.
            shiFangAllQiuFan();
            eraseFirst(zmCtrlList, self);
            site->isDestroy = true;
            ZmGuanXi2::delGx(site->zmId);
            MapCtrl::delXy(site->xyInMap);
            object().setActive(false);
            site->markRemoved();
            return;
        case ZongMen::kMonsterLair:
        case ZongMen::kRuin:
        case ZongMen::kCave: {
            stopRun();
            // The interior hangs under its own holder, not under the icon, so hiding the icon
            // would not hide it.
            if (engine::Object* root = interiorRoot())
                root->setActive(false);
            object().setActive(false);
            std::vector<RecordRef<ZongMen>>& records = site->zmType == ZongMen::kMonsterLair
                                                           ? ZongMen::guaiWuList
                                                       : site->zmType == ZongMen::kRuin ? ZongMen::yiZhiList
                                                                                        : ZongMen::dongFuList;
            eraseFirst(records, myZm);
            // listOfKind must give a list for these three kinds, since its result is not tested.
            eraseFirst(*listOfKind(site->zmType), self);
            site->isDestroy = true;
            MapCtrl::delXy(site->xyInMap);
            site->markRemoved();
            object().destroy(site->zmType == ZongMen::kCave ? 20.0f : 0.0f);
            return;
        }
        default:
            // Other kinds, such as cities and boss dens, stay as they are even with no members
            // left.
            return;
    }
}
