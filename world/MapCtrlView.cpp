#include "world/MapCtrl.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

MapCtrl* MapCtrl::current() {
    engine::Object* map = ditu.get();
    return map ? map->getComponent<MapCtrl>() : nullptr;
}

MapCtrl::SceneParts MapCtrl::sceneParts() const {
    return {xzChuShixyMb, cjsjMb, zmshuliang, xy_MouseClick, zb_x, zb_y};
}

void MapCtrl::takeSceneParts(const SceneParts& p) {
    xzChuShixyMb = p.xzChuShixyMb;
    cjsjMb = p.cjsjMb;
    zmshuliang = p.zmshuliang;
    xy_MouseClick = p.xy_MouseClick;
    zb_x = p.zb_x;
    zb_y = p.zb_y;
}

void MapCtrl::start() {}
void MapCtrl::finish() {}
void MapCtrl::moveDiZiTempUi_player(ZongMenCtrl*) {}
void MapCtrl::shangyibu() {}
void MapCtrl::zoom(float) {}
void MapCtrl::onBeginDrag(engine::ui::PointerEvent&) {}
void MapCtrl::onDrag(engine::ui::PointerEvent&) {}
void MapCtrl::onEndDrag(engine::ui::PointerEvent&) {}
void MapCtrl::onScroll(engine::ui::PointerEvent&) {}
void MapCtrl::onPointerClick(engine::ui::PointerEvent&) {}
