// The profession window on the game scene: every profession has its button, the bars and markers
// for one disciple, the info pane's states (hell's two refusals, the prerequisite), choosing a
// target (its progress restarts), setting the current profession (the detail panel redrawn), the
// daily step's redraw and tip only while the window shows that member, and bad input.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "agents/AgentWorld.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "records/XianTianSkill.h"
#include "records/XianTianSkillTable.h"
#include "support/LogCapture.h"
#include "ui/items/ItemIconCtrl.h"
#include "ui/panels/MsgTipCtrl.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "ui/panels/ZhiYeCtrl.h"
#include "world/NanDuModel.h"

namespace {

using agent_test::AgentWorld;
using engine::ui::Pointer;

// Follows one disciple through the profession window: the grid of buttons, the info pane a button
// opens, and the sect's daily step that moves progress on. The window takes its disciple from
// RoleDetailCtrl2::currentMrc0 when it is toggled, and keeps it in the static ZhiYeCtrl::mrc0 for
// the later redraws. Markers, bars and pane are checked against the disciple's three fields:
// current profession, unlocked list and target. The difficulty is global and also decides what the
// pane offers, so it is saved and restored around each test.
constexpr const char* kGrid = "zhiyecanvas/zhiyemb/wangge/";
constexpr const char* kPane = "zhiyecanvas/zhiyeinfomb/info/";

// True when any captured line contains the part, so the full wording of a message is left open.
bool inLog(const testing_support::LogCapture& log, const std::string& part) {
    for (const std::string& l : log.lines)
        if (l.find(part) != std::string::npos)
            return true;
    return false;
}

class ZhiYe : public AgentWorld {
protected:
    // The start state most tests count on: profession 31 is current, 1 and 31 are unlocked, and 61
    // is the target with a progress of 50. Profession 31 is the prerequisite of 61, and 1 that of
    // 31.
    void SetUp() override {
        player = addSite(ZongMen::kSect, true);
        m = addPerson(player, "甲");
        MyRole& r = *m->role;
        r.zhiYe = RecordRef<XianTianSkill>(XianTianSkill::getById(31));
        r.zhiYeUnlockList = {XianTianSkill::getById(1), XianTianSkill::getById(31)};
        XianTianSkill t = XianTianSkill::getById(61);
        t.currentJinDu = 50;
        r.zhiYe_target = RecordRef<XianTianSkill>(t);
        oldNanDu = NanDuModel::getNanDuType();
    }
    // The difficulty outlives the fixture; left at 4, it would make later tests refuse some
    // professions.
    void TearDown() override { NanDuModel::setNanDuType(oldNanDu); }
    // The disciple is set before the toggle, because opening reads it. openZhiYeMb closes an open
    // window, hence the check. On a window already open this changes currentMrc0 but does not bind
    // the window again.
    void open() {
        RoleDetailCtrl2::currentMrc0 = m;
        if (!window()->activeSelf())
            ZhiYeCtrl::openZhiYeMb();
        ASSERT_TRUE(window()->activeSelf());
        steps(1);
    }
    static engine::Object* window() { return engine::find("zhiyecanvas/zhiyemb", true); }
    static engine::Object* pane() { return engine::find("zhiyecanvas/zhiyeinfomb", true); }
    static engine::Object* button(int id) {
        return engine::find(kGrid + ("btn_" + std::to_string(id)), true);
    }
    static float bar(int id) {
        return button(id)->find("bar")->getComponent<engine::ui::Image>()->fillAmount();
    }
    // Compares with the button's "pos" child, x and y only. Exact equality works because the
    // marker is put at that very position and not computed.
    static bool at(const engine::ObjectHandle& marker, int id) {
        const engine::Vec3 a = marker->position(), b = button(id)->find("pos")->position();
        return a.x == b.x && a.y == b.y;
    }
    static void clickButton(int id) {
        ASSERT_TRUE(Pointer::click(kGrid + ("btn_" + std::to_string(id)))) << id;
    }
    // Reads the object's own flag, not its parents', so a hidden pane does not make every part
    // read as hidden.
    static bool paneShows(const char* path) {
        return engine::find(kPane + std::string(path), true)->activeSelf();
    }
    static std::string paneText(const char* path) {
        return engine::find(kPane + std::string(path), true)->getComponent<engine::ui::Text>()->text();
    }
    static engine::Sprite paneSprite(const char* path) {
        return engine::find(kPane + std::string(path), true)->getComponent<engine::ui::Image>()->sprite();
    }

    Site player;
    MyRoleCtrl0* m = nullptr;
    int oldNanDu = 1;
};

TEST_F(ZhiYe, EveryProfessionHasItsButtonAndTheWindowStartsHidden) {
    EXPECT_FALSE(window()->activeSelf());
    EXPECT_FALSE(pane()->activeSelf());
    std::set<int> ids;
    engine::Object* grid = engine::find(kGrid, true);
    for (int i = 0; i < grid->childCount(); ++i) {
        auto* c = grid->child(i)->getComponent<ZhiYeCtrl>();
        ASSERT_NE(c, nullptr) << grid->child(i)->name();
        // The record id and the object's name must agree, since the tests, and the window's own
        // log messages, name buttons by this pattern.
        EXPECT_EQ(grid->child(i)->name(), "btn_" + std::to_string(c->zhiYe.sId));
        ids.insert(c->zhiYe.sId);
    }
    const auto table = XianTianSkillTable::ids();
    // Compared as sets, so both a profession without a button and a button without a profession
    // fail.
    EXPECT_EQ(ids, std::set<int>(table.begin(), table.end()));
    EXPECT_EQ(ids.size(), 51u);
}

TEST_F(ZhiYe, TheGridShowsCurrentUnlockedAndTargetProgress) {
    open();
    EXPECT_EQ(bar(1), 1.0f);
    EXPECT_EQ(bar(31), 1.0f);
    // Progress 50 of 125 gives 0.4. Unlocked professions read full, and one that is neither
    // unlocked nor the target, like 32, reads empty.
    EXPECT_FLOAT_EQ(bar(61), 0.4f);
    EXPECT_EQ(bar(32), 0.0f);
    EXPECT_TRUE(at(ZhiYeCtrl::renTou, 31));
    EXPECT_TRUE(ZhiYeCtrl::kaiSuo->activeSelf());
    EXPECT_TRUE(at(ZhiYeCtrl::kaiSuo, 61));
    engine::Object* grid = engine::find(kGrid, true);
    for (int i = 0; i < grid->childCount(); ++i) {
        // Not every child needs to have lines; where they exist, they start hidden.
        if (engine::Object* lines = grid->child(i)->find("lines")) {
            EXPECT_FALSE(lines->activeSelf()) << grid->child(i)->name();
        }
    }
    // No target: the lock marker hides. Closing replaces the disciple too.
    m->role->zhiYe_target.reset();
    ZhiYeCtrl::setMb();
    EXPECT_FALSE(ZhiYeCtrl::kaiSuo->activeSelf());
    RoleDetailCtrl2::currentMrc0 = nullptr;
    // The window is open, so this call closes it. It still reads currentMrc0, now null, and so
    // lets go of the former disciple.
    ZhiYeCtrl::openZhiYeMb();
    EXPECT_FALSE(window()->activeSelf());
    EXPECT_EQ(ZhiYeCtrl::mrc0.get(), nullptr);
}

TEST_F(ZhiYe, ThePaneShowsStateActionAndPrerequisite) {
    open();
    // Current: the current icon, no action; its prerequisite 1 is unlocked.
    clickButton(31);
    ASSERT_TRUE(pane()->activeSelf());
    EXPECT_EQ(paneText("btn_current/Text"), "丹童");
    // The asserts show the sprite order: in jieSuo_sprites index 0 marks an unlocked profession
    // and 1 a locked one, while the current one gets renTou instead.
    EXPECT_EQ(paneSprite("btn_current/bar"), ItemIconCtrl::btn_sprites.at(1));
    EXPECT_EQ(paneSprite("jiesuostate"), ItemIconCtrl::renTou);
    EXPECT_FALSE(paneShows("btns/btn_unlock"));
    EXPECT_FALSE(paneShows("btns/btn_setcurrent"));
    // The text is the profession's own description with the halving note added, as this one has a
    // prerequisite.
    EXPECT_EQ(paneText("jieshao"),
              XianTianSkill::getById(31).sTag + "（前置职业解锁后，该职业解锁时间减半）");
    EXPECT_TRUE(paneShows("btn_pre"));
    EXPECT_EQ(paneText("btn_pre/Text"), "平民");
    EXPECT_EQ(paneSprite("prejiesuostate"), ItemIconCtrl::jieSuo_sprites.at(0));
    // Unlocked, not current: set current offered; no prerequisite for profession 1.
    clickButton(1);
    EXPECT_EQ(paneSprite("jiesuostate"), ItemIconCtrl::jieSuo_sprites.at(0));
    EXPECT_TRUE(paneShows("btns/btn_setcurrent"));
    EXPECT_FALSE(paneShows("btn_pre"));
    EXPECT_FALSE(paneShows("prejiesuostate"));
    // The prerequisite button walks up: 61's pane, then 31's.
    clickButton(61);
    EXPECT_EQ(paneSprite("jiesuostate"), ItemIconCtrl::jieSuo_sprites.at(1));
    // Being current wins over being unlocked: 31 is both, and the prerequisite's mark shows the
    // current icon.
    EXPECT_EQ(paneSprite("prejiesuostate"), ItemIconCtrl::renTou) << "its prerequisite is the current one";
    ASSERT_TRUE(Pointer::click(std::string(kPane) + "btn_pre"));
    EXPECT_EQ(paneText("btn_current/Text"), "丹童");

    // Hell refuses 96 and 123 only; hard offers them.
    struct Case {
        int nanDu, id;
        bool offered;
    };
    // Difficulty 4 is hell and 3 is hard. Professions 97 and 121 on hell show that the refusal
    // goes by id and does not cover their neighbours.
    for (const Case& k : {Case{4, 96, false}, Case{4, 123, false}, Case{4, 97, true}, Case{3, 96, true},
                          Case{3, 123, true}, Case{4, 121, true}}) {
        // Set before the click, because the pane decides on its buttons when it is filled.
        NanDuModel::setNanDuType(k.nanDu);
        clickButton(k.id);
        EXPECT_EQ(paneShows("btns/btn_unlock"), k.offered) << k.nanDu << " " << k.id;
        // A refusal only takes the button away; the state still reads locked.
        EXPECT_EQ(paneSprite("jiesuostate"), ItemIconCtrl::jieSuo_sprites.at(1));
    }
}

TEST_F(ZhiYe, ChoosingATargetRestartsItsProgressAndAnyLockedOneWill) {
    open();
    m->role->zhiYe_target->currentJinDu = 40;
    clickButton(61);
    ASSERT_TRUE(Pointer::click(std::string(kPane) + "btns/btn_unlock"));
    EXPECT_FALSE(pane()->activeSelf());
    ASSERT_TRUE(m->role->zhiYe_target);
    EXPECT_EQ(m->role->zhiYe_target->sId, 61);
    // Choosing the profession that is already the target also starts it over: the 40 set above is
    // lost.
    EXPECT_EQ(m->role->zhiYe_target->currentJinDu, 0);
    EXPECT_EQ(bar(61), 0.0f);
    // A level-5 profession whose prerequisite is far from unlocked.
    clickButton(121);
    ASSERT_TRUE(Pointer::click(std::string(kPane) + "btns/btn_unlock"));
    // The new choice replaces 61, as a disciple has one target at a time. Nothing checks the
    // prerequisite here; it only affects the speed.
    EXPECT_EQ(m->role->zhiYe_target->sId, 121);
    EXPECT_EQ(m->role->zhiYe_target->maxJinDu, 3125);
    EXPECT_TRUE(at(ZhiYeCtrl::kaiSuo, 121));
}

TEST_F(ZhiYe, SettingTheCurrentProfessionRedrawsTheDetailPanel) {
    RoleDetailCtrl2::showRoleDetailMb(m);
    // Taken before the change and read again after it, so the new text proves that the open detail
    // panel was redrawn.
    engine::Object* value = engine::find("roledetailcanvas/detailmb/basic/gzs/zhiye/zhiye_value", true);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->getComponent<engine::ui::Text>()->text(), "丹童");
    open();
    clickButton(1);
    ASSERT_TRUE(Pointer::click(std::string(kPane) + "btns/btn_setcurrent"));
    EXPECT_EQ(m->role->zhiYe->sId, 1);
    EXPECT_EQ(value->getComponent<engine::ui::Text>()->text(), "平民");
    EXPECT_FALSE(pane()->activeSelf());
    EXPECT_TRUE(at(ZhiYeCtrl::renTou, 1));
    // Not unlocked (a stale pane): nothing changes but the pane hides.
    auto* c = button(62)->getComponent<ZhiYeCtrl>();
    // Called directly, since the pane would not offer this for a locked profession. The handler
    // must check the unlocked list itself.
    c->setToCurrentZhiYe();
    EXPECT_EQ(m->role->zhiYe->sId, 1);
}

TEST_F(ZhiYe, TheDailyStepRedrawsAndTipsOnlyWhileTheWindowShowsThatMember) {
    MyRoleCtrl0* other = addPerson(player, "乙");
    XianTianSkill t = XianTianSkill::getById(62);
    // At 124 a single step completes it, even without the faster growth.
    t.currentJinDu = 124;
    other->role->zhiYe = RecordRef<XianTianSkill>(XianTianSkill::getById(1));
    other->role->zhiYeUnlockList = {XianTianSkill::getById(1)};
    other->role->zhiYe_target = RecordRef<XianTianSkill>(t);
    // Two steps from completion: 121 becomes 123, then 125, which is the full amount.
    m->role->zhiYe_target->currentJinDu = 121;
    open();
    // A running count, so the test compares differences and not totals.
    const int tips = MsgTipCtrl::shownCount;
    // 61 grows by 2 (31 unlocked): 123 of 125, the bar follows; the other completes without a tip.
    player.ctrl->jieSuoZhiYe();
    EXPECT_FLOAT_EQ(bar(61), 123.0f / 125.0f);
    // Completing a target also makes it the current profession; it is not just added to the
    // unlocked list.
    EXPECT_EQ(other->role->zhiYe->sId, 62);
    EXPECT_EQ(MsgTipCtrl::shownCount, tips);
    // Completed while shown: redrawn, and the tip.
    player.ctrl->jieSuoZhiYe();
    EXPECT_EQ(m->role->zhiYe->sId, 61);
    EXPECT_TRUE(at(ZhiYeCtrl::renTou, 61));
    // Completion clears the target, so the lock marker has nowhere to stand and hides.
    EXPECT_FALSE(ZhiYeCtrl::kaiSuo->activeSelf());
    EXPECT_EQ(MsgTipCtrl::shownCount, tips + 1);
    EXPECT_EQ(MsgTipCtrl::header, "职业解锁");
    EXPECT_EQ(MsgTipCtrl::content, "本门弟子【甲】解锁了职业【丹师】");
    // Closed: progress grows, nothing is drawn.
    XianTianSkill next = XianTianSkill::getById(91);
    m->role->zhiYe_target = RecordRef<XianTianSkill>(next);
    // The window is open at this point, so the toggle closes it before the next daily step.
    ZhiYeCtrl::openZhiYeMb();
    player.ctrl->jieSuoZhiYe();
    EXPECT_EQ(m->role->zhiYe_target->currentJinDu, 2);
    // The record has moved to 2 while the bar keeps its last drawing, which shows that a closed
    // window is not redrawn.
    EXPECT_EQ(bar(91), 0.0f);
}

TEST_F(ZhiYe, BadGridChildrenAndAGoneDiscipleAreHarmless) {
    // A child not named "btn_" + number, and a target without a button: logged, the rest drawn.
    engine::Object* grid = engine::find(kGrid, true);
    // Two kinds of bad name: this one has the prefix but no number after it, the next has no
    // prefix at all.
    engine.createObject("btn_x", grid);
    engine.createObject("deco", grid);
    {
        testing_support::LogCapture log;
        // Lets the errors expected in this block through; it ends with the block, so errors logged
        // later count again.
        testing_support::StrictLog::ExpectErrors allow;
        ZhiYeCtrl::initData();
        EXPECT_TRUE(inLog(log, "btn_x"));
        EXPECT_TRUE(inLog(log, "deco"));
    }
    XianTianSkill stray;
    stray.sId = 500;
    // With a maximum of 0 there is no progress fraction to compute, so the target is odd in two
    // ways: no button and no length.
    stray.maxJinDu = 0;
    m->role->zhiYe_target = RecordRef<XianTianSkill>(stray);
    {
        testing_support::LogCapture log;
        testing_support::StrictLog::ExpectErrors allow;
        open();
        EXPECT_TRUE(inLog(log, "btn_500"));
    }
    EXPECT_EQ(bar(31), 1.0f);
    // Moved and put back.
    window()->setLocalPosition({300, 200, 0});
    ZhiYeCtrl::mbFuWei();
    // Dragging changes the local position, and mbFuWei puts the window back at the stored starting
    // position.
    EXPECT_EQ(window()->localPosition().x, ZhiYeCtrl::chuShiPos.x);
    // The disciple goes: every handler does nothing.
    m->role->zhiYe_target.reset();
    // The pane is opened for a living disciple first, so the handlers below run against a pane
    // left from before the death.
    clickButton(31);
    m->die();
    steps(2);
    // From here on nothing is compared: each call must find the disciple gone and return. They are
    // called directly, so they run whatever the window offers to click.
    ZhiYeCtrl::setMb();
    ZhiYeCtrl::updateJinDu();
    button(1)->getComponent<ZhiYeCtrl>()->showInfoMb();
    button(61)->getComponent<ZhiYeCtrl>()->unlockZhiYe();
    button(1)->getComponent<ZhiYeCtrl>()->setToCurrentZhiYe();
}

}  // namespace
