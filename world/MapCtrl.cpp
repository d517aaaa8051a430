/*
 * Holds the map's class-wide state and tells the world state how long each value lives and whether
 * a save carries it. initData empties the grid and finds the scene's map, whose layers
 * wireMapLayers then links to the routing areas. Placement draws a free cell, records its key in
 * zms_xy and hands the key to the caller, who gives it to delXy to free the cell. Loaded values
 * pass through checks of their own: zmsXyFromJson, takeZmCount and SetSuoFang.
 */
#include "world/MapCtrl.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "records/GameSettings.h"
#include "records/MyUtils.h"
#include "records/Numbers.h"
#include "records/WorldState.h"
#include "world/INodeCtrl.h"
#include "world/SceneHandles.h"
#include "world/TimeCtrl.h"

ZM_REGISTER_COMPONENT(MapCtrl);

std::vector<std::string> MapCtrl::zms_xy;
bool MapCtrl::isStart = false;
engine::ObjectHandle MapCtrl::ditu;
std::function<void()> MapCtrl::showMainBtns;
ZM_WORLD_STATE(MapCtrl::zms_xy, Game, "zms_xy");
// A new game holds the world still until the player's sect is founded.
ZM_WORLD_STATE(MapCtrl::isStart, Game, WorldState::kNotSaved);
ZM_WORLD_STATE(MapCtrl::ditu, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MapCtrl::showMainBtns, Scene, WorldState::kNotSaved);
engine::ObjectHandle MapCtrl::icons;
engine::ObjectHandle MapCtrl::roles;
engine::ObjectHandle MapCtrl::otherMap;
MapCtrl::ScaleEvent MapCtrl::OnMapScale;
float MapCtrl::suofang = 1.0f;
ZM_WORLD_STATE(MapCtrl::icons, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MapCtrl::roles, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MapCtrl::otherMap, Scene, WorldState::kNotSaved);
// Its handlers are the scene's walking figures and the zoom slider.
ZM_WORLD_STATE(MapCtrl::OnMapScale, Scene, WorldState::kNotSaved);
// A load sets it once the figures are rebuilt, who follow the scale through OnMapScale.
ZM_WORLD_STATE(MapCtrl::suofang, Run, WorldState::savedAfterRebuild("mapScale", &MapCtrl::SetSuoFang));
engine::ObjectHandle MapCtrl::dituyzt;
int MapCtrl::zmCount = 0;
bool MapCtrl::bossInInit = false;
ZM_WORLD_STATE(MapCtrl::dituyzt, Scene, WorldState::kNotSaved);
// A counter of the settings: it lives for the run and a save carries it.
ZM_WORLD_STATE(MapCtrl::zmCount, Run, WorldState::savedThrough("zmCount", &MapCtrl::takeZmCount));
// Every new world gets its one den.
ZM_WORLD_STATE(MapCtrl::bossInInit, Game, "bossInInit");

// Ids count up from 1 and are not reused after a removal, so an old id can't remove a newer
// handler.
int MapCtrl::ScaleEvent::add(std::function<void()> fn) {
    const int id = nextId_++;
    handlers_.emplace_back(id, std::move(fn));
    return id;
}

void MapCtrl::ScaleEvent::remove(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

void MapCtrl::ScaleEvent::raise() const {
    // Handlers may add or remove others during the calls without upsetting this loop. One added
    // now is first called at the next raise, and one removed now is still called in this round if
    // its turn was to come.
    const auto snapshot = handlers_;
    for (const auto& h : snapshot)
        h.second();
}

// The off-map area must be found before wireMapLayers runs, because that reads otherMap to link it
// to the map. A missing object is logged and leaves an empty handle, and the rest of the setup
// goes on.
void MapCtrl::initData() {
    zms_xy = {};
    engine::Object* other = engine::find(kOtherMapPath, true);
    if (other == nullptr)
        ZM_LOG_ERROR("world", std::string("the scene has no off-map area '") + kOtherMapPath + "'");
    otherMap = other ? other->handle() : engine::ObjectHandle();
    engine::Object* map = engine::find(kMapPath, true);
    if (map == nullptr)
        ZM_LOG_ERROR("world", std::string("the scene has no map '") + kMapPath + "'");
    wireMapLayers(map);
    dituyzt = scene_handles::loadTemplate(kDituYztPath);
    if (zmCount == 0)
        zmCount = kDefaultZmCount;
}

// Zero bypasses the settings' rule, which settles every other count.
void MapCtrl::takeZmCount(int n) {
    zmCount = n == 0 ? 0 : GameSettings::kZmCountRule.settle(n);
}

// Both limits are accepted. A refused scale changes nothing and calls no handler, and zoom relies
// on this at the ends of its range.
void MapCtrl::SetSuoFang(float sf) {
    if (sf > kMaxScale || sf < kMinScale)
        return;
    suofang = sf;
    OnMapScale.raise();
}

std::string MapCtrl::cellKey(int c, int d) {
    return std::to_string(c) + "-" + std::to_string(d);
}

// Reads the column up to the first character that can't belong to it, expects the separator there
// and takes the rest as the row. In "-3--5" the first number ends after -3, one dash is skipped
// and -5 remains. "-0-1" parses as (0, 1) but is refused, since the grid writes that cell as
// "0-1". c and d are written only on success.
bool MapCtrl::parseCellKey(const std::string& key, int& c, int& d) {
    const char* first = key.data();
    const char* last = key.data() + key.size();
    int col = 0;
    auto r = std::from_chars(first, last, col);
    if (r.ec != std::errc() || r.ptr == last || *r.ptr != '-')
        return false;
    int row = 0;
    auto r2 = std::from_chars(r.ptr + 1, last, row);
    if (r2.ec != std::errc() || r2.ptr != last)
        return false;
    // Both range ends belong to the grid: "15-8" is its last cell, "16-8" lies outside.
    if (col < kColMin || col > kColMax || row < kRowMin || row > kRowMax)
        return false;
    // Keys are compared as whole strings, so only the form the grid writes names a cell.
    if (cellKey(col, row) != key)
        return false;
    c = col;
    d = row;
    return true;
}

// Cell (-3, 5) has its centre at (-300, 500), and the jitter moves each axis by at most 30. Points
// of neighbouring cells therefore stay at least 40 units apart along the axis on which the cells
// differ.
engine::Vec3 MapCtrl::getRandomVectorInMap2(std::string& zm_xy) {
    for (int tries = 0; tries < kMaxCellTries; ++tries) {
        const int c = MyUtils::getRandom(kColMin, kColMax);
        const int d = MyUtils::getRandom(kRowMin, kRowMax);
        std::string key = cellKey(c, d);
        if (!xyIsAbled(key))
            continue;
        // The list takes its copy first, as the next line moves the key out to the caller.
        zms_xy.push_back(key);
        zm_xy = std::move(key);
        const int jx = MyUtils::getRandom(-kJitter, kJitter);
        const int jy = MyUtils::getRandom(-kJitter, kJitter);
        return {static_cast<float>(kCellSize * c + jx), static_cast<float>(kCellSize * d + jy), 0.0f};
    }
    // An empty key tells the caller that no cell is held; delXy ignores it, so it can be handed
    // back like any other.
    zm_xy.clear();
    return getRandomVectorInMap();
}

engine::Vec3 MapCtrl::getRandomVectorInMap() {
    const engine::Vec2 size = mapSize();
    return fallbackPoint(size.x, size.y);
}

// The sides are drawn apart from the distances. With w = 2000, r reaches 1000, so x lies between
// -900 and 100 or between -100 and 900, which is 100 short of the edge at 1000. With a size of
// zero r and s are 0 and the point is 100 units from the centre on both axes.
engine::Vec3 MapCtrl::fallbackPoint(float w, float h) {
    const int a = MyUtils::getRandom(1, 2);
    const int b = MyUtils::getRandom(1, 2);
    const int r = MyUtils::getRandom(0, numbers::roundFloat(w / 2.0f));
    const float x = a == 1 ? static_cast<float>(100 - r) : static_cast<float>(r - 100);
    const int s = MyUtils::getRandom(0, numbers::roundFloat(h / 2.0f));
    const float y = b == 1 ? static_cast<float>(100 - s) : static_cast<float>(s - 100);
    return {x, y, 0.0f};
}

// An empty key names no cell and so never counts as free.
bool MapCtrl::xyIsAbled(const std::string& ss) {
    if (ss.empty())
        return false;
    return std::find(zms_xy.begin(), zms_xy.end(), ss) == zms_xy.end();
}

void MapCtrl::delXy(const std::string& ss) {
    if (ss.empty())
        return;
    auto it = std::find(zms_xy.begin(), zms_xy.end(), ss);
    if (it != zms_xy.end())
        zms_xy.erase(it);
}

// The flag is set last, so the buttons and the clock panel are already shown when timers that test
// isStart begin to run. A missing button hook or panel is passed over.
void MapCtrl::setToStart() {
    if (showMainBtns)
        showMainBtns();
    if (engine::Object* mb = TimeCtrl::mb.get())
        mb->setActive(true);
    isStart = true;
}

engine::json::Json MapCtrl::zmsXyToJson() {
    return engine::json::toJson(zms_xy, "zms_xy");
}

// The count is tested before the keys are converted, so a list longer than the grid's 31 × 17 =
// 527 cells is refused early. The result is a separate list, and zms_xy is not touched here. An
// error names the entry, as in "zms_xy[3]".
std::vector<std::string> MapCtrl::zmsXyFromJson(const engine::json::Json& j, const std::string& path) {
    if (!j.is_array())
        throw engine::json::JsonError(path, "expected an array");
    // Every key enters only while absent, so a real grid never lists more keys than it has cells.
    if (j.size() > static_cast<size_t>(kCellCount))
        throw engine::json::JsonError(path, "more occupied cells than the grid has");
    std::vector<std::string> keys;
    engine::json::fromJson(j, keys, path);
    for (size_t i = 0; i < keys.size(); ++i) {
        int c = 0;
        int d = 0;
        if (!parseCellKey(keys[i], c, d))
            throw engine::json::JsonError(path + "[" + std::to_string(i) + "]",
                                          "not a cell of the placement grid: \"" + keys[i] + "\"");
    }
    return keys;
}

engine::Vec2 MapCtrl::mapSize() {
    if (engine::Object* map = ditu.get()) {
        if (auto* rt = map->getComponent<engine::ui::RectTransform>())
            return rt->size();
    }
    // Without a map rectangle the fallback stays near the centre.
    ZM_LOG_WARN("world", "placement fallback without a map rectangle");
    return {};
}

// A null map empties the three handles ditu, icons and roles, so nothing keeps pointing at the map
// before it. Call it again whenever the map object is replaced, with otherMap already set.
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
    // The figure layer becomes the root of the map nodes, whatever record its area had before.
    if (rootArea != nullptr)
        rootArea->node = MyNode::rootNode;
    engine::Object* other = otherMap.get();
    auto* otherArea = other ? other->getComponent<AreaNodeCtrl>() : nullptr;
    // The off-map area outlives a replaced map, so its entrance and parent must be moved to the
    // new figure layer, or they would still refer to the old one.
    if (otherArea != nullptr && roleLayer != nullptr) {
        engine::Object* door = roleLayer->find("ru_othermap");
        if (door == nullptr)
            ZM_LOG_ERROR("world", "the map area " + roleLayer->path() + " lacks its door 'ru_othermap'");
        otherArea->entrance = door ? door->handle() : engine::ObjectHandle();
        otherArea->parent = engine::Ref<AreaNodeCtrl>(rootArea);
    }
}
