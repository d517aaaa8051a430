// The settings panel: pause while open, back to the main menu, quit, the position reset, the
// difficulty dialog, the three switches and the three world counters.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "agents/ZiYuanCtrl.h"
#include "battles/AutoZhanDouCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "records/MyTime.h"
#include "records/TipNotice.h"
#include "records/WorldState.h"
#include "saves/CunDangItemCtrl.h"
#include "saves/GameSetCtrl.h"
#include "world/GameScene.h"
#include "world/MapCtrl.h"
#include "world/NanDuModel.h"
#include "world/SceneHandles.h"
#include "world/TimeCtrl.h"

// The three handles stay empty until initData fills them. Code here calls get() at each use and
// accepts null, so a scene without one of these panels loses just that panel's functions.
engine::ObjectHandle GameSetCtrl::setMb;
engine::ObjectHandle GameSetCtrl::nanDuTiaoZhengMb;
engine::ObjectHandle GameSetCtrl::cunDangsMb;
// Holds the choice marked in the dialog until queDingNanDu confirms it; marking alone leaves
// NanDuModel untouched.
int GameSetCtrl::nanDuTemp = 0;
ZM_WORLD_STATE(GameSetCtrl::setMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(GameSetCtrl::nanDuTiaoZhengMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(GameSetCtrl::cunDangsMb, Scene, WorldState::kNotSaved);
// The last pick of the run; no save holds it.
ZM_WORLD_STATE(GameSetCtrl::nanDuTemp, Run, WorldState::kNotSaved);

namespace {

// Installed once before main by the interface layer, never changed after: no game state.
GameSetCtrl::UiPanelReset& uiPanelReset() {
    // A function-local static is built on first call, so an install that runs during another
    // unit's static initialisation still finds it constructed.
    static GameSetCtrl::UiPanelReset reset;
    return reset;
}

// Resolves a path below a panel. A null result covers both an empty handle and a missing child;
// the log line names the panel only in the second case.
engine::Object* under(const engine::ObjectHandle& panel, const std::string& path, bool quiet = false) {
    engine::Object* p = panel.get();
    engine::Object* o = p ? p->find(path) : nullptr;
    if (o == nullptr && !quiet)
        ZM_LOG_ERROR("saves",
                     "the settings have no '" + path + "'" + (p ? " under '" + p->path() + "'" : ""));
    return o;
}

void listen(const engine::ObjectHandle& panel, const std::string& path, std::function<void()> fn) {
    engine::Object* o = under(panel, path);
    auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr;
    if (o != nullptr && b == nullptr)
        ZM_LOG_ERROR("saves", std::string("'") + o->path() + "' is no button");
    if (b == nullptr)
        return;
    // Old handlers go first, so binding the same button again replaces its action. With two
    // toggles stacked, one click would flip a switch on and straight back off.
    b->onClick.removeAll();
    b->onClick.add(std::move(fn));
}

void showText(const std::string& path, const std::string& text) {
    // Before the first start-up (a restore in a test without a scene) there is nothing to show.
    if (GameSetCtrl::setMb.get() == nullptr)
        return;
    engine::Object* o = under(GameSetCtrl::setMb, path);
    if (auto* t = o ? o->getComponent<engine::ui::Text>() : nullptr)
        t->setText(text);
    else if (o != nullptr)
        ZM_LOG_ERROR("saves", std::string("'") + o->path() + "' is no text");
}

void showSwitch(const char* path, bool on) {
    showText(path, on ? GameSetCtrl::kKai : GameSetCtrl::kGuan);
}

// One world counter: its buttons' step and bounds, its setter's default and bounds, its text.
struct Counter {
    // Refers to the live static, so even a const Counter writes the real setting.
    int& value;
    int step;
    // These bounds apply to clicks only; setCounter goes by the setter rule instead.
    int buttonLo;
    int buttonHi;
    CounterRule setter;
    const char* folder;  // "menu/<folder>/up|down|Text"
};

Counter chaoXueNumsCounter() {
    return {GameSetCtrl::chaoXueNums, 1, 1, 10, GameSettings::kChaoXueNumsRule, "chaoXueNums"};
}
// Clicks move through 10, 20, 30, 40, 50.
Counter chaoXueRolesCounter() {
    return {GameSetCtrl::chaoXueRolesMax, 10, 10, 50, GameSettings::kChaoXueRolesMaxRule, "chaoXueRoles"};
}
Counter zmNumsCounter() {
    return {MapCtrl::zmCount, 1, 1, 16, GameSettings::kZmCountRule, "zmNums"};
}

void showCounter(const Counter& c) {
    showText(std::string("menu/") + c.folder + "/Text", std::to_string(c.value));
}

// What the setter makes of `n`: 0 becomes the default, then the setter's bounds.
int settled(const Counter& c, int n) {
    return c.setter.settle(n);
}

// Path for values given by code rather than by clicks: the number is settled first, so the text
// shows what was stored, not what was asked for.
void setCounter(const Counter& c, int n) {
    c.value = settled(c, n);
    showCounter(c);
}

// Takes the function that builds the counter, not a Counter, so the handlers hold just a plain
// pointer and a sign and build a fresh view of the setting at each click.
void bindCounter(Counter (*counter)()) {
    const std::string folder = std::string("menu/") + counter().folder;
    for (const int sign : {1, -1}) {
        listen(GameSetCtrl::setMb, folder + (sign > 0 ? "/up" : "/down"), [counter, sign] {
            const Counter c = counter();
            // The sum is clamped, not the step: with step 10 and bounds 10 to 50, 45 plus 10 gives
            // 55 and is held at 50, and the next click down gives 40.
            c.value = std::clamp(c.value + sign * c.step, c.buttonLo, c.buttonHi);
            showCounter(c);
        });
    }
}

void resetTo(engine::Object* panel, const engine::Vec3& at) {
    if (panel != nullptr)
        panel->setLocalPosition(at);
}

// A scene object of the position reset by path; one of a later panel is not there yet.
void resetPath(const std::string& path, const engine::Vec3& at) {
    resetTo(engine::find(path, true), at);
}

// With an empty childPath the direct children themselves move; otherwise the object at that path
// below each child does, and children without it are skipped.
void resetChildren(const std::string& path, const std::string& childPath, const engine::Vec3& at) {
    engine::Object* parent = engine::find(path, true);
    if (parent == nullptr)
        return;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Object* c = parent->child(i);
        resetTo(childPath.empty() ? c : c->find(childPath), at);
    }
}

void resetUi(GameSetCtrl::UiPanel which) {
    // With no hook installed this does nothing, so the position reset still handles the panels it
    // reaches directly.
    if (uiPanelReset())
        uiPanelReset()(which);
}

}  // namespace

GameSetCtrl::UiPanelReset GameSetCtrl::installUiPanelReset(UiPanelReset reset) {
    // Returns the hook it replaces, so a caller can put the earlier one back.
    return std::exchange(uiPanelReset(), std::move(reset));
}

// Looks up the panels, then wires their buttons. The handles must be filled first, because listen
// and the counter binders resolve their paths through them. The texts are not drawn here;
// openSetMb does that.
void GameSetCtrl::initData() {
    setMb = scene_handles::find(kSetMbPath, "saves", "the settings panel");
    nanDuTiaoZhengMb = scene_handles::find(kNanDuTiaoZhengMbPath, "saves", "the difficulty dialog");
    cunDangsMb = scene_handles::find(kCunDangsMbPath, "saves", "the save-slot list");
    CunDangItemCtrl::listRefresher() = [] { getCunDangList(); };
    // The list's own close button; nothing else in the list closes it.
    if (cunDangsMb.get() != nullptr)
        listen(cunDangsMb, "btn_gb", [] {
            // The handle is resolved again at click time, so no raw pointer is kept in the
            // handler.
            if (engine::Object* list = cunDangsMb.get())
                list->setActive(false);
        });
    if (setMb.get() != nullptr) {
        listen(setMb, "menu/btn_gb", [] { closeSetMb(); });
        listen(setMb, "menu/btns/jixuyouxi", [] { closeSetMb(); });
        listen(setMb, "menu/btns/backzhuye", [] { fanhuicaidan(); });
        listen(setMb, "menu/btns/dudang", [] { getCunDangList(); });
        listen(setMb, "menu/btns/tuichuyouxi", [] { existGame(); });
        listen(setMb, "menu/btns/mbfuwei", [] { mbFuWei(); });
        listen(setMb, "menu/btns/nandutiaozheng", [] { openNanDu(); });
        // The flag is read when the click comes, not when the handler is bound, so each click
        // inverts the current value, including one set meanwhile by other code.
        listen(setMb, "menu/autoTuPo/btn", [] { setAutoTuPoText(!autoTuPo); });
        listen(setMb, "menu/autoSave/btn", [] { setAutoSaveText(!autoSave); });
        listen(setMb, "menu/autoAttack/btn", [] { SetAutoAttack(!autoAttack); });
    }
    if (nanDuTiaoZhengMb.get() != nullptr) {
        // Pairs each choice button with its difficulty type; the type is copied into the handler,
        // since this array is gone once initData returns.
        const std::pair<const char*, int> picks[] = {{"gzs/jiandan", NanDuModel::kJianDan},
                                                     {"gzs/zhongdeng", NanDuModel::kZhongDeng},
                                                     {"gzs/kunnan", NanDuModel::kKunNan},
                                                     {"gzs/diyu", NanDuModel::kDiYu}};
        for (const auto& [path, type] : picks)
            listen(nanDuTiaoZhengMb, path, [type] { pickNanDu(type); });
        listen(nanDuTiaoZhengMb, "queding", [] { queDingNanDu(); });
    }
    chaoXueNumsTiaoZheng();
    chaoXueRolesNumsTiaoZheng();
    zmNumsTiaoZheng();
}

// Redraws from the live values without changing them or applying any bounds.
void GameSetCtrl::showSettings() {
    showSwitch("menu/autoTuPo/btn/text", autoTuPo);
    showSwitch("menu/autoSave/btn/text", autoSave);
    showSwitch("menu/autoAttack/btn/text", autoAttack);
    showCounter(chaoXueNumsCounter());
    showCounter(chaoXueRolesCounter());
    showCounter(zmNumsCounter());
}

void GameSetCtrl::chaoXueNumsTiaoZheng() {
    if (setMb.get() != nullptr)
        bindCounter(&chaoXueNumsCounter);
}

void GameSetCtrl::chaoXueRolesNumsTiaoZheng() {
    if (setMb.get() != nullptr)
        bindCounter(&chaoXueRolesCounter);
}

void GameSetCtrl::zmNumsTiaoZheng() {
    if (setMb.get() != nullptr)
        bindCounter(&zmNumsCounter);
}

// Works as a toggle: a call while the panel is open closes it.
void GameSetCtrl::openSetMb() {
    engine::Object* panel = setMb.get();
    if (panel == nullptr)
        return;
    // Must come before the time scale is stored. Otherwise a second call would store the paused 0,
    // and closing would restore 0 and leave the game standing still.
    if (panel->activeSelf()) {
        closeSetMb();
        return;
    }
    // Remembers the running speed before it is set to 0; a game at scale 2 goes back to 2 on
    // close.
    MyTime::getTime().timeScale = engine::Time::timeScale();
    engine::Time::setTimeScale(0.0f);
    // The values outlive the scene and its texts: after a reload (back to the menu, a load) the
    // scene's texts would stand beside other values.
    showSettings();
    panel->setActive(true);
}

// Time is restored before the panel is looked up, so the game resumes even when the panel is gone.
// The scale comes from the MyTime record, which openSetMb fills.
void GameSetCtrl::closeSetMb() {
    engine::Time::setTimeScale(MyTime::getTime().timeScale);
    if (engine::Object* panel = setMb.get())
        panel->setActive(false);
}

void GameSetCtrl::fanhuicaidan() {
    MapCtrl::isStart = false;
    CunDangItemCtrl::clearZmData();
    CunDangItemCtrl::clearZiYuanData();
    GameScene::FadeOutToScene(GameScene::gameScene);
}

void GameSetCtrl::existGame() {
    engine::Application::quit();
}

void GameSetCtrl::openDangs() {
    if (engine::Object* dangs = under(setMb, "dangs"))
        dangs->setActive(true);
}

void GameSetCtrl::openNanDu() {
    engine::Object* dialog = nanDuTiaoZhengMb.get();
    if (dialog == nullptr)
        return;
    // A confirm without a pick keeps the difficulty: the pick starts as the current one.
    pickNanDu(NanDuModel::getNanDuType());
    // Shown only after the marks are set, so the dialog appears with the current difficulty
    // already marked.
    dialog->setActive(true);
}

// Moves the mark and remembers the type; the choice takes effect on confirmation.
void GameSetCtrl::pickNanDu(int type0) {
    nanDuTemp = type0;
    const char* marks[] = {"gzs/jiandan/xuanzhong", "gzs/zhongdeng/xuanzhong", "gzs/kunnan/xuanzhong",
                           "gzs/diyu/xuanzhong"};
    for (int i = 0; i < 4; ++i) {
        // Types count from 1 in the order of marks: type 2 lights index 1 and turns the other
        // three off, while a type outside 1 to 4 lights none.
        if (engine::Object* mark = under(nanDuTiaoZhengMb, marks[i]))
            mark->setActive(i + 1 == type0);
    }
}

// The types below kDiYu are applied directly. kDiYu is never set from here: picking it at a lower
// difficulty brings the refusal notice, and picking it when already there changes nothing.
void GameSetCtrl::queDingNanDu() {
    if (nanDuTemp < NanDuModel::kJianDan) {
        // Not opened through openNanDu (nothing picked, no difficulty yet): nothing to apply.
    } else if (nanDuTemp != NanDuModel::kDiYu)
        NanDuModel::setNanDuType(nanDuTemp);
    else if (NanDuModel::getNanDuType() < NanDuModel::kDiYu)
        TipNotice::show(kTiaoZhengShiBai, kBuNengDiYu);
    // Reached from every branch, so the dialog closes after a refusal too.
    if (engine::Object* dialog = nanDuTiaoZhengMb.get())
        dialog->setActive(false);
}

// Positions are local, so zero means the parent's origin, not a point in the world. Panels not
// found are passed over, so one absent panel does not stop the rest.
void GameSetCtrl::mbFuWei() {
    constexpr engine::Vec3 zero{0.0f, 0.0f, 0.0f};
    TimeCtrl::mbFuWei();
    resetUi(UiPanel::Warehouse);
    resetUi(UiPanel::Pavilion);
    resetUi(UiPanel::Trade);
    resetUi(UiPanel::MsgList);
    resetUi(UiPanel::ZhiYe);
    resetUi(UiPanel::WorkPlan);
    resetUi(UiPanel::ItemTip);
    resetUi(UiPanel::ChongZhu);
    resetTo(ZiYuanCtrl::mb_info.get(), zero);
    resetChildren("bagscanvas/bags", "", zero);
    resetUi(UiPanel::AiHao);
    resetUi(UiPanel::ShuXing);
    // The one group here whose rest position is not zero.
    resetChildren("roledetailcanvas/detailmb/basic/jn/jngzs_all", "jnmb", {488.0f, 160.0f, 0.0f});
    resetPath("waijiaocanvas/jiaohaomb", zero);
    resetPath("waijiaocanvas/lijianmb", zero);
    resetPath("zhiyecanvas/zhiyemb", zero);
    resetPath("zhiyecanvas/zhiyeinfomb", zero);
    resetPath("roletaskcanvas/taskmb", zero);
    // Every listed battle has its own info panel; entries whose controller is gone are skipped.
    for (const auto& battle : AutoZhanDouCtrl::zhanDouList) {
        if (const AutoZhanDouCtrl* b = battle.get())
            resetTo(b->infoMb.get(), zero);
    }
}

// Stores the flag before drawing it, so the setting holds even when there is no panel to show it.
void GameSetCtrl::setAutoTuPoText(bool on) {
    autoTuPo = on;
    showSwitch("menu/autoTuPo/btn/text", on);
}

void GameSetCtrl::setAutoSaveText(bool on) {
    autoSave = on;
    showSwitch("menu/autoSave/btn/text", on);
}

void GameSetCtrl::SetAutoAttack(bool on) {
    autoAttack = on;
    showSwitch("menu/autoAttack/btn/text", on);
}

// Passing 0 selects the rule's default rather than storing 0.
void GameSetCtrl::setChaoXueNumsText(int n) {
    setCounter(chaoXueNumsCounter(), n);
}

void GameSetCtrl::setChaoXueRolesMaxText(int n) {
    setCounter(chaoXueRolesCounter(), n);
}

void GameSetCtrl::SetZmCount(int n) {
    setCounter(zmNumsCounter(), n);
}

// Unlike SetZmCount, stores n exactly as given, with no default for 0 and no bounds.
void GameSetCtrl::showZmCount(int n) {
    MapCtrl::zmCount = n;
    showCounter(zmNumsCounter());
}
