// A new world on the map: the generator the wizard's "create" runs, and the founding of the
// player's sect on the cell the ghost was pressed on.
#include "newgame/NewWorld.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "agents/MapSites.h"
#include "agents/MyRoleCtrl0.h"
#include "agents/SitePanels.h"
#include "agents/ZiYuanCtrl.h"
#include "agents/ZmGxCtrl0.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "newgame/CreateZmTempCtrl.h"
#include "newgame/StartCtrl.h"
#include "records/GameSettings.h"
#include "records/MyUtils.h"
#include "records/ZiYuan.h"
#include "records/ZmGuanXi2.h"
#include "records/ZongMen.h"
#include "world/GameScene.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"
#include "world/NanDuModel.h"

namespace {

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

void setShown(const engine::ObjectHandle& o, bool on) {
    if (engine::Object* obj = o.get())
        obj->setActive(on);
}

void setLabel(engine::Object* root, const char* child, const std::string& s) {
    engine::Object* o = root ? root->find(child) : nullptr;
    if (auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr)
        t->setText(s);
}

}  // namespace

void NewWorld::initZongMen_Ai(MapCtrl& map) {
    // 1.
    engine::ui::Text* countText = map.zmshuliang.get();
    if (countText == nullptr)
        return;
    // This component stands on the map; without a known map it is its own.
    engine::Object* old = MapCtrl::ditu ? MapCtrl::ditu.get() : &map.object();
    const engine::Object* yzt = MapCtrl::dituyzt.get();
    if (yzt == nullptr) {
        ZM_LOG_ERROR("world",
                     std::string("no new world: the map template ") + MapCtrl::kDituYztPath + " is missing");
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
    if (engine::Object* bin = GameScene::laJiTong.get())
        old->setParent(bin, true);
    old->destroy();
    // 3.
    engine::Object* fresh = engine::instantiate(*yzt, holder, false);
    fresh->setName("ditu");
    fresh->setLocalPosition(position);
    fresh->setLocalScale(scale);
    fresh->addComponent<MapCtrl>()->takeSceneParts(map);
    // 4.
    MapCtrl::wireMapLayers(fresh);
    // 5.
    MapCtrl::zms_xy = {};

    // 6., 7.
    const int n = countOf(countText->text());
    MapCtrl::zmCount = n;
    for (int i = 0; i < n; ++i)
        MapSites::initZms_Ai2();
    // 8. to 10.
    const int k = MyUtils::getRandom(2, 4);
    for (int i = 0; i < k; ++i)
        MapSites::initZiYuan();
    // 11. to 15.
    MapSites::init_guaiWuChaoXue();
    MapSites::init_yiZhi();
    MapSites::init_dongFu();
    MapSites::initChengZhen();
    MapSites::initZhaoHuanWuChaoXue();
    MapSites::initBoss();
    // 16.
    ZmGuanXi2::initZmGuanXi0();
    // 17. On easy the computer's sites start no raids.
    if (NanDuModel::getNanDuType() <= NanDuModel::kJianDan)
        GameSettings::autoAttack = false;
}

void NewWorld::finish(MapCtrl& map) {
    const RecordRef<ZongMen> playerRef = ZongMen::myZongMenOfPlayer;
    ZongMen* player = live(playerRef) ? playerRef.get() : nullptr;
    const engine::Object* iconYzt = ZongMenCtrl::iconYzt.get();
    const SitePanels& panels = SitePanels::installed();
    const engine::Object* empty = panels.emptyObject ? panels.emptyObject() : nullptr;
    std::string missing;
    if (player == nullptr)
        missing = "the player's sect record";
    else if (!MapCtrl::icons || !MapCtrl::roles || MapCtrl::roles->getComponent<AreaNodeCtrl>() == nullptr)
        missing = std::string("the map's layers under ") + MapCtrl::kMapPath;
    else if (iconYzt == nullptr || iconYzt->getComponent<ZongMenCtrl>() == nullptr)
        missing = std::string("the icon template ") + ZongMenCtrl::iconYztPath;
    else if (empty == nullptr)
        missing = "the anchor template prefabs/empty";
    if (!missing.empty()) {
        ZM_LOG_ERROR("world", "the player's sect is not founded: " + missing + " is missing");
        return;
    }
    auto* mapArea = MapCtrl::roles->getComponent<AreaNodeCtrl>();

    // 1. The icon, at the click.
    engine::Object* icon = engine::instantiate(*iconYzt, MapCtrl::icons.get(), false);
    icon->setPosition({CreateZmTempCtrl::x0, CreateZmTempCtrl::y0, 0.0f});
    icon->setLocalScale({1.0f, 1.0f, 1.0f});
    icon->setActive(true);
    icon->setName("zm_" + player->zmId);
    icon->setTag("zongmen");
    setLabel(icon, "zmname", player->zmName);

    // 2. Its controller and the record's place.
    auto* zmc = icon->getComponent<ZongMenCtrl>();
    zmc->myZm = playerRef;
    const engine::Vec3 local = icon->localPosition();
    player->zmXy = MuBiaoDian{local.x, local.y};
    // The landing cell is taken, as every other site's is, so that nothing is placed on the sect.
    int a = 0;
    int b = 0;
    if (CreateZmTempCtrl::cellUnder(CreateZmTempCtrl::x0, CreateZmTempCtrl::y0, a, b) &&
        a >= MapCtrl::kColMin && a <= MapCtrl::kColMax && b >= MapCtrl::kRowMin && b <= MapCtrl::kRowMax) {
        const std::string key = MapCtrl::cellKey(a, b);
        if (MapCtrl::xyIsAbled(key))
            MapCtrl::zms_xy.push_back(key);
        player->xyInMap = key;
    }
    ZongMenCtrl::zmc_player = engine::Ref<ZongMenCtrl>(zmc);
    player->iconIndex = CreateZmTempCtrl::iconIndex;
    if (engine::Object* png = icon->find("zm_png")) {
        if (auto* image = png->getComponent<engine::ui::Image>(); image && CreateZmTempCtrl::zmPng)
            image->setSprite(CreateZmTempCtrl::zmPng->sprite());
        // The sect's own icon opens the site menu as every sect's does.
        for (int i = 0; i < png->componentCount(); ++i) {
            if (png->component(i)->typeName() == "ZmClickCtrl")
                png->component(i)->setEnabled(true);
        }
    }

    // 3. The entrance anchor.
    engine::Object* anchor = engine::instantiate(*empty, MapCtrl::roles.get(), false);
    anchor->setLocalPosition({local.x, local.y, 0.0f});
    anchor->setName("zm_empty_" + player->zmId);
    anchor->addComponent<FixedNodeCtrl>()->parent = engine::Ref<AreaNodeCtrl>(mapArea);

    // 4. The interior.
    if (!zmc->createZmNeiBuCtrl()) {
        ZM_LOG_ERROR("world", "the player's sect " + player->zmId + " has no interior");
    } else {
        ZmNeiBuCtrl* inner = zmc->zmnbc.get();
        auto* area = inner->object().getComponent<AreaNodeCtrl>();
        area->entrance = anchor->handle();
        area->parent = engine::Ref<AreaNodeCtrl>(mapArea);
        if (engine::Object* root = zmc->interiorRoot())
            root->setActive(true);
        inner->zmc = engine::Ref<ZongMenCtrl>(zmc);
    }

    // 5. Warehouse (its panel's set-up runs inside) and pavilion.
    if (!zmc->createCangKu())
        ZM_LOG_ERROR("world", "the player's sect " + player->zmId + " has no warehouse window");
    if (!zmc->createCangJingGe())
        ZM_LOG_ERROR("world", "the player's sect " + player->zmId + " has no pavilion window");

    // 6. The wizard's disciples; 7. the lists; 8. the relations.
    moveDiZiTempUi_player(zmc);
    ZongMenCtrl::zmCtrlList.emplace_back(zmc);
    ZongMen::zongMenList.push_back(playerRef);
    ZmGuanXi2::initZmGx(*player);

    // 9. Every site's timers, with the running world.
    ZongMenCtrl::startRunAll();

    // 10. The ghost and the placement panel go.
    setShown(CreateZmTempCtrl::zmTemp, false);
    setShown(map.xzChuShixyMb, false);
    setShown(StartCtrl::startmb, false);

    // 11. The relation panel; 12. the world runs.
    if (ZmGxCtrl0* gx = ZmGxCtrl0::Instance.get())
        gx->initData();
    MapCtrl::setToStart();
}

void NewWorld::moveDiZiTempUi_player(ZongMenCtrl* zmc) {
    StartCtrl* wizard = StartCtrl::Instance.get();
    ZongMen* player = zmc ? zmc->zm() : nullptr;
    engine::Object* inner = zmc && zmc->zmnbc ? &zmc->zmnbc->object() : nullptr;
    if (wizard == nullptr || player == nullptr || inner == nullptr) {
        ZM_LOG_ERROR("world", "the wizard's disciples have no sect to go to");
        return;
    }
    std::vector<MyRoleCtrl0*> moved;
    for (int i = 0; i < StartCtrl::kDiZiCount && i < static_cast<int>(player->roleList.size()); ++i) {
        engine::Object* slot = wizard->diziUi(i);
        engine::Object* holder = slot ? slot->find("roleui") : nullptr;
        engine::Object* figure = holder && holder->childCount() > 0 ? holder->child(0) : nullptr;
        auto* agent = figure ? figure->getComponent<MyRoleCtrl0>() : nullptr;
        const RecordRef<MyRole>& r = player->roleList[static_cast<size_t>(i)];
        if (agent == nullptr || !r) {
            ZM_LOG_ERROR("world", "the wizard's disciple " + std::to_string(i) + " has no figure");
            continue;
        }
        figure->setName("dizi_" + std::to_string(r->userId));
        figure->setTag("role");
        figure->setParent(inner, false);
        figure->setLocalPosition({0.0f, 0.0f, 0.0f});
        figure->setLocalScale({1.0f, 1.0f, 1.0f});
        figure->setActive(true);
        setLabel(figure, "name", r->userName);
        zmc->roleCtrlList.emplace_back(agent);
        agent->zmCtrl = engine::Ref<ZongMenCtrl>(zmc);
        agent->role = r;
        agent->initData();
        agent->showShenTiUi(true);
        agent->showWorkUi(false);
        moved.push_back(agent);
    }
    for (MyRoleCtrl0* agent : moved)
        agent->resetNameColor();
}
