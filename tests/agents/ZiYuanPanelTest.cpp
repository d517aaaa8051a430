// The resource points' info panel on the game scene, every click sent by path through the pointer
// dispatch: the text and buttons of each kind, the rebinding to the point opened last, the toggle
// between two points, clicks before the game runs; the task buttons with the disciple picker (each
// ticked disciple its own copy, checked again at the confirm, nobody when the point has gone); the
// nearby-persons panel between its two holders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agents/AgentWorld.h"
#include "agents/RoleTaskCtrl.h"
#include "agents/ZiYuanCtrl.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "records/MyWork.h"
#include "records/ZiYuan.h"
#include "support/ScenePath.h"
#include "world/MapCtrl.h"

namespace {

using engine::ui::Pointer;
using testing_support::shown;
using testing_support::textAt;

// Drives the info panel and the disciple picker with clicks sent by scene path, then checks scene
// objects, role records and the static state of ZiYuanCtrl and RoleTaskCtrl. An icon click opens
// the shared info panel, a task button there stores a pending record in roleTaskSelect and toggles
// the picker, ticked rows choose disciples, and the confirm gives them their tasks. Both panels
// toggle, so a test has to close what it opened before the next step, or that step closes a panel
// instead of opening it. Where an open panel or a closed one puts a control out of reach, its
// handler is called directly.
constexpr const char* kInfo = "ziyuancanvas/mb_info";
constexpr const char* kPicker = "roletaskcanvas/taskmb";
constexpr const char* kPickerBtns = "roletaskcanvas/taskmb/btns/";

class ZiYuanPanel : public agent_test::AgentWorld {
protected:
    // The site that addPerson(player, ...) puts the tests' disciples in; it has to exist before a
    // test adds anybody.
    void SetUp() override { player = addSite(ZongMen::kSect, true, {-300, 0}); }

    // A point of `type` built, listed and shown on the map at `at` (below the info panel, which
    // would take the click otherwise).
    static ZiYuanCtrl* point(int type, double count = 523, double max = 1000, engine::Vec2 at = {200, 350}) {
        // The default 523 of 1000 is what the expected texts in the kinds table spell out, so
        // changing the defaults means changing those strings as well.
        return addPoint(type, count, max, at);
    }
    static std::string path(const ZiYuanCtrl* c) { return c->icon->path(); }
    // True says that the click was delivered, not that it had an effect: before the game runs it
    // is true although no panel opens. Check infoShown() for the result.
    static bool click(const ZiYuanCtrl* c) { return Pointer::click(path(c)); }
    static bool press(const char* button) { return Pointer::click(std::string(kInfo) + "/btns/" + button); }
    static bool infoShown() { return shown(kInfo); }
    static bool pickerShown() { return shown(kPicker); }
    static std::string infoText() { return textAt(std::string(kInfo) + "/info"); }
    // The names of the shown buttons, in the panel's order.
    static std::vector<std::string> buttons() {
        // Reads each button's own active flag, not its visibility on screen, so the list can also
        // be taken while the panel itself is hidden.
        std::vector<std::string> names;
        engine::Object* btns = engine::find(std::string(kInfo) + "/btns", true);
        for (int i = 0; i < btns->childCount(); ++i)
            if (btns->child(i)->activeSelf())
                names.push_back(btns->child(i)->name());
        return names;
    }
    static std::string rowOf(const MyRoleCtrl0* m) {
        // Rows are named by userId, not by the display name, so the path follows the person's
        // record.
        return std::string(kPicker) + "/m1/m2/gzs/dizi_" + std::to_string(m->role->userId);
    }

    Site player;
};

TEST_F(ZiYuanPanel, EachKindShowsItsTextAndItsButtons) {
    struct Row {
        int type;
        std::string text;
        std::vector<std::string> buttons;
    };
    // The button lists are compared in the panel's child order, not in order of importance:
    // chakan, banyun, xiaohui, quxiao, then the four gathering buttons. That is why quxiao comes
    // before xiulian or caiyao here. The pile has no amount line, and the two veins have an amount
    // but no regrowth line.
    const Row rows[] = {
        {ZiYuan::kZhanLiPin,
         "战场上的遗物\n介绍：战死者遗留下来的物品\n",
         {"chakan", "banyun", "xiaohui", "quxiao"}},
        {ZiYuan::kLingQuan,
         "灵泉\n介绍：此处灵气涌动，在此修炼时，修炼速度将会加倍\n资源剩余：523/1000\n再生速度：0.1%/天\n",
         {"chakan", "quxiao", "xiulian"}},
        {ZiYuan::kYaoYuan,
         "药园\n介绍：在此采药时，采集数量将会加倍,并且较容易采集到高品质草药\n资源剩余：523/"
         "1000\n再生速度：0.1%/天\n",
         {"chakan", "quxiao", "caiyao"}},
        {ZiYuan::kKuangMai,
         "矿脉\n介绍：在此采矿时，采集数量将会加倍,并且较容易采集到高品质矿石\n资源剩余：523/1000\n",
         {"chakan", "quxiao", "caikuang"}},
        {ZiYuan::kLingShiMai,
         "灵石脉\n介绍：在此采矿，可以获得大量的灵石。\n资源剩余：523/1000\n",
         {"chakan", "quxiao", "cailingshi"}},
    };
    // Has to run before the first icon click, since opening a point changes which buttons are
    // active. The 8 are the union of the buttons in the rows above.
    EXPECT_TRUE(buttons().size() == 8u) << "the scene hides 剿灭 and 附近的人";
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        ZiYuanCtrl* c = point(r.type);
        ASSERT_TRUE(click(c));
        ASSERT_TRUE(infoShown());
        EXPECT_EQ(infoText(), r.text);
        EXPECT_EQ(buttons(), r.buttons);
        // Needed between rows: with the panel still open, the next row's icon click would close it
        // and the shown check would fail.
        ASSERT_TRUE(press("quxiao")) << "cancel closes the panel";
        EXPECT_FALSE(infoShown());
    }

    // Amounts in the shortest form; a fraction stays a fraction.
    ZiYuanCtrl* c = point(ZiYuan::kLingShiMai, 12345.5, 50000);
    ASSERT_TRUE(click(c));
    EXPECT_NE(infoText().find("资源剩余：12345.5/50000\n"), std::string::npos);
    // Second click on the same icon, closing the panel so that the click after the kind is changed
    // opens it afresh.
    ASSERT_TRUE(click(c));

    // An unknown kind: nothing shown, the last text kept.
    c->zy->type = 9;
    ASSERT_TRUE(click(c));
    EXPECT_TRUE(infoShown());
    EXPECT_TRUE(buttons().empty());
    // The amount comes from the opening before: an unknown kind writes no text, so the panel still
    // holds 12345.5.
    EXPECT_NE(infoText().find("12345.5"), std::string::npos);
}

TEST_F(ZiYuanPanel, AClickOnASecondIconClosesThePanelAndTheButtonsActOnTheLastOpened) {
    ZiYuanCtrl* a = point(ZiYuan::kYaoYuan, 300, 1000, {100, 350});
    ZiYuanCtrl* b = point(ZiYuan::kYaoYuan, 700, 800, {250, 350});
    ASSERT_TRUE(click(a));
    EXPECT_TRUE(infoShown());
    ASSERT_TRUE(click(b));
    EXPECT_FALSE(infoShown()) << "one shared panel: the second icon closes it";
    ASSERT_TRUE(click(b));
    EXPECT_TRUE(infoShown());
    // 700/800 belongs to the second point, the first has 300/1000, so the text proves that the
    // panel was bound again and not just reopened.
    EXPECT_NE(infoText().find("700/800"), std::string::npos);

    ASSERT_TRUE(press("caiyao"));
    EXPECT_FALSE(infoShown());
    ASSERT_TRUE(RoleTaskCtrl::roleTaskSelect);
    EXPECT_EQ(RoleTaskCtrl::roleTaskSelect->taskTarget.get(), b->icon.get()) << "the last point opened";
    EXPECT_TRUE(pickerShown());
    // The picker covers the map, so it is cancelled before the first icon is clicked again.
    EXPECT_TRUE(Pointer::click(std::string(kPickerBtns) + "btn_quxiao"));

    // The view button of the last opened point moves its nearby-persons panel, not the first's.
    ASSERT_TRUE(click(a));
    ASSERT_TRUE(press("chakan"));
    EXPECT_EQ(a->mb_rolesFuJin->parent(), ZiYuanCtrl::mbs.get());
    EXPECT_EQ(b->mb_rolesFuJin->parent(), ZiYuanCtrl::mbs_yinCang.get());
}

TEST_F(ZiYuanPanel, ClicksBeforeTheGameRunsDoNothing) {
    ZiYuanCtrl* c = point(ZiYuan::kYaoYuan);
    // The flag is static, so the test sets it back to true itself, and the same click then opens
    // the panel.
    MapCtrl::isStart = false;
    EXPECT_TRUE(click(c));
    EXPECT_FALSE(infoShown());
    MapCtrl::isStart = true;
    EXPECT_TRUE(click(c));
    EXPECT_TRUE(infoShown());
}

TEST_F(ZiYuanPanel, EachTaskButtonHandsItsTaskToThePicker) {
    struct Row {
        int type;
        const char* button;
        int task;
        const char* name;
    };
    const Row rows[] = {
        {ZiYuan::kZhanLiPin, "banyun", 22, "搬运"},
        {ZiYuan::kLingQuan, "xiulian", 24, "修炼"},
        {ZiYuan::kYaoYuan, "caiyao", 25, "采药"},
        {ZiYuan::kKuangMai, "caikuang", 26, "采矿"},
        {ZiYuan::kLingShiMai, "cailingshi", 27, "采集灵石"},
    };
    // One disciple takes all five tasks in turn and nothing here clears the old one, so the checks
    // after each confirm also require the new record to replace the last.
    MyRoleCtrl0* a = addPerson(player, "甲");
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ZiYuanCtrl* c = point(r.type);
        // Read after the point is built and before the button is pressed, so the difference of one
        // is due to the press alone.
        const int serial = RoleTask::idStart;
        ASSERT_TRUE(click(c));
        ASSERT_TRUE(press(r.button));
        EXPECT_FALSE(infoShown());
        EXPECT_TRUE(pickerShown());
        const RoleTask* t = RoleTaskCtrl::roleTaskSelect.get();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->id, serial + 1) << "a new record with its serial";
        EXPECT_EQ(t->type, r.task);
        EXPECT_EQ(t->taskName, r.name);
        EXPECT_EQ(t->targetType, 4);
        EXPECT_EQ(t->taskTarget.get(), c->icon.get());
        EXPECT_DOUBLE_EQ(t->shiXiaoTime, 30) << "the record's default expiry";
        EXPECT_TRUE(Pointer::click(rowOf(a)));
        EXPECT_TRUE(Pointer::click(std::string(kPickerBtns) + "btn_queding"));
        EXPECT_FALSE(pickerShown());
        ASSERT_TRUE(a->role->roleTask);
        EXPECT_EQ(a->role->roleTask->type, r.task);
        EXPECT_EQ(a->role->roleTask->taskTarget.get(), c->icon.get());
    }
}

TEST_F(ZiYuanPanel, AButtonPressedWithThePickerOpenClosesItAfterStoringTheNewTask) {
    ZiYuanCtrl* garden = point(ZiYuan::kYaoYuan, 500, 1000, {100, 350});
    ZiYuanCtrl* vein = point(ZiYuan::kKuangMai, 500, 1000, {250, 350});
    MyRoleCtrl0* a = addPerson(player, "甲");
    ASSERT_TRUE(click(garden));
    ASSERT_TRUE(press("caiyao"));
    ASSERT_TRUE(pickerShown());
    EXPECT_TRUE(Pointer::click(rowOf(a)));
    // The picker covers the map and the panel: the handlers of the icon and the button stand for
    // their clicks.
    vein->open_mb_info();
    ZiYuanCtrl::btn_caiKuang->onClick.invoke();
    EXPECT_FALSE(pickerShown()) << "the picker toggles";
    ASSERT_TRUE(RoleTaskCtrl::roleTaskSelect);
    EXPECT_EQ(RoleTaskCtrl::roleTaskSelect->type, 26) << "the new task is stored";

    // Cancel, then open again for the other point: nobody ticked, only the new pending task.
    ZiYuanCtrl::quXiao_task();
    EXPECT_FALSE(RoleTaskCtrl::roleTaskSelect);
    ASSERT_TRUE(click(garden));
    ASSERT_TRUE(press("caiyao"));
    ASSERT_TRUE(pickerShown());
    // The first disciple was ticked before the picker toggled; that tick must not carry over into
    // this opening, or the confirm below would give it a task.
    EXPECT_TRUE(RoleTaskCtrl::roleList.empty());
    EXPECT_EQ(RoleTaskCtrl::roleTaskSelect->taskTarget.get(), garden->icon.get());
    EXPECT_TRUE(Pointer::click(std::string(kPickerBtns) + "btn_queding"));
    EXPECT_FALSE(a->role->roleTask) << "nobody was ticked";
    EXPECT_FALSE(pickerShown()) << "confirming with nobody closes the picker";
}

TEST_F(ZiYuanPanel, ThreeDisciplesAtAHerbGardenEachGetTheirOwnCopyCheckedAgainAtTheConfirm) {
    ZiYuanCtrl* garden = point(ZiYuan::kYaoYuan, 500, 1000);
    std::vector<MyRoleCtrl0*> ds = {addPerson(player, "甲"), addPerson(player, "乙"), addPerson(player, "丙"),
                                    addPerson(player, "丁")};
    // A starting value other than 9, the value a cleared work has, so that the confirm's clearing
    // can be told from work it left alone.
    for (MyRoleCtrl0* m : ds)
        m->role->myWork->workType = 1;
    ASSERT_TRUE(click(garden));
    ASSERT_TRUE(press("caiyao"));
    const int serial = RoleTaskCtrl::roleTaskSelect->id;
    for (MyRoleCtrl0* m : ds)
        EXPECT_TRUE(Pointer::click(rowOf(m)));
    // The fourth entered a battle after its tick: the confirm passes it by.
    ds[3]->role->isInFight = true;
    EXPECT_TRUE(Pointer::click(std::string(kPickerBtns) + "btn_queding"));

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(ds[i]->role->userName);
        const RoleTask* t = ds[i]->role->roleTask.get();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->id, serial) << "one serial";
        EXPECT_EQ(t->type, 25);
        EXPECT_EQ(t->taskTarget.get(), garden->icon.get());
        EXPECT_EQ(ds[i]->role->myWork->workType, 9) << "its work was cleared";
        // Compares each record with the earlier ones: the second with the first, the third with
        // both, three pairs in all.
        for (int k = 0; k < i; ++k)
            EXPECT_NE(t, ds[k]->role->roleTask.get()) << "a record of its own";
    }
    EXPECT_FALSE(ds[3]->role->roleTask);
    EXPECT_EQ(ds[3]->role->myWork->workType, 1);
    // Writes 60 to the first and then 10 to the second. With a shared record the third would read
    // 10 instead of 0, and the first 10 instead of 60.
    ds[0]->role->roleTask->currentGongZuoLiang = 60;
    ds[1]->role->roleTask->currentGongZuoLiang = 10;
    EXPECT_EQ(ds[2]->role->roleTask->currentGongZuoLiang, 0) << "each its own progress";
    EXPECT_EQ(ds[0]->role->roleTask->currentGongZuoLiang, 60);
}

TEST_F(ZiYuanPanel, APointThatGoesWhileDisciplesWaitInThePickerIsHandedToNobody) {
    MyRoleCtrl0* a = addPerson(player, "甲");
    a->role->myWork->workType = 1;
    // Removed in the frame of the confirm (its icon still stands until the frame ends), and
    // removed a frame before.
    for (const bool sameFrame : {true, false}) {
        // In the same-frame pass the icon still exists at the confirm, so a missing target object
        // cannot be the only sign that the point has gone. In the other pass the step lets the
        // frame end first.
        SCOPED_TRACE(sameFrame);
        ZiYuanCtrl* pile = point(ZiYuan::kZhanLiPin);
        pile->zy->lingShiCount = 5;
        ASSERT_TRUE(click(pile));
        ASSERT_TRUE(press("banyun"));
        EXPECT_TRUE(Pointer::click(rowOf(a)));
        pile->del();
        if (!sameFrame)
            engine.step(kFrame);
        EXPECT_TRUE(Pointer::click(std::string(kPickerBtns) + "btn_queding"));
        EXPECT_FALSE(a->role->roleTask);
        EXPECT_EQ(a->role->myWork->workType, 1) << "nobody's work is cleared";
        EXPECT_FALSE(pickerShown());
    }
}

TEST_F(ZiYuanPanel, ThePilesDestroyAndViewButtons) {
    ZiYuanCtrl* pile = point(ZiYuan::kZhanLiPin);
    pile->zy->lingShiCount = 40;
    // Copied before the pile is destroyed, so the list can be searched for the record afterwards
    // without going through the pile.
    const RecordRef<ZiYuan> record = pile->zy;
    ASSERT_TRUE(click(pile));
    // For a pile this button toggles its slots panel mb_zlp, while for a garden it moves the
    // nearby-persons panel. The info panel stays open, so the second press needs no icon click.
    ASSERT_TRUE(press("chakan"));
    EXPECT_TRUE(pile->mb_zlp->activeSelf()) << "the view button opens the pile's slots";
    EXPECT_TRUE(infoShown()) << "the view leaves the info panel";
    ASSERT_TRUE(press("chakan"));
    EXPECT_FALSE(pile->mb_zlp->activeSelf());
    ASSERT_TRUE(press("xiaohui"));
    EXPECT_FALSE(infoShown());
    EXPECT_TRUE(std::find(ZiYuan::zyList.begin(), ZiYuan::zyList.end(), record) == ZiYuan::zyList.end());
    EXPECT_TRUE(ZiYuanCtrl::zycList.empty()) << "gone with its stones";
    // Runs one frame after the destruction, so that whatever is put off until the frame's end
    // happens within the test.
    engine.step(kFrame);
}

TEST_F(ZiYuanPanel, TheNearbyPersonsPanelMovesBetweenItsHoldersWithTheWorkersInIt) {
    ZiYuanCtrl* garden = point(ZiYuan::kYaoYuan);
    engine::Object* panel = garden->mb_rolesFuJin.get();
    MyRoleCtrl0* worker = addPerson(player, "甲");
    worker->object().setParent(panel->find("roles"), false);
    // An offset other than zero, so that the zero position checked after the view button shows a
    // real reset.
    panel->setLocalPosition({40, 30, 0});
    ASSERT_EQ(panel->parent(), ZiYuanCtrl::mbs_yinCang.get());

    ASSERT_TRUE(click(garden));
    ASSERT_TRUE(press("chakan"));
    EXPECT_EQ(panel->parent(), ZiYuanCtrl::mbs.get());
    EXPECT_EQ(panel->localPosition().x, 0.0f);
    EXPECT_EQ(panel->localPosition().y, 0.0f);
    EXPECT_EQ(panel->localScale().x, 1.0f);
    EXPECT_TRUE(worker->object().activeInHierarchy()) << "the worker is shown with it";
    EXPECT_TRUE(shown(worker->object().path()));

    // Its own close button puts it back, keeping where it stood on the screen.
    ASSERT_TRUE(press("quxiao"));
    // Opening resets the local position, but closing must keep the place on the screen. The panel
    // is moved off zero first, because at zero a wrong reset could go unnoticed.
    panel->setLocalPosition({25, -15, 0});
    const engine::Vec3 at = panel->position();
    EXPECT_TRUE(Pointer::click(panel->path() + "/header/btn_gb"));
    EXPECT_EQ(panel->parent(), ZiYuanCtrl::mbs_yinCang.get());
    // Compares world positions, since the parent has changed and local ones need not match; the
    // small tolerance allows for float rounding.
    EXPECT_NEAR(panel->position().x, at.x, 0.01f);
    EXPECT_NEAR(panel->position().y, at.y, 0.01f);
    EXPECT_EQ(worker->object().parent(), panel->find("roles"));
    // The view button of the point's panel toggles it the same way.
    garden->open_mb_rolesFuJin();
    EXPECT_EQ(panel->parent(), ZiYuanCtrl::mbs.get());
}

}  // namespace
