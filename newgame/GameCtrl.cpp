#include "newgame/GameCtrl.h"

#include <functional>

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "newgame/StartCtrl.h"
#include "records/MyTime.h"
#include "records/WorldState.h"
#include "records/ZmGuanXi2.h"
#include "records/ZongMen.h"
#include "saves/GameSetCtrl.h"
#include "world/SceneHandles.h"

ZM_REGISTER_COMPONENT(GameCtrl);

bool GameCtrl::isToLoad = false;
engine::Ref<GameCtrl> GameCtrl::gameCtrl;
ZM_WORLD_STATE(GameCtrl::isToLoad, Run, WorldState::kNotSaved);
ZM_WORLD_STATE(GameCtrl::gameCtrl, Scene, WorldState::kNotSaved);

const std::vector<std::string> GameCtrl::strs = {
    "android.permission.INTERNET",
    "android.permission.READ_PHONE_STATE",
    "android.permission.READ_EXTERNAL_STORAGE",
    "android.permission.WRITE_EXTERNAL_STORAGE",
    "android.permission.ACCESS_WIFI_STATE",
    "android.permission.ACCESS_NETWORK_STATE",
    "android.permission.GET_TASKS",
    "android.permission.REQUEST_INSTALL_PACKAGES",
    "android.permission.WAKE_LOCK",
    "android.permission.SYSTEM_ALERT_WINDOW",
    "android.permission.CHANGE_WIFI_STATE",
    "android.permission.CHANGE_NETWORK_STATE",
    "android.permission.ACCESS_COARSE_LOCATION",
    "android.permission.ACCESS_FINE_LOCATION",
    "android.permission.SYSTEM_OVERLAY_WINDOW",
    "android.permission.ACCESS_COARSE_UPDATES",
    "android.permission.WRITE_SETTINGS",
    "android.permission.BATTERY_STATS",
    "android.permission.MOUNT_UNMOUNT_FILESYSTEMS",
};

namespace {

// Installed once before main by the interface layer, never changed after: no game state.
std::span<const GameCtrl::Initialiser>& installedTable() {
    static std::span<const GameCtrl::Initialiser> table;
    return table;
}

engine::ui::Button* menuButton(const char* path) {
    engine::Object* m = GameCtrl::menu.get();
    engine::Object* o = m ? m->find(path) : nullptr;
    auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr;
    if (!b)
        ZM_LOG_ERROR("world", std::string("the main menu has no button '") + path + "'" +
                                  (m ? " under '" + m->path() + "'" : std::string(" (no menu)")));
    return b;
}

// Cleared first, so that a listener never stacks up over scene loads.
void bind(engine::ui::Button* b, std::function<void()> fn) {
    if (!b)
        return;
    b->onClick.removeAll();
    b->onClick.add(std::move(fn));
}

}  // namespace

void GameCtrl::installInitialisers(std::span<const Initialiser> table) {
    installedTable() = table;
}

std::span<const GameCtrl::Initialiser> GameCtrl::initialisers() {
    return installedTable();
}

void GameCtrl::runInitialisers() {
    for (const Initialiser& init : installedTable()) {
        if (init.run)
            init.run();
    }
}

void GameCtrl::findLaJiTong() {
    laJiTong = scene_handles::find(kLaJiTong, "world", "the discard holder");
}

void GameCtrl::awake() {
    gameCtrl = engine::Ref<GameCtrl>(this);
    current = engine::Ref<GameScene>(this);
    sheZhiQuanXian();
}

void GameCtrl::onEnable() {
    // Enabling comes while the scene is still being made, top-level object by top-level object:
    // the panels further down the scene would not have woken yet, and the initialisers must find
    // them. So the start-up waits for the end of the scene's build (every object there and awake,
    // none started yet); enabled later on, it runs at once.
    engine::Engine::get().whenSceneBuilt(*this, [this] { startUp(); });
}

void GameCtrl::startUp() {
    sheZhiQuanXian();
    gameCtrl = engine::Ref<GameCtrl>(this);
    current = engine::Ref<GameScene>(this);
    ZM_LOG_INFO("world", "game start-up on " + engine::Application::platformName());
    engine::Application::setTargetFrameRate(60);
    runInitialisers();
    bg = child("bg", "the title screen");
    menu = child("menu", "the main menu");
    setMenu();
    findLaJiTong();
    startWorldTimers();
    loadPending();
}

engine::ObjectHandle GameCtrl::child(const char* name, const char* what) const {
    engine::Object* o = object().find(name);
    if (!o) {
        ZM_LOG_ERROR("world", "the scene has no '" + object().path() + "/" + name + "' for " + what);
        return {};
    }
    return o->handle();
}

void GameCtrl::sheZhiQuanXian() {
    // The phone build switches off its analytics and performance reports here; this platform has
    // neither, so there is nothing to switch.
}

void GameCtrl::setMenu() {
    const engine::Ref<GameCtrl> self(this);
    bind(menuButton(kStartBtn), [self] {
        GameCtrl* g = self.get();
        engine::Object* dialog = g ? g->object().find(kNanDuDialog) : nullptr;
        if (dialog)
            dialog->setActive(true);
        else
            ZM_LOG_ERROR("world",
                         std::string("the game controller has no difficulty dialog '") + kNanDuDialog + "'");
    });
    bind(menuButton(kQuitBtn), [self] {
        if (GameCtrl* g = self.get())
            g->existGame();
    });
    bind(menuButton(kLoadBtn), [] { GameSetCtrl::getCunDangList(); });
}

void GameCtrl::startGame() {
    // The world of the game before (sites, relations, wars and declarations, the boss den, message
    // queues, the clock) goes back to its start; the scene's handles and the run's counters stay.
    WorldState::resetAll();
    ZongMen::myZongMenOfPlayer = {};
    ZmGuanXi2::gxs = {};
    MyTime::reset();
    for (const engine::ObjectHandle* h : {&bg, &menu}) {
        if (engine::Object* o = h->get())
            o->setActive(false);
    }
    // The wizard opens on its naming panel.
    if (StartCtrl* wizard = StartCtrl::Instance.get())
        wizard->showCreateZmMb_cjzm();
    else if (engine::Object* root = StartCtrl::startmb.get())
        root->setActive(true);
    else
        ZM_LOG_ERROR("world", std::string("a new game with no new-game wizard '") + StartCtrl::kStartMbPath +
                                  "' to open");
}

void GameCtrl::existGame() {
    engine::Application::quit();
}
