// The disciple picker on the game scene: its rows, the tick rules of rows, select-all and the
// realm filters (pressed by path), and the protocol's confirm and cancel: each ticked disciple
// checked again, each given its own copy of the task, nobody when the target has gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "agents/AgentWorld.h"
#include "agents/RoleTaskCtrl.h"
#include "agents/RosterNotice.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "newgame/GameCtrl.h"
#include "records/MyWork.h"
#include "ui/panels/RoleTaskCtrlPicker.h"

namespace {

using agent_test::AgentWorld;
using engine::ui::Pointer;

// The tests reach the window, rows and buttons by scene path. Lookups pass true as the second
// argument so that hidden objects are found too, which the checks on a closed window need.
constexpr const char* kWindow = "roletaskcanvas/taskmb";
constexpr const char* kRows = "roletaskcanvas/taskmb/m1/m2/gzs/";
constexpr const char* kBtns = "roletaskcanvas/taskmb/btns/";

class Picker : public AgentWorld {
protected:
    // The second site stands 400 units away and serves as the attack's target, so the tests need a
    // living object there until they remove a target on purpose.
    void SetUp() override {
        player = addSite(ZongMen::kSect, true);
        rival = addSite(ZongMen::kSect, false, {400, 0});
    }
    MyRoleCtrl0* member(const std::string& name, int level) {
        MyRoleCtrl0* m = addPerson(player, name);
        m->role->level = level;
        return m;
    }
    // The attack on the rival sect as the site menu prepares it.
    RoleTask attack() const {
        RoleTask t;
        t.targetType = 2;
        t.type = 2;
        t.taskName = "攻击";
        // The target is held as a handle and not as a pointer: once the object is destroyed, the
        // handle reads as null, and confirming can notice that.
        t.taskTarget = rival.ctrl->object().handle();
        return t;
    }
    // Rows are named by userId, not by the disciple's name. The parentheses build a std::string
    // first; without them two character pointers would be added, which does not compile.
    static std::string rowOf(const MyRoleCtrl0* m) {
        return kRows + ("dizi_" + std::to_string(m->role->userId));
    }
    // Null means that no row carries this disciple's id. Hidden spare rows may still sit in the
    // holder, so a null here says nothing about the holder's child count.
    static engine::Object* row(const MyRoleCtrl0* m) { return engine::find(rowOf(m), true); }
    // A disciple without a row counts as unticked, so callers may ask about fighting or captured
    // members too.
    static bool tickedRow(const MyRoleCtrl0* m) {
        engine::Object* r = row(m);
        return r && r->activeSelf() && r->find("selecticon")->activeSelf();
    }
    // Keeps the order of ticking. A reference whose disciple has gone becomes -1 instead of being
    // dropped, so a stale entry shows up as a mismatch.
    static std::vector<int> selection() {
        std::vector<int> ids;
        for (const auto& ref : RoleTaskCtrl::roleList)
            ids.push_back(ref ? ref->role->userId : -1);
        return ids;
    }
    static bool windowShown() { return engine::find(kWindow, true)->activeSelf(); }

    Site player, rival;
};

TEST_F(Picker, OpeningListsTheFreeDisciplesAndTogglesTheWindow) {
    MyRoleCtrl0* a = member("甲", 3);
    MyRoleCtrl0* b = member("乙", 7);
    MyRoleCtrl0* fighting = member("丙", 3);
    MyRoleCtrl0* captured = member("丁", 3);
    fighting->role->isInFight = true;
    captured->role->fuLuState = 1;
    // 乙 has only work and 甲 has a task, so the two rows cover both sources of the task text: the
    // task's name for 甲, the work's name for 乙.
    b->role->myWork->workName = "炼丹";
    RoleTask gather;
    gather.type = 25;
    gather.taskName = "药园采药";
    a->role->roleTask = RecordRef<RoleTask>(gather);

    EXPECT_FALSE(windowShown());
    // A leftover entry is planted before opening, so the empty list afterwards proves that opening
    // clears it.
    RoleTaskCtrl::roleList.emplace_back(b);
    RoleTaskCtrl::openPicker(attack());
    ASSERT_TRUE(windowShown());
    EXPECT_TRUE(RoleTaskCtrl::roleList.empty()) << "showing empties the selection";
    engine::Object* holder = engine::find(kRows, true);
    // Four members make four rows although only two can be picked; the other two rows, at index 2
    // and 3, stay hidden and answer to no disciple's name.
    EXPECT_EQ(holder->childCount(), 4);
    for (MyRoleCtrl0* m : {a, b}) {
        engine::Object* r = row(m);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->activeSelf());
        EXPECT_EQ(r->find("name")->getComponent<engine::ui::Text>()->text(), m->role->userName);
        EXPECT_TRUE(r->find("task")->activeSelf());
        EXPECT_FALSE(r->find("selecticon")->activeSelf());
        engine::Object* cell = r->find("shentiuicell");
        ASSERT_EQ(cell->childCount(), 1) << "a copy of the body";
        EXPECT_NE(cell->child(0)->find("ui/role"), nullptr);
    }
    EXPECT_EQ(row(a)->find("task/taskname")->getComponent<engine::ui::Text>()->text(), "药园采药");
    EXPECT_EQ(row(b)->find("task/taskname")->getComponent<engine::ui::Text>()->text(), "炼丹");
    EXPECT_EQ(row(fighting), nullptr) << "no shown row";
    EXPECT_EQ(row(captured), nullptr);
    EXPECT_EQ(holder->child(2)->activeSelf(), false);
    EXPECT_EQ(holder->child(3)->activeSelf(), false);

    // Open again: it closes; a third time it opens with the rows refilled, one body each.
    RoleTaskCtrl::openPicker(attack());
    EXPECT_FALSE(windowShown());
    // Freed while the window is closed, so the next opening has to judge availability anew to give
    // this disciple a row.
    captured->role->fuLuState = 0;
    RoleTaskCtrl::openPicker(attack());
    ASSERT_NE(row(captured), nullptr);
    // Refilling must replace the earlier body copy; adding to it would leave two bodies in the
    // cell after the second showing.
    EXPECT_EQ(row(a)->find("shentiuicell")->childCount(), 1);

    // Fewer members: the surplus rows leave from the front for the discard holder, hidden.
    player.ctrl->roleCtrlList.resize(1);
    // The window is still open here, and opening toggles, so without this cancel the next call
    // would close it instead of refilling the rows.
    RoleTaskCtrl::cancelPicker();
    RoleTaskCtrl::openPicker(attack());
    EXPECT_EQ(holder->childCount(), 1);
    // Surplus rows leave from the front, so the row that stays was not the first one before; it
    // must have been bound to 甲 again.
    EXPECT_TRUE(row(a)->activeSelf());
    engine::Object* bin = GameCtrl::laJiTong.get();
    ASSERT_NE(bin, nullptr);
    // Counts only hidden children with the picker component, since the discard holder may contain
    // other things. Four rows less one member leaves 3.
    int parked = 0;
    for (int i = 0; i < bin->childCount(); ++i)
        parked +=
            bin->child(i)->getComponent<RoleTaskCtrlPicker>() != nullptr && !bin->child(i)->activeSelf();
    EXPECT_EQ(parked, 3);
}

TEST_F(Picker, RowsSelectAllAndFiltersTickByTheirRules) {
    // A mortal, two of the first realm (one fighting, one captured), one at level 18, one of the
    // second realm. Actions: a row by name, "all", or a filter button.
    struct Case {
        const char* what;
        std::vector<std::string> actions;
        std::vector<std::string> selected;  // in selection order
    };
    // Levels are 甲 1, 乙 2, 丙 5 (fighting), 丁 3 (captured), 戊 9, 己 18. For example, 戊 by hand and
    // then btn_lianQi (levels 2 to 5) gives 戊, 乙: the hand tick stays first, and 丙 and 丁 are in
    // the band but have no row.
    const std::vector<Case> cases = {
        {"a hand tick, then its filter on: selected once", {"乙", "btn_lianQi"}, {"乙"}},
        {"its filter off again unticks it", {"乙", "btn_lianQi", "btn_lianQi"}, {}},
        {"a second click unticks", {"甲", "乙", "甲"}, {"乙"}},
        {"a filter ticks its band only, without emptying first", {"戊", "btn_lianQi"}, {"戊", "乙"}},
        {"select-all ticks every shown row", {"all"}, {"甲", "乙", "戊", "己"}},
        {"select-all off empties, also what a filter ticked", {"btn_fanRen", "all", "all"}, {}},
        {"select-all after hand ticks starts again", {"己", "all"}, {"甲", "乙", "戊", "己"}},
        {"level 18 by no filter",
         {"btn_fanRen", "btn_lianQi", "btn_zhuJi", "btn_jinDan", "btn_yuanYing"},
         {"甲", "乙", "戊"}},
        {"level 18 by hand", {"己"}, {"己"}},
        {"the fighting and the captured cannot be ticked", {"丙", "丁", "btn_lianQi"}, {"乙"}},
        {"a filter on and a click on its row unticks", {"btn_zhuJi", "戊"}, {}},
    };
    std::map<std::string, MyRoleCtrl0*> by;
    for (auto [name, level] : std::vector<std::pair<const char*, int>>{
             {"甲", 1}, {"乙", 2}, {"丙", 5}, {"丁", 3}, {"戊", 9}, {"己", 18}})
        by[name] = member(name, level);
    by["丙"]->role->isInFight = true;
    by["丁"]->role->fuLuState = 1;

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case leaves the window open, and opening an open picker would shut it.
        // Cancelling first makes each case start from a fresh opening.
        RoleTaskCtrl::cancelPicker();
        RoleTaskCtrl::openPicker(attack());
        ASSERT_TRUE(windowShown());
        for (const std::string& a : c.actions) {
            // A press on a row must succeed exactly when the row exists, so for 丙 and 丁 the click
            // is expected to return false.
            if (a == "all")
                EXPECT_TRUE(Pointer::click(std::string(kBtns) + "btn_quanXuan"));
            else if (a.rfind("btn_", 0) == 0)
                EXPECT_TRUE(Pointer::click(kBtns + a));
            else
                EXPECT_EQ(Pointer::click(rowOf(by[a])), row(by[a]) != nullptr) << a;
        }
        // Each switch shows its flag: on after an odd number of presses since the opening.
        for (const char* b :
             {"btn_quanXuan", "btn_fanRen", "btn_lianQi", "btn_zhuJi", "btn_jinDan", "btn_yuanYing"}) {
            const std::string key = std::string(b) == "btn_quanXuan" ? "all" : b;
            // The flag follows the presses, not the ticks. With btn_fanRen, all, all, the
            // selection ends empty, yet btn_fanRen was pressed once and still shows on, while
            // select-all, pressed twice, shows off.
            const bool on = std::count(c.actions.begin(), c.actions.end(), key) % 2 == 1;
            EXPECT_EQ(engine::find(kBtns + std::string(b) + "/on", true)->activeSelf(), on) << b;
        }
        std::vector<int> want;
        for (const std::string& n : c.selected)
            want.push_back(by[n]->role->userId);
        // Comparing whole vectors checks order and duplicates as well, so a disciple ticked by
        // hand and again by a filter would fail here.
        EXPECT_EQ(selection(), want);
        // The marks on the rows must agree with the list, including for disciples who should not
        // be selected.
        for (auto& [name, m] : by) {
            const bool in = std::find(c.selected.begin(), c.selected.end(), name) != c.selected.end();
            EXPECT_EQ(tickedRow(m), in) << name;
        }
    }
}

TEST_F(Picker, TheRealmBandsEndAtTheirEdges) {
    using B = RoleTaskCtrlPicker::Band;
    struct Edge {
        int level;
        int band;  // -1: none
    };
    // Both ends of each band and the levels just outside: 1 alone, 2 to 5, 6 to 9, 10 to 13, 14 to
    // 17. Levels 0, 18 and 21 belong to none.
    const Edge edges[] = {
        {0, -1},        {1, B::kFanRen},  {2, B::kLianQi},  {5, B::kLianQi},    {6, B::kZhuJi},
        {9, B::kZhuJi}, {10, B::kJinDan}, {13, B::kJinDan}, {14, B::kYuanYing}, {17, B::kYuanYing},
        {18, -1},       {21, -1}};
    // Each level is tried against every band, so an overlap fails as well as a gap. Level 5 must
    // be true for kLianQi only; a band of -1 equals no index, so all answers must be false.
    for (const Edge& e : edges)
        for (int b = 0; b < B::kBands; ++b)
            EXPECT_EQ(RoleTaskCtrlPicker::inBand(static_cast<B>(b), e.level), b == e.band)
                << "level " << e.level << " band " << b;
}

TEST_F(Picker, ConfirmGivesEachCheckedDiscipleItsOwnCopyAndRefreshesTheRoster) {
    MyRoleCtrl0* a = member("甲", 3);
    MyRoleCtrl0* b = member("乙", 3);
    MyRoleCtrl0* dead = member("丙", 3);
    MyRoleCtrl0* captured = member("丁", 3);
    MyRoleCtrl0* fighting = member("戊", 3);
    MyRoleCtrl0* left = member("己", 3);
    std::vector<int> refreshed;
    // The first hook records whose roster cell is refreshed. It refers to the local vector, so the
    // hooks installed before are kept for putting back.
    const auto old = RosterNotice::install(
        {[&refreshed](MyRoleCtrl0& m) { refreshed.push_back(m.role->userId); }, nullptr, nullptr, nullptr});
    // Work type 1 is a known start: clearing turns it into 9, which makes the clearing visible
    // after confirming.
    for (MyRoleCtrl0* m : {a, b})
        m->role->myWork->workType = 1;

    const RoleTask t = attack();
    RoleTaskCtrl::openPicker(t);
    EXPECT_TRUE(Pointer::click(std::string(kBtns) + "btn_quanXuan"));
    ASSERT_EQ(RoleTaskCtrl::roleList.size(), 6u);
    // After the ticks: one died, one was captured, one entered a battle, one left the sect.
    dead->role->isDead = true;
    captured->role->fuLuState = 1;
    fighting->role->isInFight = true;
    left->zmCtrl = engine::Ref<ZongMenCtrl>(rival.ctrl);
    // Drops whatever was recorded while opening and ticking, so the counts below belong to the
    // confirm alone.
    refreshed.clear();
    EXPECT_TRUE(Pointer::click(std::string(kBtns) + "btn_queding"));

    EXPECT_FALSE(windowShown());
    EXPECT_TRUE(RoleTaskCtrl::roleList.empty());
    EXPECT_FALSE(RoleTaskCtrl::roleTaskSelect);
    for (MyRoleCtrl0* m : {dead, captured, fighting, left})
        EXPECT_FALSE(m->role->roleTask) << m->role->userName << " skipped";
    // Stops the test before the records are dereferenced below.
    ASSERT_TRUE(a->role->roleTask && b->role->roleTask);
    EXPECT_NE(a->role->roleTask.get(), b->role->roleTask.get()) << "two records";
    for (MyRoleCtrl0* m : {a, b}) {
        const RoleTask& got = *m->role->roleTask;
        EXPECT_EQ(got.id, t.id) << "one serial, the template's";
        EXPECT_EQ(got.type, 2);
        EXPECT_EQ(got.taskName, "攻击");
        EXPECT_EQ(got.targetType, 2);
        EXPECT_EQ(got.taskTarget.get(), &rival.ctrl->object());
        EXPECT_DOUBLE_EQ(got.shiXiaoTime, 30) << "the record's default: no expiry of the table";
        EXPECT_EQ(m->role->myWork->workType, 9) << "the work was cleared";
    }
    // With a shared record, 乙 would read 40 here as well.
    a->role->roleTask->currentGongZuoLiang = 40;
    EXPECT_EQ(b->role->roleTask->currentGongZuoLiang, 0) << "own progress";
    // Cleared (which refreshes too) and then refreshed for the new task: the given ones only.
    EXPECT_EQ(std::count(refreshed.begin(), refreshed.end(), a->role->userId), 2);
    EXPECT_EQ(std::count(refreshed.begin(), refreshed.end(), dead->role->userId), 0);

    // The site menu's confirm leaves the roster to the agents.
    RoleTaskCtrl::openPicker(attack(), false);
    EXPECT_TRUE(Pointer::click(rowOf(a)));
    refreshed.clear();
    // The return value is the number of disciples who were given the task, here the single ticked
    // one.
    EXPECT_EQ(RoleTaskCtrl::confirmPicker(), 1);
    EXPECT_EQ(refreshed, std::vector<int>{a->role->userId}) << "only the clearing's refresh";
    RosterNotice::install(old);
}

TEST_F(Picker, CancelReopenAndAVanishedTargetGiveTheTaskToNobody) {
    MyRoleCtrl0* a = member("甲", 3);
    a->role->myWork->workType = 1;
    RoleTaskCtrl::openPicker(attack());
    EXPECT_TRUE(Pointer::click(rowOf(a)));
    EXPECT_TRUE(Pointer::click(std::string(kBtns) + "btn_quxiao"));
    EXPECT_FALSE(windowShown());
    EXPECT_FALSE(RoleTaskCtrl::roleTaskSelect);
    RoleTaskCtrl::openPicker(attack());
    EXPECT_FALSE(tickedRow(a)) << "no ticks after reopening";
    // Confirming with nothing ticked must do nothing, which also shows that the tick made before
    // the cancel did not survive.
    EXPECT_TRUE(Pointer::click(std::string(kBtns) + "btn_queding"));
    EXPECT_FALSE(a->role->roleTask) << "confirming at once gives the task to no one";

    // The target goes while the picker is open: nobody gets the task, nobody's work is cleared.
    engine::Object* door = child(roles, "door", {0, 150});
    RoleTask t;
    t.targetType = 5;
    t.type = 40;
    // A separate node serves as the target, so it can be destroyed without touching either sect.
    t.taskTarget = area("node", {0, 200}, roles, door)->handle();
    RoleTaskCtrl::openPicker(t);
    EXPECT_TRUE(Pointer::click(rowOf(a)));
    engine::destroyImmediate(t.taskTarget.get());
    EXPECT_EQ(RoleTaskCtrl::confirmPicker(), 0);
    EXPECT_FALSE(a->role->roleTask);
    // Still 1 and not 9: the target has to be checked before any work is cleared, or disciples
    // would lose their work for a task they never get.
    EXPECT_EQ(a->role->myWork->workType, 1);
    // The window closes and the selection empties even when nobody was given the task.
    EXPECT_FALSE(windowShown());
    EXPECT_TRUE(RoleTaskCtrl::roleList.empty());

    // A disciple gone from the world after its tick reads as none.
    RoleTaskCtrl::openPicker(attack());
    EXPECT_TRUE(Pointer::click(rowOf(a)));
    // The pointer a dangles from here on, so only the returned count is checked. The list's own
    // reference reads as null and is passed over.
    engine::destroyImmediate(&a->object());
    EXPECT_EQ(RoleTaskCtrl::confirmPicker(), 0);
}

TEST_F(Picker, OpeningRebindsConfirmAndCancelToTheProtocol) {
    MyRoleCtrl0* a = member("甲", 3);
    int foreign = 0;
    auto* confirm =
        engine::find(std::string(kBtns) + "btn_queding", true)->getComponent<engine::ui::Button>();
    // Added before opening, this listener stands for one left by other code. It must not run,
    // while the task reaching 甲 shows that the protocol's own listener does.
    confirm->onClick.add([&foreign] { ++foreign; });
    RoleTaskCtrl::openPicker(attack());
    EXPECT_TRUE(Pointer::click(rowOf(a)));
    EXPECT_TRUE(Pointer::click(std::string(kBtns) + "btn_queding"));
    EXPECT_EQ(foreign, 0) << "an earlier listener was removed";
    EXPECT_TRUE(a->role->roleTask);
}

}  // namespace
