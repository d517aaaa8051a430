#pragma once
// The factories that make a new site record of each kind with its name and its members drawn at
// random, and the site operations that stand on relations and wars. A new record is in no list:
// the map code places it, lists it and builds its controller.
#include "records/MyRoleRef.h"

struct ZongMen;

class ZongMenFactory {
public:
    // A computer sect: a drawn name, 5 to 35 members in year 1 (3 to 10 from year 2 on) and 8000
    // to 12000 spirit stones per member.
    static RecordRef<ZongMen> createZmAi();
    // A city named after a drawn prefix + "城", with one member.
    static RecordRef<ZongMen> createChengZhen();
    static RecordRef<ZongMen> createChaoXue(int roleNums);
    static RecordRef<ZongMen> createYiZhi(int roleNums);
    static RecordRef<ZongMen> createDongFu(int roleNums);
    static RecordRef<ZongMen> createZhaoHuanWuChaoXue();
    static RecordRef<ZongMen> createBossLingDi();

    // `self` gives `lingShi` spirit stones to `target`, and the pair's relation rises by one point
    // per 1000 stones. False, with both stores as they were, when the gift cannot be made.
    static bool gaiShanGxWhis(ZongMen& self, ZongMen& target, int lingShi);
    // Clears the site's war flag once no war record names it.
    static void changeWarState(ZongMen& zm);

private:
    static RecordRef<ZongMen> make(int zmType, const char* name, int roleNums);
};
