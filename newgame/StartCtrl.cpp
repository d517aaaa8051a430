// The wizard's panels, the naming step, the count editor and "create"; the disciples are in
// StartCtrlDiZi.cpp.
#include "newgame/StartCtrl.h"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasure.h"
#include "newgame/NewWorld.h"
#include "records/TipNotice.h"
#include "records/WorldState.h"
#include "records/ZongMen.h"
#include "world/MapCtrl.h"
#include "world/SceneHandles.h"

// Drives the new-game wizard from naming the sect to hanging the placement ghost on the new map.
// Naming makes or updates the player's sect record and rolls its disciples, then the disciple and
// world panels follow, and "create" runs the generator before the ghost is made. initData has to
// run first, because it fills the class-wide handles that the steps show and hide; start binds the
// buttons to the steps. The sect record in ZongMen::myZongMenOfPlayer carries the data between
// steps, so stepping back keeps the name and the disciples.
ZM_REGISTER_COMPONENT(StartCtrl);

engine::ObjectHandle StartCtrl::startmb;
engine::ObjectHandle StartCtrl::cjzmMb;
engine::ObjectHandle StartCtrl::cjdzMb;
engine::ObjectHandle StartCtrl::cjsjMb;
engine::Ref<StartCtrl> StartCtrl::Instance;
std::function<engine::Sprite(int)> StartCtrl::getBiaoQing;
// These point into the loaded scene, so they live as long as it does and stay out of the save;
// initData finds them again.
ZM_WORLD_STATE(StartCtrl::startmb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(StartCtrl::cjzmMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(StartCtrl::cjdzMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(StartCtrl::cjsjMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(StartCtrl::Instance, Scene, WorldState::kNotSaved);
// Installed once by the interface layer; the run keeps it.
ZM_WORLD_STATE(StartCtrl::getBiaoQing, Run, WorldState::kNotSaved);

namespace {

constexpr const char* kWizard = "the new-game wizard";

// A handle with no object behind it is passed over, so an absent part does not stop a step
// halfway.
void setShown(const engine::ObjectHandle& o, bool on) {
    if (engine::Object* obj = o.get())
        obj->setActive(on);
}

// An empty root gives an empty handle without a message here; an error is logged when the root
// exists but lacks the child.
engine::ObjectHandle child(const engine::ObjectHandle& root, const char* name) {
    engine::Object* r = root.get();
    if (r == nullptr)
        return {};
    engine::Object* c = r->find(name);
    if (c == nullptr) {
        ZM_LOG_ERROR("world", "the wizard " + r->path() + " has no '" + name + "'");
        return {};
    }
    return c->handle();
}

}  // namespace

// The root is found first because the three panels are looked up beneath it. Instance ends up
// empty when the root is absent or carries no StartCtrl.
void StartCtrl::initData() {
    startmb = scene_handles::find(kStartMbPath, "world", kWizard);
    cjzmMb = child(startmb, "createzm_mb");
    cjdzMb = child(startmb, "createdz_mb");
    cjsjMb = child(startmb, "createworld_mb");
    // The wizard stays hidden, and so unwoken, until a new game shows it; it is known from here.
    engine::Object* root = startmb.get();
    Instance = engine::Ref<StartCtrl>(root ? root->getComponent<StartCtrl>() : nullptr);
    if (root != nullptr && !Instance)
        ZM_LOG_ERROR("world", "the wizard " + root->path() + " carries no StartCtrl");
}

// Takes one blank from one end per pass and stops when a pass cuts nothing, so mixed kinds of
// blanks go in whatever order they stand. A space, a full-width space, "ab" and a space lose the
// front space, then the back one, then the full-width one, leaving "ab". Blanks inside a name
// stay, as in kDefaultName.
std::string StartCtrl::trimmedName(const std::string& typed) {
    // ASCII blanks and the full-width space an IME types.
    static constexpr std::string_view kIdeographicSpace = "\u3000";
    std::string_view s = typed;
    for (bool cut = true; cut && !s.empty();) {
        cut = false;
        if (s.front() == ' ' || s.front() == '\t') {
            s.remove_prefix(1);
            cut = true;
        } else if (s.back() == ' ' || s.back() == '\t') {
            s.remove_suffix(1);
            cut = true;
        } else if (s.starts_with(kIdeographicSpace)) {
            // The full-width space takes several bytes, so its whole length goes at once; cutting
            // a single byte would leave a broken character.
            s.remove_prefix(kIdeographicSpace.size());
            cut = true;
        } else if (s.ends_with(kIdeographicSpace)) {
            s.remove_suffix(kIdeographicSpace.size());
            cut = true;
        }
    }
    return std::string(s);
}

// Blanks alone fail here because the text is trimmed first. xiaYiBu_cjzm makes the two tests
// separately, since each has its own message.
bool StartCtrl::validName(const std::string& typed) {
    const std::string name = trimmedName(typed);
    return !name.empty() && engine::ui::TextMeasure::canDraw(name);
}

// Handlers are removed before new ones are added, so running this again would not make a click act
// twice. The lambdas hold a Ref that is checked at the call instead of a bare this.
void StartCtrl::start() {
    const engine::Ref<StartCtrl> self(this);
    if (engine::ui::InputField* name = zmNameText.get()) {
        name->accepts = [](std::string_view c) { return engine::ui::TextMeasure::canDraw(c); };
        name->onRefused.removeAll();
        name->onRefused.add([](const std::string&) { TipNotice::show(kZiFuTip, kZiFuBuNengXianShi); });
        // The empty-name warning goes as soon as the name would be taken.
        name->onValueChanged.removeAll();
        name->onValueChanged.add([self](const std::string& text) {
            if (StartCtrl* s = self.get(); s && validName(text))
                setShown(s->tip, false);
        });
    }
    // The operation comes in as a member pointer, so one lambda serves all the buttons bound here.
    // An unset button is logged under its field name and the rest are still bound.
    auto bind = [&](const engine::Ref<engine::ui::Button>& button, const char* what,
                    void (StartCtrl::*op)()) {
        engine::ui::Button* b = button.get();
        if (b == nullptr) {
            ZM_LOG_ERROR("world", std::string("the wizard's button '") + what + "' is not set");
            return;
        }
        b->onClick.removeAll();
        b->onClick.add([self, op] {
            if (StartCtrl* s = self.get())
                (s->*op)();
        });
    };
    bind(btnRandomName, "btnRandomName", &StartCtrl::setRandomName_cjzm);
    bind(btnNextName, "btnNextName", &StartCtrl::xiaYiBu_cjzm);
    bind(btnDiZi0, "btnDiZi0", &StartCtrl::xuanze_dz_0);
    bind(btnDiZi1, "btnDiZi1", &StartCtrl::xuanze_dz_1);
    bind(btnDiZi2, "btnDiZi2", &StartCtrl::xuanze_dz_2);
    bind(btnReRoll, "btnReRoll", &StartCtrl::suiji_dz);
    bind(btnBackDiZi, "btnBackDiZi", &StartCtrl::shangyibu_dz);
    bind(btnNextDiZi, "btnNextDiZi", &StartCtrl::xiayibu_dz);
    // down and up are object handles because the count steps also hide them, so their button
    // component is fetched here; a missing one reaches bind as null and is logged.
    bind(engine::Ref<engine::ui::Button>(down ? down->getComponent<engine::ui::Button>() : nullptr), "down",
         &StartCtrl::jianZmCount);
    bind(engine::Ref<engine::ui::Button>(up ? up->getComponent<engine::ui::Button>() : nullptr), "up",
         &StartCtrl::jiaZmCount);
    bind(btnBackWorld, "btnBackWorld", &StartCtrl::shangyibu_world);
    bind(btnCreate, "btnCreate", &StartCtrl::create);
    if (engine::ui::Button* b = btnBackPlace.get()) {
        b->onClick.removeAll();
        // The map is replaced by every run of the generator: the back control finds the current one.
        b->onClick.add([] {
            if (MapCtrl* map = MapCtrl::current())
                map->shangyibu();
        });
    } else {
        ZM_LOG_ERROR("world", "the wizard's button 'btnBackPlace' is not set");
    }
}

// The root is shown along with the panel beneath it. The field starts with the name of a live
// player's sect, or with kDefaultName before there is one.
void StartCtrl::showCreateZmMb_cjzm() {
    setShown(startmb, true);
    setShown(cjzmMb, true);
    setShown(tip, false);
    const ZongMen* player = live(ZongMen::myZongMenOfPlayer) ? ZongMen::myZongMenOfPlayer.get() : nullptr;
    if (engine::ui::InputField* name = zmNameText.get())
        name->setText(player ? player->zmName : std::string(kDefaultName));
}

// Changes the field alone; the sect takes the name when xiaYiBu_cjzm accepts it.
void StartCtrl::setRandomName_cjzm() {
    if (engine::ui::InputField* name = zmNameText.get())
        name->setText(ZongMen::getZongMenName());
}

// Nothing is stored until both name tests pass. Coming here again after shangyibu_dz renames the
// same sect and sets its lingShi to kStartLingShi once more.
void StartCtrl::xiaYiBu_cjzm() {
    engine::ui::InputField* name = zmNameText.get();
    if (name == nullptr) {
        ZM_LOG_ERROR("world", "the wizard has no name field");
        return;
    }
    if (trimmedName(name->text()).empty()) {
        setShown(tip, true);
        return;
    }
    // Text set by code never passed the typing check: it is refused here the same way.
    if (!engine::ui::TextMeasure::canDraw(name->text())) {
        TipNotice::show(kZiFuTip, kZiFuBuNengXianShi);
        return;
    }
    setShown(tip, false);
    if (!live(ZongMen::myZongMenOfPlayer)) {
        auto zm = RecordRef<ZongMen>::make();
        zm->isAi = false;
        zm->isPlayer = true;
        ZongMen::myZongMenOfPlayer = zm;
    }
    ZongMen& player = *ZongMen::myZongMenOfPlayer;
    player.zmName = trimmedName(name->text());
    player.zongMenStore.lingShi = kStartLingShi;
    setShown(cjzmMb, false);
    setShown(cjdzMb, true);
    // Disciples already rolled are kept when the player returns from the naming panel. Records
    // come before figures because createRoleUi reads the body index from the record.
    if (player.roleList.empty()) {
        for (int i = 0; i < kDiZiCount; ++i)
            createRole(i);
        for (int i = 0; i < kDiZiCount; ++i)
            createRoleUi(i);
    }
    // The rolls above leave the last disciple's values in the shared detail texts; selecting slot
    // 0 brings texts, frames and figures back in step.
    xuanze_dz_0();
}

void StartCtrl::shangyibu_dz() {
    setShown(cjdzMb, false);
    setShown(cjzmMb, true);
}

void StartCtrl::xiayibu_dz() {
    setShown(cjdzMb, false);
    setShown(cjsjMb, true);
}

// Slot 0 is selected again, whichever slot was selected before.
void StartCtrl::shangyibu_world() {
    setShown(cjsjMb, false);
    setShown(cjdzMb, true);
    xuanze_dz_0();
}

// The whole text has to be a number: "12" gives 12, while "12 " or an empty text gives 0, as does
// a missing text part.
int StartCtrl::count() const {
    const engine::ui::Text* t = zmshuliang.get();
    if (t == nullptr)
        return 0;
    const std::string& s = t->text();
    int n = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // Only the editor writes the text; anything else reads as no sects at all.
    if (ec != std::errc() || ptr != s.data() + s.size())
        return 0;
    return n;
}

void StartCtrl::writeCount(int n) {
    if (engine::ui::Text* t = zmshuliang.get())
        t->setText(std::to_string(n));
}

// The text itself is the store of the count, and the upper limit is kept by hiding the up button.
// From 0 this writes 1 and shows down; from 14 it writes 15 and hides up.
void StartCtrl::jiaZmCount() {
    const int n = count() + 1;
    writeCount(n);
    if (n >= 1)
        setShown(down, true);
    if (n >= 15)
        setShown(up, false);
}

// From 1 this writes 0 and hides down; from 15 it writes 14 and brings up back. A count that is
// already 0 stays 0 through the clamp.
void StartCtrl::jianZmCount() {
    int n = count() - 1;
    if (n <= 0) {
        n = 0;
        setShown(down, false);
        setShown(up, true);
    } else if (n <= 14) {
        setShown(up, true);
    }
    writeCount(n);
}

void StartCtrl::create() {
    MapCtrl* map = MapCtrl::current();
    if (map == nullptr) {
        ZM_LOG_ERROR("world", std::string("no world made: the scene has no map at ") + MapCtrl::kMapPath);
        return;
    }
    // The generator replaces the map (and this ghost's parent) with a fresh copy.
    NewWorld::initZongMen_Ai(*map);
    // The map pointer above must not be used from here on, since its component goes with the old
    // map; the next step looks the map up afresh.
    xzChuShengDian();
}

void StartCtrl::xzChuShengDian() {
    setShown(cjsjMb, false);
    engine::Object* map = MapCtrl::ditu.get();
    const engine::Object* yzt = scene_handles::loadTemplate(kGhostYzt).get();
    if (map == nullptr || yzt == nullptr) {
        // The map is named first, so when both are missing the message speaks of the map.
        ZM_LOG_ERROR("world", std::string("no placement ghost: ") +
                                  (map ? std::string("the template ") + kGhostYzt + " is missing"
                                       : std::string("the scene has no map")));
        return;
    }
    engine::Object* ghost = engine::instantiate(*yzt, map, false);
    ghost->setLocalScale({1.0f, 1.0f, 1.0f});
    ghost->setActive(true);
    // The panel's handle is read from the current map's component, which received it from the old
    // one through takeSceneParts.
    if (MapCtrl* m = map->getComponent<MapCtrl>())
        setShown(m->xzChuShixyMb, true);
}
