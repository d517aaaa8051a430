// Every panel a player reaches in a first hour, opened with the window's own mouse at three window
// sizes (1280×720, 1360×765 and 1920×1080, under Xvfb; skipped without a display): the title screen
// and its dialogs, the wizard, the main bar's panels, the settings and their dialogs, a disciple's
// detail panel with each tab, the warehouse and the pavilion, also after two expansions. Each is
// audited as it opens (support/LayoutAudit.h): texts fit their boxes, buttons and slots lie on
// screen or in a scroll area that reaches them, nothing covers them, and the panel is in front.
// The last frame of each size is kept beside the test program (layout_<w>x<h>.bmp).
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZmNeiBuCtrl.h"
#include "engine/ui/UiSystem.h"
#include "records/FightSkill2.h"
#include "support/LayoutAudit.h"
#include "ui/items/CangJingGeCtrl.h"
#include "ui/items/ZmCkCtrl.h"
#include "ui/panels/MyMsgCtrl.h"
#include "ui/panels/PlayerSectWindow.h"
#include "ui/panels/RoleDetailCtrl2.h"

namespace {

constexpr const char* kDetail = "roledetailcanvas/detailmb/";

struct Size {
    int w;
    int h;
};

class LayoutAuditWindow : public panels_test::PlayerSectWindow, public ::testing::WithParamInterface<Size> {
protected:
    LayoutAuditWindow() {
        windowWidth = GetParam().w;
        windowHeight = GetParam().h;
    }

    enum Checks { kFront = 1, kBarFree = 2, kAll = kFront | kBarFree };
    // A row of the table: how the player opens the panel, the panel's root, and what is asked
    // beyond the panel's own layout: that it is the front window, that the main bar stays free
    // (not asked of a dialog that dims the screen, or of what opens with another panel).
    struct Row {
        const char* name;
        std::function<void()> open;
        std::function<std::string()> panel;
        int checks = kAll;
    };

    void audit(const Row& row) {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(row.open());
        steps(2, kFrame);
        const std::string path = row.panel();
        engine::Object* panel = find(path);
        ASSERT_NE(panel, nullptr) << path;
        ASSERT_TRUE(panel->activeInHierarchy()) << path << " opened";
        if (row.checks & kFront) {
            const std::string front = testing_support::LayoutAudit::frontFault(*panel);
            EXPECT_TRUE(front.empty()) << path << " is not the front panel: " << front;
        }
        for (const std::string& f : testing_support::LayoutAudit(*panel).faults())
            ADD_FAILURE() << row.name << " — " << f;
        engine::Object* bar = find("mainbtncanvas/btns");
        if ((row.checks & kBarFree) && bar && bar->activeInHierarchy()) {
            for (const std::string& f : testing_support::LayoutAudit::coveredControls(*bar))
                ADD_FAILURE() << row.name << " covers the main bar — " << f;
        }
        if (const char* dir = std::getenv("ZM_AUDIT_SHOTS")) {
            real.keepScreenshot(std::string(dir) + "/" + std::to_string(windowWidth) + "_" + row.name +
                                ".bmp");
        }
    }
    void run(const std::vector<Row>& rows) {
        for (const Row& r : rows)
            audit(r);
    }
    static std::function<std::string()> at(std::string path) {
        return [path] { return path; };
    }
    // The pointer comes to rest on the centre of `path` for `seconds` of real time.
    void rest(const std::string& path, float seconds) {
        engine::ui::UiSystem::ensure().layoutNow();
        const auto c = engine::ui::Pointer::centerOf(path);
        ASSERT_TRUE(c) << path;
        real.mouse(SDL_MOUSEMOTION, *c, kFrame);
        steps(static_cast<int>(seconds / kFrame), kFrame);
    }
};

TEST_P(LayoutAuditWindow, EveryPanelOfAFirstHourFitsItsScreenAndOpensInFront) {
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));
    steps(70, kFrame);
    auto press = [&](const char* path) { return [this, path] { click(path); }; };
    run({
        {"title", [] {}, at("root/menu")},
        {"slots from the title", press("root/menu/btns/dudang"), at("root/gamestartcanvas/cundangsmb")},
        {"difficulty",
         [&] {
             click("root/gamestartcanvas/cundangsmb/btn_gb");
             click("root/menu/btns/kaishiyouxi");
         },
         at("root/nanyidumb/window")},
        {"wizard name",
         [&] {
             click("root/nanyidumb/window/gzs/zhongdeng");
             click("root/nanyidumb/window/queding");
         },
         at("Canvas/start_mb/createzm_mb")},
        {"wizard disciples",
         [&] {
             retype("Canvas/start_mb/createzm_mb/shuruk/nametext", kName);
             click("Canvas/start_mb/createzm_mb/next");
         },
         at("Canvas/start_mb/createdz_mb")},
        {"wizard world", press("Canvas/start_mb/createdz_mb/next"), at("Canvas/start_mb/createworld_mb")},
    });
    click("Canvas/start_mb/createworld_mb/create");
    ASSERT_NO_FATAL_FAILURE(foundOnAFreeCell());
    ZongMenCtrl* sect = ZongMenCtrl::zmc_player.get();
    ASSERT_NE(sect, nullptr);
    click("timecanvas/timemb/btns/zanting");
    ZmCkCtrl* ck = sect->zmCkCtrl.get();
    CangJingGeCtrl* cjg = sect->cangJingGeCtrl.get();
    ASSERT_TRUE(ck && cjg);
    // The disciple whose detail panel the roster opened.
    auto shown = [](engine::ObjectHandle MyRoleCtrl0::*part) {
        return [part] {
            MyRoleCtrl0* m = RoleDetailCtrl2::shown();
            engine::Object* o = m ? (m->*part).get() : nullptr;
            return o ? o->path() : std::string("<none>");
        };
    };
    run({
        {"clock", [] {}, at("timecanvas/timemb")},
        // The interior and the debug panel lie below the windows: seen before any window opens.
        {"interior", press("mainbtncanvas/btns/zongmenbtn"),
         [sect] { return sect->zmnbc ? sect->zmnbc->object().parent()->path() : std::string("<none>"); },
         kBarFree},
        {"debug panel",
         [&] {
             click("mainbtncanvas/btns/zongmenbtn");
             click("mainbtncanvas/btns/ceshi");
         },
         at("mainbtncanvas/mb_test")},
        {"roster",
         [&] {
             click("mainbtncanvas/btns/ceshi");
             click("mainbtncanvas/btns/dizibtn");
         },
         at("rolescanvas")},
        {"detail", [&] { click("rolescanvas/gzs/mainroleyzt"); }, at(std::string(kDetail) + "basic")},
        {"work orders", [] {}, at(std::string(kDetail) + "gongzuo_mb"), kBarFree},
        {"tab tip", [&] { rest(std::string(kDetail) + "basic/btns/btn_beibao", 1.0f); },
         at("tipmsgcanvas/tooltip")},
        {"bag", [&] { click(std::string(kDetail) + "basic/btns/btn_beibao"); }, shown(&MyRoleCtrl0::myBag)},
        {"preferences", [&] { click(std::string(kDetail) + "basic/btns/btn_aihao"); },
         at(std::string(kDetail) + "aihao")},
        {"life-skill tip", [&] { rest(std::string(kDetail) + "aihao/gzs/liandan", 0.2f); },
         at("tipmsgcanvas/mb_xihaotip")},
        {"skills", [&] { click(std::string(kDetail) + "basic/btns/btn_jineng"); },
         shown(&MyRoleCtrl0::jiNengs)},
        {"attributes", [&] { click(std::string(kDetail) + "basic/btns/btn_shuxing"); },
         at(std::string(kDetail) + "shuxing")},
        {"professions", [&] { click(std::string(kDetail) + "basic/upbtns/btn_zhuanzhi"); },
         at("zhiyecanvas/zhiyemb")},
        {"bar tip", [&] { rest("mainbtncanvas/btns/shiwubtn", 0.2f); }, at("tipmsgcanvas/mb_buttontip")},
        {"work plan", press("mainbtncanvas/btns/shiwubtn"), at("workplancanvas/wpmb")},
        {"warehouse", press("mainbtncanvas/btns/ckbtn"), [ck] { return ck->object().path(); }},
        {"warehouse expansion", [&] { click(ck->object().path() + "/header/kr"); },
         [ck] { return ck->object().path() + "/kr_mb"; }, 0},
        {"warehouse expanded twice",
         [&] {
             click(ck->object().path() + "/kr_mb/yes");
             click(ck->object().path() + "/header/kr");
             click(ck->object().path() + "/kr_mb/yes");
         },
         [ck] { return ck->object().path(); }},
        {"pavilion", press("mainbtncanvas/btns/shujibtn"), [cjg] { return cjg->object().path(); }},
        {"messages, a full list",
         [&] {
             // More than the list keeps, each as long as the game's longest.
             for (int i = 0; i < MyMsgCtrl::kMaxRows + 2; ++i) {
                 MyMessage msg;
                 msg.mYype = 30;
                 msg.fromRoleId = 100 + i;
                 msg.msg = "弟子轩辕八旺财已经到达碧云宗，该进行离间的下一步了";
                 MyMsgCtrl::createMsg(msg);
             }
             click("msgcanvas/msgbtn");
         },
         at("msgcanvas/msgmb")},
        {"settings", press("mainbtncanvas/btns/setbtn"), at("root/setcanvas/setmb/menu"), kFront},
        {"difficulty change", press("root/setcanvas/setmb/menu/btns/nandutiaozheng"),
         at("root/setcanvas/nandutiaozhengmb"), kFront},
        {"slots from the settings",
         [&] {
             click("root/setcanvas/nandutiaozhengmb/queding");
             click("root/setcanvas/setmb/menu/btns/dudang");
         },
         at("root/gamestartcanvas/cundangsmb"), kFront},
    });
    steps(2, kFrame);
    EXPECT_GT(real.keepScreenshot("layout_" + std::to_string(windowWidth) + "x" +
                                  std::to_string(windowHeight) + ".bmp"),
              20u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutAuditWindow,
                         ::testing::Values(Size{1280, 720}, Size{1360, 765}, Size{1920, 1080}),
                         [](const ::testing::TestParamInfo<Size>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
