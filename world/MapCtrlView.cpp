// The map view: pan by drag, zoom by wheel while the game runs, the pointer readout, the back
// control of the placement.
#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "records/WorldState.h"
#include "records/ZongMen.h"
#include "world/MapCtrl.h"

namespace {

// A missing text is logged once here and answered with null; the click handler then skips that
// readout.
engine::ui::Text* textAt(const std::string& path) {
    engine::Object* o = engine::find(path, true);
    auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr;
    if (t == nullptr)
        ZM_LOG_ERROR("world", "the scene has no pointer readout text '" + path + "'");
    return t;
}

// Without a precision argument, to_chars writes the shortest text that reads back as the same
// float, with a point in any locale: 12.5 gives "12.5".
std::string decimal(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

void setShown(const engine::ObjectHandle& o, bool on) {
    if (engine::Object* obj = o.get())
        obj->setActive(on);
}

}  // namespace

int MapCtrl::pointerDowns = 0;
ZM_WORLD_STATE(MapCtrl::pointerDowns, Scene, WorldState::kNotSaved);

MapCtrl* MapCtrl::current() {
    engine::Object* map = ditu.get();
    return map ? map->getComponent<MapCtrl>() : nullptr;
}

// The drag offset is not taken over, because each drag sets it anew at its start.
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

// With the pointer at (500, 300) and the map at (420, 260) the offset is (80, 40). Moving the
// pointer to (510, 300) then puts the map at (430, 260), so the grabbed spot stays under the
// pointer.
void MapCtrl::onBeginDrag(engine::ui::PointerEvent& e) {
    const engine::Vec3 at = object().position();
    offset = {e.position.x - at.x, e.position.y - at.y, 0.0f};
}

void MapCtrl::onDrag(engine::ui::PointerEvent& e) {
    const engine::Vec3 at = object().position();
    object().setPosition({e.position.x - offset.x, e.position.y - offset.y, at.z});
}

// Applies the release position too, which may differ from that of the last drag event.
void MapCtrl::onEndDrag(engine::ui::PointerEvent& e) {
    onDrag(e);
}

void MapCtrl::onScroll(engine::ui::PointerEvent& e) {
    if (isStart)
        zoom(e.scroll.y);
}

// Starts from the object's real scale, so a fresh map is not zoomed from an older map's value.
// suofang must hold s before SetSuoFang runs: a refused step then writes the same scale back. From
// 0.99 a step in would give 1.00485, which is above 1, so the map stays at 0.99.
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

// Only button 0 counts. Compare the counter before and after a press, as its absolute value means
// nothing.
void MapCtrl::onPointerDown(engine::ui::PointerEvent& e) {
    if (e.button == 0)
        ++pointerDowns;
}

// The panel's count text is refreshed from the sects that exist now.
void MapCtrl::shangyibu() {
    setShown(xzChuShixyMb, false);
    setShown(cjsjMb, true);
    if (engine::ui::Text* t = zmshuliang.get())
        t->setText(std::to_string(ZongMen::zongMenList.size()));
}
