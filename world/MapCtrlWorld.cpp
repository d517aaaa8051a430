// The world generator and the site factories of the map.
#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "records/MyNode.h"
#include "records/MyTime.h"
#include "records/MyUtils.h"
#include "records/WorldState.h"
#include "records/ZiYuan.h"
#include "records/ZmGuanXi2.h"
#include "records/ZongMen.h"
#include "saves/GameSetCtrl.h"
#include "world/GameCtrl.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"
#include "world/NanDuModel.h"
#include "world/SceneHandles.h"
#include "world/SitePanels.h"
#include "world/ZiYuanCtrl.h"
#include "world/ZongMenCtrl.h"

engine::ObjectHandle MapCtrl::dituyzt;
int MapCtrl::zmCount = 0;
bool MapCtrl::bossInInit = false;
ZM_WORLD_STATE(MapCtrl::dituyzt, Scene, WorldState::kNotSaved);
// A counter of the settings: it lives for the run and a save carries it.
ZM_WORLD_STATE(MapCtrl::zmCount, Run, "zmCount");
// Every new world gets its one den.
ZM_WORLD_STATE(MapCtrl::bossInInit, Game, "bossInInit");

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
    const MapCtrl::ChaoXueGrade grade = MapCtrl::drawGrade(years);
    zm.guaiWuLevel = grade.guaiWuLevel;
    for (size_t i = 0; i < zm.roleList.size(); ++i) {
        MyRole& r = *zm.roleList[i];
        if (i == 0) {
            r.level = grade.leaderLevel;
        } else {
            const int draw = MyUtils::getRandom(2, 5);
            r.level = MapCtrl::memberLevel(draw, years, NanDuModel::getNanDuType(), grade.leaderLevel);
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
        onNewCell(kind, Cell::Kept, [&] { return make(MapCtrl::chaoXueRoleNums(years)); });
    if (kind == ZongMen::kMonsterLair)
        zm->guaiWuType = MyUtils::getRandom(0, 1);
    zm->iconIndex = siteIcon(kind);
    setMonsterLevels(*zm, years);
    return objectOf(equipped(placeSite(zm, records, builder, true)));
}

// Everything the generator fills starts empty: the site records and controllers of all seven
// kinds, the resource points with their objects, the den flag. The walks go over snapshots and
// pass by entries already gone.
void emptyWorld() {
    for (int kind = ZongMen::kSect; kind <= ZongMen::kBossDen; ++kind) {
        std::vector<engine::Ref<ZongMenCtrl>>& list = *ZongMenCtrl::listOfKind(kind);
        const std::vector<engine::Ref<ZongMenCtrl>> snapshot = list;
        list = {};
        for (const engine::Ref<ZongMenCtrl>& c : snapshot)
            if (ZongMenCtrl* site = c.get())
                site->discardSite();
    }
    for (auto* records :
         {&ZongMen::zongMenList, &ZongMen::chengZhenList, &ZongMen::guaiWuList, &ZongMen::yiZhiList,
          &ZongMen::dongFuList, &ZongMen::zhaoHuanWuList, &ZongMen::BossList})
        *records = {};
    const std::vector<engine::Ref<ZiYuanCtrl>> points = ZiYuanCtrl::zycList;
    ZiYuanCtrl::zycList = {};
    for (const engine::Ref<ZiYuanCtrl>& ref : points) {
        ZiYuanCtrl* c = ref.get();
        if (c == nullptr)
            continue;
        for (engine::Object* o : {c->mb_zlp.get(), c->mb_rolesFuJin.get(), c->icon.get(), &c->object()}) {
            if (o != nullptr) {
                o->setActive(false);
                o->destroy();
            }
        }
    }
    ZiYuan::zyList = {};
    MapCtrl::bossInInit = false;
}

// The number in the wizard's count text; a text that holds none counts as 0.
int countOf(const std::string& text) {
    int n = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && *first == ' ')
        ++first;
    const auto r = std::from_chars(first, last, n);
    if (r.ec != std::errc()) {
        ZM_LOG_WARN("world", "the count of computer sects '" + text + "' is no number; none are made");
        return 0;
    }
    return std::max(n, 0);
}

}  // namespace

void MapCtrl::wireMapLayers(engine::Object* map) {
    ditu = map ? map->handle() : engine::ObjectHandle();
    engine::Object* iconLayer = map ? map->find("icons") : nullptr;
    engine::Object* roleLayer = map ? map->find("roles") : nullptr;
    if (map != nullptr && (iconLayer == nullptr || roleLayer == nullptr))
        ZM_LOG_ERROR("world", "the map " + map->path() + " lacks its layer 'icons' or 'roles'");
    icons = iconLayer ? iconLayer->handle() : engine::ObjectHandle();
    roles = roleLayer ? roleLayer->handle() : engine::ObjectHandle();
    auto* rootArea = roleLayer ? roleLayer->getComponent<AreaNodeCtrl>() : nullptr;
    if (roleLayer != nullptr && rootArea == nullptr)
        ZM_LOG_ERROR("world", "the map area " + roleLayer->path() + " has no AreaNodeCtrl");
    if (rootArea != nullptr)
        rootArea->node = MyNode::rootNode;
    engine::Object* other = otherMap.get();
    auto* otherArea = other ? other->getComponent<AreaNodeCtrl>() : nullptr;
    if (otherArea != nullptr && roleLayer != nullptr) {
        engine::Object* door = roleLayer->find("ru_othermap");
        if (door == nullptr)
            ZM_LOG_ERROR("world", "the map area " + roleLayer->path() + " lacks its door 'ru_othermap'");
        otherArea->entrance = door ? door->handle() : engine::ObjectHandle();
        otherArea->parent = engine::Ref<AreaNodeCtrl>(rootArea);
    }
}

void MapCtrl::initZongMen_Ai() {
    // 1.
    engine::ui::Text* countText = zmshuliang.get();
    if (countText == nullptr)
        return;
    // This component stands on the map; without a known map it is its own.
    engine::Object* old = ditu ? ditu.get() : &object();
    const engine::Object* yzt = dituyzt.get();
    if (yzt == nullptr) {
        ZM_LOG_ERROR("world", std::string("no new world: the map template ") + kDituYztPath + " is missing");
        return;
    }
    engine::Object* holder = old->parent();
    // What the generator fills, empty before anything new is made (a second run from the wizard
    // must not keep the first run's sites, points or den).
    emptyWorld();

    // 2. The old map goes with everything that stood on it.
    const engine::Vec3 position = old->localPosition();
    const engine::Vec3 scale = old->localScale();
    old->setActive(false);
    old->setTag("Untagged");
    if (engine::Object* bin = GameCtrl::laJiTong.get())
        old->setParent(bin, true);
    old->destroy();
    // 3.
    engine::Object* map = engine::instantiate(*yzt, holder, false);
    map->setName("ditu");
    map->setLocalPosition(position);
    map->setLocalScale(scale);
    map->addComponent<MapCtrl>()->takeSceneParts(*this);
    // 4.
    wireMapLayers(map);
    // 5.
    zms_xy = {};

    // 6., 7.
    const int n = countOf(countText->text());
    zmCount = n;
    for (int i = 0; i < n; ++i)
        initZms_Ai2();
    // 8. to 10.
    const int k = MyUtils::getRandom(2, 4);
    for (int i = 0; i < k; ++i)
        initZiYuan();
    // 11. to 15.
    init_guaiWuChaoXue();
    init_yiZhi();
    init_dongFu();
    initChengZhen();
    initZhaoHuanWuChaoXue();
    initBoss();
    // 16.
    ZmGuanXi2::initZmGuanXi0();
    // 17. On easy the computer's sites start no raids.
    if (NanDuModel::getNanDuType() <= NanDuModel::kJianDan)
        GameSetCtrl::autoAttack = false;
}

ZongMenCtrl* MapCtrl::initZms_Ai2() {
    RecordRef<ZongMen> zm = onNewCell(ZongMen::kSect, Cell::Kept, &ZongMen::createZmAi);
    zm->iconIndex = siteIcon(ZongMen::kSect);
    return placeSite(zm, ZongMen::zongMenList, &ZongMenCtrl::initZongMenCtrl, true);
}

engine::Object* MapCtrl::initChengZhen() {
    RecordRef<ZongMen> zm = onNewCell(ZongMen::kCity, Cell::Kept, &ZongMen::createChengZhen);
    zm->iconIndex = siteIcon(ZongMen::kCity);
    return objectOf(placeSite(zm, ZongMen::chengZhenList, &ZongMenCtrl::initChengZhenCtrl, true));
}

engine::Object* MapCtrl::init_guaiWuChaoXue() {
    return monsterSite(ZongMen::kMonsterLair, &ZongMen::createChaoXue, ZongMen::guaiWuList,
                       &ZongMenCtrl::initChaoXue);
}

engine::Object* MapCtrl::init_yiZhi() {
    return monsterSite(ZongMen::kRuin, &ZongMen::createYiZhi, ZongMen::yiZhiList, &ZongMenCtrl::initYiZhi);
}

engine::Object* MapCtrl::init_dongFu() {
    RecordRef<ZongMen> zm = onNewCell(ZongMen::kCave, Cell::Kept, [] { return ZongMen::createDongFu(1); });
    zm->iconIndex = siteIcon(ZongMen::kCave);
    for (const RecordRef<MyRole>& r : zm->roleList) {
        r->level = MyUtils::getRandom(18, 21);
        r->resetShuXingByLevel000();
        r->userName = "仙人";
    }
    return objectOf(equipped(placeSite(zm, ZongMen::dongFuList, &ZongMenCtrl::initDongFu, true)));
}

engine::Object* MapCtrl::initZhaoHuanWuChaoXue(bool takeCell) {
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

ZongMenCtrl* MapCtrl::initBoss() {
    if (bossInInit)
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
        bossInInit = true;
    return c;
}

engine::Object* MapCtrl::initZiYuan() {
    std::string key;
    const engine::Vec3 p = getRandomVectorInMap2(key);
    RecordRef<ZiYuan> zy = ZiYuan::createZiYuan(MyUtils::getRandom(ZiYuan::kYaoYuan, ZiYuan::kLingShiMai));
    ZiYuanCtrl* c = nullptr;
    if (zy) {
        zy->xyInMap = key;
        zy->pos = pointOf(p);
        c = ZiYuanCtrl::createZiYuan(zy);
    }
    if (c == nullptr) {
        delXy(key);
        return nullptr;
    }
    ZiYuan::addToList(zy);
    c->addToList();
    engine::Object& o = c->object();
    o.setParent(roles.get(), false);
    o.setLocalPosition(p);
    o.setLocalScale({1.0f, 1.0f, 1.0f});
    o.setActive(true);
    return &o;
}

int MapCtrl::chaoXueRoleNums(int years) {
    const int n = std::clamp(MyUtils::getRandom(5, 10) + years, 1, 50);
    return std::min(n, GameSetCtrl::chaoXueRolesMax);
}

MapCtrl::ChaoXueGrade MapCtrl::gradeOfDraw(int e) {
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

MapCtrl::ChaoXueGrade MapCtrl::drawGrade(int years) {
    if (years >= 50)
        return {5, 21};
    return gradeOfDraw(MyUtils::getRandom(1, 100));
}

int MapCtrl::memberLevel(int draw, int years, int nanDu, int leaderLevel) {
    if (nanDu != NanDuModel::kKunNan && nanDu != NanDuModel::kDiYu)
        return draw;
    // A leader of level 1 would leave no room below it; the floor wins.
    return std::clamp(draw + 4 * (years / 50), 1, std::max(1, leaderLevel - 1));
}
