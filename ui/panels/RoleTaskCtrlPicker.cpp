/*
 * Runs the window in which the player ticks disciples for a task. The same component class serves
 * the window, where `window` is set and awake records it as `instance`, and the rows, where `mrc0`
 * names the person shown. initStaticData has to run after that awake: it resolves the shared
 * handles, binds the switches and hands the open and hide functions to RoleTaskCtrl. Opening
 * clears the selection and fills one row per member of the player's site. Row clicks and the
 * switches then keep the ticks and RoleTaskCtrl::roleList in step.
 */
#include "ui/panels/RoleTaskCtrlPicker.h"

#include <algorithm>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/RoleTaskCtrl.h"
#include "agents/ZongMenCtrl.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "newgame/GameCtrl.h"
#include "records/MyRole.h"
#include "records/MyWork.h"
#include "records/WorldState.h"

ZM_REGISTER_COMPONENT(RoleTaskCtrlPicker);

engine::ObjectHandle RoleTaskCtrlPicker::taskMb;
engine::ObjectHandle RoleTaskCtrlPicker::taskGzs;
// Empty when the row template could not be loaded; initAndUpdateTaskUiList then builds no rows.
std::string RoleTaskCtrlPicker::gzYzt;
engine::ObjectHandle RoleTaskCtrlPicker::btn_queding;
engine::ObjectHandle RoleTaskCtrlPicker::btn_quxiao;
bool RoleTaskCtrlPicker::quanXuan = false;
std::array<bool, RoleTaskCtrlPicker::kBands> RoleTaskCtrlPicker::bandOn{};
engine::Ref<RoleTaskCtrlPicker> RoleTaskCtrlPicker::instance;
ZM_WORLD_STATE(RoleTaskCtrlPicker::taskMb, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleTaskCtrlPicker::taskGzs, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleTaskCtrlPicker::gzYzt, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleTaskCtrlPicker::btn_queding, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleTaskCtrlPicker::btn_quxiao, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleTaskCtrlPicker::quanXuan, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleTaskCtrlPicker::bandOn, Scene, WorldState::kNotSaved);
ZM_WORLD_STATE(RoleTaskCtrlPicker::instance, Scene, WorldState::kNotSaved);

namespace {

engine::ui::Button* buttonOf(const engine::ObjectHandle& h) {
    engine::Object* o = h.get();
    return o ? o->getComponent<engine::ui::Button>() : nullptr;
}

// A part that the row lacks is skipped, so the rest of the row is still filled.
void setText(engine::Object& row, const char* path, const std::string& s) {
    if (engine::Object* o = row.find(path))
        if (auto* text = o->getComponent<engine::ui::Text>())
            text->setText(s);
}

void setChildActive(engine::Object& row, const char* path, bool on) {
    if (engine::Object* o = row.find(path))
        o->setActive(on);
}

// The icon's active switch is the only record of a row's tick, so whoever changes it must change
// roleList as well.
bool ticked(engine::Object& row) {
    const engine::Object* tick = row.find("selecticon");
    return tick != nullptr && tick->activeSelf();
}

const MyRole* personOf(const RoleTaskCtrlPicker& row) {
    const MyRoleCtrl0* m = row.mrc0.get();
    return m ? m->person() : nullptr;
}

// Compares the figures themselves, while deselect below goes by userId.
bool selected(const MyRoleCtrl0* m) {
    const auto& list = RoleTaskCtrl::roleList;
    return std::find_if(list.begin(), list.end(), [m](const auto& r) { return r.get() == m; }) != list.end();
}

// Removes the first entry of the selection with the userId of `who`, and entries gone meanwhile.
void deselect(const MyRole& who) {
    auto& list = RoleTaskCtrl::roleList;
    // Goes first so that the search below can dereference each entry without a null test.
    std::erase_if(list, [](const engine::Ref<MyRoleCtrl0>& r) { return r.get() == nullptr; });
    const auto it = std::find_if(list.begin(), list.end(), [&who](const engine::Ref<MyRoleCtrl0>& r) {
        const MyRole* p = r->person();
        return p != nullptr && p->userId == who.userId;
    });
    if (it != list.end())
        list.erase(it);
}

// The shown rows with their components, in container order.
template <class Fn>
void forShownRows(Fn&& fn) {
    engine::Object* holder = RoleTaskCtrlPicker::taskGzs.get();
    if (holder == nullptr)
        return;
    for (int i = 0; i < holder->childCount(); ++i) {
        engine::Object* row = holder->child(i);
        auto* c = row ? row->getComponent<RoleTaskCtrlPicker>() : nullptr;
        // A hidden row can still hold the `mrc0` of an earlier filling, so a set reference alone
        // does not prove that the row is in use.
        if (c != nullptr && row->activeSelf() && c->mrc0.get() != nullptr)
            fn(*row, *c);
    }
}

// Adds a hidden row under `holder`, which fillRow later switches on. Null means that the template
// could not be instantiated.
engine::Object* newRow(engine::Object& holder) {
    engine::Object* row = engine::Engine::get().resources().instantiate(RoleTaskCtrlPicker::gzYzt, &holder);
    if (row == nullptr)
        return nullptr;
    row->setLocalScale({1.0f, 1.0f, 1.0f});
    row->setActive(false);
    auto* c = row->getComponent<RoleTaskCtrlPicker>();
    if (c == nullptr)
        c = row->addComponent<RoleTaskCtrlPicker>();
    // The listener holds a reference and not the raw pointer, so a click that arrives after the
    // row is gone does nothing.
    const engine::Ref<RoleTaskCtrlPicker> self(c);
    if (auto* button = row->getComponent<engine::ui::Button>()) {
        button->onClick.removeAll();
        button->onClick.add([self] {
            if (RoleTaskCtrlPicker* r = self.get())
                r->onRowClick();
        });
    }
    return row;
}

// The row shows `m`: name, task or work, a copy of its body, no tick.
void fillRow(engine::Object& row, RoleTaskCtrlPicker& c, MyRoleCtrl0& m, const MyRole& r) {
    row.setActive(true);
    row.setName("dizi_" + std::to_string(r.userId));
    c.mrc0 = engine::Ref<MyRoleCtrl0>(&m);
    setText(row, "name", r.userName);
    // A running task takes precedence over the work; with neither, the text is emptied so that a
    // reused row does not keep its former one.
    const bool hasTask = r.roleTask && !r.roleTask->isNone();
    setText(row, "task/taskname",
            hasTask ? r.roleTask->taskName : (r.myWork ? r.myWork->workName : std::string()));
    setChildActive(row, "task", true);
    if (engine::Object* cell = row.find("shentiuicell")) {
        // Rows are reused, so the copy from the last filling has to go first. Each filling adds at
        // most one copy, so removing the first child is enough.
        if (cell->childCount() > 0)
            engine::destroyImmediate(cell->child(0));
        if (const engine::Object* body = m.object().find("shentiui")) {
            if (engine::Object* copy = engine::instantiate(*body, cell, false)) {
                copy->setLocalPosition({0.0f, 0.0f, 0.0f});
                copy->setLocalScale({1.0f, 1.0f, 1.0f});
                copy->setActive(true);
            }
        }
    }
    // Opening the window empties roleList, and a tick left on a reused row would contradict that.
    setChildActive(row, "selecticon", false);
}

// The bar "on" of a switch button shows its flag.
void showFlag(const engine::ObjectHandle& button, bool on) {
    if (engine::Object* b = button.get())
        setChildActive(*b, "on", on);
}

// Call after each change of quanXuan or bandOn, since the buttons do not follow the flags by
// themselves.
void showFlags() {
    const RoleTaskCtrlPicker* self = RoleTaskCtrlPicker::instance.get();
    if (self == nullptr)
        return;
    showFlag(self->selectAll, RoleTaskCtrlPicker::quanXuan);
    for (int b = 0; b < RoleTaskCtrlPicker::kBands; ++b)
        showFlag(self->bandButtons[b], RoleTaskCtrlPicker::bandOn[static_cast<size_t>(b)]);
}

// Every earlier listener goes: whoever opened the picker last decides what its buttons do.
void rebind(const engine::ObjectHandle& h, void (*run)()) {
    if (auto* button = buttonOf(h)) {
        button->onClick.removeAll();
        button->onClick.add([run] { run(); });
    }
}

// Binds both buttons anew at each opening, because another command, such as those of the detail
// panel, may have put its own listeners on them.
void openForTask() {
    rebind(RoleTaskCtrlPicker::btn_queding, [] { RoleTaskCtrl::confirmPicker(); });
    rebind(RoleTaskCtrlPicker::btn_quxiao, &RoleTaskCtrl::cancelPicker);
    RoleTaskCtrlPicker::showRoleTaskListMb();
}

}  // namespace

// Rows carry this component too; one without `window`, such as one added by newRow, must not
// replace `instance`.
void RoleTaskCtrlPicker::awake() {
    if (window)
        instance = engine::Ref<RoleTaskCtrlPicker>(this);
}

// Without the window or its row container it stops early, and RoleTaskCtrl gets no functions for
// this window. A missing template or button is only logged, and the setup goes on.
void RoleTaskCtrlPicker::initStaticData() {
    RoleTaskCtrl::roleList.clear();
    RoleTaskCtrlPicker* self = instance.get();
    engine::Object* w = self ? self->window.get() : nullptr;
    engine::Object* r = self ? self->rows.get() : nullptr;
    taskMb = w ? w->handle() : engine::ObjectHandle();
    taskGzs = r ? r->handle() : engine::ObjectHandle();
    if (w == nullptr || r == nullptr) {
        ZM_LOG_ERROR("ui", "the scene has no disciple picker (roletaskcanvas with its taskmb and m1/m2/gzs)");
        return;
    }
    gzYzt = engine::Engine::get().resources().loadTemplate(kRowTemplate) ? kRowTemplate : "";
    if (gzYzt.empty())
        ZM_LOG_ERROR("ui", std::string("the picker row template ") + kRowTemplate + " is missing");
    btn_queding = self->confirm;
    btn_quxiao = self->cancel;
    if (!buttonOf(btn_queding) || !buttonOf(btn_quxiao))
        ZM_LOG_ERROR("ui", "the disciple picker has no btns/btn_queding or btns/btn_quxiao");
    if (auto* b = buttonOf(self->selectAll)) {
        b->onClick.removeAll();
        b->onClick.add([] { SetAllToSelect(); });
    }
    for (int i = 0; i < kBands; ++i) {
        if (auto* b = buttonOf(self->bandButtons[i])) {
            b->onClick.removeAll();
            // `i` is captured by value, so each button keeps its own band after the loop has moved
            // on.
            b->onClick.add([i] { selectByJingJie(static_cast<Band>(i)); });
        }
    }
    RoleTaskCtrl::installWindow({&openForTask, &hide});
}

void RoleTaskCtrlPicker::showRoleTaskListMb() {
    engine::Object* w = taskMb.get();
    if (w == nullptr)
        return;
    // The call is a toggle: with the window already up it only closes it and leaves roleList as it
    // was.
    if (w->activeSelf()) {
        w->setActive(false);
        return;
    }
    w->setActive(true);
    // Selection and flags are reset before the rows are filled, so that all three start empty
    // together.
    RoleTaskCtrl::roleList.clear();
    quanXuan = false;
    bandOn.fill(false);
    showFlags();
    if (engine::Object* holder = taskGzs.get()) {
        // Puts the list back to its starting height and keeps its x, so an earlier scroll does not
        // carry over.
        const engine::Vec3 at = holder->localPosition();
        holder->setLocalPosition({at.x, 0.0f, 0.0f});
    }
    initAndUpdateTaskUiList();
}

void RoleTaskCtrlPicker::hide() {
    if (engine::Object* w = taskMb.get())
        w->setActive(false);
}

// Matches the number of rows to the number of members, then lets row i show member i. Members who
// cannot be chosen keep a hidden row, so the indices stay aligned. With 8 rows and 5 members the
// first 3 rows leave; with 3 rows and 5 members 2 are added.
void RoleTaskCtrlPicker::initAndUpdateTaskUiList() {
    engine::Object* holder = taskGzs.get();
    const ZongMenCtrl* player = ZongMenCtrl::zmc_player.get();
    if (holder == nullptr || gzYzt.empty())
        return;
    const std::vector<engine::Ref<MyRoleCtrl0>> members =
        player ? player->roleCtrlList : std::vector<engine::Ref<MyRoleCtrl0>>();
    const int want = static_cast<int>(members.size());
    engine::Object* bin = GameCtrl::laJiTong.get();
    // Each pass must lower childCount at once or the loop would not end, hence the move to another
    // parent or the immediate destruction.
    while (holder->childCount() > want) {
        engine::Object* surplus = holder->child(0);
        if (bin != nullptr) {
            surplus->setParent(bin, false);
            surplus->setActive(false);
        } else {
            engine::destroyImmediate(surplus);
        }
    }
    while (holder->childCount() < want) {
        // A failed row may leave the count unchanged, and trying again could then go on forever.
        if (newRow(*holder) == nullptr)
            return;
    }
    for (int i = 0; i < want; ++i) {
        engine::Object* row = holder->child(i);
        auto* c = row->getComponent<RoleTaskCtrlPicker>();
        MyRoleCtrl0* m = members[static_cast<size_t>(i)].get();
        const MyRole* r = m ? m->person() : nullptr;
        // A member gone meanwhile has no row to show, as a fighting or captured one.
        if (c == nullptr || r == nullptr || r->isDead || r->isInFight || r->fuLuState != 0) {
            // The row may have shown someone at the last filling, so it is switched off
            // explicitly; forShownRows then passes over it.
            row->setActive(false);
            if (c != nullptr && r == nullptr)
                c->mrc0 = nullptr;
            continue;
        }
        fillRow(*row, *c, *m, *r);
    }
}

// The tick decides the direction: a ticked row loses its tick and its entry, an unticked one gains
// both. The entry is added without a search, which relies on an unticked row having none.
void RoleTaskCtrlPicker::onRowClick() {
    MyRoleCtrl0* m = mrc0.get();
    const MyRole* r = personOf(*this);
    if (m == nullptr || r == nullptr)
        return;
    if (ticked(object())) {
        setChildActive(object(), "selecticon", false);
        deselect(*r);
    } else {
        setChildActive(object(), "selecticon", true);
        RoleTaskCtrl::roleList.emplace_back(m);
    }
}

// Empties the list and builds it again from the shown rows, so rows ticked earlier are not entered
// twice. Switching off also removes ticks set by single clicks or by a band.
void RoleTaskCtrlPicker::SetAllToSelect() {
    quanXuan = !quanXuan;
    RoleTaskCtrl::roleList.clear();
    forShownRows([](engine::Object& row, RoleTaskCtrlPicker& c) {
        setChildActive(row, "selecticon", quanXuan);
        if (quanXuan)
            RoleTaskCtrl::roleList.push_back(c.mrc0);
    });
    showFlags();
    ZM_LOG_DEBUG("ui", "SetAllToSelect:" + std::to_string(RoleTaskCtrl::roleList.size()));
}

// Both ends count, and each level from 1 to 17 falls into exactly one band: level 7 belongs to
// index 2, which covers 6 to 9. Level 0 or 18 belongs to none. The band is tested first because it
// indexes the two tables.
bool RoleTaskCtrlPicker::inBand(Band band, int level) {
    static constexpr int kLow[kBands] = {1, 2, 6, 10, 14};
    static constexpr int kHigh[kBands] = {1, 5, 9, 13, 17};
    return band >= 0 && band < kBands && level >= kLow[band] && level <= kHigh[band];
}

// Bands add up: with index 1 on, levels 2 to 5 are ticked, and index 2 adds 6 to 9. Switching
// index 1 off again clears only levels 2 to 5, including rows in it that were ticked by hand.
void RoleTaskCtrlPicker::selectByJingJie(Band band) {
    if (band < 0 || band >= kBands)
        return;
    const bool on = bandOn[band] = !bandOn[band];
    showFlags();
    forShownRows([band, on](engine::Object& row, RoleTaskCtrlPicker& c) {
        const MyRole* r = personOf(c);
        if (r == nullptr || !inBand(band, r->level))
            return;
        setChildActive(row, "selecticon", on);
        // A row may already be ticked by a click or by SetAllToSelect, and a second entry would
        // survive deselect, which removes just one.
        if (on && !selected(c.mrc0.get()))
            RoleTaskCtrl::roleList.push_back(c.mrc0);
        else if (!on)
            deselect(*r);
    });
}
