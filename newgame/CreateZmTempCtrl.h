#pragma once
// The placement ghost of the player's sect (template "prefabs/zmtemp_yzt", made by the wizard under
// the map): it follows the pointer, tests the grid cell under it every 0.1 s of scaled time (green
// over a free cell, red elsewhere), changes its icon on key E, and founds the sect on a press over
// a free cell.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class CreateZmTempCtrl : public engine::Component {
public:
    static constexpr float kCheckPeriod = 0.1f;

    // The ghost's object, icon image and name label; the icon number of the sect to found; the
    // ghost's position when the player clicked.
    static engine::ObjectHandle zmTemp;
    static engine::Ref<engine::ui::Image> zmPng;
    static engine::Ref<engine::ui::Text> zmName;
    static int iconIndex;
    static float x0;
    static float y0;

    bool xyIsAble = false;
    bool isCreated = false;
    float checkTime = kCheckPeriod;
    engine::Color red_ = engine::Color::rgba8(255, 0, 0, 150);
    engine::Color green_ = engine::Color::rgba8(0, 255, 0, 150);

    // The cell of a point at world (px, py) over a map at world (mapX, mapY) with world scale
    // `scale`: the map-local offset in cells, halves to the even neighbour.
    static void cellOf(float px, float py, float mapX, float mapY, float scale, int& a, int& b);
    // The same over the current map; false without one.
    static bool cellUnder(float px, float py, int& a, int& b);
    // Inside the grid and not taken.
    static bool cellIsFree(int a, int b);
    // Tests the cell under the ghost now and colours the icon.
    void checkXy();

protected:
    void start() override;
    void update() override;

private:
    void testCell();

    int seenPresses_ = 0;
};
