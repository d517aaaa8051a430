/*
 * Keeps the class-wide lists of map sites and the arithmetic on a single site: its id, drawn
 * members, stones and alignment. The constructor takes an id from a shared counter, and
 * createRoles hands its persons back without storing them, so the caller decides where they go.
 * Lookup by id, the random draw and the collection of jobs walk zongMenList alone and pass over
 * null entries, so the other site kinds are not found there. Payments go through changeLingShi,
 * which refuses instead of clamping; gaiShanGxWhis relies on that to undo a half-made payment
 * before it touches the relation table.
 */
#include "records/ZongMen.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/Numbers.h"
#include "records/WarRelation0.h"
#include "records/WorldState.h"
#include "records/ZmGuanXi2.h"

std::vector<RecordRef<ZongMen>> ZongMen::zongMenList;
std::vector<RecordRef<ZongMen>> ZongMen::chengZhenList;
std::vector<RecordRef<ZongMen>> ZongMen::guaiWuList;
std::vector<RecordRef<ZongMen>> ZongMen::yiZhiList;
std::vector<RecordRef<ZongMen>> ZongMen::dongFuList;
std::vector<RecordRef<ZongMen>> ZongMen::zhaoHuanWuList;
std::vector<RecordRef<ZongMen>> ZongMen::BossList;
RecordRef<ZongMen> ZongMen::myZongMenOfPlayer;
int ZongMen::idIndexStart = 0;

// The summon lairs are written but a load makes them anew; the player's sect is found again by
// its isPlayer flag when the sites are rebuilt.
ZM_WORLD_STATE(ZongMen::zongMenList, Game, "zmList");
ZM_WORLD_STATE(ZongMen::chengZhenList, Game, "chengZhenList");
ZM_WORLD_STATE(ZongMen::guaiWuList, Game, "guaiWuList");
ZM_WORLD_STATE(ZongMen::yiZhiList, Game, "yiZhiList");
ZM_WORLD_STATE(ZongMen::dongFuList, Game, "dongFuList");
// Written with the world; a load starts it empty, and the rebuild of the sites makes the lair anew.
ZM_WORLD_STATE(ZongMen::zhaoHuanWuList, Game, WorldState::savedRenewed("zhanHuanWuList"));
ZM_WORLD_STATE(ZongMen::BossList, Game, "bossList");
ZM_WORLD_STATE(ZongMen::myZongMenOfPlayer, Game, WorldState::kNotSaved);
ZM_WORLD_STATE(ZongMen::idIndexStart, Run, "zmIdStart");
ZM_WORLD_STATE(ZongMen::xiShu, Run, WorldState::kNotSaved);
ZM_WORLD_STATE(ZongMen::x_zb, Game, WorldState::kNotSaved);
ZM_WORLD_STATE(ZongMen::y_zb, Game, WorldState::kNotSaved);

ZongMen::ZongMen() : zongMenStore(MyBag::kWarehouseSize) {
    workPlan.initWorkPlan();
    // A counter restored from a hostile save may sit at the top; saturate rather than overflow.
    idIndexStart = numbers::satAdd(idIndexStart, 1);
    zmId = std::to_string(idIndexStart);
}

std::vector<RecordRef<MyRole>> ZongMen::createRoles(int s) {
    std::vector<RecordRef<MyRole>> roles;
    if (s <= 0)
        return roles;
    // Without a shared owner this is an empty pointer, not an exception, so the persons are still
    // made but cannot find their site.
    const std::weak_ptr<ZongMen> self = weak_from_this();
    for (int i = 0; i < s; ++i) {
        // Single precision, so that a draw of 15 meets the 0.15 band exactly.
        const float p = static_cast<float>(MyUtils::getRandom(0, 100)) / 100.0f;
        MyRole person = MyRole::createOneRole();
        person.zongMen = self;
        int base = 0;
        // The first draw picks a base level. A draw of 12 gives 0.12 and base 10; above 0.9 the
        // base stays 0, and the person is level 1 with no second draw.
        if (p <= 0.05f) {
            base = 14;
        } else if (p <= 0.15f) {
            base = 10;
        } else if (p <= 0.5f) {
            base = 6;
        } else if (p <= 0.9f) {
            base = 2;
        }
        int lvl = 1;
        int loDiv = 10;
        int hiDiv = 5;
        // The second draw adds 0, 1, 2 or 3 to the base with weights 4, 3, 2 and 1, so the bands
        // 2-5, 6-9, 10-13 and 14-17 never overlap. A higher step also shifts the age range up:
        // base 10 with e of 8 gives level 12 and, for a maxAge of 240, an age from 30 to 80.
        if (base != 0) {
            const int e = MyUtils::getRandom(1, 10);
            if (e <= 4) {
                lvl = base;
            } else if (e <= 7) {
                lvl = base + 1;
                loDiv = 9;
                hiDiv = 4;
            } else if (e <= 9) {
                lvl = base + 2;
                loDiv = 8;
                hiDiv = 3;
            } else {
                lvl = base + 3;
                loDiv = 7;
                hiDiv = 2;
            }
        }
        person.level = lvl;
        // Must be stored before the age is drawn, since both bounds are quotients of it.
        person.maxAge = person.getMaxAge();
        person.age = MyUtils::getRandom(person.maxAge / loDiv, person.maxAge / hiDiv);
        person.resetShuXingByLevel000();
        roles.emplace_back(std::move(person));
    }
    return roles;
}

// xiShu scales the cumulative limits, not the sizes. At 1.0 the five ranges have chances of 5, 5,
// 10, 20 and 60 percent; at 2.0 the limits become 10, 20, 40 and 80, which leaves 20 percent for
// the smallest range. At 0 every draw falls through to 5-15.
int ZongMen::randomRolesNums() {
    const int r = MyUtils::getRandom(1, 100);
    const double s = xiShu;
    if (r <= 5 * s)
        return MyUtils::getRandom(25, 35);
    if (r <= 10 * s)
        return MyUtils::getRandom(20, 30);
    if (r <= 20 * s)
        return MyUtils::getRandom(15, 25);
    if (r <= 40 * s)
        return MyUtils::getRandom(10, 20);
    return MyUtils::getRandom(5, 15);
}

// The vector is new but its entries refer to the same records, so a caller can change zongMenList
// while looping over the result.
std::vector<RecordRef<ZongMen>> ZongMen::getListNotDestroy() {
    std::vector<RecordRef<ZongMen>> live;
    for (const auto& zm : zongMenList) {
        if (zm && !zm->isDestroy)
            live.push_back(zm);
    }
    return live;
}

void ZongMen::changeShaE(int count) {
    shanE = numbers::satAdd(shanE, count);
}

bool ZongMen::changeLingShi(int nums0) {
    // Added in 64 bits, so the sum itself cannot overflow before the range test. A store of 500
    // changed by -600 gives -100 and is left at 500.
    const int64_t next = static_cast<int64_t>(zongMenStore.lingShi) + nums0;
    if (next < 0 || next > std::numeric_limits<int>::max())
        return false;
    zongMenStore.lingShi = static_cast<int>(next);
    return true;
}

// Destroyed sects are included, as isDestroy is not tested here.
std::vector<RecordRef<MyWork>> ZongMen::getGongZuoJinDu() {
    std::vector<RecordRef<MyWork>> works;
    for (const auto& zm : zongMenList) {
        if (!zm)
            continue;
        for (const auto& r : zm->roleList) {
            if (r && r->myWork)
                works.push_back(r->myWork);
        }
    }
    return works;
}

RecordRef<MyRole> ZongMen::createPlayerZongMen() {
    // Drops every sect listed so far; the lists of the other site kinds are untouched.
    zongMenList.clear();
    auto sect = RecordRef<ZongMen>::make();
    sect->shanE = 0;
    sect->isPlayer = true;
    sect->faZhanSd = 1;
    sect->haoZhanXiShu = 0;
    sect->isAi = false;
    zongMenList.push_back(sect);
    myZongMenOfPlayer = sect;
    const int n = MyUtils::getRandom(3, 5);
    for (int i = 0; i < n; ++i) {
        MyRole person = MyRole::createOneRole();
        person.zongMen = sect.shared();
        person.resetShuXingByLevel000();
        sect->roleList.emplace_back(std::move(person));
    }
    // At least three members were added above, so the roster is not empty here.
    return sect->roleList.front();
}

// The first match in list order wins, destroyed or not; null when no sect has the id.
RecordRef<ZongMen> ZongMen::getById(const std::string& idee) const {
    for (const auto& zm : zongMenList) {
        if (zm && zm->zmId == idee)
            return zm;
    }
    return nullptr;
}

RecordRef<ZongMen> ZongMen::getRandomZmFromGxs() const {
    // With no sect listed there is nothing to draw from.
    if (zongMenList.empty())
        return nullptr;
    const int last = static_cast<int>(zongMenList.size()) - 1;
    // The bound ends the search when this sect is the only one listed. Twenty unlucky draws also
    // give null in a longer list, so callers must expect it. A destroyed sect can be drawn.
    for (int i = 0; i < 20; ++i) {
        const auto& zm = zongMenList[MyUtils::getRandom(0, last)];
        if (zm && zm->zmId != zmId)
            return zm;
    }
    return nullptr;
}

std::string ZongMen::toString0() const {
    char buf[32];
    // Shortest text that reads back as the same double, independent of the locale; 32 characters
    // hold any value. No terminating zero is written, so the string is built up to r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, faZhanSd);
    return zmId + "---" + zmName + ",人数" + std::to_string(roleNums) + ",善恶值" + std::to_string(shanE) +
           ",灵石" + std::to_string(zongMenStore.lingShi) + ",发展度" + std::string(buf, r.ptr) + "," + "0" +
           "-" + "0" + "-" + "0";
}

// Changes the stored value as well as returning it, so repeated calls compound: 1 may become about
// 1.05 and then 0.9975.
double ZongMen::tiaoZhengFzd() {
    faZhanSd *= MyUtils::getRandom(1, 2) == 1 ? static_cast<double>(1.05f) : static_cast<double>(0.95f);
    return faZhanSd;
}

// Draws the size first and the sign second, giving -100 to 100. Nothing is stored; the caller
// assigns the result.
int ZongMen::getShanE() const {
    const int a = MyUtils::getRandom(0, 100);
    return MyUtils::getRandom(0, 100) <= 49 ? a : -a;
}

double ZongMen::tiaoZhengHzxs() {
    // The integer quotient is always 0: the coefficient never moves.
    haoZhanXiShu -= MyUtils::getRandom(0, 15) / 1000;
    return haoZhanXiShu;
}

ZongMen& ZongMen::initZongMen(int roleNums0) {
    createRoles(roleNums0);
    shanE = getShanE();
    faZhanSd = tiaoZhengFzd();
    haoZhanXiShu = tiaoZhengHzxs();
    abledNums = roleNums;
    return *this;
}

// Redraws the values without drawing members, and returns the record itself so that calls can be
// chained.
ZongMen& ZongMen::ceateData() {
    shanE = getShanE();
    faZhanSd = tiaoZhengFzd();
    haoZhanXiShu = tiaoZhengHzxs();
    abledNums = roleNums;
    return *this;
}

// Appends to whatever is already listed; a count of 0 or less adds nothing.
void ZongMen::initZmList(int nums) {
    for (int i = 0; i < nums; ++i) {
        auto zm = RecordRef<ZongMen>::make();
        zm->initZongMen(randomRolesNums());
        zongMenList.push_back(std::move(zm));
    }
}

bool ZongMen::gaiShanGxWhis(ZongMen& target, int lingShi) {
    // A negative payment would take stones from the target instead.
    if (lingShi < 0 || !changeLingShi(-lingShi))
        return false;
    if (!target.changeLingShi(lingShi)) {
        changeLingShi(lingShi);  // give the payment back rather than lose it
        return false;
    }
    // Integer division: 25000 stones add 25 points, while 999 add none although the stones have
    // moved. The payment counts as made whether or not the pair has a row.
    ZmGuanXi2::changeZmGx(zmId, target.zmId, lingShi / 1000);
    return true;
}

void ZongMen::changeWarState() {
    if (!WarRelation0::hasWar(this))
        isInWar = false;
}

void ZongMen::letRoleFuYongDanYao(const std::string&, const std::string&) {
    // The older design built a type-9 message here and never sent it; only its serial is taken.
    MyMessage m;
    m.mYype = 9;
}

void ZongMen::xiuLian_auto() {}
