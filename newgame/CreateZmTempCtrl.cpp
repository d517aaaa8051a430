#include "newgame/CreateZmTempCtrl.h"

#include <cmath>

#include "agents/SitePanels.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "newgame/NewWorld.h"
#include "newgame/StartCtrl.h"
#include "records/WorldState.h"
#include "world/MapCtrl.h"

ZM_REGISTER_COMPONENT(CreateZmTempCtrl);

engine::ObjectHandle CreateZmTempCtrl::zmTemp;
engine::Ref<engine::ui::Image> CreateZmTempCtrl::zmPng;
engine::Ref<engine::ui::Text> CreateZmTempCtrl::zmName;
int CreateZmTempCtrl::iconIndex = 1;
float CreateZmTempCtrl::x0 = 0.0f;
float CreateZmTempCtrl::y0 = 0.0f;
ZM_WORLD_STATE(CreateZmTempCtrl::zmTemp, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(CreateZmTempCtrl::zmPng, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(CreateZmTempCtrl::zmName, Scene, WorldState::kNotSaved);
// The icon and click of the placement of the game being begun.
ZM_WORLD_STATE(CreateZmTempCtrl::iconIndex, Game, WorldState::kNotSaved);
ZM_WORLD_STATE(CreateZmTempCtrl::x0, Game, WorldState::kNotSaved);
ZM_WORLD_STATE(CreateZmTempCtrl::y0, Game, WorldState::kNotSaved);

void CreateZmTempCtrl::cellOf(float px, float py, float mapX, float mapY, float scale, int& a, int& b) {
    // The offset is in screen units; the cells are 100 map units, which a zoomed map shows smaller.
    const float s = scale > 0.0f ? scale : 1.0f;
    const float cell = static_cast<float>(MapCtrl::kCellSize);
    a = static_cast<int>(std::nearbyint((px - mapX) / s / cell));
    b = static_cast<int>(std::nearbyint((py - mapY) / s / cell));
}

bool CreateZmTempCtrl::cellUnder(float px, float py, int& a, int& b) {
    const engine::Object* map = MapCtrl::ditu.get();
    if (map == nullptr)
        return false;
    const engine::Vec3 at = map->position();
    cellOf(px, py, at.x, at.y, map->lossyScale().x, a, b);
    return true;
}

bool CreateZmTempCtrl::cellIsFree(int a, int b) {
    return a >= MapCtrl::kColMin && a <= MapCtrl::kColMax && b >= MapCtrl::kRowMin && b <= MapCtrl::kRowMax &&
           MapCtrl::xyIsAbled(MapCtrl::cellKey(a, b));
}

void CreateZmTempCtrl::start() {
    zmTemp = object().handle();
    seenPresses_ = MapCtrl::pointerDowns;
    engine::Object* png = object().find("zm_png");
    engine::Object* label = object().find("zmname");
    auto* image = png ? png->getComponent<engine::ui::Image>() : nullptr;
    auto* text = label ? label->getComponent<engine::ui::Text>() : nullptr;
    if (image == nullptr || text == nullptr)
        ZM_LOG_ERROR("world",
                     "the placement ghost " + object().path() + " lacks its 'zm_png' image or 'zmname' text");
    zmPng = engine::Ref<engine::ui::Image>(image);
    zmName = engine::Ref<engine::ui::Text>(text);
    if (image != nullptr)
        image->setColor(engine::Color::rgba8(255, 0, 0, 255));
    const StartCtrl* wizard = StartCtrl::Instance.get();
    const engine::ui::InputField* name = wizard ? wizard->zmNameText.get() : nullptr;
    if (text != nullptr && name != nullptr)
        text->setText(name->text());
}

void CreateZmTempCtrl::testCell() {
    int a = 0;
    int b = 0;
    const engine::Vec3 at = object().position();
    xyIsAble = cellUnder(at.x, at.y, a, b) && cellIsFree(a, b);
    if (engine::ui::Image* image = zmPng.get())
        image->setColor(xyIsAble ? green_ : red_);
}

void CreateZmTempCtrl::checkXy() {
    checkTime -= engine::Time::deltaTime();
    if (checkTime > 0.0f)
        return;
    checkTime = kCheckPeriod;
    testCell();
}

void CreateZmTempCtrl::update() {
    if (isCreated)
        return;
    const engine::Vec2 p = engine::Input::mousePosition();
    const float z = object().position().z;
    object().setPosition({p.x, p.y, z});
    checkXy();
    // A press on a panel above the map (the placement panel's back button, the wizard's "create"
    // that made the ghost) is no press on a cell: only presses the map received count.
    const bool onMap = MapCtrl::pointerDowns != seenPresses_;
    seenPresses_ = MapCtrl::pointerDowns;
    if (onMap && engine::Input::getMouseButtonDown(0)) {
        // The last check may be up to 0.1 s old: a press right after moving onto a taken cell
        // must not found the sect there.
        testCell();
        if (!xyIsAble)
            return;
        object().setPosition({p.x, p.y, z});
        x0 = p.x;
        y0 = p.y;
        isCreated = true;
        if (MapCtrl* m = MapCtrl::current())
            NewWorld::finish(*m);
        else
            ZM_LOG_ERROR("world", "the placement ghost has no map to found the sect on");
        return;
    }
    if (engine::Input::getKeyDown(engine::Key::E)) {
        const SitePanels& panels = SitePanels::installed();
        iconIndex = panels.getZmIcon ? panels.getZmIcon(0) : iconIndex;
        if (engine::ui::Image* image = zmPng.get())
            image->setSprite(panels.getZmSprite ? panels.getZmSprite(0, iconIndex) : nullptr);
    }
}
