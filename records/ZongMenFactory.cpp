// The factories of ZongMen: a new site record of each kind with its name and drawn members.
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/ZongMen.h"

namespace {

RecordRef<ZongMen> makeSite(int zmType, const char* name, int roleNums) {
    // Owned by a reference before the members are made, so that they can point back to it.
    auto zm = RecordRef<ZongMen>::make();
    zm->zmType = zmType;
    zm->zmName = name;
    zm->roleList = zm->createRoles(roleNums);
    return zm;
}

}  // namespace

RecordRef<ZongMen> ZongMen::createZmAi() {
    auto zm = RecordRef<ZongMen>::make();
    zm->zmName = getZongMenName();
    int n = randomRolesNums();
    if (MyTime::getTime().years >= 2)
        n = MyUtils::getRandom(3, 10);
    zm->roleList = zm->createRoles(n);
    zm->zongMenStore.lingShi = MyUtils::getRandom(n * 8000, n * 12000);
    return zm;
}

RecordRef<ZongMen> ZongMen::createChengZhen() {
    auto zm = RecordRef<ZongMen>::make();
    zm->zmType = kCity;
    zm->zmName = getChengZhenName() + "城";
    zm->roleList = zm->createRoles(1);
    return zm;
}

RecordRef<ZongMen> ZongMen::createChaoXue(int roleNums) {
    return makeSite(kMonsterLair, "怪 物 巢 穴", roleNums);
}

RecordRef<ZongMen> ZongMen::createYiZhi(int roleNums) {
    return makeSite(kRuin, "战 场 遗 址", roleNums);
}

RecordRef<ZongMen> ZongMen::createDongFu(int roleNums) {
    return makeSite(kCave, "仙 人 洞 府", roleNums);
}

RecordRef<ZongMen> ZongMen::createZhaoHuanWuChaoXue() {
    return makeSite(kSummonLair, "召唤物巢穴", 1);
}

RecordRef<ZongMen> ZongMen::createBossLingDi() {
    return makeSite(kBossDen, "Boss的狗窝", 1);
}
