#pragma once
// The world map's component. Its class-wide part holds the running flag, the placement grid (31 ×
// 17 cells of 100 units over the map's figure layer, and the keys of the occupied cells), the map's
// layers and its scale with the event that tells of a new scale.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentFields.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/platform/JsonRecord.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {
class Text;
}

class MapCtrl : public engine::Component,
                public engine::ui::BeginDragHandler,
                public engine::ui::DragHandler,
                public engine::ui::EndDragHandler,
                public engine::ui::ScrollHandler,
                public engine::ui::PointerClickHandler,
                public engine::ui::PointerDownHandler {
public:
    static constexpr int kColMin = -15;
    static constexpr int kColMax = 15;
    static constexpr int kRowMin = -8;
    static constexpr int kRowMax = 8;
    static constexpr int kCellCount = (kColMax - kColMin + 1) * (kRowMax - kRowMin + 1);
    static constexpr int kCellSize = 100;
    static constexpr int kJitter = 30;
    // Keys tested by one draw before the fallback point is used.
    static constexpr int kMaxCellTries = 6;

    // Keys of the occupied cells ("column-row", "-3--5" for (-3, -5)); saved as zms_xy.
    static std::vector<std::string> zms_xy;
    // The game runs: every world timer and per-frame step tests it first.
    static bool isStart;
    // The current map object; its rectangle bounds the fallback point.
    static engine::ObjectHandle ditu;
    // Shows the main button bar; filled in by the bar's own initialiser.
    static std::function<void()> showMainBtns;
    // The map's children "icons" (site icons) and "roles" (the map area: figures, resource points,
    // site anchors), and the off-map area "othermapcanvas/othermap".
    static engine::ObjectHandle icons;
    static engine::ObjectHandle roles;
    static engine::ObjectHandle otherMap;

    // A change of the map scale; handlers are added and removed by id.
    class ScaleEvent {
    public:
        int add(std::function<void()> fn);
        void remove(int id);
        int count() const { return static_cast<int>(handlers_.size()); }
        // Calls a snapshot, so that a handler may remove itself.
        void raise() const;

    private:
        std::vector<std::pair<int, std::function<void()>>> handlers_;
        int nextId_ = 1;
    };
    static ScaleEvent OnMapScale;
    // The map scale, 0.3 to 1; outlives scene loads.
    static float suofang;
    static constexpr float kMinScale = 0.3f;
    static constexpr float kMaxScale = 1.0f;
    static constexpr const char* kMapPath = "Canvas/mb/ditu_mb/ditu";

    // At every scene start: no cell taken, the map and its layers found and wired, the map
    // template loaded, a sect count of 0 made 7.
    static void initData();
    // Ignores a scale outside 0.3 to 1; else sets it and raises OnMapScale.
    static void SetSuoFang(float sf);

    static std::string cellKey(int c, int d);
    // Strict reading of a key of a cell inside the grid; false for anything else.
    static bool parseCellKey(const std::string& key, int& c, int& d);

    // Draws a free cell, marks it occupied and answers its jittered centre; `zm_xy` gets the key,
    // or "" when six tested keys were all taken and the fallback point was used instead.
    static engine::Vec3 getRandomVectorInMap2(std::string& zm_xy);
    // A random point within the map's rectangle, held 100 units in from its edges.
    static engine::Vec3 getRandomVectorInMap();
    static engine::Vec3 fallbackPoint(float w, float h);
    static bool xyIsAbled(const std::string& ss);
    // Removes the first entry equal to `ss`.
    static void delXy(const std::string& ss);

    // Shows the main buttons and the clock panel and lets the world run.
    static void setToStart();

    // The occupied cells as a save holds them; reading checks every key and the count, so that a
    // save can be refused before the running grid is touched.
    static engine::json::Json zmsXyToJson();
    static std::vector<std::string> zmsXyFromJson(const engine::json::Json& j,
                                                  const std::string& path = "zms_xy");

    // ---- The map of a new world ----
    // Every new world (newgame/NewWorld.h) replaces the map object with a fresh copy of
    // "prefabs/dituyzt", which gets this component with the old map's scene parts; the sites come
    // from the factories of agents/MapSites.h.
    static constexpr const char* kDituYztPath = "prefabs/dituyzt";
    static constexpr const char* kOtherMapPath = "othermapcanvas/othermap";
    static constexpr int kDefaultZmCount = 7;

    // The map template: "ditu" with "icons" and "roles" (an area holding the door "ru_othermap").
    static engine::ObjectHandle dituyzt;
    // Computer sects the spawner keeps up to; the wizard's count sets it; 0 becomes 7 at the next
    // scene start. Saved as zmCount.
    static int zmCount;
    // A loaded sect count: as the settings' setter takes it, except that 0 stays 0 (the spawner
    // then adds no sect).
    static void takeZmCount(int n);
    // This world's boss den has been made; a new game clears it. Saved as bossInInit.
    static bool bossInInit;

    // Takes `map` as the current map with its layers: the map area's node is the root node, and
    // the off-map area is entered from its door "ru_othermap" there. A missing part is an error.
    static void wireMapLayers(engine::Object* map);

    // ---- The view (MapCtrlView.cpp) ----
    static constexpr float kZoomIn = 1.015f;
    static constexpr float kZoomOut = 0.985f;
    static constexpr const char* kZbPath = "Canvas/start_mb/xzchushidian_mb/zb";

    // Set in the scene: the placement panel, the wizard's world panel and its count text (the
    // very text the count editor writes), the second pointer readout (may be absent).
    engine::ObjectHandle xzChuShixyMb;
    engine::ObjectHandle cjsjMb;
    engine::Ref<engine::ui::Text> zmshuliang;
    engine::Ref<engine::ui::Text> xy_MouseClick;
    // The pointer readout "x_zb", "y_zb" under kZbPath, found when the component starts.
    engine::Ref<engine::ui::Text> zb_x;
    engine::Ref<engine::ui::Text> zb_y;
    // Pointer position minus map position at the start of a drag.
    engine::Vec3 offset;

    // The component on the current map object, or null.
    static MapCtrl* current();
    // The parts above, which a fresh copy of the map template lacks: whoever replaces the map
    // hands the old map's parts to the new one.
    void takeSceneParts(const MapCtrl& old);

    // Back from placement to the world panel; the ghost stays until a new map replaces it.
    void shangyibu();
    // One wheel step while the game runs: d > 0 zooms in by 1.5 %, d < 0 out.
    void zoom(float d);

    void onBeginDrag(engine::ui::PointerEvent& e) override;
    void onDrag(engine::ui::PointerEvent& e) override;
    void onEndDrag(engine::ui::PointerEvent& e) override;
    void onScroll(engine::ui::PointerEvent& e) override;
    void onPointerClick(engine::ui::PointerEvent& e) override;
    // Counts the presses that land on the map (or on what stands on it), so that the ghost can
    // tell a press on a cell from one on a panel above the map.
    void onPointerDown(engine::ui::PointerEvent& e) override;
    static int pointerDowns;

    template <class Self, class V>
    static void fields(Self& self, V& v) {
        v("xzChuShixyMb", self.xzChuShixyMb);
        v("cjsjMb", self.cjsjMb);
        v("zmshuliang", self.zmshuliang);
        v("xy_MouseClick", self.xy_MouseClick);
        v("offset", self.offset, engine::state);
    }

protected:
    void start() override;
    // ---- end of the view block ----

private:
    static engine::Vec2 mapSize();
};
