// The steps the site timers run, on the real scene: the city's intake, the random other sect,
// breakthrough, equipment, filing and cleanup of manuals, professions, the boss's wandering and
// the summons.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "agents/SitePanels.h"
#include "agents/SiteTimersWorld.h"
#include "agents/ZmNeiBuCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "saves/GameSetCtrl.h"
#include "support/CapturedTips.h"
#include "support/ScopedDraws.h"
#include "world/RouteCtrl.h"
#include "world/ZhiYeWindow.h"

namespace {

using site_test::TimerWorld;
using testing_support::CapturedTips;
using testing_support::GameDraws;

// Adds item makers and a person reset to the timer world. The tests call the site steps directly
// instead of waiting for timers, so each expectation follows from one known call.
class SiteSteps : public TimerWorld {
protected:
    static engine::Object* cangKu(const ZongMenCtrl* s) { return &s->zmnbc->zm_cangku->object(); }
    // The quality goes into both the field and the name, while the id is fixed, so the tests tell
    // manuals apart by `pinZhi`.
    static FightSkill2 manual(int pinZhi, int price = 100) {
        FightSkill2 f;
        f.itemType = MyItem::kSkill;
        f.itemId = 2001;
        f.pinZhi = pinZhi;
        f.itemPrice = price;
        f.itemName = "功法" + std::to_string(pinZhi);
        return f;
    }
    static MyWuQi weapon(int pinZhi, int price = 100) {
        MyWuQi w;
        w.itemType = MyItem::kWeapon;
        w.pinZhi = pinZhi;
        w.itemPrice = price;
        return w;
    }
    // Every stack made here has the same id and quality, which lets two of them merge: the cleanup
    // test puts in 3 and 4 and finds 7.
    static DanYao pills(int n, int price = 10) {
        DanYao d;
        d.itemType = MyItem::kPill;
        d.itemId = 1001;
        d.pinZhi = 1;
        d.nums = n;
        d.itemPrice = price;
        return d;
    }
    // A free, idle person of the site with no task.
    static MyRole& freePerson(MyRoleCtrl0* m) {
        // Returns the live record, so later writes reach the person itself. `isInJiaoYi` and
        // `isStop` are left as they are; a test that sets them has to clear them again.
        MyRole& r = *m->role;
        r.roleTask.reset();
        r.fuLuState = 0;
        r.isInFight = false;
        return r;
    }
    // The profession test installs window hooks that capture its local variables by reference.
    // Empty hooks must replace them before another test runs, or a later step would call into
    // variables that are gone.
    ~SiteSteps() override { ZhiYeWindow::install({}); }
};

TEST_F(SiteSteps, ACityWithMembersSendsItsFirstOnlyAndGrowsOnlyWhenEmpty) {
    // This is the only sect listed, so the task target expected below does not depend on which
    // number is drawn.
    ZongMenCtrl* sect = site(ZongMen::kSect, 1);
    ZongMenCtrl* city = site(ZongMen::kCity, 2);
    MyRoleCtrl0* first = member(city, 0);
    MyRoleCtrl0* second = member(city, 1);
    freePerson(first);
    freePerson(second);
    city->zengJiaRenKou();
    ASSERT_TRUE(first->role->roleTask);
    EXPECT_EQ(first->role->roleTask->targetType, 2);
    EXPECT_EQ(first->role->roleTask->type, 30);
    EXPECT_EQ(first->role->roleTask->taskName, "请求加入");
    EXPECT_EQ(first->role->roleTask->taskTarget.get(), &sect->object());
    EXPECT_FALSE(second->role->roleTask) << "only the first member goes";
    EXPECT_EQ(city->roleCtrlList.size(), 2u) << "no newcomer while it has members";

    // Each pass sets a single blocking state on the first member, while the second stays free.
    // That neither gets a task shows that the step does not fall back to the next member.
    for (const char* state : {"fighting", "trading", "paused", "captured"}) {
        SCOPED_TRACE(state);
        MyRole& r = freePerson(first);
        // `freePerson` does not touch these two flags, so they are cleared here to keep one state
        // at a time in force.
        r.isInJiaoYi = r.isStop = false;
        if (std::string(state) == "fighting")
            r.isInFight = true;
        else if (std::string(state) == "trading")
            r.isInJiaoYi = true;
        else if (std::string(state) == "paused")
            r.isStop = true;
        else
            r.fuLuState = 1;
        city->zengJiaRenKou();
        EXPECT_FALSE(first->role->roleTask) << "a refused first member: nobody goes";
        EXPECT_FALSE(second->role->roleTask);
        // All four states are undone, so none reaches the next pass.
        r.isInFight = r.isInJiaoYi = r.isStop = false;
        r.fuLuState = 0;
    }

    ZongMenCtrl* empty = site(ZongMen::kCity, 0);
    empty->zengJiaRenKou();
    ASSERT_EQ(empty->roleCtrlList.size(), 1u);
    MyRoleCtrl0* newcomer = member(empty, 0);
    // A site keeps its people twice: controllers in `roleCtrlList` and records in
    // `myZm->roleList`. A newcomer must enter both, and the pointers are compared because the
    // record has to be the same one, not an equal copy.
    ASSERT_EQ(empty->myZm->roleList.size(), 1u);
    EXPECT_EQ(empty->myZm->roleList[0].get(), newcomer->role.get()) << "in both lists";
    EXPECT_TRUE(empty->memberListsAgree());
    EXPECT_EQ(newcomer->role->level, 1);
    EXPECT_EQ(newcomer->zmCtrl.get(), empty);
    EXPECT_EQ(newcomer->role->getZongMen().get(), empty->myZm.get());
    EXPECT_EQ(newcomer->object().parent(), &empty->zmnbc->object());
    EXPECT_EQ(newcomer->object().localPosition().x, 0.0f);
    ASSERT_TRUE(newcomer->role->roleTask) << "the newcomer is sent at once";
    EXPECT_EQ(newcomer->role->roleTask->type, 30);
}

TEST_F(SiteSteps, RandomOtherSectTakesUpToTenDraws) {
    ZongMenCtrl* only = site(ZongMen::kSect, 0);
    EXPECT_EQ(only->getRandom(), nullptr) << "the only sect finds no other";
    ZongMenCtrl* other = site(ZongMen::kSect, 0);
    {
        // A draw is an index into the sect list. Index 0 is the asking sect itself, so each of the
        // ten draws is rejected and the search ends with null.
        GameDraws draws({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(only->getRandom(), nullptr) << "ten draws of itself";
    }
    {
        // Nine rejected draws followed by index 1, the other sect: the limit has to let the tenth
        // draw succeed.
        GameDraws draws({0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
        EXPECT_EQ(only->getRandom(), other) << "the tenth draw still counts";
    }
    ZongMenCtrl* city = site(ZongMen::kCity, 0);
    // The city is not in the sect list, so index 0 cannot be the city itself and one draw is
    // enough.
    GameDraws draws({0});
    EXPECT_EQ(city->getRandom(), only) << "a city takes the first draw";
}

TEST_F(SiteSteps, BreakthroughAtLevelsOneInFourWithFullCultivationAndNoTaskObject) {
    // One member for each case below, so a single call to the step judges all six side by side.
    ZongMenCtrl* s = site(ZongMen::kSect, 6, true);
    struct Case {
        const char* what;
        int level;
        bool full;
        // Sets apart a person without a task object from one holding a task whose type is 0.
        // Breakthrough refuses the second, whereas the equipment step accepts it.
        bool typeZeroTask;
        int fuLuState;
        bool gets;
    };
    // Levels 5 and 21 leave 1 when divided by 4 and qualify; level 6 leaves 2 and does not. The
    // last three cases keep level 5 and spoil one other condition each.
    const std::vector<Case> cases = {
        {"level 5, full", 5, true, false, 0, true},   {"level 6, full", 6, true, false, 0, false},
        {"level 21, full", 21, true, false, 0, true}, {"level 5, one short", 5, false, false, 0, false},
        {"a type-0 task", 5, true, true, 0, false},   {"captured", 5, true, false, 1, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        MyRole& r = freePerson(member(s, i));
        r.level = cases[i].level;
        r.xiuWeiMax = 500;
        // Full means current equal to maximum, 500 of 500; with 499 the person is one point short
        // and must be passed over.
        r.currentXiuWei = cases[i].full ? 500 : 499;
        r.fuLuState = cases[i].fuLuState;
        if (cases[i].typeZeroTask)
            r.roleTask = RecordRef<RoleTask>::make();
    }
    GameSetCtrl::autoTuPo = false;
    s->autoTuPo();
    // The task type is compared, rather than the absence of a task, because the type-0 case
    // already holds a task object before the step runs.
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(member(s, i)->role->roleTask && member(s, i)->role->roleTask->type == 42, false)
            << cases[i].what << ": the player's sect waits for the setting";
    GameSetCtrl::autoTuPo = true;
    s->autoTuPo();
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        // The reference may be empty for refused cases, so the type is read only after testing it.
        const RecordRef<RoleTask>& t = member(s, i)->role->roleTask;
        EXPECT_EQ(t && t->type == 42, cases[i].gets);
        if (cases[i].gets) {
            EXPECT_EQ(t->targetType, 5);
            EXPECT_EQ(t->taskName, "突破");
            EXPECT_EQ(t->taskTarget.get(), cangKu(s)) << "at the warehouse building";
        }
    }
}

TEST_F(SiteSteps, EquipmentByWeaponsHeldAndTheSecondDrawOfOnePersonFindsItBusy) {
    ZongMenCtrl* s = site(ZongMen::kSect, 3);
    // The three people cover the choices: 1 weapon in 2 slots leaves room and gives type 40, 1 in
    // 1 is full and gives type 41, and 0 in 0 gives no task.
    MyRole& few = freePerson(member(s, 0));
    few.wuqiMaxCount = 2;
    few.wqList = {RecordRef<MyWuQi>(weapon(1))};
    MyRole& full = freePerson(member(s, 1));
    full.wuqiMaxCount = 1;
    full.wqList = {RecordRef<MyWuQi>(weapon(1))};
    MyRole& none = freePerson(member(s, 2));
    none.wuqiMaxCount = 0;
    none.wqList.clear();
    {
        // The draws are member indexes, five for one call: person 0 twice, person 1 once, person 2
        // twice. A repeated draw uses up one of the five and is not replaced by another.
        GameDraws draws({0, 0, 1, 2, 2});
        s->chuanZhuangBei();
    }
    ASSERT_TRUE(few.roleTask);
    EXPECT_EQ(few.roleTask->type, 40);
    EXPECT_EQ(few.roleTask->taskName, "装备武器");
    ASSERT_TRUE(full.roleTask);
    EXPECT_EQ(full.roleTask->id, few.roleTask->id + 1)
        << "drawn twice, the first person took no second task: its new task blocked it";
    EXPECT_EQ(full.roleTask->type, 41);
    EXPECT_EQ(full.roleTask->taskName, "更换武器");
    EXPECT_EQ(full.roleTask->taskTarget.get(), cangKu(s));
    EXPECT_FALSE(none.roleTask) << "no weapon slots and no weapons: nothing";

    // Puts a default task in place of the one just given; the assertion confirms that a default
    // task has type 0, which the next call depends on.
    few.roleTask = RecordRef<RoleTask>::make();
    ASSERT_EQ(few.roleTask->type, 0);
    {
        // The first draw picks this person again. The other four land on the person who still
        // holds the task from the first call.
        GameDraws draws({0, 1, 1, 1, 1});
        s->chuanZhuangBei();
    }
    EXPECT_EQ(few.roleTask->type, 40) << "a task of type 0 does not block";
}

TEST_F(SiteSteps, FilingMovesWarehouseManualsUntilThePavilionIsFull) {
    ZongMenCtrl* s = site(ZongMen::kSect, 1);
    ZongMen& zm = *s->myZm;
    ItemSlots& ck = zm.zongMenStore.slots;
    ItemSlots& cjg = zm.cjg.slots;
    ASSERT_GT(cjg.size(), 2);
    // Fills all slots but the last, so exactly one manual can still be filed.
    for (int i = 0; i < cjg.size() - 1; ++i)
        ASSERT_TRUE(cjg.put(i, AnyItem(manual(5))));
    // The warehouse holds a weapon in slot 0 and manuals in slots 1 and 3, with a gap between.
    // Filing goes up through the slots: the manual in slot 1 gets the last place and the one in
    // slot 3 finds none.
    ASSERT_TRUE(ck.put(0, AnyItem(weapon(1))));
    ASSERT_TRUE(ck.put(1, AnyItem(manual(2))));
    ASSERT_TRUE(ck.put(3, AnyItem(manual(3))));
    s->shouLuGongFa();
    EXPECT_EQ(ck.itemAt(0)->itemType, MyItem::kWeapon) << "only manuals are filed";
    EXPECT_EQ(ck.itemAt(1), nullptr);
    ASSERT_NE(cjg.itemAt(cjg.size() - 1), nullptr);
    EXPECT_EQ(cjg.itemAt(cjg.size() - 1)->pinZhi, 2) << "into the first empty slot";
    ASSERT_NE(ck.itemAt(3), nullptr) << "the pavilion is full: it stays";
    EXPECT_EQ(ck.itemAt(3)->pinZhi, 3);

    ZongMenCtrl* player = site(ZongMen::kSect, 1, true);
    ItemSlots& pcjg = player->myZm->cjg.slots;
    // This pavilion is filled completely, so the very first attempt below has to be refused.
    for (int i = 0; i < pcjg.size(); ++i)
        ASSERT_TRUE(pcjg.put(i, AnyItem(manual(5))));
    ItemSlots& pck = player->myZm->zongMenStore.slots;
    ASSERT_TRUE(pck.put(0, AnyItem(manual(1))));
    CapturedTips tips;
    // A refused filing returns false and must leave the item in its warehouse slot; taking it out
    // before a place is known would lose it.
    EXPECT_FALSE(player->pavilionPanel()->shouLu(*player, pck, 0));
    EXPECT_NE(pck.itemAt(0), nullptr);
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0], std::make_pair(std::string("收录失败"), std::string("藏经阁已经满了")));
    // The other sect's pavilion became full above and its slot 3 still holds a manual, so the
    // refusal has the same cause. The tip count stays at the player's one.
    EXPECT_FALSE(s->pavilionPanel()->shouLu(*s, ck, 3));
    EXPECT_EQ(tips.tips.size(), 1u) << "a computer sect is refused silently";
}

TEST_F(SiteSteps, CleanupKeepsOnlyAboveFourAndPaysAFifthForTheWarehouseOnly) {
    ZongMenCtrl* s = site(ZongMen::kSect, 1);
    ZongMen& zm = *s->myZm;
    ItemSlots& ck = zm.zongMenStore.slots;
    ItemSlots& cjg = zm.cjg.slots;
    // The high price makes a wrong payment visible: if the pavilion paid too, its manual would add
    // 1000 / 5 = 200 to the store.
    ASSERT_TRUE(cjg.put(0, AnyItem(manual(4, 1000))));
    ASSERT_TRUE(cjg.put(1, AnyItem(manual(5, 1000))));
    // The items are spread with gaps at slots 1 and 5 and the pills are split over two slots, so
    // that sorting and merging show in the final positions.
    ASSERT_TRUE(ck.put(0, AnyItem(manual(4, 50))));
    ASSERT_TRUE(ck.put(2, AnyItem(pills(3))));
    ASSERT_TRUE(ck.put(3, AnyItem(weapon(1, 8))));
    ASSERT_TRUE(ck.put(4, AnyItem(manual(5, 50))));
    ASSERT_TRUE(ck.put(6, AnyItem(pills(4))));
    zm.zongMenStore.lingShi = 0;

    // The timer world sets this flag in its constructor; it is turned off here to show that the
    // step does nothing until the world runs.
    MapCtrl::isStart = false;
    s->qingLiGongFa_All();
    EXPECT_NE(cjg.itemAt(0), nullptr) << "nothing before the world runs";
    EXPECT_NE(ck.itemAt(0), nullptr);

    MapCtrl::isStart = true;
    s->qingLiGongFa_All();
    EXPECT_EQ(cjg.itemAt(0), nullptr) << "a pavilion manual of quality 4 goes";
    ASSERT_NE(cjg.itemAt(1), nullptr);
    // Quality 4 is the highest that is sold and 5 the lowest that is kept, in the pavilion as in
    // the warehouse.
    EXPECT_EQ(cjg.itemAt(1)->pinZhi, 5);
    // 50 / 5 for the manual, 8 / 5 = 1.6 rounded for the weapon; the pavilion pays nothing.
    EXPECT_EQ(zm.zongMenStore.lingShi, 10 + 2);
    // Each of the four passes sorts before it sells: the last sale leaves its hole in front. The
    // sort fills the first gap from the back: the manual of quality 5 moved up before the stacks.
    EXPECT_EQ(ck.itemAt(0), nullptr) << "the manual of quality 4 sold in the last pass";
    ASSERT_NE(ck.itemAt(1), nullptr);
    EXPECT_EQ(ck.itemAt(1)->pinZhi, 5);
    ASSERT_NE(ck.itemAt(2), nullptr) << "the stacks merged";
    EXPECT_EQ(ck.itemAt(2)->itemType, MyItem::kPill);
    EXPECT_EQ(ck.count(2), 7);
    // Nothing may remain behind the merged stack: neither the sold weapon nor an old copy of
    // anything that was moved.
    for (int i = 3; i < ck.size(); ++i)
        EXPECT_EQ(ck.itemAt(i), nullptr) << i;

    // A stack sells for a fifth of its count times its price; the store saturates.
    WarehousePanel* panel = s->warehousePanel();
    ASSERT_NE(panel, nullptr);
    // The 7 pills at 10 each bring 70 / 5 = 14. Added to INT_MAX - 1 that would overflow an int,
    // so the sum has to stop at INT_MAX.
    zm.zongMenStore.lingShi = INT_MAX - 1;
    panel->clearItem(MyItem::kPill, 1);
    EXPECT_EQ(ck.itemAt(2), nullptr);
    EXPECT_EQ(zm.zongMenStore.lingShi, INT_MAX);
}

TEST_F(SiteSteps, ProfessionProgressAndTheUnlockTipOnlyInTheOpenWindow) {
    ZongMenCtrl* player = site(ZongMen::kSect, 2, true);
    ZongMenCtrl* rival = site(ZongMen::kSect, 1);
    // Makes a fresh target with its progress preset. The name is built from the id, which is why
    // the unlock tip below names 职业12 for id 12.
    auto target = [](int sId, int pre, int have, int max) {
        XianTianSkill t;
        t.sId = sId;
        t.sName = "职业" + std::to_string(sId);
        t.pre_id = pre;
        t.currentJinDu = have;
        t.maxJinDu = max;
        return RecordRef<XianTianSkill>(t);
    };
    MyRoleCtrl0* a = member(player, 0);
    MyRoleCtrl0* b = member(player, 1);
    MyRoleCtrl0* c = member(rival, 0);
    struct Case {
        const char* what;
        int pre;
        bool preUnlocked;
        int gain;
    };
    // An unlocked prerequisite doubles the gain: progress goes from 10 to 12. Without a
    // prerequisite, or with one still locked, it goes from 10 to 11.
    for (const Case& k : {Case{"no prerequisite", -1, false, 1}, Case{"prerequisite unlocked", 3, true, 2},
                          Case{"prerequisite still locked", 3, false, 1}}) {
        SCOPED_TRACE(k.what);
        MyRole& r = *a->role;
        // The same person serves all the cases, so unlocks from the last case must go before the
        // prerequisite is set up.
        r.zhiYeUnlockList.clear();
        if (k.preUnlocked) {
            XianTianSkill pre;
            pre.sId = 3;
            r.zhiYeUnlockList.push_back(pre);
        }
        r.zhiYe_target = target(9, k.pre, 10, 100);
        player->jieSuoZhiYe();
        EXPECT_EQ(r.zhiYe_target->currentJinDu, 10 + k.gain);
    }
    a->role->zhiYe_target = target(0, -1, 0, 100);
    player->jieSuoZhiYe();
    EXPECT_EQ(a->role->zhiYe_target->currentJinDu, 0) << "an id below 1 is no target";

    // The window is open on `shown`; it counts its redraws.
    MyRoleCtrl0* shown = nullptr;
    int setMb = 0;
    int bars = 0;
    // The first hook tells which person the window shows and the other two count redraws. They
    // read the locals by reference, so assigning `shown` is enough to close the window or open it
    // on someone else.
    ZhiYeWindow::install({[&] { return shown; }, [&] { ++setMb; }, [&] { ++bars; }});
    CapturedTips tips;
    struct Unlock {
        const char* what;
        MyRoleCtrl0* who;
        ZongMenCtrl* site;
        MyRoleCtrl0* open;
        bool tip;
    };
    // The person who unlocks and the person on show vary separately. The last row has them equal
    // but in a computer sect, so the window redraws and still no tip comes.
    for (const Unlock& u : {Unlock{"window closed", a, player, nullptr, false},
                            Unlock{"open on another disciple", a, player, b, false},
                            Unlock{"open on this disciple", a, player, a, true},
                            Unlock{"open on a computer sect's person", c, rival, c, false}}) {
        SCOPED_TRACE(u.what);
        shown = u.open;
        setMb = 0;
        tips.tips.clear();
        MyRole& r = *u.who->role;
        r.zhiYeUnlockList.clear();
        // At 99 of 100 and with no prerequisite, one run adds 1 and reaches the maximum, so a
        // single call unlocks the profession.
        r.zhiYe_target = target(12, -1, 99, 100);
        u.site->jieSuoZhiYe();
        EXPECT_FALSE(r.zhiYe_target) << "unlocked: no target left";
        ASSERT_TRUE(r.zhiYe);
        EXPECT_EQ(r.zhiYe->sId, 12);
        EXPECT_FALSE(r.zhiYe->isLock);
        ASSERT_EQ(r.zhiYeUnlockList.size(), 1u);
        EXPECT_EQ(r.zhiYeUnlockList[0].sId, 12);
        // The redraw depends only on who is shown, unlike the tip, which also needs the player's
        // sect.
        EXPECT_EQ(setMb, u.open == u.who ? 1 : 0);
        if (u.tip) {
            ASSERT_EQ(tips.tips.size(), 1u);
            EXPECT_EQ(tips.tips[0].first, "职业解锁");
            EXPECT_EQ(tips.tips[0].second, "本门弟子【" + r.userName + "】解锁了职业【职业12】");
        } else {
            EXPECT_TRUE(tips.tips.empty());
        }
    }
    shown = a;
    // Counting starts afresh here, because the unlock cases above did not check this counter.
    bars = 0;
    // Starting at 0 of 100, the runs below only add progress and do not unlock.
    a->role->zhiYe_target = target(13, -1, 0, 100);
    player->jieSuoZhiYe();
    EXPECT_EQ(bars, 1) << "progress on the shown person redraws its bar";
    // The first person's target is still in progress, but the window now shows someone else, so
    // the bar must not be redrawn.
    shown = b;
    player->jieSuoZhiYe();
    EXPECT_EQ(bars, 1);
}

TEST_F(SiteSteps, TheBossWandersFromTheFirstDenOnly) {
    ZongMenCtrl* empty = site(ZongMen::kBossDen, 0);
    ZongMenCtrl* second = site(ZongMen::kBossDen, 1);
    MyRoleCtrl0* other = member(second, 0);
    // Kept only for comparison: a call that does nothing must leave the route's target exactly as
    // it was, whether set or null.
    engine::Object* before = other->routeCtrl->targetObject.get();
    second->moveBoss();
    EXPECT_EQ(other->routeCtrl->targetObject.get(), before) << "the first den has no member: nothing";

    // Puts the den with a member first in the shared list, which changes the boss the step picks
    // without building another scene.
    std::swap(ZongMenCtrl::bossList[0], ZongMenCtrl::bossList[1]);
    ZongMenCtrl* third = site(ZongMen::kBossDen, 1);
    MyRoleCtrl0* idle = member(third, 0);
    engine::Object* idleBefore = idle->routeCtrl->targetObject.get();
    third->moveBoss();
    engine::Object* node = other->routeCtrl->targetObject.get();
    ASSERT_NE(node, nullptr) << "whichever den's timer runs, the first den's boss moves";
    EXPECT_EQ(node->name(), "TempNodeCtrl_" + std::to_string(other->role->userId));
    EXPECT_EQ(node->parent(), MapCtrl::roles.get());
    EXPECT_EQ(idle->routeCtrl->targetObject.get(), idleBefore);

    // A handle can still be asked after its object is destroyed, where a raw pointer would dangle.
    // It must be taken before the next move replaces the target.
    const engine::ObjectHandle first = node->handle();
    second->moveBoss();
    // One step of the engine passes before the handle is checked, so that the removal of the old
    // point has taken effect.
    engine.step(kStep);
    EXPECT_NE(other->routeCtrl->targetObject.get(), nullptr);
    EXPECT_EQ(first.get(), nullptr) << "the last wander's point goes with the next";
    (void)empty;
}

TEST_F(SiteSteps, SummonsComeFromTheLairsListOrAreMadeNew) {
    ZongMenCtrl* sect = site(ZongMen::kSect, 2);
    EXPECT_EQ(sect->getZhaoHuanWu(), nullptr) << "only a summon lair summons";
    ZongMenCtrl* lair = site(ZongMen::kSummonLair, 2);
    // Taken before the call, because the summon leaves both member lists and could not be looked
    // up there afterwards.
    MyRoleCtrl0* first = member(lair, 0);
    EXPECT_EQ(lair->getZhaoHuanWu(), first);
    // Two members were built and one was handed out, so one is left in each list. The step must
    // remove the controller and its record together.
    EXPECT_EQ(lair->roleCtrlList.size(), 1u);
    EXPECT_EQ(lair->myZm->roleList.size(), 1u);
    EXPECT_TRUE(lair->memberListsAgree());

    // One member is left, which is too few to hand out. The lair makes a new summon and keeps its
    // last member, so the list sizes do not change.
    MyRoleCtrl0* made = lair->getZhaoHuanWu();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, member(lair, 0)) << "fewer than two: a new one";
    EXPECT_EQ(made->role->userName, "召唤物");
    EXPECT_EQ(made->role->level, 1);
    EXPECT_EQ(made->zmCtrl.get(), lair);
    EXPECT_EQ(lair->roleCtrlList.size(), 1u) << "in no list";
    EXPECT_EQ(lair->myZm->roleList.size(), 1u);
}

}  // namespace
