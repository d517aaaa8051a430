// The rebuild of a person's statistics from its slots.
#include "agents/MyRoleCtrl0.h"
#include "agents/RosterNotice.h"

#include "records/Numbers.h"
#include "records/ZongMen.h"
#include "world/RouteCtrl.h"

namespace {

constexpr int kBossDen = 6;

// The records of the unlocked slots that hold an item of class T, in slot order: the slots' own
// records, so that what is added to one (a weapon's experience, a skill's kill bonus) is there at
// the next rebuild. An item in flight counts where it came from; a locked slot's item does not.
template <class T>
std::vector<RecordRef<T>> slotRecords(const ItemSlots& slots) {
    std::vector<RecordRef<T>> out;
    for (int i = 0; i < slots.size(); ++i) {
        if (std::shared_ptr<T> p = slots.share<T>(i))
            out.emplace_back(std::move(p));
    }
    return out;
}

}  // namespace

void MyRoleCtrl0::resetShuXing() {
    MyRole* r = person();
    if (r == nullptr)
        return;
    r->wqList = slotRecords<MyWuQi>(r->zbSlots);
    r->fightSkillList = slotRecords<FightSkill2>(r->jnSlots);
    r->resetShuXingByLevel000();
    resetNameColor();
    if (!r->isInFight) {
        if (RouteCtrl* route = routeCtrl.get())
            route->moveSpeed = static_cast<float>(r->moveSpeed) * static_cast<float>(moveSpeedXiShu);
    }
    const std::shared_ptr<ZongMen> site = r->getZongMen();
    if (site && site->zmType == kBossDen) {
        // On top of the recomputed values, which refilled the current health: rebuilding again
        // gives the same maximum.
        addBossBoosts(*r);
    }
    RosterNotice::showRoleDetailMb(*this);
}

void MyRoleCtrl0::addBossBoosts(MyRole& r) {
    r.maxHealth = numbers::roundFloat(static_cast<float>(r.currentHealth + 5000000.0));
    r.currentHealth = r.maxHealth;
    r.damage = numbers::roundFloat(static_cast<float>(r.damage + 3000));
    r.huiLing += 5000;
    r.huiXue += 20000;
    r.attackSpeed += 3;
    r.maxAge = numbers::satAdd(r.maxAge, 100000);
}
