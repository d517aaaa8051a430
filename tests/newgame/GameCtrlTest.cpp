// The game controller on the real scene: the start-up at each scene load, the main menu, the
// new game from a clean world and the scene change through the fader.
#include "newgame/GameCtrl.h"

#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "newgame/StartUpScene.h"
#include "records/MyMessage.h"
#include "records/MyRole.h"
#include "records/MyTime.h"
#include "records/WarRelation0.h"
#include "records/XuanYan.h"
#include "records/ZiYuan.h"
#include "records/ZmGuanXi2.h"
#include "records/ZongMen.h"
#include "ui/items/ItemIconCtrl.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/ZmCkCtrl.h"
#include "world/FadeInOutCtrl.h"
#include "world/MapCtrl.h"
#include "world/NanDuModel.h"
#include "world/TimeCtrl.h"

namespace {

using engine::ui::Button;
using engine::ui::Pointer;

// Fixture for the tests on the real scene. It only adds a button lookup and a bounded wait for a
// load. Each test loads mainScene itself, so it also decides how many frames pass before it looks.
class StartUp : public startup_test::StartUpScene {
protected:
    // Null stands for two cases, a path that finds nothing and an object that carries no Button. A
    // caller that dereferences the result has to rule out both first.
    static Button* button(const std::string& path) {
        engine::Object* o = engine::find(path, true);
        return o ? o->getComponent<Button>() : nullptr;
    }
    // Frames until the scene has been loaded `loads` times; -1 when it never is within `limit`.
    int framesUntilLoad(int loads, int limit = 600) {
        // The step comes before the check, so the result counts from 1 and even a load that is
        // already done costs one frame. The count is compared for equality: if it is already above
        // `loads`, the loop runs to the limit and gives -1.
        for (int n = 1; n <= limit; ++n) {
            engine.step(kFrame);
            if (engine.sceneLoadCount() == loads)
                return n;
        }
        return -1;
    }
};

// The main menu's buttons and the difficulty dialog's.
constexpr const char* kBoundButtons[] = {
    "root/menu/btns/kaishiyouxi",          "root/menu/btns/dudang",
    "root/menu/btns/tuichuyouxi",          "root/nanyidumb/window/gzs/jiandan",
    "root/nanyidumb/window/gzs/zhongdeng", "root/nanyidumb/window/gzs/kunnan",
    "root/nanyidumb/window/gzs/diyu",      "root/nanyidumb/window/queding"};

// The first load is direct and the second goes through the fader. ran() keeps growing across
// loads, so one comparison after each is enough to show which initialisers ran, how often and in
// what order.
TEST_F(StartUp, TwoSceneLoadsRunEachFilledInitialiserOnceInTableOrderAndBindEachMenuButtonOnce) {
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    // The start-up ran at the end of the scene's build, before any frame.
    EXPECT_EQ(ran(), filled());
    // Asserted rather than expected, because the next line reads the path through this handle. The
    // same goes for gameCtrl below.
    ASSERT_TRUE(MyItemTipCtrl::myitemtip) << "the panels are found";
    EXPECT_EQ(MyItemTipCtrl::myitemtip->path(), "itemtipcanvas/itemtipmb");
    EXPECT_TRUE(ItemIconCtrl::pinZhi_1);
    EXPECT_TRUE(ZmCkCtrl::itemYzt);
    EXPECT_TRUE(TimeCtrl::mb) << "the clock panel, which the interim start-up never found";
    ASSERT_TRUE(GameCtrl::gameCtrl);
    EXPECT_EQ(GameCtrl::gameCtrl->object().path(), "root");
    EXPECT_EQ(GameCtrl::bg->path(), "root/bg");
    EXPECT_EQ(GameCtrl::menu->path(), "root/menu");
    EXPECT_EQ(GameCtrl::laJiTong->path(), "root/lajitong");
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // Kept as a handle and not as a plain pointer, because it has to be asked later whether its
    // object still exists. GameCtrl::menu itself is no use for that, since the second load points
    // it at the new scene's menu.
    const engine::ObjectHandle firstMenu = GameCtrl::menu;
    steps(3, kFrame);
    EXPECT_EQ(ran(), filled()) << "nothing runs again in the frames";

    // Back to the main menu: the second load goes through the fader.
    GameCtrl::FadeOutToScene(GameCtrl::gameScene);
    // The direct load made the count 1, so 2 means that the faded change has gone through. The -1
    // of a wait that ran out fails this check as well, and nothing below is then read from the old
    // scene.
    ASSERT_GT(framesUntilLoad(2), 0);
    EXPECT_FALSE(firstMenu) << "the old scene is gone";
    ASSERT_TRUE(MyItemTipCtrl::myitemtip) << "and the new one's tooltip was found";
    // Expected is the table's order twice in a row: with two initialisers A and B the record must
    // read A, B, A, B. The second half is copied from a vector of its own, because a range
    // inserted into a vector must not point into that same vector.
    std::vector<std::string> twice = filled();
    const std::vector<std::string> once = filled();
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(ran(), twice);
    steps(2, kFrame);
    for (const char* path : kBoundButtons) {
        Button* b = button(path);
        ASSERT_NE(b, nullptr) << path;
        // Two loads have passed by now, so a listener carried over or added again would give 2,
        // and a button that was never bound would give 0.
        EXPECT_EQ(b->onClick.count(), 1) << path;
    }
    EXPECT_EQ(MyItemTipCtrl::xiaoHuiBtn->getComponent<Button>()->onClick.count(), 1)
        << "a panel's button is bound once per load too";
}

// Lookups by path fail only when they run, so this table pins the scene's names against the code
// that uses them. A renamed object shows up here with its path in the message.
TEST_F(StartUp, EveryPathTheStartUpAndTheMenuFindExists) {
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    struct Row {
        const char* path;
        const char* label;  // the text of its "label" child, if a button
    };
    const Row rows[] = {
        {"root", nullptr},
        {"root/bg", nullptr},
        {"root/menu", nullptr},
        {"root/menu/btns/kaishiyouxi", "开始游戏"},
        {"root/menu/btns/dudang", "读取存档"},
        {"root/menu/btns/tuichuyouxi", "退出游戏"},
        {"root/nanyidumb", nullptr},
        {"root/nanyidumb/window/gzs/jiandan", "简单"},
        {"root/nanyidumb/window/gzs/zhongdeng", "中等"},
        {"root/nanyidumb/window/gzs/kunnan", "困难"},
        {"root/nanyidumb/window/gzs/diyu", "地狱"},
        {"root/nanyidumb/window/queding", "确定"},
        {"lajitong", nullptr},
        {"root/fader", nullptr},
    };
    for (const Row& r : rows) {
        engine::Object* o = find(r.path);
        ASSERT_NE(o, nullptr) << r.path;
        // A row without a label only has to exist. The others must also carry a Button and have a
        // child called "label" whose text matches exactly.
        if (!r.label)
            continue;
        EXPECT_NE(o->getComponent<Button>(), nullptr) << r.path;
        engine::Object* label = o->find("label");
        ASSERT_NE(label, nullptr) << r.path;
        EXPECT_EQ(label->getComponent<engine::ui::Text>()->text(), r.label) << r.path;
    }
    engine::Object* root = find("root");
    EXPECT_NE(root->getComponent<GameCtrl>(), nullptr);
    EXPECT_NE(root->getComponent<NanDuModel>(), nullptr);
    auto* fader = root->getComponent<FadeInOutCtrl>();
    ASSERT_NE(fader, nullptr);
    // The fader component sits on the root, while the image it fades is a child of the root, so
    // the two are checked separately.
    EXPECT_EQ(fader->fadeImg->object().path(), "root/fader");
    EXPECT_EQ(fader->nextSceneName, "mainScene");
    // The title screen is the root's; the map's canvas keeps no title of its own.
    EXPECT_EQ(find("root/bg/title")->getComponent<engine::ui::Text>()->text(), "宗门");
    EXPECT_EQ(find("Canvas/title"), nullptr);
    // Drawn last: the fader over everything, the menu over every other canvas.
    EXPECT_EQ(engine.scene().root(engine.scene().rootCount() - 1), root)
        << "the root is the scene's last object";
    EXPECT_EQ(root->child(root->childCount() - 1)->name(), "fader");
}

// Each step is undone before the next one: the dialog and the list are closed by hand. What one
// click opened can then not be taken for the effect of the following click.
TEST_F(StartUp, TheMenuOpensTheDifficultyDialogTheSaveSlotListAndQuits) {
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    steps(70, kFrame);  // past the fade-in
    engine::Object* dialog = find("root/nanyidumb");
    ASSERT_FALSE(dialog->activeSelf());
    ASSERT_TRUE(Pointer::click("root/menu/btns/kaishiyouxi"));
    EXPECT_TRUE(dialog->activeSelf());
    dialog->setActive(false);

    engine::Object* list = find("root/gamestartcanvas/cundangsmb");
    ASSERT_FALSE(list->activeSelf());
    EXPECT_TRUE(button("root/menu/btns/dudang")->isInteractable());
    EXPECT_TRUE(Pointer::click("root/menu/btns/dudang"));
    EXPECT_TRUE(list->activeSelf()) << "the save-slot list, above the menu";
    EXPECT_FALSE(dialog->activeSelf());
    list->setActive(false);

    // The quit request belongs to the whole application and not to the scene. Clearing it first
    // means that a true below comes from this click, and clearing it at the end keeps it from
    // later tests.
    engine::Application::clearQuitForTests();
    ASSERT_TRUE(Pointer::click("root/menu/btns/tuichuyouxi"));
    EXPECT_TRUE(engine::Application::quitRequested());
    engine::Application::clearQuitForTests();
}

// The class-wide state is filled with the leftovers of an earlier game before startGame runs.
// Afterwards the lists, flags and clock of the world must be back at their start, while the role
// counter and the chosen difficulty must not move.
TEST_F(StartUp, ANewGameStartsFromACleanWorldAndKeepsTheRunsCounters) {
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    steps(1, kFrame);
    // The world of a game before.
    auto a = RecordRef<ZongMen>::make();
    a->zmId = "1";
    a->zmName = "青云宗";
    auto b = RecordRef<ZongMen>::make();
    b->zmId = "2";
    b->zmName = "天音寺";
    ZongMen::zongMenList = {a, b};
    ZongMen::chengZhenList = {RecordRef<ZongMen>::make()};
    ZongMen::BossList = {RecordRef<ZongMen>::make()};
    ZongMen::myZongMenOfPlayer = a;
    ZmGuanXi2::initZmGuanXi0();
    // Guards the test itself: had no relations been made, finding them empty after startGame would
    // prove nothing.
    ASSERT_FALSE(ZmGuanXi2::gxs.empty());
    WarRelation0::createWarRelation(a, b);
    XuanYan::xuanZhan(a, b);
    MyMessage::addPuTongMsg("旧的消息");
    ZiYuan::zyList = {RecordRef<ZiYuan>::make()};
    MapCtrl::zms_xy = {"0-0", "3--2"};
    MapCtrl::isStart = true;
    MapCtrl::bossInInit = true;
    // Year 7 and day 12 both differ from the 1 expected after the reset, so a clock that was left
    // alone cannot pass.
    MyTime::getTime().years = 7;
    MyTime::getTime().days = 12;
    // The counter is compared with its own value just before startGame and not with a fixed
    // number, since it is class-wide and may have moved on before this test.
    const int nextRole = MyRole::idStart;
    NanDuModel::nanDuType = 3;

    ASSERT_TRUE(GameCtrl::gameCtrl);
    GameCtrl::gameCtrl->startGame();

    EXPECT_TRUE(ZongMen::zongMenList.empty());
    EXPECT_TRUE(ZongMen::chengZhenList.empty());
    EXPECT_TRUE(ZongMen::BossList.empty());
    EXPECT_FALSE(ZongMen::myZongMenOfPlayer);
    EXPECT_TRUE(ZmGuanXi2::gxs.empty());
    EXPECT_TRUE(WarRelation0::warList.empty());
    EXPECT_TRUE(XuanYan::xuanYanList.empty());
    EXPECT_TRUE(MyMessage::messages.empty());
    EXPECT_TRUE(ZiYuan::zyList.empty());
    EXPECT_TRUE(MapCtrl::zms_xy.empty());
    EXPECT_FALSE(MapCtrl::isStart) << "the world waits for the player's sect";
    EXPECT_FALSE(MapCtrl::bossInInit) << "the new world gets its own den";
    EXPECT_EQ(MyTime::getTime().years, 1);
    EXPECT_EQ(MyTime::getTime().days, 1);
    EXPECT_EQ(MyTime::getTime().seconds, 1);
    // What lives for the run stays.
    EXPECT_EQ(MyRole::idStart, nextRole);
    EXPECT_EQ(NanDuModel::nanDuType, 3);
    EXPECT_TRUE(GameCtrl::gameCtrl) << "and so do the scene's handles";
    EXPECT_FALSE(GameCtrl::bg->activeSelf());
    EXPECT_FALSE(GameCtrl::menu->activeSelf());
}

// No difficulty button is clicked between opening the dialog and confirming it, so the confirm
// button has to work with whatever difficulty is set already.
TEST_F(StartUp, TheRoadFromTheMenuThroughTheDialogWithoutAChoiceStartsANewGame) {
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    steps(70, kFrame);
    ASSERT_TRUE(Pointer::click("root/menu/btns/kaishiyouxi"));
    ASSERT_TRUE(Pointer::click("root/nanyidumb/window/queding"));
    EXPECT_FALSE(find("root/nanyidumb")->activeSelf());
    EXPECT_FALSE(GameCtrl::bg->activeSelf());
    EXPECT_FALSE(GameCtrl::menu->activeSelf());
}

TEST_F(StartUp, AMissingMenuButtonIsAnErrorNamingItsPath) {
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    steps(1, kFrame);
    // The button has to be gone before setMenu looks for it, and no frame runs in between.
    engine::destroyImmediate(find("root/menu/btns/dudang"));
    {
        // Held in a block of its own, so that errors are expected from the setMenu call alone and
        // not from the checks after it.
        auto allow = log.expectErrors();
        GameCtrl::gameCtrl->setMenu();
    }
    EXPECT_TRUE(log.contains("the main menu has no button 'btns/dudang' under 'root/menu'"));
    // The start-up test finds one listener after a load. Still finding one after this further
    // setMenu call also shows that calling it again does not stack listeners.
    EXPECT_EQ(button("root/menu/btns/kaishiyouxi")->onClick.count(), 1) << "the others are bound";
}

}  // namespace

namespace {

// Needs no fixture, as it reads class-wide fields and loads no scene. The gameScene name checked
// here is the one the other tests load and pass to the fader.
TEST(GameCtrlFields, TheClassWideNamesAndThePermissionListRowByRow) {
    EXPECT_FALSE(GameCtrl::isToLoad);
    EXPECT_EQ(GameCtrl::menuScene, "menuScene");
    EXPECT_EQ(GameCtrl::failedScene, "failedScene");
    EXPECT_EQ(GameCtrl::gameScene, "mainScene");
    const char* const permissions[] = {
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
    // The sizes are compared first and stop the test when they differ. The loop indexes both lists
    // with the same i, so a shorter one would be read past its end and extra rows in strs would go
    // unnoticed.
    ASSERT_EQ(GameCtrl::strs.size(), std::size(permissions));
    for (size_t i = 0; i < std::size(permissions); ++i)
        EXPECT_EQ(GameCtrl::strs[i], permissions[i]) << "row " << i + 1;
}

}  // namespace
