// A battle's rosters and registries: joining a side, leaving it by death or retreat, the counts of
// the info panel and the seal and dismiss registries.
#include <algorithm>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "battles/AutoZhanDouCtrl.h"
#include "battles/RoleFightCtrl.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "records/MyRole.h"
#include "world/INodeCtrl.h"

namespace {

using Roster = std::vector<engine::Ref<MyRoleCtrl0>>;

// An entry whose reference is no longer alive can still sit in the vector, so this counts live
// ones rather than taking size(): three entries with one gone give 2.
int liveCount(const Roster& roster) {
    return static_cast<int>(
        std::count_if(roster.begin(), roster.end(), [](const auto& r) { return r.alive(); }));
}

// The result is true only for a role not yet registered: emplace leaves an existing key alone and
// reports false, as does a null role here. The stored 1 carries no information, since inRegistry
// asks only whether the key exists.
bool addTo(AutoZhanDouCtrl::Registry& registry, const MyRoleCtrl0* r) {
    if (r == nullptr)
        return false;
    return registry.emplace(r->instanceId(), 1).second;
}

void writeNums(engine::Object* panel, int fighters, int deaths) {
    if (panel == nullptr)
        return;
    for (const auto& [path, n] :
         {std::pair{"numsinfo/zdnums", fighters}, std::pair{"numsinfo/swnums", deaths}}) {
        engine::Object* o = panel->find(path);
        if (auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr)
            t->setText(std::to_string(n));
    }
}

}  // namespace

// Looks through both sides, so addRole cannot enter a role twice or on both sides. A null role is
// on neither, whatever empty entries the vectors hold.
bool AutoZhanDouCtrl::onRoster(const MyRoleCtrl0* mrc0) const {
    const engine::Ref<MyRoleCtrl0> who(mrc0);
    return mrc0 != nullptr && (std::find(roles1.begin(), roles1.end(), who) != roles1.end() ||
                               std::find(roles2.begin(), roles2.end(), who) != roles2.end());
}

bool AutoZhanDouCtrl::addRole(MyRoleCtrl0* mrc0, int shili0) {
    if (zhanDouInfo.isStopZd || mrc0 == nullptr || inRegistry(quanTuiMap, mrc0) || onRoster(mrc0))
        return false;
    MyRole* r = mrc0->person();
    auto* fighter = mrc0->object().getComponent<RoleFightCtrl>();
    const bool side1 = shili0 == 1;
    engine::Object* arena = realZhanChang.get();
    engine::Object* spawn = arena ? arena->find(side1 ? "chushidian1" : "chushidian2") : nullptr;
    // Everything the join depends on is checked before the first write, so a refused role keeps
    // its parent, its state and its place outside the rosters.
    if (r == nullptr || fighter == nullptr || spawn == nullptr) {
        ZM_LOG_ERROR("battles", mrc0->object().path() + " cannot join battle " +
                                    std::to_string(zhanDouInfo.zdId) +
                                    (r == nullptr         ? ": the person is gone"
                                     : fighter == nullptr ? ": the figure has no fighter"
                                                          : ": the arena or its spawn area is missing"));
        return false;
    }

    // RoleFightCtrl::order_cheTui finds the arena and its spawn area through this link.
    mrc0->autoZdCtrl = engine::Ref<AutoZhanDouCtrl>(this);
    r->isInFight = true;
    fighter->setEnabled(true);

    engine::Object& figure = mrc0->object();
    // The parent comes first because the scale and position below are local and have to be
    // relative to the arena.
    figure.setParent(arena, false);
    figure.setLocalScale({1.0f, 1.0f, 1.0f});
    figure.setLocalPosition(getRandomPositon(*spawn));
    // Must precede setToFight, which picks the health bar's sprite by shiLi. Any shili0 but 1
    // means side 2: a 0 stores shiLi 2 and goes into roles2.
    fighter->shiLi = side1 ? 1 : 2;
    (side1 ? roles1 : roles2).emplace_back(mrc0);

    for (const RecordRef<FightSkill2>& fs : r->fightSkillList) {
        if (fs)
            fs->faDongTime = 0;
    }
    fighter->setToFight();
    // Comes after the roster entry so that the count includes the newcomer.
    refreshNums();
    return true;
}

// While the panel is missing or hidden nothing is written, so the texts keep their old numbers
// until a call finds it active. Fighters are counted afresh from the rosters; deaths come from the
// counters in zhanDouInfo.
void AutoZhanDouCtrl::refreshNums() {
    const engine::Object* panel = infoMb.get();
    if (panel == nullptr || !panel->activeSelf())
        return;
    writeNums(shiLi1Mb.get(), liveCount(roles1), zhanDouInfo.swNums_1);
    writeNums(shiLi2Mb.get(), liveCount(roles2), zhanDouInfo.swNums_2);
}

bool AutoZhanDouCtrl::inRegistry(const Registry& registry, const MyRoleCtrl0* r) {
    return r != nullptr && registry.count(r->instanceId()) != 0;
}

bool AutoZhanDouCtrl::AddToFengYin(MyRoleCtrl0* r) {
    return addTo(fengYinMap, r);
}
bool AutoZhanDouCtrl::AddToFengYinUse(MyRoleCtrl0* r) {
    return addTo(fengYinUseMap, r);
}
// As long as a role is in this registry, addRole refuses it.
bool AutoZhanDouCtrl::AddToQuanTui(MyRoleCtrl0* r) {
    return addTo(quanTuiMap, r);
}
bool AutoZhanDouCtrl::AddToQuanTuiUse(MyRoleCtrl0* r) {
    return addTo(quanTuiUseMap, r);
}

// Also sweeps out empty entries of that side. The other side is not searched, so the caller has to
// pass the side the role is on.
void AutoZhanDouCtrl::removeFromList(int shili0, MyRoleCtrl0* r) {
    const engine::Ref<MyRoleCtrl0> who(r);
    std::erase_if(shili0 == 1 ? roles1 : roles2, [&](const auto& m) { return !m || m == who; });
}

// Returns a copy without empty entries, so a caller can remove roles from the battle while walking
// it.
std::vector<engine::Ref<MyRoleCtrl0>> AutoZhanDouCtrl::rosterSnapshot(int shili0) const {
    const Roster& roster = shili0 == 1 ? roles1 : roles2;
    Roster out;
    out.reserve(roster.size());
    for (const auto& m : roster)
        if (m)
            out.push_back(m);
    return out;
}

void AutoZhanDouCtrl::removeRoleFromZc(MyRoleCtrl0* r0, int shili0) {
    if (r0 == nullptr)
        return;
    // Leaves the roster first, so that the counts at the end no longer include this role.
    removeFromList(shili0, r0);

    // Out onto the map where the marker stands; with the marker gone, into the area the arena
    // opens onto.
    engine::Object* mark = icon.get();
    AreaNodeCtrl* area = outsideArea();
    engine::Object& figure = r0->object();
    if (area != nullptr) {
        figure.setParent(&area->object(), false);
        figure.setLocalPosition(mark ? mark->localPosition() : engine::Vec3{});
        figure.setLocalScale({1.0f, 1.0f, 1.0f});
    } else {
        ZM_LOG_ERROR("battles", figure.path() + " leaves battle " + std::to_string(zhanDouInfo.zdId) +
                                    " with no area to step out into");
    }

    r0->clearWorkAndTask(r0);
    r0->setToNormal();
    refreshNums();
    // The battle ends only when both sides are empty: with 1 and 0 left it goes on, and the
    // departure of that last role gives 0 and 0. del() stays the last step, as nothing of this
    // battle is used after it.
    if (liveCount(roles1) == 0 && liveCount(roles2) == 0)
        del();
}
