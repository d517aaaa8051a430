// The site factories of the map.
#include "agents/MapSites.h"

#include <algorithm>
#include <string>
#include <vector>

#include "agents/SitePanels.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Object.h"
#include "records/GameSettings.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/ZiYuan.h"
#include "records/ZongMen.h"
#include "world/MapCtrl.h"
#include "world/NanDuModel.h"

namespace {

constexpr const char* kMonsterName = "怪物";

int siteIcon(int zmType) {
    const SitePanels& panels = SitePanels::installed();
    return panels.getZmIcon ? panels.getZmIcon(zmType) : 1;
}

MuBiaoDian pointOf(const engine::Vec3& p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

// Lists a new record, builds its controller with `builder` and lists that too, its icon shown or
// not. A failed build (an error naming what is missing) takes the record out again and frees its
// cell.
ZongMenCtrl* placeSite(const RecordRef<ZongMen>& zm, std::vector<RecordRef<ZongMen>>& records,
                       ZongMenCtrl* (*builder)(const RecordRef<ZongMen>&), bool active) {
    records.push_back(zm);
    ZongMenCtrl* c = builder(zm);
    if (c == nullptr) {
        std::erase(records, zm);
        MapCtrl::delXy(zm->xyInMap);
        zm->markRemoved();
        return nullptr;
    }
    ZongMenCtrl::listOfKind(zm->zmType)->push_back(engine::Ref<ZongMenCtrl>(c));
    c->object().setActive(active);
    return c;
}

engine::Object* objectOf(ZongMenCtrl* c) {
    return c != nullptr ? &c->object() : nullptr;
}

// What becomes of the cell drawn for a new site: kept as its key, taken for good without a key,
// or freed again at once.
enum class Cell { Kept, Unkept, Freed };

// A record from `make` at a freshly drawn cell (drawn first), of kind `kind`.
template <class Make>
RecordRef<ZongMen> onNewCell(int kind, Cell cell, Make make) {
    std::string key;
    const engine::Vec3 p = MapCtrl::getRandomVectorInMap2(key);
    if (cell == Cell::Freed)
        MapCtrl::delXy(key);
    RecordRef<ZongMen> zm = make();
    zm->zmXy = pointOf(p);
    zm->zmType = kind;
    if (cell == Cell::Kept)
        zm->xyInMap = key;
    return zm;
}

// A wild site gets its equipment once its members are built.
ZongMenCtrl* equipped(ZongMenCtrl* c) {
    if (c != nullptr)
        c->initItems();
    return c;
}

// A lair's or ruin's members: the leader by the grade, the others low, raised on the hard
// difficulties with the years; all named as monsters.
void setMonsterLevels(ZongMen& zm, int years) {
    const MapSites::ChaoXueGrade grade = MapSites::drawGrade(years);
    zm.guaiWuLevel = grade.guaiWuLevel;
    for (size_t i = 0; i < zm.roleList.size(); ++i) {
        MyRole& r = *zm.roleList[i];
        if (i == 0) {
            r.level = grade.leaderLevel;
        } else {
            const int draw = MyUtils::getRandom(2, 5);
            r.level = MapSites::memberLevel(draw, years, NanDuModel::getNanDuType(), grade.leaderLevel);
        }
        r.resetShuXingByLevel000();
        r.userName = kMonsterName;
    }
}

// A monster lair or battlefield ruin: its size by the year, its grade, its members' levels.
engine::Object* monsterSite(int kind, RecordRef<ZongMen> (*make)(int),
                            std::vector<RecordRef<ZongMen>>& records,
                            ZongMenCtrl* (*builder)(const RecordRef<ZongMen>&)) {
    const int years = MyTime::getTime().years;
    RecordRef<ZongMen> zm =
        onNewCell(kind, Cell::Kept, [&] { return make(MapSites::chaoXueRoleNums(years)); });
    if (kind == ZongMen::kMonsterLair)
        zm->guaiWuType = MyUtils::getRandom(0, 1);
    zm->iconIndex = siteIcon(kind);
    setMonsterLevels(*zm, years);
    return objectOf(equipped(placeSite(zm, records, builder, true)));
}

}  // namespace

ZongMenCtrl* MapSites::initZms_Ai2() {
    RecordRef<ZongMen> zm = onNewCell(ZongMen::kSect, Cell::Kept, &ZongMen::createZmAi);
    zm->iconIndex = siteIcon(ZongMen::kSect);
    return placeSite(zm, ZongMen::zongMenList, &ZongMenCtrl::initZongMenCtrl, true);
}

engine::Object* MapSites::initChengZhen() {
    RecordRef<ZongMen> zm = onNewCell(ZongMen::kCity, Cell::Kept, &ZongMen::createChengZhen);
    zm->iconIndex = siteIcon(ZongMen::kCity);
    return objectOf(placeSite(zm, ZongMen::chengZhenList, &ZongMenCtrl::initChengZhenCtrl, true));
}

engine::Object* MapSites::init_guaiWuChaoXue() {
    return monsterSite(ZongMen::kMonsterLair, &ZongMen::createChaoXue, ZongMen::guaiWuList,
                       &ZongMenCtrl::initChaoXue);
}

engine::Object* MapSites::init_yiZhi() {
    return monsterSite(ZongMen::kRuin, &ZongMen::createYiZhi, ZongMen::yiZhiList, &ZongMenCtrl::initYiZhi);
}

engine::Object* MapSites::init_dongFu() {
    RecordRef<ZongMen> zm = onNewCell(ZongMen::kCave, Cell::Kept, [] { return ZongMen::createDongFu(1); });
    zm->iconIndex = siteIcon(ZongMen::kCave);
    for (const RecordRef<MyRole>& r : zm->roleList) {
        r->level = MyUtils::getRandom(18, 21);
        r->resetShuXingByLevel000();
        r->userName = "仙人";
    }
    return objectOf(equipped(placeSite(zm, ZongMen::dongFuList, &ZongMenCtrl::initDongFu, true)));
}

engine::Object* MapSites::initZhaoHuanWuChaoXue(bool takeCell) {
    // Its key is not kept, so its cell stays taken for good.
    RecordRef<ZongMen> zm = onNewCell(ZongMen::kSummonLair, takeCell ? Cell::Unkept : Cell::Freed,
                                      &ZongMen::createZhaoHuanWuChaoXue);
    zm->zmName = "无";
    zm->guaiWuType = MyUtils::getRandom(0, 1);
    zm->iconIndex = siteIcon(ZongMen::kSummonLair);
    for (const RecordRef<MyRole>& r : zm->roleList)
        r->userName = "召唤物";
    return objectOf(placeSite(zm, ZongMen::zhaoHuanWuList, &ZongMenCtrl::createZhaoHuanWuChaoXue, false));
}

ZongMenCtrl* MapSites::initBoss() {
    if (MapCtrl::bossInInit)
        return nullptr;
    // The den takes no cell: the one drawn for its place is free again at once.
    RecordRef<ZongMen> zm = onNewCell(ZongMen::kBossDen, Cell::Freed, &ZongMen::createBossLingDi);
    zm->zmName = "BOSS";
    for (size_t i = 0; i < zm->roleList.size(); ++i) {
        MyRole& r = *zm->roleList[i];
        r.roleType = 3;
        r.userName = "BOSS";
        if (i == 0) {
            r.level = 21;
            r.resetShuXingByLevel000();
        }
    }
    ZongMenCtrl* c = equipped(placeSite(zm, ZongMen::BossList, &ZongMenCtrl::createBossLingDi, false));
    if (c != nullptr)
        MapCtrl::bossInInit = true;
    return c;
}

engine::Object* MapSites::initZiYuan() {
    std::string key;
    const engine::Vec3 p = MapCtrl::getRandomVectorInMap2(key);
    RecordRef<ZiYuan> zy = ZiYuan::createZiYuan(MyUtils::getRandom(ZiYuan::kYaoYuan, ZiYuan::kLingShiMai));
    ZiYuanCtrl* c = nullptr;
    if (zy) {
        zy->xyInMap = key;
        zy->pos = pointOf(p);
        c = ZiYuanCtrl::createZiYuan(zy);
    }
    if (c == nullptr) {
        MapCtrl::delXy(key);
        return nullptr;
    }
    ZiYuan::addToList(zy);
    c->addToList();
    engine::Object& o = c->object();
    o.setParent(MapCtrl::roles.get(), false);
    o.setLocalPosition(p);
    o.setLocalScale({1.0f, 1.0f, 1.0f});
    o.setActive(true);
    return &o;
}

int MapSites::chaoXueRoleNums(int years) {
    const int n = std::clamp(MyUtils::getRandom(5, 10) + years, 1, 50);
    return std::min(n, GameSettings::chaoXueRolesMax);
}

MapSites::ChaoXueGrade MapSites::gradeOfDraw(int e) {
    if (e <= 1)
        return {5, 21};
    if (e <= 5)
        return {4, 17};
    if (e <= 14)
        return {3, 13};
    if (e <= 39)
        return {2, 9};
    return {1, 5};
}

MapSites::ChaoXueGrade MapSites::drawGrade(int years) {
    if (years >= 50)
        return {5, 21};
    return gradeOfDraw(MyUtils::getRandom(1, 100));
}

int MapSites::memberLevel(int draw, int years, int nanDu, int leaderLevel) {
    if (nanDu != NanDuModel::kKunNan && nanDu != NanDuModel::kDiYu)
        return draw;
    // A leader of level 1 would leave no room below it; the floor wins.
    return std::clamp(draw + 4 * (years / 50), 1, std::max(1, leaderLevel - 1));
}
