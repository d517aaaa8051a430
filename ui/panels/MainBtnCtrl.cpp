/*
 * Binds the main bar's buttons and keeps the roster cells in step with the members of the player's
 * sect. init has to run first, because the rebuild and the health refresh do nothing while the
 * grid handle is empty. A rebuild sizes the grid, sets its columns, binds cell i to member i and
 * then hands the grid to one shared RosterCells cache. Later icon, prison marker and health
 * updates find their cell through that cache, so it must be refreshed whenever cells or bindings
 * change.
 */
#include "ui/panels/MainBtnCtrl.h"

#include <cmath>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/RosterNotice.h"
#include "agents/ZmNeiBuCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteAnimator.h"
#include "engine/ui/Text.h"
#include "newgame/GameCtrl.h"
#include "records/MyRole.h"
#include "records/MyWork.h"
#include "records/RoleTask.h"
#include "records/WorldState.h"
#include "saves/GameSetCtrl.h"
#include "ui/items/CangJingGeCtrl.h"
#include "ui/items/ZmCkCtrl.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "ui/panels/RosterCells.h"
#include "ui/panels/WorkPlanCtrl.h"
#include "world/INodeCtrl.h"
#include "world/MapCtrl.h"
#include "world/MapScaleCtrl.h"
#include "world/SceneHandles.h"

ZM_REGISTER_COMPONENT(MainBtnCtrl);

engine::ObjectHandle MainBtnCtrl::mainbtns;
engine::ObjectHandle MainBtnCtrl::mainRoleListCanvas;
engine::ObjectHandle MainBtnCtrl::mainRoleGzs;
std::string MainBtnCtrl::mainRoleYzt;
engine::ObjectHandle MainBtnCtrl::rolelistmb;
ZM_WORLD_STATE(MainBtnCtrl::mainbtns, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MainBtnCtrl::mainRoleListCanvas, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MainBtnCtrl::mainRoleGzs, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MainBtnCtrl::mainRoleYzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(MainBtnCtrl::rolelistmb, Scene, WorldState::kNotSaved);

namespace {

using panel_parts::partOf;
using panel_parts::setShown;

// One cache serves the whole panel and is built on first use. getMainRoleList and
// removePlayerFromList give it the grid again after they change cells or bindings.
RosterCells& cells() {
    static RosterCells c;
    return c;
}

RoleDetailCtrl2* cellCtrl(engine::Object* cell) {
    return cell ? cell->getComponent<RoleDetailCtrl2>() : nullptr;
}

// The player's sect's members as they stand; empty without a player's sect.
std::vector<engine::Ref<MyRoleCtrl0>> members() {
    // The list is returned by value, so a caller's loop keeps its own copy even if the sect's list
    // changes meanwhile.
    const ZongMenCtrl* player = ZongMenCtrl::zmc_player.get();
    return player ? player->roleCtrlList : std::vector<engine::Ref<MyRoleCtrl0>>();
}

// Current over maximum health as the bar's fill; a maximum of 0 or less (a bad save) shows an
// empty bar rather than a fill that is no number.
float healthFill(const MyRole& r) {
    if (r.maxHealth <= 0)
        return 0.0f;
    // 30 of 120 gives 0.25. There is no clamp here, so 150 of 120 is passed on as 1.25.
    const float f = static_cast<float>(r.currentHealth) / static_cast<float>(r.maxHealth);
    return std::isfinite(f) ? f : 0.0f;
}

// Used for a cell that already shows this disciple: only the colour can follow a new level, while
// name text, figure and click handler are kept.
void recolour(engine::Object& cell, MyRoleCtrl0& m) {
    if (auto* name = partOf<engine::ui::Text>(cell, "name"))
        name->setColor(m.getColorByLevel());
}

// A fresh figure copy in the holder; the one of an earlier disciple goes first.
void copyFigure(engine::Object& cell, MyRoleCtrl0& m) {
    engine::Object* holder = cell.find("shentiuicell");
    if (holder == nullptr) {
        ZM_LOG_ERROR("ui", "the roster cell has no shentiuicell");
        return;
    }
    // child(0) is fetched anew each time round. The destroy must be the immediate one, because the
    // loop ends only when childCount really drops.
    while (holder->childCount() > 0)
        engine::destroyImmediate(holder->child(0));
    // The old copy is already gone here, so a disciple without this figure leaves the holder empty
    // instead of showing someone else.
    const engine::Object* figure = m.object().find("shentiui/ui");
    if (figure == nullptr)
        return;
    engine::Object* copy = engine::instantiate(*figure, holder, false);
    if (copy == nullptr)
        return;
    copy->setLocalPosition({0.0f, 0.0f, 0.0f});
    copy->setLocalScale({1.0f, 1.0f, 1.0f});
    // The copy's own animator is switched off, so it does not drive the figure in the roster.
    if (engine::Object* role = copy->find("role"))
        if (auto* anim = role->getComponent<engine::ui::SpriteAnimator>())
            anim->setEnabled(false);
    copy->setActive(true);
}

// Full set-up of a cell that is new or has changed its disciple. The work icon and health bar are
// not filled here: changeIcon sets the icon after the cache is refreshed, and the next
// updateXueBar sets the bar.
void setUpCell(engine::Object& cell, RoleDetailCtrl2& c, MyRoleCtrl0& m) {
    const MyRole* r = m.person();
    if (auto* name = partOf<engine::ui::Text>(cell, "name")) {
        name->setText(r ? r->userName : std::string());
        name->setColor(m.getColorByLevel());
    }
    // A reused cell may still show the markers of its earlier disciple, so both start hidden.
    setShown(cell, "jianyu", false);
    setShown(cell, "workicon", false);
    if (auto* button = cell.getComponent<engine::ui::Button>()) {
        // Without this a reused cell would gain one more handler at each set-up and open the panel
        // several times per click.
        button->onClick.removeAll();
        // The handler keeps a Ref and resolves it at the click, so a click does nothing once the
        // component is gone.
        const engine::Ref<RoleDetailCtrl2> self(&c);
        button->onClick.add([self] {
            if (RoleDetailCtrl2* cc = self.get())
                cc->showJueseDetailMb();
        });
    }
    copyFigure(cell, m);
}

// The cell bound to `m`, cells without the component skipped; null for none.
engine::Object* cellOf(const MyRoleCtrl0* m) {
    RosterCells::Cell* c = cells().anyBoundTo(MainBtnCtrl::mainRoleGzs.get(), m);
    return c ? c->object.get() : nullptr;
}

// A missing object and an object without a Button are both logged and both give null.
engine::ui::Button* buttonAt(engine::Object& bar, const char* name) {
    engine::Object* o = bar.find(name);
    auto* b = o ? o->getComponent<engine::ui::Button>() : nullptr;
    if (b == nullptr)
        ZM_LOG_ERROR("ui", std::string("the main bar has no button ") + name);
    return b;
}

// A null handler hides the button instead of leaving it visible without effect.
void bind(engine::Object& bar, const char* name, void (*handler)()) {
    if (engine::ui::Button* b = buttonAt(bar, name)) {
        // Clearing first means that a second init still leaves one handler per button.
        b->onClick.removeAll();
        if (handler)
            b->onClick.add([handler] { handler(); });
        b->object().setActive(handler != nullptr);
    }
}

}  // namespace

// A missing part is logged and leaves its handle empty, while the remaining set-up goes on. Only
// the grid depends on an earlier lookup, that of the roster canvas.
void MainBtnCtrl::init() {
    mainbtns = scene_handles::find("mainbtncanvas/btns", "ui", "the main bar");
    if (engine::Object* bar = mainbtns.get()) {
        bind(*bar, "suoFang", &suoFang);
        bind(*bar, "dingweibtn", &dingWei);
        bind(*bar, "zongmenbtn", &open_zongmen);
        bind(*bar, "dizibtn", &show_mainRoleList);
        bind(*bar, "shiwubtn", &showShiWu);
        bind(*bar, "ckbtn", &opZmCk);
        bind(*bar, "shujibtn", &openCjg);
        bind(*bar, "setbtn", &openSetMb);
    }
    engine::Object* root = engine::findWithTag("rootmb", true);
    engine::Object* list = root ? root->find("rolelistmb") : nullptr;
    if (list == nullptr)
        ZM_LOG_ERROR("ui", "the scene has no rolelistmb under an object tagged rootmb");
    else
        list->setActive(false);
    rolelistmb = list ? list->handle() : engine::ObjectHandle();
    mainRoleListCanvas = scene_handles::find("rolescanvas", "ui", "the roster");
    engine::Object* canvas = mainRoleListCanvas.get();
    engine::Object* grid = canvas ? canvas->find("gzs") : nullptr;
    if (canvas != nullptr && grid == nullptr)
        ZM_LOG_ERROR("ui", "the roster has no rolescanvas/gzs");
    mainRoleGzs = grid ? grid->handle() : engine::ObjectHandle();
    // Loading serves as a test here: only the path is kept, and cells are later instantiated by
    // it. An empty path stops the grid from growing.
    mainRoleYzt = engine::Engine::get().resources().loadTemplate(kCellTemplate) ? kCellTemplate : "";
    if (mainRoleYzt.empty())
        ZM_LOG_ERROR("ui", std::string("the roster cell template ") + kCellTemplate + " is missing");
    // The bar is looked up when the callback runs, so it acts on the handle held at that moment
    // and does nothing if that is empty.
    MapCtrl::showMainBtns = [] {
        if (engine::Object* bar = mainbtns.get())
            bar->setActive(true);
    };
    // Connects the roster to its notices, in the order icon change, prison marker, removal and
    // full rebuild.
    RosterNotice::install({[](MyRoleCtrl0& m) { changeIcon(&m); }, [](MyRoleCtrl0& m) { showJianYu(&m); },
                           [](MyRoleCtrl0& m) { removePlayerFromList(&m); }, [] { getMainRoleList(); }});
}

// The rebuild here returns at once if MapCtrl::isStart is not yet set. The roster is then filled
// by a later rebuild notice or when the player opens it.
void MainBtnCtrl::start() {
    invokeRepeating("updateXueBar", 1.0f, 1.0f, [] { updateXueBar(); });
    getMainRoleList();
}

// The order of steps matters: the grid is sized before cells are bound by index, the cache is
// refreshed after binding, and icons come last because changeIcon finds its cell through the
// cache.
void MainBtnCtrl::getMainRoleList() {
    if (!MapCtrl::isStart)
        return;
    engine::Object* grid = mainRoleGzs.get();
    if (grid == nullptr)
        return;
    initAndUpdateMainRoleGrid();
    tiaoZhengMainRoleList();
    const std::vector<engine::Ref<MyRoleCtrl0>> list = members();
    std::vector<engine::Ref<MyRoleCtrl0>> setUp;
    // Both limits are needed, since the grid stays shorter than the list when the template is
    // missing or a cell cannot be made. With 5 members and 3 cells, the first 3 members are bound.
    for (int i = 0; i < grid->childCount() && i < static_cast<int>(list.size()); ++i) {
        engine::Object* cell = grid->child(i);
        MyRoleCtrl0* m = list[static_cast<size_t>(i)].get();
        cell->setActive(true);
        // An empty member reference still uses up its cell, so the cells after it keep matching
        // their member's index.
        if (m == nullptr)
            continue;
        // Three cases: a new cell gets its component, a cell with the same disciple is only
        // recoloured, and a cell with another disciple is rebound. If members A, B, C become A, C,
        // the third cell is trimmed, cell 0 is recoloured and cell 1 goes from B to C with a full
        // set-up.
        RoleDetailCtrl2* c = cellCtrl(cell);
        if (c == nullptr) {
            c = cell->addComponent<RoleDetailCtrl2>();
            c->mrc = m;
        } else if (c->mrc.get() == m) {
            recolour(*cell, *m);
            continue;
        } else {
            c->mrc = m;
        }
        setUpCell(*cell, *c, *m);
        // Only cells set up afresh get their icon below; a cell that kept its disciple keeps the
        // icon it has.
        setUp.emplace_back(m);
    }
    // The set-up's last step, once the cells are known by their disciples.
    cells().take(grid);
    for (const engine::Ref<MyRoleCtrl0>& m : setUp)
        changeIcon(m.get());
}

// Matches the number of cells to the number of members by adding or dropping at the end, without
// binding anything. With 3 cells and 5 members it adds two; with 5 cells and 3 members it takes
// away the last two.
void MainBtnCtrl::initAndUpdateMainRoleGrid() {
    engine::Object* grid = mainRoleGzs.get();
    if (!MapCtrl::isStart || grid == nullptr)
        return;
    const int n = static_cast<int>(members().size());
    // Without a template the grid cannot grow, but it can still shrink, so only the growing case
    // returns here.
    if (grid->childCount() < n && mainRoleYzt.empty())
        return;
    while (grid->childCount() < n) {
        engine::Object* cell = engine::Engine::get().resources().instantiate(mainRoleYzt, grid);
        // A failed instantiation adds no child, so carrying on would repeat the loop without end.
        if (cell == nullptr)
            return;
        cell->setLocalPosition({0.0f, 0.0f, 0.0f});
        cell->setLocalScale({1.0f, 1.0f, 1.0f});
    }
    engine::Object* bin = GameCtrl::laJiTong.get();
    while (grid->childCount() > n) {
        engine::Object* last = grid->child(grid->childCount() - 1);
        // Moving the cell to the bin takes it out of the grid, which lowers childCount and lets
        // the loop end. Without a bin the destroy has to be immediate for the same reason.
        if (bin != nullptr) {
            last->setParent(bin, false);
            last->setActive(false);
        } else {
            engine::destroyImmediate(last);
        }
    }
}

// A 1920 wide screen and a 155 wide grid rectangle give 1920 / 160 = 12, less 2, so 10 columns. A
// 300 wide screen gives floor(1.875) - 2 = -1, which becomes 1.
int MainBtnCtrl::columnsFor(float screenWidth, float gridWidth) {
    const double cols =
        std::floor(static_cast<double>(screenWidth) / (static_cast<double>(gridWidth) + 5.0)) - 2.0;
    // A grid width of -5 makes the divisor zero, and the infinite or undefined result ends up as 1
    // column.
    if (!std::isfinite(cols) || cols < 1.0)
        return 1;
    // The cap comes before the cast, so a tiny divisor cannot produce a value outside the range of
    // int.
    return static_cast<int>(std::min(cols, 1000.0));
}

// Reads the screen width at the time of the call. It is called on a rebuild and on a removal, so a
// changed screen width takes effect with the next of these.
void MainBtnCtrl::tiaoZhengMainRoleList() {
    engine::Object* grid = mainRoleGzs.get();
    auto* layout = grid ? grid->getComponent<engine::ui::GridLayout>() : nullptr;
    const auto* rect = grid ? grid->getComponent<engine::ui::RectTransform>() : nullptr;
    if (layout == nullptr || rect == nullptr)
        return;
    layout->setColumns(columnsFor(engine::ui::Screen::width(), rect->width()));
}

// Walks the cached cells rather than the grid's children. A cell whose component, disciple or
// person is gone is skipped and keeps its last bar.
void MainBtnCtrl::updateXueBar() {
    engine::Object* grid = mainRoleGzs.get();
    if (!MapCtrl::isStart || grid == nullptr)
        return;
    for (RosterCells::Cell& c : cells().of(grid)) {
        const RoleDetailCtrl2* ctrl = c.ctrl.get();
        const MyRoleCtrl0* m = ctrl ? ctrl->mrc.get() : nullptr;
        const MyRole* r = m ? m->person() : nullptr;
        if (r == nullptr)
            continue;
        if (engine::ui::Image* bar = c.bar.get())
            bar->setFillAmount(healthFill(*r));
        // The prison marker goes once the disciple is free again.
        if (r->fuLuState == 0)
            RosterCells::showJail(c, false);
    }
}

engine::Sprite MainBtnCtrl::rosterIcon(const MyRole& r) {
    // The pause icon wins over any task or work.
    if (r.isStop)
        return MyRoleCtrl0::zanTingIcon;
    const RoleTask* t = r.roleTask ? r.roleTask.get() : nullptr;
    if (t != nullptr && !t->isNone()) {
        // A task type without a case falls through to the work below. Task type 2 with work type 1
        // gives zhanDouIcon, while a task of type 6 with work type 5 gives jingShangIcon.
        switch (t->type) {
            case 1:
                return MyRoleCtrl0::jingShangIcon;
            case 2:
            case 13:
            case 14:
                return MyRoleCtrl0::zhanDouIcon;
            case 3:
            case 5:
                return MyRoleCtrl0::liJianIcon;
            case 4:
                return MyRoleCtrl0::songLiIcon;
            case 7:
                return MyRoleCtrl0::zhuaBuIcon;
            case 9:
                return MyRoleCtrl0::zhaoMuIcon;
            case 24:
                return MyRoleCtrl0::xiuLianIcon;
            case 25:
                return MyRoleCtrl0::caiYaoIcon;
            case 26:
            case 27:
                return MyRoleCtrl0::caiKuangIcon;
            default:
                break;
        }
    }
    // No work record counts as work type 0, which has no case and so gives no icon.
    switch (r.myWork ? r.myWork->workType : 0) {
        case 1:
            return MyRoleCtrl0::lianDanIcon;
        case 2:
            return MyRoleCtrl0::lianQiIcon;
        case 3:
            return MyRoleCtrl0::caiYaoIcon;
        case 4:
            return MyRoleCtrl0::caiKuangIcon;
        case 5:
            return MyRoleCtrl0::jingShangIcon;
        case 6:
            return MyRoleCtrl0::xiuLianIcon;
        case 7:
            return MyRoleCtrl0::yanJiuIcon;
        case 8:
            return MyRoleCtrl0::zhanDouIcon;
        case 9:
            return MyRoleCtrl0::fangSongIcon;
        case 10:
            return MyRoleCtrl0::lingWuIcon;
        default:
            return nullptr;
    }
}

// Does nothing for a null disciple, one without a person or one without a cell, so a notice may
// arrive before the roster has been built.
void MainBtnCtrl::changeIcon(MyRoleCtrl0* r0) {
    const MyRole* r = r0 ? r0->person() : nullptr;
    RosterCells::Cell* c = r ? cells().boundTo(mainRoleGzs.get(), r0) : nullptr;
    if (c == nullptr)
        return;
    // Both markers are updated before the icon image is checked, so a cell without that image
    // still gets them right.
    if (engine::Object* tupo = c->tupo.get())
        tupo->setActive(r->atBreakthrough());
    // This only ever hides the prison marker; turning it on is left to showJianYu.
    if (r->fuLuState == 0)
        RosterCells::showJail(*c, false);
    engine::ui::Image* image = c->icon.get();
    if (image == nullptr)
        return;
    // The icon is hidden before rosterIcon is asked, so without a work record neither pause nor
    // task shows here.
    if (!r->myWork) {
        image->object().setActive(false);
        return;
    }
    engine::Sprite s = rosterIcon(*r);
    // Tested before the move, because the sprite's state can no longer be relied on afterwards.
    const bool shown = static_cast<bool>(s);
    image->setSprite(std::move(s));
    image->object().setActive(shown);
}

// Only turns the marker on. changeIcon and the health refresh turn it off again once fuLuState is
// 0.
void MainBtnCtrl::showJianYu(MyRoleCtrl0* r00) {
    if (RosterCells::Cell* c = cells().anyBoundTo(mainRoleGzs.get(), r00))
        RosterCells::showJail(*c, true);
}

// Takes out a single cell, so the other cells keep their bindings, figures and handlers. A
// disciple without a cell is ignored.
void MainBtnCtrl::removePlayerFromList(MyRoleCtrl0* r00) {
    engine::Object* cell = cellOf(r00);
    if (cell == nullptr)
        return;
    // The binding is cut first, so the cell no longer names the disciple while it is being taken
    // down.
    if (RoleDetailCtrl2* c = cellCtrl(cell))
        c->mrc = nullptr;
    if (engine::Object* bin = GameCtrl::laJiTong.get())
        cell->setParent(bin, false);
    cell->setActive(false);
    engine::destroyImmediate(cell);
    // The cache is refreshed after the destroy, so it is rebuilt from the remaining cells.
    cells().take(mainRoleGzs.get());
    tiaoZhengMainRoleList();
}

void MainBtnCtrl::suoFang() {
    MapScaleCtrl::Show();
}

// Sets the map to the negated local position of the sect's entrance: an entrance at (300, -120, 0)
// puts the map at (-300, 120, 0). If any link from the player's sect to the entrance is missing,
// the map stays where it is.
void MainBtnCtrl::dingWei() {
    const ZongMenCtrl* player = ZongMenCtrl::zmc_player.get();
    const ZmNeiBuCtrl* nb = player ? player->zmnbc.get() : nullptr;
    const auto* node = nb ? nb->object().getComponent<AreaNodeCtrl>() : nullptr;
    const engine::Object* entrance = node ? node->entrance.get() : nullptr;
    engine::Object* map = MapCtrl::ditu.get();
    if (entrance == nullptr || map == nullptr)
        return;
    const engine::Vec3 at = entrance->localPosition();
    map->setLocalPosition({-at.x, -at.y, -at.z});
}

// Without a player's sect or its interior the click has no effect.
void MainBtnCtrl::open_zongmen() {
    const ZongMenCtrl* player = ZongMenCtrl::zmc_player.get();
    if (ZmNeiBuCtrl* nb = player ? player->zmnbc.get() : nullptr)
        nb->open_zongmen();
}

void MainBtnCtrl::show_mainRoleList() {
    engine::Object* grid = mainRoleGzs.get();
    if (grid == nullptr)
        return;
    grid->setActive(!grid->activeSelf());
    // Rebuilding on opening also fills a roster whose first rebuild in start came too early.
    if (grid->activeSelf())
        getMainRoleList();
}

void MainBtnCtrl::showShiWu() {
    WorkPlanCtrl::openWorkPlan();
}

void MainBtnCtrl::opZmCk() {
    ZongMenCtrl* own = ZongMenCtrl::zmc_player.get();
    if (ZmCkCtrl* ck = own ? own->zmCkCtrl.get() : nullptr)
        ck->openCk();
}

// The pavilion is opened for the player's own sect, and not at all while there is none.
void MainBtnCtrl::openCjg() {
    if (ZongMenCtrl* own = ZongMenCtrl::zmc_player.get())
        CangJingGeCtrl::show(own);
}

void MainBtnCtrl::openSetMb() {
    GameSetCtrl::openSetMb();
}
