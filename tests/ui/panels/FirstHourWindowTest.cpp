// The faults a player met in a first hour, each played with the window's own mouse (and keys for a
// name) in a real 1360×765 window, the default fit of a 1600×900 screen (under Xvfb; skipped
// without a display): the difficulty change keeps the difficulty, a tip shows in a paused game whose
// timers stand still, the warehouse scrolls after its expansions, panels clear the screen's edge and
// the main bar, an opened or pressed window comes in front, save slots ask before a save is lost,
// and the split slider's handle takes a press at 0.
#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <string>

#include "agents/MyRoleCtrl0.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "records/DanYao.h"
#include "records/MyTime.h"
#include "saves/CunDangItemCtrl.h"
#include "saves/SlotConfirm.h"
#include "support/LayoutAudit.h"
#include "support/TempFolder.h"
#include "ui/items/CangJingGeCtrl.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/items/MyItemTipMb.h"
#include "ui/items/ZmCkCtrl.h"
#include "ui/panels/MsgTipCtrl.h"
#include "ui/panels/PlayerSectWindow.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "world/NanDuModel.h"

namespace {

using engine::ui::Pointer;
using engine::ui::Rect;

constexpr const char* kDetail = "roledetailcanvas/detailmb/";
constexpr const char* kSet = "root/setcanvas/setmb/menu/";
constexpr const char* kList = "root/gamestartcanvas/cundangsmb/";

class FirstHourWindow : public panels_test::PlayerSectWindow {
protected:
    FirstHourWindow() {
        windowWidth = 1360;
        windowHeight = 765;
        engine::Paths::setDataFolder(data.path());
    }

    // The sect founded with its three disciples, the clock paused, and the first disciple's
    // detail panel opened from the roster.
    MyRoleCtrl0* foundAndOpenADisciple() {
        [this] {
            ASSERT_NO_FATAL_FAILURE(playToThePlacement());
            ASSERT_NO_FATAL_FAILURE(foundOnAFreeCell());
            click("timecanvas/timemb/btns/zanting");
            click("mainbtncanvas/btns/dizibtn");
            click("rolescanvas/gzs/mainroleyzt");
        }();
        return HasFatalFailure() ? nullptr : RoleDetailCtrl2::shown();
    }
    static Rect rectOf(const std::string& path) {
        engine::ui::UiSystem::ensure().layoutNow();
        engine::Object* o = find(path);
        auto* rt = o ? o->getComponent<engine::ui::RectTransform>() : nullptr;
        return rt ? rt->worldRect() : Rect{};
    }
    static engine::Vec2 centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
    // The object the pointer finds at the centre of `path` is it or lies in it.
    static bool onTop(const std::string& path) {
        const engine::Object* hit = Pointer::objectAt(centre(rectOf(path)));
        return hit != nullptr && (hit->path() == path || hit->isChildOf(find(path)));
    }
    static bool overlap(const Rect& a, const Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    }
    static engine::Object* front() { return testing_support::LayoutAudit::frontWindow(); }
    void rest(const std::string& path, float seconds) {
        real.mouse(SDL_MOUSEMOTION, centre(rectOf(path)), kFrame);
        steps(static_cast<int>(seconds / kFrame + 0.5f), kFrame);
    }

    testing_support::TempFolder data;
};

TEST_F(FirstHourWindow, TheDifficultyChangeWithoutAPickKeepsTheDifficultyIntoTheNextSave) {
    ASSERT_NE(foundAndOpenADisciple(), nullptr);
    ASSERT_EQ(NanDuModel::getNanDuType(), NanDuModel::kZhongDeng) << "the road picks 中等";
    click("mainbtncanvas/btns/setbtn");
    click(std::string(kSet) + "btns/nandutiaozheng");
    ASSERT_TRUE(shown("root/setcanvas/nandutiaozhengmb"));
    EXPECT_TRUE(shown("root/setcanvas/nandutiaozhengmb/gzs/zhongdeng/xuanzhong")) << "shown as chosen";
    EXPECT_FALSE(shown("root/setcanvas/nandutiaozhengmb/gzs/jiandan/xuanzhong"));
    click("root/setcanvas/nandutiaozhengmb/queding");
    EXPECT_EQ(NanDuModel::getNanDuType(), NanDuModel::kZhongDeng);
    click(std::string(kSet) + "btns/dudang");
    click(std::string(kList) + "gzs/dang1/btns/save");
    const std::optional<std::string> descriptor =
        engine::Files::readText(CunDangItemCtrl::descriptorPath("dang1"));
    ASSERT_TRUE(descriptor);
    EXPECT_NE(descriptor->find("中等"), std::string::npos) << *descriptor;
    EXPECT_EQ(descriptor->find("简单"), std::string::npos);
}

TEST_F(FirstHourWindow, APausedGameShowsATipAfterARestWhileItsTimersStandStill) {
    ASSERT_NE(foundAndOpenADisciple(), nullptr);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f) << "paused";
    const MyTime clock = MyTime::getTime();
    const double gameTime = engine::Time::timeAsDouble();
    rest(std::string(kDetail) + "basic/btns/btn_beibao", 1.5f);
    ASSERT_TRUE(shown("tipmsgcanvas/tooltip")) << "1.5 s after the pointer came to rest";
    EXPECT_EQ(textOf("tipmsgcanvas/tooltip/content"), "查看并整理弟子的背包");
    EXPECT_EQ(MyTime::getTime().seconds, clock.seconds);
    EXPECT_EQ(MyTime::getTime().days, clock.days);
    EXPECT_EQ(engine::Time::timeAsDouble(), gameTime) << "no game timer moved on";
    // The tip popup goes after its two seconds, paused or not.
    MsgTipCtrl::show("提示", "暂停中");
    steps(130, kFrame);
    EXPECT_FALSE(MsgTipCtrl::isShown());
    steps(2, kFrame);
    EXPECT_GT(real.keepScreenshot("first_hour_paused_tip.bmp"), 20u);
}

TEST_F(FirstHourWindow, TheWarehouseScrollsByWheelAndDragAfterTwoExpansions) {
    ASSERT_NE(foundAndOpenADisciple(), nullptr);
    ZmCkCtrl* ck = ZongMenCtrl::zmc_player->zmCkCtrl.get();
    ASSERT_NE(ck, nullptr);
    const std::string w = ck->object().path();
    click("mainbtncanvas/btns/ckbtn");
    for (int i = 0; i < 2; ++i) {
        click(w + "/header/kr");
        click(w + "/kr_mb/yes");
    }
    const std::string grid = w + "/m1/m2/gzs/";
    ASSERT_NE(find(grid + "gz_39"), nullptr) << "two expansions of ten";
    // The last row lies below the window, cut off: the pointer finds what is under the window there.
    const engine::Object* below = Pointer::objectAt(centre(rectOf(grid + "gz_39")));
    EXPECT_TRUE(below == nullptr || !below->isChildOf(&ck->object())) << below->path();
    EXPECT_LT(rectOf(grid + "gz_39").y, rectOf(w).y);
    real.wheel(centre(rectOf(grid + "gz_8")), -10.0f, kFrame);
    EXPECT_TRUE(onTop(grid + "gz_39")) << "the wheel brings the last row into view";
    EXPECT_FALSE(onTop(grid + "gz_0"));
    // A drag on the grid carries it back down.
    real.drag(centre(rectOf(grid + "gz_20")), centre(rectOf(grid + "gz_20")) + engine::Vec2{0.0f, -600.0f},
              kFrame);
    EXPECT_TRUE(onTop(grid + "gz_0"));
    steps(2, kFrame);
    EXPECT_GT(real.keepScreenshot("first_hour_warehouse.bmp"), 20u);
}

TEST_F(FirstHourWindow, TheSkillsDeleteTheBagsTitleTheWorkOrdersAndTheProfessionTreeAreClear) {
    MyRoleCtrl0* m = foundAndOpenADisciple();
    ASSERT_NE(m, nullptr);
    // The work orders leave the main bar's zoom and locate buttons free.
    ASSERT_TRUE(shown(std::string(kDetail) + "gongzuo_mb"));
    EXPECT_TRUE(onTop("mainbtncanvas/btns/suoFang"));
    EXPECT_TRUE(onTop("mainbtncanvas/btns/dingweibtn"));
    // The skill list's delete zone lies on the screen, uncovered.
    click(std::string(kDetail) + "basic/btns/btn_jineng");
    const std::string del = m->jiNengs->path() + "/jnmb/del";
    ASSERT_TRUE(shown(del));
    const Rect d = rectOf(del);
    EXPECT_GE(d.y, 0.0f);
    EXPECT_TRUE(onTop(del));
    // The bag's title has a row of its own.
    click(std::string(kDetail) + "basic/btns/btn_beibao");
    const std::string bag = m->myBag->path();
    const Rect title = rectOf(bag + "/header/name");
    for (const char* b : {"zhengli", "btn_qu", "btn_cun", "btn_suo"})
        EXPECT_FALSE(overlap(title, rectOf(bag + "/header/" + b))) << b;
    // The profession tree hides what lies under it.
    click(std::string(kDetail) + "basic/btns/btn_shuxing");
    click(std::string(kDetail) + "basic/upbtns/btn_zhuanzhi");
    ASSERT_TRUE(shown("zhiyecanvas/zhiyemb"));
    EXPECT_EQ(find("zhiyecanvas/zhiyemb")->getComponent<engine::ui::Image>()->color().a, 1.0f);
    EXPECT_FALSE(onTop(std::string(kDetail) + "shuxing"));
    EXPECT_TRUE(onTop("mainbtncanvas/btns/suoFang")) << "the tree clears the bar as well";
    steps(2, kFrame);
    EXPECT_GT(real.keepScreenshot("first_hour_tree.bmp"), 20u);
}

TEST_F(FirstHourWindow, AWindowThatOpensOrIsPressedComesInFrontOfWindowsOfOtherCanvases) {
    MyRoleCtrl0* m = foundAndOpenADisciple();
    ASSERT_NE(m, nullptr);
    ZongMenCtrl* sect = ZongMenCtrl::zmc_player.get();
    const std::string pavilion = sect->cangJingGeCtrl->object().path();
    const std::string warehouse = sect->zmCkCtrl->object().path();
    click(std::string(kDetail) + "basic/btns/btn_beibao");
    EXPECT_EQ(front(), m->myBag.get());
    click("mainbtncanvas/btns/shujibtn");
    EXPECT_EQ(front(), find(pavilion)) << "the pavilion opens over the bag";
    EXPECT_TRUE(onTop(pavilion + "/header/zhengli"));
    click("mainbtncanvas/btns/ckbtn");
    EXPECT_EQ(front(), find(warehouse)) << "the warehouse opens over the pavilion";
    EXPECT_FALSE(onTop(pavilion + "/header/zhengli")) << "the two open in one place";
    // The warehouse dragged aside by its header; a press on the part of the pavilion that shows
    // brings the pavilion back in front.
    const Rect h = rectOf(warehouse + "/header");
    const engine::Vec2 grip{h.x + h.w * 0.6f, h.yMax() - 12.0f};
    real.drag(grip, grip + engine::Vec2{560.0f, 0.0f}, kFrame);
    const Rect p = rectOf(pavilion);
    const Rect c = rectOf(warehouse);
    const engine::Vec2 uncovered{p.x + 20.0f, p.y + p.h / 2};
    ASSERT_LT(uncovered.x, c.x) << "the warehouse moved";
    EXPECT_EQ(front(), find(warehouse));
    real.mouse(SDL_MOUSEMOTION, uncovered, kFrame);
    real.mouse(SDL_MOUSEBUTTONDOWN, uncovered, kFrame);
    real.mouse(SDL_MOUSEBUTTONUP, uncovered, kFrame);
    EXPECT_EQ(front(), find(pavilion));
    EXPECT_TRUE(onTop(pavilion + "/header/zhengli"));
}

TEST_F(FirstHourWindow, DeletingASlotOrSavingOverAUsedOneAsksOnce) {
    ASSERT_NE(foundAndOpenADisciple(), nullptr);
    click("mainbtncanvas/btns/setbtn");
    click(std::string(kSet) + "btns/dudang");
    const std::string row = std::string(kList) + "gzs/dang1/btns/";
    const std::string box = std::string(kList) + "querenmb";
    const std::string file = CunDangItemCtrl::descriptorPath("dang1");
    click(row + "save");
    EXPECT_FALSE(shown(box)) << "an empty slot is saved without a question";
    const std::optional<std::string> first = engine::Files::readText(file);
    ASSERT_TRUE(first);
    click(row + "save");
    ASSERT_TRUE(shown(box));
    EXPECT_EQ(textOf(box + "/t"), SlotConfirm::kFuGai);
    click(box + "/quxiao");
    EXPECT_EQ(engine::Files::readText(file), first) << "取消 keeps the save";
    click(row + "del");
    ASSERT_TRUE(shown(box));
    EXPECT_EQ(textOf(box + "/t"), SlotConfirm::kShanChu);
    EXPECT_TRUE(engine::Files::exists(file));
    click(box + "/queding");
    EXPECT_FALSE(engine::Files::exists(file));
    EXPECT_FALSE(shown(box));
}

TEST_F(FirstHourWindow, TheSplitSlidersHandleTakesAPressAtZero) {
    MyRoleCtrl0* m = foundAndOpenADisciple();
    ASSERT_NE(m, nullptr);
    DanYao d;
    d.itemType = MyItem::kPill;
    d.itemId = 1001;
    d.pinZhi = 1;
    d.nums = 5;
    m->role->bag.slots.put(0, AnyItem(MyItem::withNewSerial(std::move(d))));
    click(std::string(kDetail) + "basic/btns/btn_beibao");
    click(m->myBag->path() + "/m1/gzs/gz_0/myItem");
    ASSERT_TRUE(MyItemTipCtrl::chaiFenBtn->activeInHierarchy());
    click(MyItemTipCtrl::chaiFenBtn->path());
    ASSERT_TRUE(MyItemTipCtrl::chaiFenMb->activeInHierarchy());
    engine::ui::Slider& slider = *MyItemTipMb::instance->slider;
    ASSERT_EQ(slider.value(), 0.0f);
    // The handle's left half stands past the track's start at 0: a press there grabs it too.
    const Rect handle = rectOf("itemtipcanvas/chaiFenmb/Slider/handle");
    const Rect track = rectOf("itemtipcanvas/chaiFenmb/Slider");
    const engine::Vec2 grab{handle.x + 3.0f, handle.y + handle.h / 2};
    ASSERT_LT(grab.x, track.x);
    real.drag(grab, {track.xMax() + 40.0f, grab.y}, kFrame);
    EXPECT_EQ(slider.value(), 5.0f);
    steps(1, kFrame);
    EXPECT_EQ(MyItemTipMb::instance->chaiFencount->text(), "5");
}

// The naming step of the wizard with typed names.
class NamingWindow : public road_test::NewGameRoadWindow {
protected:
    NamingWindow() {
        windowWidth = 1360;
        windowHeight = 765;
    }
    void type(const std::string& text) {
        real.pushText(text);
        steps(1, kFrame);
    }
};

TEST_F(NamingWindow, ABlankNameIsEmptyAnUndrawableCharacterIsRefusedAndTheNameIsTrimmed) {
    const std::string panel = std::string(road_test::kWizard) + "createzm_mb/";
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    steps(70, kFrame);
    click("root/menu/btns/kaishiyouxi");
    click("root/nanyidumb/window/queding");
    ASSERT_TRUE(shown(panel));
    retype(panel + "shuruk/nametext", "   ");
    click(panel + "next");
    EXPECT_TRUE(shown(panel + "tip")) << "spaces only: empty";
    ASSERT_TRUE(shown(panel));
    // A typed emoji stays out, with a tip; the rest of the name goes in and the warning goes.
    const int tips = MsgTipCtrl::shownCount;
    click(panel + "shuruk/nametext");
    type("青\xF0\x9F\x98\x80");
    EXPECT_EQ(MsgTipCtrl::shownCount, tips + 1);
    EXPECT_EQ(MsgTipCtrl::content, StartCtrl::kZiFuBuNengXianShi);
    EXPECT_EQ(StartCtrl::Instance->zmNameText->text(), "   青");
    EXPECT_FALSE(shown(panel + "tip")) << "the name is valid now";
    type("云宗  ");
    click(panel + "next");
    ASSERT_TRUE(shown(std::string(road_test::kWizard) + "createdz_mb"));
    EXPECT_EQ(ZongMen::myZongMenOfPlayer->zmName, "青云宗");
    click(std::string(road_test::kWizard) + "createdz_mb/back");
    EXPECT_FALSE(shown(panel + "tip")) << "no stale warning after going back";
}

}  // namespace
