// The map view: pan by drag, zoom by wheel while the game runs, the pointer readout, the back
// control of the placement; and the founding of the player's sect on the ghost's cell.
#include <charconv>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/WorldState.h"
#include "records/ZmGuanXi2.h"
#include "records/ZongMen.h"
#include "world/CreateZmTempCtrl.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"
#include "world/SitePanels.h"
#include "world/StartCtrl.h"
#include "world/ZmGxCtrl0.h"
#include "world/ZmNeiBuCtrl.h"
#include "world/ZongMenCtrl.h"

namespace {

engine::ui::Text* textAt(const std::string& path) {
    engine::Object* o = engine::find(path, true);
    auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    if (t == nullptr)
        ZM_LOG_ERROR("world", "the scene has no pointer readout text '" + path + "'");
    return t;
}

std::string decimal(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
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

int MapCtrl::pointerDowns = 0;
ZM_WORLD_STATE(MapCtrl::pointerDowns, Scene, WorldState::kNotSaved);

MapCtrl* MapCtrl::current() {
    engine::Object* map = ditu.get();
    return map ? map->getComponent<MapCtrl>() : nullptr;
}

void MapCtrl::takeSceneParts(const MapCtrl& old) {
    xzChuShixyMb = old.xzChuShixyMb;
    cjsjMb = old.cjsjMb;
    zmshuliang = old.zmshuliang;
    xy_MouseClick = old.xy_MouseClick;
    zb_x = old.zb_x;
    zb_y = old.zb_y;
}

void MapCtrl::start() {
    const std::string zb = kZbPath;
    zb_x = engine::Ref<engine::ui::Text>(textAt(zb + "/x_zb"));
    zb_y = engine::Ref<engine::ui::Text>(textAt(zb + "/y_zb"));
}

void MapCtrl::onBeginDrag(engine::ui::PointerEvent& e) {
    const engine::Vec3 at = object().position();
    offset = {e.position.x - at.x, e.position.y - at.y, 0.0f};
}

void MapCtrl::onDrag(engine::ui::PointerEvent& e) {
    const engine::Vec3 at = object().position();
    object().setPosition({e.position.x - offset.x, e.position.y - offset.y, at.z});
}

void MapCtrl::onEndDrag(engine::ui::PointerEvent& e) {
    onDrag(e);
}

void MapCtrl::onScroll(engine::ui::PointerEvent& e) {
    if (isStart)
        zoom(e.scroll.y);
}

void MapCtrl::zoom(float d) {
    const float s = object().localScale().x;
    suofang = s;
    if (d > 0.0f) {
        if (s > kMaxScale)
            return;
        SetSuoFang(s * kZoomIn);
        object().setLocalScale({suofang, suofang, 1.0f});
        OnMapScale.raise();
    } else if (d < 0.0f) {
        if (s < kMinScale)
            return;
        SetSuoFang(s * kZoomOut);
        object().setLocalScale({suofang, suofang, 1.0f});
    }
}

void MapCtrl::onPointerClick(engine::ui::PointerEvent& e) {
    const std::string x = decimal(e.position.x);
    const std::string y = decimal(e.position.y);
    if (engine::ui::Text* t = zb_x.get())
        t->setText(x);
    if (engine::ui::Text* t = zb_y.get())
        t->setText(y);
    if (engine::ui::Text* t = xy_MouseClick.get())
        t->setText(x + ":" + y);
}

void MapCtrl::onPointerDown(engine::ui::PointerEvent& e) {
    if (e.button == 0)
        ++pointerDowns;
}

void MapCtrl::shangyibu() {
    setShown(xzChuShixyMb, false);
    setShown(cjsjMb, true);
    if (engine::ui::Text* t = zmshuliang.get())
        t->setText(std::to_string(ZongMen::zongMenList.size()));
}

void MapCtrl::finish() {
    const RecordRef<ZongMen> playerRef = ZongMen::myZongMenOfPlayer;
    ZongMen* player = live(playerRef) ? playerRef.get() : nullptr;
    const engine::Object* iconYzt = ZongMenCtrl::iconYzt.get();
    const SitePanels& panels = SitePanels::installed();
    const engine::Object* empty = panels.emptyObject ? panels.emptyObject() : nullptr;
    std::string missing;
    if (player == nullptr)
        missing = "the player's sect record";
    else if (!icons || !roles || roles->getComponent<AreaNodeCtrl>() == nullptr)
        missing = std::string("the map's layers under ") + kMapPath;
    else if (iconYzt == nullptr || iconYzt->getComponent<ZongMenCtrl>() == nullptr)
        missing = std::string("the icon template ") + ZongMenCtrl::iconYztPath;
    else if (empty == nullptr)
        missing = "the anchor template prefabs/empty";
    if (!missing.empty()) {
        ZM_LOG_ERROR("world", "the player's sect is not founded: " + missing + " is missing");
        return;
    }
    auto* mapArea = roles->getComponent<AreaNodeCtrl>();

    // 1. The icon, at the click.
    engine::Object* icon = engine::instantiate(*iconYzt, icons.get(), false);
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
    if (CreateZmTempCtrl::cellUnder(CreateZmTempCtrl::x0, CreateZmTempCtrl::y0, a, b) && a >= kColMin &&
        a <= kColMax && b >= kRowMin && b <= kRowMax) {
        const std::string key = cellKey(a, b);
        if (xyIsAbled(key))
            zms_xy.push_back(key);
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
    engine::Object* anchor = engine::instantiate(*empty, roles.get(), false);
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
    setShown(xzChuShixyMb, false);
    setShown(StartCtrl::startmb, false);

    // 11. The relation panel; 12. the world runs.
    if (ZmGxCtrl0* gx = ZmGxCtrl0::Instance.get())
        gx->initData();
    setToStart();
}

void MapCtrl::moveDiZiTempUi_player(ZongMenCtrl* zmc) {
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
