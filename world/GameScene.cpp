#include "world/GameScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "records/WorldState.h"
#include "world/FadeInOutCtrl.h"

const std::string GameScene::menuScene = "menuScene";
const std::string GameScene::failedScene = "failedScene";
const std::string GameScene::gameScene = "mainScene";
engine::ObjectHandle GameScene::laJiTong;
engine::ObjectHandle GameScene::bg;
engine::ObjectHandle GameScene::menu;
engine::Ref<GameScene> GameScene::current;
ZM_WORLD_STATE(GameScene::laJiTong, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(GameScene::bg, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(GameScene::menu, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(GameScene::current, Scene, WorldState::kNotSaved);

void GameScene::FadeOutToScene(const std::string& sceneName0) {
    // The settings panel pauses the world at 0, where a scaled-time fade would never end.
    engine::Time::setTimeScale(1.0f);
    GameScene* g = current.get();
    FadeInOutCtrl* fader = g ? g->object().getComponent<FadeInOutCtrl>() : nullptr;
    // Without its black image the fade would stop at once and the game would never leave the
    // scene: the change still happens, unfaded.
    if (!fader || !fader->fadeImg) {
        ZM_LOG_ERROR("world",
                     std::string(fader ? "the fader has no image" : "no fader on the game controller") +
                         "; '" + sceneName0 + "' loads without a fade");
        engine::loadScene(sceneName0);
        return;
    }
    fader->setNextScene(sceneName0).toNextScene();
}
