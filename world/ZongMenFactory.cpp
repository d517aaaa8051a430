/*
 * Builds new site records by kind and handles two operations on existing ones. A factory makes the
 * record, names it, and then has it create its own members, their number being drawn, fixed or
 * passed in. The gift operation moves spirit stones between two stores before it touches the
 * relation, and the war operation clears a flag once WarRelation0 reports no war.
 */
#include "world/ZongMenFactory.h"

#include "records/MyUtils.h"
#include "world/MyTime.h"
#include "world/WarRelation0.h"
#include "world/ZmGuanXi2.h"
#include "world/ZongMen.h"
#include "world/ZongMenNames.h"

RecordRef<ZongMen> ZongMenFactory::make(int zmType, const char* name, int roleNums) {
    // Owned by a reference before the members are made, so that they can point back to it.
    auto zm = RecordRef<ZongMen>::make();
    zm->zmType = zmType;
    zm->zmName = name;
    zm->roleList = zm->createRoles(roleNums);
    return zm;
}

// Leaves zmType at the record's default, unlike the other factories here.
RecordRef<ZongMen> ZongMenFactory::createZmAi() {
    auto zm = RecordRef<ZongMen>::make();
    zm->zmName = ZongMenNames::getZongMenName();
    int n = ZongMen::randomRolesNums();
    if (MyTime::getTime().years >= 2)
        n = MyUtils::getRandom(3, 10);
    zm->roleList = zm->createRoles(n);
    // The stock follows the same n as the members: n = 5 gives 40000 to 60000 stones.
    zm->zongMenStore.lingShi = MyUtils::getRandom(n * 8000, n * 12000);
    return zm;
}

RecordRef<ZongMen> ZongMenFactory::createChengZhen() {
    auto zm = RecordRef<ZongMen>::make();
    zm->zmType = ZongMen::kCity;
    zm->zmName = ZongMenNames::getChengZhenName() + "城";
    zm->roleList = zm->createRoles(1);
    return zm;
}

RecordRef<ZongMen> ZongMenFactory::createChaoXue(int roleNums) {
    return make(ZongMen::kMonsterLair, "怪 物 巢 穴", roleNums);
}

RecordRef<ZongMen> ZongMenFactory::createYiZhi(int roleNums) {
    return make(ZongMen::kRuin, "战 场 遗 址", roleNums);
}

RecordRef<ZongMen> ZongMenFactory::createDongFu(int roleNums) {
    return make(ZongMen::kCave, "仙 人 洞 府", roleNums);
}

RecordRef<ZongMen> ZongMenFactory::createZhaoHuanWuChaoXue() {
    return make(ZongMen::kSummonLair, "召唤物巢穴", 1);
}

RecordRef<ZongMen> ZongMenFactory::createBossLingDi() {
    return make(ZongMen::kBossDen, "Boss的狗窝", 1);
}

bool ZongMenFactory::gaiShanGxWhis(ZongMen& self, ZongMen& target, int lingShi) {
    // A negative gift would take stones from the target.
    if (lingShi < 0)
        return false;
    // The giver pays first, so a refusal here ends the gift before the target is touched.
    if (!self.changeLingShi(-lingShi))
        return false;
    if (!target.changeLingShi(lingShi)) {
        // The target's store is full: the stones go back rather than vanish.
        self.changeLingShi(lingShi);
        return false;
    }
    // Reached only when both stores have changed. Integer division drops the remainder: 2500
    // stones raise the relation by 2, and 999 move but raise it by 0.
    ZmGuanXi2::changeZmGx(self.zmId, target.zmId, lingShi / 1000);
    return true;
}

void ZongMenFactory::changeWarState(ZongMen& zm) {
    // Only ever clears the flag; a site still at war keeps whatever value it had.
    if (!WarRelation0::hasWar(&zm))
        zm.isInWar = false;
}
