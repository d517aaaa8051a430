// The detail panel on the game scene: opened from a figure, a roster cell and a message; the
// command windows by person; tabs and their positions across persons; the lock button; the
// windows' texts with their rounding; the upgrade buttons' rules; the spirit-stone dialogs; and
// what the handlers do once the person is gone or the input is bad.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "agents/RosterNotice.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "records/LiveSkill.h"
#include "records/MyMessage.h"
#include "records/MyWork.h"
#include "records/MyWuQi.h"
#include "records/XianTianSkill.h"
#include "support/StrictLog.h"
#include "ui/items/LockItemCtrl.h"
#include "ui/items/MyItemTipCtrl.h"
#include "ui/panels/DetailPanelWorld.h"
#include "ui/panels/MyMsgCtrl.h"
#include "ui/panels/RoleClickCtrl.h"
#include "ui/panels/TipXiHaoCtrl.h"
#include "ui/panels/Tooltip.h"
#include "ui/panels/WorkPlanCtrl.h"

namespace {

using detail_test::DetailPanelWorld;

// Persons are added either to the player's site or to the rival's, and that choice decides which
// windows, buttons and dialogs the panel offers for them.
class Detail : public DetailPanelWorld {
protected:
    MyRoleCtrl0* own(const std::string& name = "甲") { return addPerson(player, name); }
    MyRoleCtrl0* foreign(const std::string& name = "乙") { return addPerson(rival, name); }
    // The bag window belongs to the person, unlike the shared windows reached through at(), so the
    // slider is looked up under this person's own bag. The dialog path is relative to that bag.
    static engine::ui::Slider* slider(MyRoleCtrl0* m, const char* dialog) {
        return m->myBag.get()->find(std::string(dialog) + "/Slider")->getComponent<engine::ui::Slider>();
    }
    // Asks for activity in the hierarchy, so a bag under a hidden parent counts as not shown.
    static bool bagShown(MyRoleCtrl0* m) { return m->myBag.get()->activeInHierarchy(); }
};

// Three routes lead to the same static panel: the click on a figure, showJueseDetailMb() on a
// roster cell, and the go button of a message. After each one RoleDetailCtrl2::shown() must name
// the new person.
TEST_F(Detail, OpensFromAFigureACellAndACurrentMessage) {
    MyRoleCtrl0* a = own("甲");
    // The figure on the shown map, under the pointer.
    a->object().setParent(roles, false);
    // The two figures stand at x 300 and x -300, so a click on one cannot land on the other.
    a->object().setLocalPosition({300, 200, 0});
    engine.step(kFrame);
    ASSERT_NE(a->object().getComponent<RoleClickCtrl>(), nullptr) << "every figure carries the click";
    ASSERT_TRUE(engine::ui::Pointer::click(a->object().path() + "/click"));
    EXPECT_EQ(RoleDetailCtrl2::shown(), a);
    EXPECT_TRUE(shown("basic"));
    EXPECT_EQ(text("basic/gzs/name"), "甲");

    // A switched-off click (a summoned fighter's) opens nothing.
    MyRoleCtrl0* summoned = own("召");
    summoned->object().setParent(roles, false);
    summoned->object().setLocalPosition({-300, 200, 0});
    // The component is switched off but the click object stays, so the pointer still hits
    // something; the panel must nevertheless stay with the first person.
    summoned->object().getComponent<RoleClickCtrl>()->setEnabled(false);
    engine.step(kFrame);
    ASSERT_TRUE(engine::ui::Pointer::click(summoned->object().path() + "/click"));
    EXPECT_EQ(RoleDetailCtrl2::shown(), a);

    MyRoleCtrl0* b = own("乙");
    engine::Object* cell = engine.createObject("cell");
    // The component on the cell carries its own person in mrc, while the panel it opens is shared,
    // which is why the static shown() reports the cell's person.
    auto* c = cell->addComponent<RoleDetailCtrl2>();
    c->mrc = engine::Ref<MyRoleCtrl0>(b);
    c->showJueseDetailMb();
    EXPECT_EQ(RoleDetailCtrl2::shown(), b);

    // A type-32 message from a sender still on the task that posted it, viewed in the list.
    MyRoleCtrl0* envoy = foreign("丙");
    envoy->role->roleTask = RoleTask();
    envoy->role->roleTask->type = 1;
    MyMessage msg;
    msg.mYype = 32;
    msg.fromRoleId = envoy->role->userId;
    // The sender is looked up under the sect the message names, so this must be the rival's id and
    // not the player's.
    msg.fromZmId = rival.zm().zmId;
    msg.msg = "丙想见你";
    // The serial has to equal that of the task the envoy holds now; with another one the view
    // would end as stale and the panel would not change.
    msg.taskId = envoy->role->roleTask->id;
    MyMsgCtrl::createMsg(msg);
    // The list has to be open before the row's button can be clicked.
    ASSERT_TRUE(engine::ui::Pointer::click("msgcanvas/msgbtn"));
    ASSERT_TRUE(engine::ui::Pointer::click("msgcanvas/msgmb/msggzs/msg" + std::to_string(msg.id) + "/go"));
    EXPECT_EQ(RoleDetailCtrl2::shown(), envoy);
}

// A valid person is opened first, so that a refusal can be seen: both calls must leave that person
// on the panel.
TEST_F(Detail, ADeadOrMissingPersonIsNotOpened) {
    MyRoleCtrl0* a = open(own());
    MyRoleCtrl0* dead = own("死");
    dead->role->isDead = true;
    RoleDetailCtrl2::showRoleDetailMb(dead);
    RoleDetailCtrl2::showRoleDetailMb(nullptr);
    EXPECT_EQ(RoleDetailCtrl2::shown(), a);
}

// Each row of the table gives the expected visibility of the work window, its baoshi button, the
// window for foreigners and the profession button. Membership of the player's sect selects the
// work window, captivity adds baoshi to it, and a fight or a summon lair takes the foreigners'
// window away.
TEST_F(Detail, CommandWindowsAndProfessionButtonByPerson) {
    const Site summon = addSite(ZongMen::kSummonLair, false, {-400, 0});
    struct Case {
        const char* who;
        MyRoleCtrl0* m;
        bool work, baoshi, chuzhi, zhuanzhi;
    };
    MyRoleCtrl0* captiveOwn = own("被俘");
    // Both captives have fuLuState 1. This one still belongs to the player's sect, while the next
    // belongs to the rival and names the player's sect in zmId_FuLu; they get different windows,
    // so membership decides and not captivity.
    captiveOwn->role->fuLuState = 1;
    MyRoleCtrl0* prisoner = foreign("囚");
    prisoner->role->fuLuState = 1;
    prisoner->role->zmId_FuLu = player.zm().zmId;
    MyRoleCtrl0* fighter = foreign("战");
    fighter->role->isInFight = true;
    const Case cases[] = {
        {"own", own(), true, false, false, true},
        {"own captive", captiveOwn, true, true, false, true},
        {"the player's foreign prisoner", prisoner, false, false, true, false},
        {"summon lair", addPerson(summon, "召"), false, false, false, false},
        {"fighting foreigner", fighter, false, false, false, false},
        {"free foreigner", foreign(), false, false, true, false},
    };
    for (const Case& c : cases) {
        open(c.m);
        EXPECT_EQ(shown("gongzuo_mb"), c.work) << c.who;
        // baoshi sits inside the work window, so its state is compared only for persons who have
        // that window.
        if (c.work) {
            EXPECT_EQ(shown("gongzuo_mb/baoshi"), c.baoshi) << c.who;
        }
        EXPECT_EQ(shown("chuzhi_mb"), c.chuzhi) << c.who;
        EXPECT_EQ(shown("basic/upbtns/btn_zhuanzhi"), c.zhuanzhi) << c.who;
        // These buttons must be hidden right after opening, even for the persons whose foreigners'
        // window is shown.
        for (const char* b : {"gongji", "jiaoyi", "zhaomu", "zhuabu", "lveduo", "feichu", "shifang"})
            EXPECT_FALSE(shown(std::string("chuzhi_mb/") + b)) << c.who << " " << b;
    }
}

// The open tab is a property of the panel, not of the person. Each person has an own bag object,
// so its position has to be copied from the old bag to the new one, while the attribute window is
// one shared object whose header text changes.
TEST_F(Detail, TheOpenTabAndItsPositionCarryOverToTheNextPerson) {
    MyRoleCtrl0* a = open(own("甲"));
    MyRoleCtrl0* b = own("乙");
    ASSERT_TRUE(click("basic/btns/btn_beibao"));
    ASSERT_TRUE(bagShown(a));
    // An unusual position is chosen so that the next person's bag can have it only by taking it
    // over.
    a->myBag.get()->setPosition({123, 45, 0});
    open(b);
    EXPECT_FALSE(bagShown(a));
    ASSERT_TRUE(bagShown(b));
    EXPECT_EQ(b->myBag.get()->position(), (engine::Vec3{123, 45, 0}));
    // A refresh of the same person keeps the tab too; switching tabs hides the bag.
    open(b);
    EXPECT_TRUE(bagShown(b));
    ASSERT_TRUE(click("basic/btns/btn_shuxing"));
    EXPECT_FALSE(bagShown(b));
    EXPECT_TRUE(shown("shuxing"));
    engine.step(kFrame);  // laid out once, as before the player can drag it
    at("shuxing")->setPosition({-50, 60, 0});
    open(a);
    EXPECT_TRUE(shown("shuxing"));
    EXPECT_EQ(at("shuxing")->position(), (engine::Vec3{-50, 60, 0}));
    EXPECT_EQ(text("shuxing/header/name"), "甲的属性");
    // Closing stores the position of a hidden window too.
    ASSERT_TRUE(click("basic/btns/btn_shuxing"));
    // The preferences window is not the open tab here; its position must still reach xiHaoMbPos
    // when the panel closes.
    at("aihao")->setPosition({7, 8, 0});
    ASSERT_TRUE(click("basic/btn_gb"));
    EXPECT_EQ(RoleDetailCtrl2::xiHaoMbPos, (engine::Vec3{7, 8, 0}));
    EXPECT_EQ(RoleDetailCtrl2::shown(), a) << "closing keeps the person";
}

// The bag is opened five times before the first click, so a listener added again on each opening
// would make one click flip the lock more than once.
TEST_F(Detail, TheLockButtonFlipsOncePerClickAfterRepeatedOpenings) {
    MyRoleCtrl0* a = open(own());
    for (int i = 0; i < 5; ++i)
        RoleDetailCtrl2::openBeiBaoMb();
    ASSERT_TRUE(bagShown(a));
    LockItemCtrl* lock = LockItemCtrl::Instance.get();
    ASSERT_NE(lock, nullptr);
    ASSERT_FALSE(lock->isLocking);
    ASSERT_TRUE(engine::ui::Pointer::click(a->myBag.get()->path() + "/header/btn_suo"));
    EXPECT_TRUE(lock->isLocking);
    ASSERT_TRUE(engine::ui::Pointer::click(a->myBag.get()->path() + "/header/btn_suo"));
    EXPECT_FALSE(lock->isLocking);
    // Lock mode is switched on directly here, since the question is whether closing the panel ends
    // it and not how it began.
    lock->setLocking(true);
    RoleDetailCtrl2::closeRoleDetailMb();
    EXPECT_FALSE(lock->isLocking) << "closing ends lock mode";
    // Another site's person: no stone dialogs and no lock, the tidy button.
    MyRoleCtrl0* f = open(foreign());
    RoleDetailCtrl2::openBeiBaoMb();
    EXPECT_FALSE(f->myBag.get()->find("header/btn_qu")->activeSelf());
    EXPECT_FALSE(f->myBag.get()->find("header/btn_suo")->activeSelf());
    EXPECT_TRUE(f->myBag.get()->find("header/zhengli")->activeSelf());
}

// The inputs are picked to lie on rounding borders; the table below gives the text expected for
// each row.
TEST_F(Detail, AttributesWithTheirRounding) {
    MyRoleCtrl0* a = own("甲");
    MyRole& r = *a->role;
    r.currentHealth = 80;
    r.maxHealth = 0;  // bad input: shown as it stands, nothing divides by it
    r.currentLan = 5;
    r.maxLan = 50;
    // Whole-number rows round a half to the even neighbour: 2.5 shows as 2, 3.5 as 4, 0.5 as 0,
    // 1.5 as 2 and -2.5 as -2. Ordinary rounding away from zero would change three of these five.
    r.damage = 2.5;
    r.attackSpeed = 1.5;
    r.moveSpeed = 0.854;
    // Fractions are shown as percentages with at most one decimal: 0.1234 becomes 12.3%, 0.05
    // becomes 5% without a decimal, 0.001 becomes 0.1% and 0.0005 becomes 0%.
    r.shanBiPer = 0.1234;
    r.jianShang = 12.4;
    r.jianShangPer = 0.05;
    r.fanShang = 3.5;
    r.fanShangPer = 0.0005;
    r.huiXue = 0.5;
    r.huiLing = 1.5;
    r.xiXue = 2;
    r.xiXuePer = 1;
    r.xiLing = 0;
    r.xiLingPer = 0;
    r.liuXue = -2.5;
    r.liuXuePer = 0.25;
    r.lengQue = 7;
    r.lengQuePer = 0.001;
    // The distance keeps one decimal even for a whole number, so 2 is shown as 2.0, unlike the
    // whole-number rows.
    r.maxAtackDistanse = 2;
    open(a);
    RoleDetailCtrl2::openShuXingMb();
    const std::pair<const char*, const char*> rows[] = {
        {"xue", "80/0"},      {"lan", "5/50"},       {"shanghai", "2"},      {"gongsu", "1.5"},
        {"yisu", "0.85"},     {"shanbi", "12.3%"},   {"jianshang", "12+5%"}, {"fanshang", "4+0%"},
        {"huixue", "0"},      {"huilan", "2"},       {"xixue", "2+100%"},    {"xilan", "0+0%"},
        {"liuxue", "-2+25%"}, {"lengque", "7+0.1%"}, {"distance", "2.0"},
    };
    for (const auto& [row, want] : rows)
        EXPECT_EQ(text(std::string("shuxing/gzs/") + row + "/value"), want) << row;
}

// The person is reopened after each change to the record, since the texts are drawn from the
// record when the panel opens.
TEST_F(Detail, BasicWindowTextsAndRealmColours) {
    struct Case {
        int level;
        int quality;
    };
    // The levels sit on both sides of a change of colour: 1 and 2, 5 and 6, 13 and 14, 17 and 18.
    // For example 17 still has quality 5 and 18 already has quality 6.
    const Case cases[] = {{1, 1}, {2, 2}, {5, 2}, {6, 3}, {13, 4}, {14, 5}, {17, 5}, {18, 6}, {21, 6}};
    MyRoleCtrl0* a = own("甲");
    a->role->sex = 1;
    a->role->age = 20;
    a->role->maxAge = 120;
    a->role->zhiYe = XianTianSkill::getById(1);
    for (const Case& c : cases) {
        a->role->level = c.level;
        open(a);
        auto* t = at("basic/gzs/jingjie/jingjie_value")->getComponent<engine::ui::Text>();
        // The expected colour is taken from the item tip's own table, so the realm text has to
        // follow the item quality colours if those change.
        EXPECT_EQ(t->color(), MyItemTipCtrl::getColor(c.quality)) << c.level;
    }
    EXPECT_EQ(text("basic/gzs/zm/zm_value"), player.zm().zmName);
    EXPECT_EQ(text("basic/gzs/xingbie/xingbie_value"), "男");
    EXPECT_EQ(text("basic/gzs/nianling/nianling_value"), "20/120");
    EXPECT_EQ(text("basic/gzs/zhiye/zhiye_value"), a->role->zhiYe->sName);
    // Together with the 1 tested above this covers both known values and one outside them, which
    // must give a text for unknown and not fail.
    for (const auto& [sex, name] : {std::pair{0, "女"}, std::pair{7, "未知"}}) {
        a->role->sex = sex;
        open(a);
        EXPECT_EQ(text("basic/gzs/xingbie/xingbie_value"), name);
    }
    // The work row: a task only when its serial and its kind are both set.
    a->role->myWork->workName = "采药";
    // The blank task lacks the serial, and the default-constructed one below it lacks the kind; in
    // both cases the row falls back to the name of the work.
    RoleTask blank = RoleTask::blank();
    a->role->roleTask = blank;
    open(a);
    EXPECT_EQ(text("basic/gzs/gongzuo/gongzuo_value"), "采药");
    RoleTask kindless;
    kindless.taskName = "攻击";
    a->role->roleTask = kindless;
    // showBasic() redraws the basic window for the person already shown, so the panel need not be
    // opened again.
    RoleDetailCtrl2::showBasic();
    EXPECT_EQ(text("basic/gzs/gongzuo/gongzuo_value"), "采药");
    // With the kind set as well, the task's name takes the place of the work's name.
    a->role->roleTask->type = 2;
    RoleDetailCtrl2::showBasic();
    EXPECT_EQ(text("basic/gzs/gongzuo/gongzuo_value"), "攻击");
}

// The person's own skills are cleared so that the rows depend on the three entries given here
// alone.
TEST_F(Detail, PreferencesRowsByLifeSkill) {
    MyRoleCtrl0* a = own("甲");
    a->role->liveSkillList.clear();
    LiveSkill alchemy;
    alchemy.skillType = 1;
    alchemy.currentLevel = 15;
    alchemy.likeType = 2;
    LiveSkill odd;
    odd.skillType = 12;  // no row of that kind: skipped
    LiveSkill fight;
    fight.skillType = 8;
    fight.currentLevel = 30;
    fight.likeType = 0;  // no like icon: the image hides
    // The entry without a row stands between the two valid ones, so skipping it must not end the
    // loop: the row for skill 8 is still filled.
    a->role->liveSkillList = {alchemy, odd, fight};
    open(a);
    ASSERT_TRUE(click("basic/btns/btn_aihao"));
    EXPECT_EQ(text("aihao/header/name"), "甲的喜好");
    EXPECT_EQ(text("aihao/gzs/liandan/level"), "15");
    // The bar is full at level 30, so level 15 gives 15 / 30 = 0.5 and level 30 gives 1.0.
    EXPECT_FLOAT_EQ(at("aihao/gzs/liandan/bar")->getComponent<engine::ui::Image>()->fillAmount(), 0.5f);
    EXPECT_EQ(text("aihao/gzs/zhandou/level"), "30");
    EXPECT_FLOAT_EQ(at("aihao/gzs/zhandou/bar")->getComponent<engine::ui::Image>()->fillAmount(), 1.0f);
    engine::Object* icon = at("aihao/gzs/liandan/Image");
    EXPECT_EQ(icon->getComponent<engine::ui::Image>()->sprite(), WorkPlanCtrl::getBiaoQing(alchemy.likeType));
    // Without this check the comparison above would also pass if both sprites were null.
    EXPECT_NE(WorkPlanCtrl::getBiaoQing(2), nullptr);
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_FALSE(at("aihao/gzs/zhandou/Image")->activeSelf());
}

TEST_F(Detail, TabsAndUpgradeButtonsCarryTheirHoverTextsAndRowsTheirTips) {
    const std::pair<const char*, const char*> tips[] = {
        {"basic/btns/btn_beibao", "查看并整理弟子的背包"},
        {"basic/btns/btn_aihao", "查看弟子对各项生活技能的喜好"},
        {"basic/btns/btn_jineng", "查看弟子掌握的全部技能"},
        {"basic/btns/btn_shuxing", "查看弟子的各项属性"},
        {"basic/upbtns/btn_tupo", "服用突破丹药，冲击下一境界"},
        {"basic/upbtns/btn_zhuanzhi", "查看并设定弟子的职业"},
        {"basic/upbtns/btn_yanshou", "服用延寿丹药，增加寿元"},
        {"basic/upbtns/btn_zengjiaxiuwei", "服用丹药，增加修为"},
        {"basic/upbtns/btn_huanZhuang", "从宗门仓库换上更好的武器"},
    };
    // The trigger must be present before its content is read, hence the fatal check; the path in
    // the message tells which button failed.
    for (const auto& [path, content] : tips) {
        auto* t = at(path)->getComponent<TooltipTrigger>();
        ASSERT_NE(t, nullptr) << path;
        EXPECT_EQ(t->content, content) << path;
    }
    // The order of the names is the numbering of the skill types: index 0, liandan, is type 1 and
    // index 7, zhandou, is type 8, matching the rows used by the preferences test.
    const char* rows[] = {"liandan",   "lianqi",  "caiyao", "caikuang",
                          "jingshang", "xiulian", "yanjiu", "zhandou"};
    for (int i = 0; i < 8; ++i) {
        auto* tip = at(std::string("aihao/gzs/") + rows[i])->getComponent<TipXiHaoCtrl>();
        ASSERT_NE(tip, nullptr) << rows[i];
        EXPECT_EQ(tip->liveSkillType, i + 1) << rows[i];
    }
}

// The breakthrough button needs full cultivation and a suitable level, 5 and 21 here, while the
// button for adding cultivation needs room for more. A full person at level 6 or 20 therefore gets
// neither.
TEST_F(Detail, UpgradeButtonsByTheirRules) {
    struct Case {
        int level;
        bool full;
        bool tupo, xiuwei;
    };
    const Case cases[] = {{5, true, true, false},  {6, true, false, false},  {6, false, false, true},
                          {21, true, true, false}, {20, true, false, false}, {1, false, false, true}};
    MyRoleCtrl0* a = own();
    for (const Case& c : cases) {
        a->role->level = c.level;
        // One below the maximum is the closest value that still counts as not full.
        a->role->currentXiuWei = c.full ? a->role->xiuWeiMax : a->role->xiuWeiMax - 1;
        open(a);
        EXPECT_EQ(shown("basic/upbtns/btn_tupo"), c.tupo) << c.level;
        EXPECT_EQ(shown("basic/upbtns/btn_zengjiaxiuwei"), c.xiuwei) << c.level;
        EXPECT_TRUE(shown("basic/upbtns/btn_yanshou"));
        EXPECT_TRUE(shown("basic/upbtns/btn_huanZhuang"));
    }
    MyRoleCtrl0* f = foreign();
    // Level 5 with full cultivation shows the breakthrough button for an own disciple, so its
    // absence here comes from the person belonging to another site.
    f->role->level = 5;
    f->role->currentXiuWei = f->role->xiuWeiMax;
    open(f);
    for (const char* b : {"btn_tupo", "btn_zhuanzhi", "btn_yanshou", "btn_zengjiaxiuwei", "btn_huanZhuang"})
        EXPECT_FALSE(shown(std::string("basic/upbtns/") + b)) << b;
}

TEST_F(Detail, ReEquipFillsAnEmptyWeaponSlotFromTheWarehouse) {
    MyRoleCtrl0* a = own();
    a->role->wuqiMaxCount = 1;
    // The weapon bar is reset after the number of slots has changed, so that it matches the one
    // slot the test uses.
    a->resetWuQiLan();
    MyWuQi w = MyWuQi::createWuQiRandom(1);
    w.newSerial();
    // The serial is read before the weapon is moved into the warehouse, because `w` must not be
    // relied on after the move.
    const int serial = w.id0;
    ASSERT_TRUE(player.zm().zongMenStore.slots.put(0, AnyItem(std::move(w))));
    // Whatever the person already wears is taken off, so a weapon found in slot 0 later can only
    // have come through the button.
    for (int i = 0; i < a->role->zbSlots.size(); ++i)
        a->role->zbSlots.take(i);
    open(a);
    ASSERT_TRUE(
        engine::ui::Pointer::click(std::string(detail_test::kDetail) + "basic/upbtns/btn_huanZhuang"));
    ASSERT_NE(a->role->zbSlots.itemAt(0), nullptr);
    // Comparing serials proves that this very weapon was moved, not another of the same kind.
    EXPECT_EQ(a->role->zbSlots.itemAt(0)->id0, serial) << "the warehouse's weapon is worn";
}

// Starts each test with an own disciple on the panel and the bag open, since the stone dialogs
// live in the header of that bag.
class Stones : public Detail {
protected:
    void SetUp() override {
        m = open(own("甲"));
        RoleDetailCtrl2::openBeiBaoMb();
    }
    // Both helpers return references to the live counters, so a test can set an amount before or
    // during a dialog and read the result afterwards.
    int& store() { return player.zm().zongMenStore.lingShi; }
    int& bag() { return m->role->bag.lingShi; }
    std::string bagText() const {
        return m->myBag.get()->find("header/lingshi/lingshicount")->getComponent<engine::ui::Text>()->text();
    }
    MyRoleCtrl0* m = nullptr;
};

TEST_F(Stones, WithdrawExactlyTheStoreLeavesItEmpty) {
    store() = 500;
    bag() = 20;
    ASSERT_TRUE(engine::ui::Pointer::click(m->myBag.get()->path() + "/header/btn_qu"));
    // The frame after the click lets the dialog settle before its slider is read; it must start at
    // 0 with the warehouse's amount as its maximum.
    engine.step(kFrame);
    engine::ui::Slider* s = slider(m, "header/btn_qu/lingshimb");
    EXPECT_EQ(s->maxValue(), 500.0f);
    EXPECT_EQ(s->value(), 0.0f);
    s->setValue(500);
    ASSERT_TRUE(engine::ui::Pointer::click(m->myBag.get()->path() + "/header/btn_qu/lingshimb/quedingzhiqu"));
    // The whole 500 moves: the store goes to 0 and the bag from 20 to 520, and a successful
    // transfer also refreshes the bag's text and closes the dialog.
    EXPECT_EQ(store(), 0);
    EXPECT_EQ(bag(), 520);
    EXPECT_EQ(bagText(), "520");
    EXPECT_FALSE(m->myBag.get()->find("header/btn_qu/lingshimb")->activeSelf());
}

// The player taps the slider (track and handle) by the pointer; the dialog sits inside its
// button, whose click would open it afresh at 0, so no tap inside the dialog may reach it.
TEST_F(Stones, TappingTheSliderKeepsTheAmountTapped) {
    store() = 500;
    bag() = 20;
    const std::string mb = m->myBag.get()->path() + "/header/btn_qu/lingshimb";
    ASSERT_TRUE(engine::ui::Pointer::click(m->myBag.get()->path() + "/header/btn_qu"));
    engine.step(kFrame);
    engine::ui::Slider* s = slider(m, "header/btn_qu/lingshimb");
    const std::string count = mb + "/lingshicount";
    // Moving, pressing and releasing are separate steps, as with a real pointer, and a frame
    // follows so that any reopening of the dialog would show in the value.
    auto tap = [&](auto at) {
        engine::ui::Pointer::moveTo(at);
        engine::ui::Pointer::press();
        engine::ui::Pointer::release();
        engine.step(kFrame);
    };
    const engine::Vec2 c = *engine::ui::Pointer::centerOf(mb + "/Slider");
    // Three quarters along the 360-unit track.
    tap(engine::Vec2{c.x + 90, c.y});
    // The track reaches 180 units to each side of its centre, so a tap 90 to the right is (180 +
    // 90) / 360 = 0.75 of it, and 0.75 of 500 is 375.
    EXPECT_EQ(s->value(), 375.0f);
    EXPECT_EQ(engine.scene().find(count)->getComponent<engine::ui::Text>()->text(), "375");
    // The handle is centred where the amount stands (the pointer passes it to the track): a tap
    // on it keeps the amount, and so does a click on the dialog's background.
    tap(*engine::ui::Pointer::centerOf(mb + "/Slider/handle"));
    EXPECT_EQ(s->value(), 375.0f);
    ASSERT_TRUE(engine::ui::Pointer::click(mb));
    EXPECT_EQ(s->value(), 375.0f);
    // A click on the background must neither reset the amount nor close the dialog, because the
    // confirm button is clicked next.
    EXPECT_TRUE(m->myBag.get()->find("header/btn_qu/lingshimb")->activeSelf());
    ASSERT_TRUE(engine::ui::Pointer::click(mb + "/quedingzhiqu"));
    // The tapped 375 is what moves: 500 - 375 leaves 125 in the store, and 20 + 375 gives 395 in
    // the bag.
    EXPECT_EQ(store(), 125);
    EXPECT_EQ(bag(), 395);
}

// The amount is checked against the giver's stones at the moment of confirming, not against the
// maximum set when the dialog opened. The sect is the giver for a withdrawal and the person for a
// deposit, and the tip names whichever is short.
TEST_F(Stones, MoreThanTheGiverHoldsIsRefusedAndNothingMoves) {
    store() = 500;
    bag() = 30;
    RoleDetailCtrl2::openQuLingShiMb();
    slider(m, "header/btn_qu/lingshimb")->setValue(400);
    store() = 100;  // spent meanwhile: the slider's maximum is stale
    RoleDetailCtrl2::queDingZhiQuLingShi();
    EXPECT_NE(lastTip(), "");
    EXPECT_EQ(MsgTipCtrl::content, "宗门的灵石不足");
    EXPECT_EQ(store(), 100);
    EXPECT_EQ(bag(), 30);
    RoleDetailCtrl2::openCunLingShiMb();
    EXPECT_FALSE(m->myBag.get()->find("header/btn_qu/lingshimb")->activeSelf()) << "one dialog at a time";
    slider(m, "header/btn_cun/lingshimb")->setValue(30);
    // One stone fewer than the chosen 30 is enough for a refusal, and neither side may change.
    bag() = 29;
    RoleDetailCtrl2::queDingCunLingShi();
    EXPECT_NE(lastTip(), "");
    EXPECT_EQ(MsgTipCtrl::content, "甲的灵石不足");
    EXPECT_EQ(bag(), 29);
    EXPECT_EQ(store(), 100);
}

TEST_F(Stones, AZeroDepositSucceedsAndTheReceiverSaturates) {
    store() = 70;
    bag() = 40;
    // The slider starts at 0, so confirming at once deposits nothing; that counts as a success and
    // gives no tip.
    RoleDetailCtrl2::openCunLingShiMb();
    RoleDetailCtrl2::queDingCunLingShi();
    EXPECT_EQ(lastTip(), "");
    EXPECT_EQ(store(), 70);
    EXPECT_EQ(bag(), 40);
    // 64-bit sums: the bag fills to the int range and the store gives only what arrived.
    bag() = INT_MAX - 10;
    RoleDetailCtrl2::openQuLingShiMb();
    // The bag has room for 10 more, so of the 70 chosen only 10 arrive and the store keeps 60; the
    // surplus is not lost.
    slider(m, "header/btn_qu/lingshimb")->setValue(70);
    RoleDetailCtrl2::queDingZhiQuLingShi();
    EXPECT_EQ(bag(), INT_MAX);
    EXPECT_EQ(store(), 60);
    // The receiver has room for a single stone. The call still returns true, moves that one and
    // takes one from the giver, although the amount asked for was INT_MAX.
    int from = INT_MAX, to = INT_MAX - 1;
    EXPECT_TRUE(RoleDetailCtrl2::moveStones(from, to, INT_MAX));
    EXPECT_EQ(to, INT_MAX);
    EXPECT_EQ(from, INT_MAX - 1);
    // A negative amount is refused, since it would turn the transfer round.
    EXPECT_FALSE(RoleDetailCtrl2::moveStones(from, to, -1));
}

TEST_F(Detail, HandlersDoNothingOnceThePersonIsGone) {
    MyRoleCtrl0* a = open(own());
    RoleDetailCtrl2::openBeiBaoMb();
    // The person dies while the bag is open, and the frames that follow let the figure go; after
    // them the panel has no person to work on.
    a->die();
    for (int i = 0; i < 3; ++i)
        engine.step(kFrame);
    EXPECT_EQ(RoleDetailCtrl2::shown(), nullptr);
    // Each static handler is called with nobody shown, and the test passes if none of them touches
    // the missing person. The list covers the tabs, the stone dialogs, the redraws and the
    // commands.
    for (void (*fn)() :
         {&RoleDetailCtrl2::openBeiBaoMb, &RoleDetailCtrl2::openXiHaoMb, &RoleDetailCtrl2::openJiNengMb,
          &RoleDetailCtrl2::openShuXingMb, &RoleDetailCtrl2::openQuLingShiMb,
          &RoleDetailCtrl2::queDingZhiQuLingShi, &RoleDetailCtrl2::queDingCunLingShi,
          &RoleDetailCtrl2::showBasic, &RoleDetailCtrl2::showTuPoBnt, &RoleDetailCtrl2::goXiuLian,
          &RoleDetailCtrl2::goBaoShi})
        fn();
    // The panel's windows can still be closed by the button when there is no person left.
    ASSERT_TRUE(click("basic/btn_gb"));
    EXPECT_FALSE(shown("basic"));
    EXPECT_FALSE(shown("gongzuo_mb"));
    EXPECT_FALSE(shown("aihao"));
}

TEST_F(Detail, AMissingWindowIsLoggedAndThePanelWorksWithoutIt) {
    // The window is destroyed first and the static references are collected again afterwards, so
    // that the second pass meets the gap and logs it.
    engine::destroyImmediate(at("shuxing"));
    {
        auto allow = testing_support::expectErrors();
        RoleDetailCtrl2::initStaticData();
    }
    MyRoleCtrl0* a = open(own("甲"));
    // Opening the missing tab must do nothing and must not keep the next tab from opening.
    RoleDetailCtrl2::openShuXingMb();
    RoleDetailCtrl2::openXiHaoMb();
    EXPECT_TRUE(shown("aihao"));
    EXPECT_EQ(text("basic/gzs/name"), "甲");
    EXPECT_EQ(RoleDetailCtrl2::shown(), a);
}

// The dead flag is set on the record without calling die(), so the figure remains and the panel
// keeps showing it. In that state attributes and skills stay closed, while preferences and the bag
// still open.
TEST_F(Detail, ADeadPersonStillShownIgnoresTheSkillAndAttributeTabs) {
    MyRoleCtrl0* a = open(own());
    a->role->isDead = true;
    RoleDetailCtrl2::openShuXingMb();
    RoleDetailCtrl2::openJiNengMb();
    EXPECT_FALSE(shown("shuxing"));
    RoleDetailCtrl2::openXiHaoMb();
    EXPECT_TRUE(shown("aihao"));
    RoleDetailCtrl2::openBeiBaoMb();
    EXPECT_TRUE(bagShown(a));
}

// resetShuXing() redraws the panel only when its person is the one shown, so rebuilding somebody
// else must leave the old text in place.
TEST_F(Detail, AStatisticsRebuildRedrawsThePersonShownOnly) {
    MyRoleCtrl0* a = open(own());
    MyRoleCtrl0* b = own("乙");
    a->role->currentXiuWei = 7;
    b->resetShuXing();
    // Searching backwards from position 0 can match only at the start of the text, so a result
    // other than 0 means the new value 7 has not been drawn yet.
    EXPECT_NE(text("basic/gzs/xiuwei/xiuwei_value").rfind("7/", 0), 0u);
    a->resetShuXing();
    EXPECT_EQ(text("basic/gzs/xiuwei/xiuwei_value"), "7/" + std::to_string(a->role->xiuWeiMax));
}

}  // namespace
