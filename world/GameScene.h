#pragma once
// The part of the game controller on the scene's root that the folders below it use: the scene
// names, the discard holder, the title screen and its menu, the change of scene and the start of a
// new game. The controller itself (newgame/GameCtrl.h) stands above the saves, which it drives,
// and derives from this, so that GameCtrl::laJiTong is GameScene::laJiTong.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"

class GameScene : public engine::Component {
public:
    static constexpr const char* kLaJiTong = "lajitong";

    static const std::string menuScene;
    static const std::string failedScene;
    // The scene that every change of scene loads.
    static const std::string gameScene;
    // The scene object "lajitong": objects that leave a panel or the map wait under it, hidden,
    // until they are destroyed.
    static engine::ObjectHandle laJiTong;
    // The title screen and the main menu: the controller's children "bg" and "menu".
    static engine::ObjectHandle bg;
    static engine::ObjectHandle menu;
    // The live controller; set when it wakes and again when it starts up.
    static engine::Ref<GameScene> current;

    // Time scale 1, then the root's fader fades to black and loads `sceneName0`.
    static void FadeOutToScene(const std::string& sceneName0);

    // Begins a new game from a clean world and opens the new-game wizard.
    virtual void startGame() = 0;
};
