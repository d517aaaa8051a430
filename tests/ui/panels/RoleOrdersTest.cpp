// The work window's orders to an own disciple, pressed by path or called as the panel binds them:
// the refusals by state with their exact tips, the work they set, pause, come home, ransom through
// the picker, flee, and the expulsion with its teardown, confirmed, cancelled and refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "agents/RoleTaskCtrl.h"
#include "agents/RosterNotice.h"
#include "battles/AutoZhanDouCtrl.h"
#include "battles/RoleFightCtrl.h"
#include "records/MyTime.h"
#include "records/MyWork.h"
#include "ui/panels/DetailPanelWorld.h"
#include "ui/panels/MainBtnCtrl.h"
#include "ui/panels/RoleTaskCtrlPicker.h"
#include "ui/panels/WorkPlanCtrl.h"
#include "ui/panels/ZhiYeCtrl.h"

namespace {

using detail_test::DetailPanelWorld;

// Scoped, so State::kDead and the tip constant kDead below can share a name. The test labels print
// the state as its number, kDead 0 to kFree 3.
enum class State { kDead, kFighting, kCaptive, kFree };

// The tips are compared as whole strings, slash included, so a change of wording in the panel must
// be made here too.
constexpr const char* kDead = "命令失败/该弟子已经死亡";
constexpr const char* kFighting = "命令失败/该弟子正在战斗中";
constexpr const char* kCaptive = "命令失败/该弟子已被别的宗门俘虏";

// The order handlers are static and take no argument: they act on the disciple that open() last
// put in the panel, so each test opens one before it gives an order.
class Orders : public DetailPanelWorld {
protected:
    // Starts at work 1 with its matching name, so a test can tell a refused order by the work
    // still being 1.
    MyRoleCtrl0* disciple(const std::string& name = "甲") {
        MyRoleCtrl0* m = addPerson(player, name);
        m->role->myWork->workType = 1;
        m->role->myWork->workName = "炼丹";
        return m;
    }
    // Death and fighting are assigned both ways, but the captive fields are only ever set: calling
    // this with kFree does not release a captive. Use a new disciple for each state.
    void putIn(MyRoleCtrl0* m, State s) {
        MyRole& r = *m->role;
        r.isDead = s == State::kDead;
        r.isInFight = s == State::kFighting;
        // Captivity takes both fields. The ransom order finds the captor through the sect id, so
        // the flag alone would not be enough for it.
        if (s == State::kCaptive) {
            r.fuLuState = 1;
            r.zmId_FuLu = rival.zm().zmId;
        }
    }
    // The type decides whether the record counts as a task at all: type 2 does, while type 0 reads
    // as a blank one. Target type 2 sets it apart from the ransom, which has 1.
    static RoleTask task(int id, int type) {
        RoleTask t;
        t.id = id;
        t.type = type;
        t.taskName = "攻击";
        t.targetType = 2;
        return t;
    }
    static bool pickerShown() { return RoleTaskCtrlPicker::taskMb.get()->activeSelf(); }
};

// Runs 14 orders in 4 states, 56 pairs, each on its own disciple. 35 of the pairs expect a tip and
// then prove that nothing moved; the other 21 only prove that no tip came.
TEST_F(Orders, EachOrderInEachStateRefusesWithItsTipAndChangesNothing) {
    struct Order {
        const char* name;
        void (*fn)();
        const char* dead;
        const char* fighting;
        const char* captive;
    };
    // An empty string means that no tip is due. A captive may be ransomed, so baoshi has none
    // there; taopao gives up silently; quzhu only opens its confirmation, and its refusal comes at
    // the confirm.
    const Order orders[] = {
        {"liandan", &RoleDetailCtrl2::goLianDan, kDead, kFighting, kCaptive},
        {"lianqi", &RoleDetailCtrl2::goLianQi, kDead, kFighting, kCaptive},
        {"caiyao", &RoleDetailCtrl2::goCaiYao, kDead, kFighting, kCaptive},
        {"caikuang", &RoleDetailCtrl2::goCaiKuang, kDead, kFighting, kCaptive},
        {"xiulian", &RoleDetailCtrl2::goXiuLian, kDead, kFighting, kCaptive},
        {"yanjiu", &RoleDetailCtrl2::goYanJiu, kDead, kFighting, kCaptive},
        {"lingwu", &RoleDetailCtrl2::goLingWu, kDead, kFighting, kCaptive},
        {"xiehuo", &RoleDetailCtrl2::goXieHuo, kDead, kFighting, kCaptive},
        {"kongxian", &RoleDetailCtrl2::goKongXian, kDead, kFighting, kCaptive},
        {"fanhui", &RoleDetailCtrl2::goZhaoHui, kDead, kFighting, kCaptive},
        {"zanting", &RoleDetailCtrl2::goZanTing, kDead, kFighting, kCaptive},
        {"baoshi", &RoleDetailCtrl2::goBaoShi, kDead, kFighting, ""},
        {"taopao", &RoleDetailCtrl2::goTaoPao, "", "", ""},
        {"quzhu", &RoleDetailCtrl2::quZhu, "", "", ""},
    };
    for (const State s : {State::kDead, State::kFighting, State::kCaptive, State::kFree}) {
        for (const Order& o : orders) {
            MyRoleCtrl0* m = open(disciple());
            // Set after the panel is open, so the order has to read the state when it is pressed.
            putIn(m, s);
            // Kept so that the reference can be compared after the order; an accepted work order
            // would have dropped this task.
            const RecordRef<RoleTask> before = RoleTask(task(77, 2));
            m->role->roleTask = before;
            o.fn();
            // Picks the column for the state: baoshi in kFighting wants the fighting tip, in
            // kCaptive an empty one, and in kFree every order wants an empty one.
            const char* want = s == State::kDead       ? o.dead
                               : s == State::kFighting ? o.fighting
                               : s == State::kCaptive  ? o.captive
                                                       : "";
            const std::string label =
                std::string(o.name) + " in state " + std::to_string(static_cast<int>(s));
            EXPECT_EQ(lastTip(), want) << label;
            // Without a tip the order may have gone through and rightly changed the work or the
            // task, so the checks below do not apply.
            if (std::string(want).empty())
                continue;
            // Work 1 is also what liandan itself sets, so for that order it is the unchanged task
            // that shows the refusal.
            EXPECT_EQ(m->role->myWork->workType, 1) << label;
            EXPECT_TRUE(m->role->roleTask == before) << label;
            EXPECT_FALSE(m->role->isStop) << label;
            EXPECT_FALSE(pickerShown()) << label;
        }
    }
}

TEST_F(Orders, WorkButtonsSetTheirWorkAndTheRowReadsItsName) {
    struct Case {
        const char* button;
        int workType;
        const char* row;
    };
    // kongxian and fanhui both end in work 9 and read the same in the row; they differ in where
    // the disciple is sent, which the come-home test covers.
    const Case cases[] = {{"liandan", 1, "炼丹"},  {"lianqi", 2, "炼器"},  {"caiyao", 3, "采药"},
                          {"caikuang", 4, "采矿"}, {"xiulian", 6, "修练"}, {"yanjiu", 7, "研究"},
                          {"lingwu", 10, "领悟"},  {"xiehuo", 51, "卸货"}, {"kongxian", 9, "空闲"},
                          {"fanhui", 9, "空闲"}};
    std::vector<const MyRoleCtrl0*> refreshed;
    // The hook writes to a local vector, so the former hooks are kept and put back at the end;
    // left installed, it would refer to a vector that is gone.
    const RosterNotice::Hooks old =
        RosterNotice::install({[&](MyRoleCtrl0& m) { refreshed.push_back(&m); }, nullptr, nullptr, nullptr});
    for (const Case& c : cases) {
        MyRoleCtrl0* m = open(disciple());
        // Each disciple starts with work 2, paused and with a task, so the press has to clear the
        // pause and the task as well as set the work. For lianqi the number is already right, and
        // the row shows the change from 炼丹 to 炼器.
        m->role->myWork->workType = 2;
        m->role->isStop = true;
        m->role->roleTask = RoleTask(task(5, 2));
        // Drops notices raised while the disciple was made and opened; only those from the press
        // count.
        refreshed.clear();
        ASSERT_TRUE(click(std::string("gongzuo_mb/") + c.button)) << c.button;
        EXPECT_EQ(m->role->myWork->workType, c.workType) << c.button;
        EXPECT_EQ(text("basic/gzs/gongzuo/gongzuo_value"), c.row) << c.button;
        EXPECT_FALSE(RoleDetailCtrl2::hasTask(*m->role)) << c.button;
        EXPECT_FALSE(m->role->isStop) << c.button;
        // Looks for at least one notice, since an order may refresh the same cell more than once.
        EXPECT_NE(std::find(refreshed.begin(), refreshed.end(), m), refreshed.end()) << c.button;
        EXPECT_EQ(lastTip(), "") << c.button;
    }
    RosterNotice::install(old);
}

// With nothing left to gain, the cultivation order falls through to idle: work 9 and not 6.
TEST_F(Orders, CultivatingAtFullCultivationLeavesTheDiscipleIdle) {
    MyRoleCtrl0* m = open(disciple());
    m->role->currentXiuWei = m->role->xiuWeiMax;
    RoleDetailCtrl2::goXiuLian();
    EXPECT_EQ(m->role->myWork->workType, 9);
    EXPECT_EQ(text("basic/gzs/gongzuo/gongzuo_value"), "空闲");
}

TEST_F(Orders, PauseTwiceStopsForAThousandSecondsThenResumes) {
    MyRoleCtrl0* m = open(disciple());
    m->role->roleTask = RoleTask(task(9, 0));  // a blank record, as a load leaves it: no task
    ASSERT_TRUE(click("gongzuo_mb/zanting"));
    EXPECT_TRUE(m->role->isStop);
    // The end time is summed in single precision and then widened, so the expected value must
    // round the same way: a clock of 0.1 gives about 1000.09998, not 1000.1. The clock must also
    // not advance between the press and this line.
    EXPECT_EQ(m->role->stopEndTime, static_cast<double>(static_cast<float>(MyTime::scaledNow()) + 1000.0f));
    // The row shows the pause in place of the work's name; the record keeps its work, which is how
    // the second press can bring 炼丹 back.
    EXPECT_EQ(text("basic/gzs/gongzuo/gongzuo_value"), "暂停");
    EXPECT_EQ(m->role->myWork->workType, 1) << "the work stays";
    ASSERT_TRUE(click("gongzuo_mb/zanting"));
    EXPECT_FALSE(m->role->isStop);
    EXPECT_EQ(text("basic/gzs/gongzuo/gongzuo_value"), "炼丹");
}

TEST_F(Orders, ComeHomeSendsAnIdleDiscipleToTheInterior) {
    MyRoleCtrl0* m = open(disciple());
    m->role->myWork->workType = 9;
    m->role->myWork->workName = "空闲";
    // Emptied so that the target found afterwards can only come from the order. The disciple is
    // idle already, so there is no work to end and the walk must still be set.
    m->routeCtrl->targetObject = {};
    RoleDetailCtrl2::goZhaoHui();
    EXPECT_EQ(routeTarget(m), &player.nb->object());
    EXPECT_EQ(text("basic/gzs/gongzuo/gongzuo_value"), "空闲");
}

TEST_F(Orders, RansomGivesEachPickedDiscipleItsOwnCopyWithOneSerial) {
    MyRoleCtrl0* captive = disciple("俘");
    std::vector<MyRoleCtrl0*> helpers = {disciple("一"), disciple("二"), disciple("三")};
    MyRoleCtrl0* late = disciple("四");
    putIn(captive, State::kCaptive);
    open(captive);
    ASSERT_TRUE(shown("gongzuo_mb/baoshi"));
    ASSERT_TRUE(click("gongzuo_mb/baoshi"));
    ASSERT_TRUE(pickerShown());
    // The confirm clears the static selection; this reference keeps the record readable so that
    // the copies' ids can be compared with it.
    const RecordRef<RoleTask> pending = RoleTaskCtrl::roleTaskSelect;
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->type, 43);
    EXPECT_EQ(pending->taskName, "解救");
    EXPECT_EQ(pending->targetType, 1);
    // The first target is the captive's figure and the second the captor sect's, found from the
    // sect id that putIn stored.
    EXPECT_EQ(pending->taskTarget.get(), &captive->object());
    EXPECT_EQ(pending->target2.get(), &rival.ctrl->object());
    // Filling the list directly stands in for ticking the disciples in the picker.
    for (MyRoleCtrl0* h : helpers)
        RoleTaskCtrl::roleList.emplace_back(h);
    RoleTaskCtrl::roleList.emplace_back(late);
    late->role->isInFight = true;  // since it was ticked: checked again at the confirm
    ASSERT_TRUE(engine::ui::Pointer::click("roletaskcanvas/taskmb/btns/btn_queding"));
    EXPECT_FALSE(pickerShown());
    EXPECT_FALSE(RoleTaskCtrl::roleTaskSelect);
    EXPECT_TRUE(RoleTaskCtrl::roleList.empty());
    for (MyRoleCtrl0* h : helpers) {
        ASSERT_TRUE(h->role->roleTask) << h->role->userName;
        EXPECT_EQ(h->role->roleTask->id, pending->id);
        EXPECT_EQ(h->role->roleTask->type, 43);
        EXPECT_EQ(h->role->myWork->workType, 9) << "its former work ended";
    }
    // The copies share an id but are separate records. The write below proves it: 50 on the first
    // helper leaves the second at 0.
    EXPECT_FALSE(helpers[0]->role->roleTask == helpers[1]->role->roleTask) << "own progress each";
    helpers[0]->role->roleTask->currentGongZuoLiang = 50;
    EXPECT_EQ(helpers[1]->role->roleTask->currentGongZuoLiang, 0);
    EXPECT_FALSE(RoleDetailCtrl2::hasTask(*late->role));
    EXPECT_FALSE(RoleDetailCtrl2::hasTask(*captive->role));
}

TEST_F(Orders, RansomWithoutCaptorStopsSilently) {
    MyRoleCtrl0* captive = disciple();
    putIn(captive, State::kCaptive);
    // Matches no sect, so the search for a captor fails before a task or the picker is made.
    captive->role->zmId_FuLu = "nowhere";
    open(captive);
    RoleDetailCtrl2::goBaoShi();
    EXPECT_FALSE(pickerShown());
    EXPECT_FALSE(RoleTaskCtrl::roleTaskSelect);
    EXPECT_EQ(lastTip(), "");
}

TEST_F(Orders, CancelDropsAPersonTaskAndAlwaysHides) {
    MyRoleCtrl0* captive = disciple();
    MyRoleCtrl0* helper = disciple("乙");
    putIn(captive, State::kCaptive);
    open(captive);
    RoleDetailCtrl2::goBaoShi();
    RoleTaskCtrl::roleList.emplace_back(helper);
    ASSERT_TRUE(engine::ui::Pointer::click("roletaskcanvas/taskmb/btns/btn_quxiao"));
    EXPECT_FALSE(pickerShown());
    EXPECT_FALSE(RoleTaskCtrl::roleTaskSelect);
    EXPECT_TRUE(RoleTaskCtrl::roleList.empty());
    // A pending site task is not this panel's: cancel only hides the window.
    RoleTaskCtrl::openPicker(task(0, 2));
    RoleTaskCtrl::roleList.emplace_back(helper);
    RoleDetailCtrl2::quxiao();
    EXPECT_FALSE(pickerShown());
    EXPECT_TRUE(RoleTaskCtrl::roleTaskSelect);
    EXPECT_EQ(RoleTaskCtrl::roleList.size(), 1u);
    // The picker's task and list are static and the cancel above left them filled, so they are let
    // go before the test ends.
    RoleTaskCtrl::cancelPicker();
}

TEST_F(Orders, FleeOrdersTheFighterBackOnlyWhileFightingFreeAndAlive) {
    for (const State s : {State::kDead, State::kCaptive, State::kFree, State::kFighting}) {
        MyRoleCtrl0* m = open(disciple());
        putIn(m, s);
        // Captive and fighting at once, so that captivity alone has to stop the flight.
        if (s == State::kCaptive)
            m->role->isInFight = true;
        auto* fighter = m->object().getComponent<RoleFightCtrl>();
        ASSERT_NE(fighter, nullptr);
        RoleDetailCtrl2::goTaoPao();
        EXPECT_EQ(fighter->isCheTui, s == State::kFighting) << static_cast<int>(s);
        EXPECT_EQ(lastTip(), "");
    }
}

TEST_F(Orders, FleeInABattleWalksToTheOwnSidesSpawnArea) {
    AutoZhanDouCtrl* zd = AutoZhanDouCtrl::createWar0(player.ctrl, rival.ctrl, 2,
                                                      roles->getComponent<AreaNodeCtrl>(), {40, -30, 0});
    ASSERT_NE(zd, nullptr);
    MyRoleCtrl0* attacker = disciple("攻");
    MyRoleCtrl0* defender = disciple("守");
    ASSERT_TRUE(zd->addRole(attacker, 1));
    ASSERT_TRUE(zd->addRole(defender, 2));
    // Both fighters belong to the player's sect, so the spawn area must follow the side given to
    // addRole: side 1 goes to chushidian1, side 2 to chushidian2.
    for (const auto& [m, spawn] : {std::pair{attacker, "chushidian1"}, std::pair{defender, "chushidian2"}}) {
        open(m);
        ASSERT_TRUE(m->role->isInFight);
        ASSERT_TRUE(click("gongzuo_mb/taopao"));
        EXPECT_TRUE(m->object().getComponent<RoleFightCtrl>()->isCheTui) << spawn;
        EXPECT_EQ(routeTarget(m), zd->realZhanChang.get()->find(spawn)) << spawn;
        EXPECT_EQ(lastTip(), "");
    }
}

// Records each disciple reported through the third roster hook. The hook holds this fixture, so
// TearDown must put the former hooks back before the fixture is gone.
class Expel : public Orders {
protected:
    void SetUp() override {
        old = RosterNotice::install(
            {nullptr, nullptr, [this](MyRoleCtrl0& m) { removed.push_back(&m); }, nullptr});
    }
    void TearDown() override { RosterNotice::install(old); }
    RosterNotice::Hooks old;
    // The addresses are only compared, never followed, as the disciple may already be destroyed.
    std::vector<const MyRoleCtrl0*> removed;
};

TEST_F(Expel, CancelLeavesTheDiscipleAsItWas) {
    MyRoleCtrl0* m = open(disciple());
    // The pause and the task are there to be lost: neither the first press nor the cancel may
    // begin the teardown.
    m->role->isStop = true;
    const RecordRef<RoleTask> t = RoleTask(task(3, 2));
    m->role->roleTask = t;
    ASSERT_TRUE(click("gongzuo_mb/quzhu"));
    EXPECT_TRUE(shown("gongzuo_mb/quzhutip"));
    EXPECT_TRUE(m->role->isStop);
    EXPECT_TRUE(m->role->roleTask == t);
    ASSERT_TRUE(click("gongzuo_mb/quzhutip/quxiao"));
    EXPECT_FALSE(shown("gongzuo_mb/quzhutip"));
    EXPECT_TRUE(m->role->isStop);
    EXPECT_TRUE(m->role->roleTask == t);
    EXPECT_EQ(m->role->myWork->workType, 1);
    EXPECT_EQ(player.ctrl->roleCtrlList.size(), 1u);
}

TEST_F(Expel, ConfirmTearsTheDiscipleDownBeforeDestroyingIt) {
    MyRoleCtrl0* stays = disciple("留");
    MyRoleCtrl0* m = open(disciple("走"));
    // Taken before the expulsion, because m must not be followed once it is destroyed. The handles
    // then read null, while the record reference outlives the figure and can still be asked about
    // its sect.
    const engine::ObjectHandle figure = m->object().handle();
    const engine::ObjectHandle bag = m->myBag;
    const engine::ObjectHandle skills = m->jiNengs;
    const RecordRef<MyRole> record = m->role;
    // Both are ticked in the picker, so the expulsion has to take out its own entry and leave the
    // other.
    RoleTaskCtrl::roleList.emplace_back(m);
    RoleTaskCtrl::roleList.emplace_back(stays);
    ASSERT_TRUE(click("gongzuo_mb/quzhu"));
    ASSERT_TRUE(click("gongzuo_mb/quzhutip/queding"));
    EXPECT_FALSE(shown("gongzuo_mb/quzhutip"));
    EXPECT_EQ(removed, std::vector<const MyRoleCtrl0*>{m});
    EXPECT_EQ(player.ctrl->roleCtrlList.size(), 1u);
    EXPECT_EQ(player.zm().roleList.size(), 1u);
    EXPECT_TRUE(player.ctrl->memberListsAgree());
    EXPECT_EQ(RoleTaskCtrl::roleList.size(), 1u);
    EXPECT_EQ(RoleTaskCtrl::roleList[0].get(), stays);
    EXPECT_EQ(RoleDetailCtrl2::currentMrc0.get(), nullptr);
    EXPECT_EQ(RoleDetailCtrl2::shown(), nullptr);
    EXPECT_FALSE(shown("basic"));
    EXPECT_FALSE(shown("gongzuo_mb"));
    EXPECT_TRUE(record->getZongMen() == nullptr);
    EXPECT_TRUE(record->isRemoved());
    // Lets the engine finish the destruction before the handles are read.
    for (int i = 0; i < 3; ++i)
        engine.step(kFrame);
    EXPECT_EQ(figure.get(), nullptr);
    EXPECT_EQ(bag.get(), nullptr);
    EXPECT_EQ(skills.get(), nullptr);
    // Nothing holds the gone disciple: every handler now does nothing.
    for (void (*fn)() : {&RoleDetailCtrl2::goLianDan, &RoleDetailCtrl2::goZanTing, &RoleDetailCtrl2::quZhu,
                         &RoleDetailCtrl2::queDingQuZhu, &RoleDetailCtrl2::openBeiBaoMb,
                         &RoleDetailCtrl2::openShuXingMb, &RoleDetailCtrl2::showBasic})
        fn();
    EXPECT_EQ(lastTip(), "");
    EXPECT_FALSE(shown("basic"));
}

TEST_F(Orders, AnExpelledDisciplesRosterCellGoesAndTheRosterStaysBound) {
    MyRoleCtrl0* a = disciple("甲");
    MyRoleCtrl0* b = disciple("乙");
    MainBtnCtrl::getMainRoleList();
    engine::Object* grid = MainBtnCtrl::mainRoleGzs.get();
    ASSERT_EQ(grid->childCount(), 2);
    open(a);
    RoleDetailCtrl2::quZhu();
    RoleDetailCtrl2::queDingQuZhu();
    // A single step is enough for the cell to go; the remaining one must still be bound to the
    // second disciple, not shifted onto the first.
    engine.step(kFrame);
    ASSERT_EQ(grid->childCount(), 1);
    EXPECT_EQ(grid->child(0)->getComponent<RoleDetailCtrl2>()->mrc.get(), b);
    // Rebuilding the list and updating its bars must cope with the shorter roster and not bring
    // the old cell back.
    MainBtnCtrl::getMainRoleList();
    MainBtnCtrl::updateXueBar();
    EXPECT_EQ(grid->childCount(), 1);
    for (int i = 0; i < 3; ++i)
        engine.step(kFrame);
}

TEST_F(Orders, TheWorkPlanAndTheProfessionWindowOnAnExpelledDiscipleStayInert) {
    MyRoleCtrl0* a = disciple("甲");
    disciple("乙");
    open(a);
    ZhiYeCtrl::openZhiYeMb();
    // The profession window keeps its own reference to the disciple, apart from the panel's, so
    // the expulsion has to clear this one too.
    ASSERT_EQ(ZhiYeCtrl::mrc0.get(), a);
    WorkPlanCtrl::openWorkPlan();
    RoleDetailCtrl2::quZhu();
    RoleDetailCtrl2::queDingQuZhu();
    for (int i = 0; i < 3; ++i)
        engine.step(kFrame);
    EXPECT_EQ(ZhiYeCtrl::mrc0.get(), nullptr);
    // Called with no disciple behind the window; these must return quietly, and the work plan must
    // draw from the one member left.
    ZhiYeCtrl::setMb();
    ZhiYeCtrl::updateJinDu();
    WorkPlanCtrl::updateGzs();
    WorkPlanCtrl::showList();
    engine.step(kFrame);
    EXPECT_EQ(player.ctrl->roleCtrlList.size(), 1u);
}

TEST_F(Expel, RefusedWhileFighting) {
    MyRoleCtrl0* m = open(disciple());
    RoleDetailCtrl2::quZhu();
    // The fight begins after the confirmation was opened, so the confirm has to check the state
    // again. It closes the question, gives the tip, and leaves the disciple in the sect and on the
    // panel.
    m->role->isInFight = true;
    RoleDetailCtrl2::queDingQuZhu();
    EXPECT_EQ(lastTip(), kFighting);
    EXPECT_FALSE(shown("gongzuo_mb/quzhutip"));
    EXPECT_EQ(player.ctrl->roleCtrlList.size(), 1u);
    EXPECT_EQ(RoleDetailCtrl2::shown(), m);
    EXPECT_TRUE(removed.empty());
}

}  // namespace
