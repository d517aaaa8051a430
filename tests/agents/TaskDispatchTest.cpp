// Routing to a task's target by the kind of target object, the dispatch on arrival (expiry,
// unknown combinations, the live rows) and both roads of the first step of sowing discord.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "agents/AgentWorld.h"
#include "agents/RoleTaskCtrl.h"
#include "agents/ZiYuanCtrl.h"
#include "battles/AutoZhanDouCtrl.h"
#include "records/MyTime.h"
#include "records/ZmGuanXi2.h"
#include "support/CapturedTips.h"
#include "support/ScopedDraws.h"

namespace {

using agent_test::AgentWorld;
using testing_support::CapturedTips;
using testing_support::GameDraws;

class TaskDispatch : public AgentWorld {
protected:
    // A task put on the person directly, as the player's panels do.
    static void give(MyRoleCtrl0* mrc, int targetType, int type, engine::Object* target) {
        RoleTask t;
        t.targetType = targetType;
        t.type = type;
        t.taskName = RoleTaskCtrl::taskName(targetType, type);
        // The task holds a handle, so a target destroyed later reads as gone instead of leaving a
        // dangling pointer.
        t.taskTarget = target->handle();
        t.shiXiaoTime = MyTime::scaledNow() + 1000;
        mrc->role->roleTask = RecordRef<RoleTask>(std::move(t));
    }
    static engine::Object* entrance(const Site& s) {
        return s.nb->object().getComponent<AreaNodeCtrl>()->entrance.get();
    }
    // A fixed point of the map area, as markers and icons are.
    engine::Object* fixed(const std::string& name, engine::Vec2 at) {
        engine::Object* o = child(roles, name, at);
        o->addComponent<FixedNodeCtrl>()->parent = roles->getComponent<AreaNodeCtrl>();
        return o;
    }
    engine::Object* battle(bool stopped) {
        engine::Object* o = child(roles, "zhandou", {50, 50});
        auto* b = o->addComponent<AutoZhanDouCtrl>();
        // Routing leads to this marker, which is a separate object, and not to the battle object
        // itself.
        b->icon = fixed("zdicon", {60, 60})->handle();
        b->zhanDouInfo.isStopZd = stopped;
        return o;
    }
    engine::Object* resourcePoint(int type) {
        engine::Object* o = child(roles, "zy", {-200, 0});
        auto* c = o->addComponent<ZiYuanCtrl>();
        c->zy = RecordRef<ZiYuan>::make();
        c->zy->type = type;
        c->icon = fixed("zyicon", {-210, 0})->handle();
        engine::Object* nearby = child(roles, "fujin", {-220, 0});
        // A point of type 3 is approached at this node, which is looked up by the name roles,
        // while type 1 uses the icon. Both are built for either type, so a wrong choice shows as a
        // wrong route.
        engine::Object* spot = child(nearby, "roles", {0, 0});
        spot->addComponent<FixedNodeCtrl>()->parent = roles->getComponent<AreaNodeCtrl>();
        c->mb_rolesFuJin = nearby->handle();
        return o;
    }
    static bool taskKept(MyRoleCtrl0* m, int type) {
        return m->role->roleTask && m->role->roleTask->type == type;
    }
    // Only the two ids are filled in, which is all that the choice of a third sect needs here.
    // Rows keep the order of the calls, and that position is the index a draw selects.
    static void addRow(const ZongMen& a, const ZongMen& b) {
        auto row = RecordRef<ZmGuanXi2>::make();
        row->zmId1 = a.zmId;
        row->zmId2 = b.zmId;
        ZmGuanXi2::gxs.push_back(row);
    }
};

TEST_F(TaskDispatch, APersonTargetIsFollowedToItsFigureItsBattleOrItsCaptorsDoor) {
    Site home = addSite(ZongMen::kSect, true);
    Site other = addSite(ZongMen::kSect, false, {300, 0});
    Site cave = addSite(ZongMen::kCave, false, {-300, 0});
    MyRoleCtrl0* me = addPerson(home, "甲");
    MyRoleCtrl0* ta = addPerson(other, "乙");
    MyRoleCtrl0* immortal = addPerson(cave, "仙");
    CapturedTips tips;

    // Free: its figure.
    give(me, 1, 9, &ta->object());
    me->setTaskTarget();
    EXPECT_EQ(routeTarget(me), &ta->object());

    // Fighting: an attacker goes to the battle's marker; any other task ends with a tip.
    engine::Object* fight = battle(false);
    ta->role->isInFight = true;
    // The link to the battle is needed besides the flag, because the marker is reached through it.
    ta->autoZdCtrl = engine::Ref<AutoZhanDouCtrl>(fight->getComponent<AutoZhanDouCtrl>());
    give(me, 1, 2, &ta->object());
    me->setTaskTarget();
    EXPECT_EQ(routeTarget(me), fight->getComponent<AutoZhanDouCtrl>()->icon.get());
    give(me, 1, 9, &ta->object());
    me->setTaskTarget();
    EXPECT_FALSE(me->role->roleTask);
    EXPECT_EQ(routeTarget(me), &home.nb->object()) << "routed home";
    ASSERT_EQ(tips.tips.size(), 1u);
    EXPECT_EQ(tips.tips[0], std::make_pair(std::string("任务终止"), std::string("目标正在战斗中")));

    // A person of an immortal cave is followed to its figure even in a fight.
    immortal->role->isInFight = true;
    // Type 9 is the same task that ended with a tip for the fighting person above, so the
    // difference comes from the cave the target belongs to.
    give(me, 1, 9, &immortal->object());
    me->setTaskTarget();
    EXPECT_EQ(routeTarget(me), &immortal->object());
    EXPECT_TRUE(taskKept(me, 9));

    // A prisoner to ransom: the door of its captor's interior; without a captor the rescuer stops.
    ta->role->isInFight = false;
    ta->role->fuLuState = 1;
    // The captor is the rescuer's own sect here, so the expected door is that of home and not of
    // other, where the prisoner belongs.
    ta->role->zmId_FuLu = home.zm().zmId;
    give(me, 1, 43, &ta->object());
    me->setTaskTarget();
    EXPECT_EQ(routeTarget(me), entrance(home));
    ta->role->zmId_FuLu = "gone";
    // The task is still the one given above; only the captor's id has changed, to one that matches
    // no site.
    me->setTaskTarget();
    EXPECT_FALSE(me->role->roleTask) << "a captor that was removed clears the rescuer";
}

TEST_F(TaskDispatch, APersonThatStraysIntoAnotherSitesInteriorIsSentHomeWithATipForThePlayer) {
    Site home = addSite(ZongMen::kSect, true);
    Site computerHome = addSite(ZongMen::kSect, false, {-300, 0});
    Site other = addSite(ZongMen::kSect, false, {300, 0});
    MyRoleCtrl0* mine = addPerson(home, "甲");
    MyRoleCtrl0* theirs = addPerson(computerHome, "丙");
    MyRoleCtrl0* ta = addPerson(other, "乙");
    CapturedTips tips;
    for (MyRoleCtrl0* m : {mine, theirs}) {
        // The target belongs to this same site, yet standing inside its interior is enough to end
        // the task.
        m->object().setParent(&other.nb->object(), false);
        give(m, 1, 9, &ta->object());
        m->setTaskTarget();
        EXPECT_FALSE(m->role->roleTask);
    }
    EXPECT_EQ(routeTarget(mine), &home.nb->object());
    EXPECT_EQ(routeTarget(theirs), &computerHome.nb->object());
    ASSERT_EQ(tips.tips.size(), 1u) << "only the player's disciple is reported";
    EXPECT_EQ(tips.tips[0].first, "任务终止");
    EXPECT_EQ(tips.tips[0].second, "甲不小心进入了别的宗门，结果被赶出来了");
}

TEST_F(TaskDispatch, SitesBattlesResourcePointsAndOtherObjectsAreTargetedByTheirKind) {
    Site home = addSite(ZongMen::kSect, false);
    Site other = addSite(ZongMen::kSect, false, {300, 0});
    MyRoleCtrl0* me = addPerson(home);

    give(me, 2, 2, &other.ctrl->object());
    me->setTaskTarget();
    EXPECT_EQ(routeTarget(me), entrance(other)) << "a site: the door of its interior";
    give(me, 2, 50, &other.ctrl->object());
    // Read after give, which changes the task but not the route, so a difference could come only
    // from setTaskTarget.
    engine::Object* before = routeTarget(me);
    me->setTaskTarget();
    EXPECT_EQ(routeTarget(me), before) << "type 50 leaves the route alone";

    engine::Object* live = battle(false);
    give(me, 3, 13, live);
    me->setTaskTarget();
    EXPECT_EQ(routeTarget(me), live->getComponent<AutoZhanDouCtrl>()->icon.get());
    give(me, 3, 13, battle(true));
    me->setTaskTarget();
    EXPECT_FALSE(me->role->roleTask) << "a stopped battle ends the task";
    EXPECT_EQ(routeTarget(me), &home.nb->object());

    engine::Object* pile = resourcePoint(1);
    give(me, 4, 22, pile);
    me->setTaskTarget();
    EXPECT_EQ(routeTarget(me), pile->getComponent<ZiYuanCtrl>()->icon.get());
    engine::Object* garden = resourcePoint(3);
    give(me, 4, 25, garden);
    me->setTaskTarget();
    EXPECT_EQ(routeTarget(me), garden->getComponent<ZiYuanCtrl>()->mb_rolesFuJin->find("roles"));

    engine::Object* node = area("node", {0, 200}, roles, child(roles, "door", {0, 150}));
    give(me, 5, 40, node);
    me->setTaskTarget();
    EXPECT_EQ(routeTarget(me), node) << "anything else: the object itself";
}

TEST_F(TaskDispatch, ATargetThatLeftTheWorldIsGoneAndEndsTheTask) {
    Site home = addSite(ZongMen::kSect, false);
    Site other = addSite(ZongMen::kSect, false, {300, 0});
    MyRoleCtrl0* me = addPerson(home);
    MyRoleCtrl0* ta = addPerson(other);

    // An ended site keeps its hidden icon; a dead person its figure until the flush.
    other.zm().isDestroy = true;
    give(me, 2, 3, &other.ctrl->object());
    // The site's object still exists at this point, so its presence proves nothing; isDestroy on
    // the record makes the target count as gone.
    EXPECT_EQ(me->liveTaskTarget(), nullptr);
    me->toDoTask();
    EXPECT_FALSE(me->role->roleTask);

    ta->role->isDead = true;
    give(me, 1, 2, &ta->object());
    EXPECT_EQ(me->liveTaskTarget(), nullptr);
    ASSERT_TRUE(runSteps(me));
    EXPECT_FALSE(me->role->roleTask) << "the step clears a task whose target is gone";

    engine::Object* node = area("node", {0, 200}, roles, child(roles, "door", {0, 150}));
    give(me, 5, 40, node);
    engine::destroyImmediate(node);
    me->toDoTask();
    EXPECT_FALSE(me->role->roleTask) << "a destroyed object";
}

TEST_F(TaskDispatch, AComputerPersonsLapsedAttackIsDroppedAndThePlayersStays) {
    Site computer = addSite(ZongMen::kSect, false);
    Site player = addSite(ZongMen::kSect, true, {300, 0});
    Site victimSite = addSite(ZongMen::kSect, false, {-300, 0});
    MyRoleCtrl0* a = addPerson(computer, "甲");
    MyRoleCtrl0* b = addPerson(player, "乙");
    MyRoleCtrl0* victim = addPerson(victimSite, "丙");
    for (MyRoleCtrl0* m : {a, b}) {
        ASSERT_TRUE(RoleTaskCtrl::anPaiRenWu(1, 2, m, &victim->object()));
        // Both tasks are late by the same half unit, so the kind of site the person belongs to is
        // what separates the two results.
        m->role->roleTask->shiXiaoTime = MyTime::scaledNow() - 0.5;
    }
    const std::vector<std::string> lines = logged([&] {
        a->toDoTask();
        b->toDoTask();
    });
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "甲任务失效了"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "乙任务失效了"), 0);
    EXPECT_FALSE(a->role->roleTask);
    EXPECT_FALSE(victim->role->isInFight) << "no attack";
    // Kind 1 with type 2 has no handler in the dispatch table, so a task that is not dropped
    // simply stays.
    EXPECT_TRUE(taskKept(b, 2)) << "a player's disciple's task never lapses";

    // Expiry is strict: a task due exactly now still runs.
    ASSERT_TRUE(RoleTaskCtrl::anPaiRenWu(1, 2, a, &victim->object()));
    a->role->roleTask->shiXiaoTime = MyTime::scaledNow();
    a->toDoTask();
    EXPECT_TRUE(taskKept(a, 2));
}

TEST_F(TaskDispatch, ACombinationWithoutAHandlerLeavesTheTaskForTheNextStep) {
    Site home = addSite(ZongMen::kSect, false);
    Site other = addSite(ZongMen::kSect, false, {300, 0});
    MyRoleCtrl0* me = addPerson(home);
    engine::Object* fight = battle(false);
    // Kind 3 with type 22, and a kind 2 type whose handler has not come yet.
    for (auto [kind, type, target] : {std::tuple{3, 22, fight}, std::tuple{2, 17, &other.ctrl->object()}}) {
        give(me, kind, type, target);
        // Comparing the id shows that the same task survived three runs, not that an equal one was
        // put in its place.
        const int id = me->role->roleTask->id;
        for (int i = 0; i < 3; ++i)
            me->toDoTask();
        ASSERT_TRUE(me->role->roleTask);
        EXPECT_EQ(me->role->roleTask->id, id) << kind << "," << type;
    }

    // The live rows of the dispatch table: the first step of sowing discord, the work at resource
    // points, the loadout tasks.
    std::vector<std::pair<int, int>> live;
    // The sweep tries 7 × 61 = 427 pairs and collects them by kind and then by type, so the
    // expected list must be in that order and has to grow with each new handler in this range. A
    // row depends on both numbers: 22 is live with kind 4 but not with kind 3.
    for (int kind = 0; kind <= 6; ++kind)
        for (int type = 0; type <= 60; ++type)
            if (MyRoleCtrl0::taskHandler(kind, type) != nullptr)
                live.emplace_back(kind, type);
    EXPECT_EQ(live, (std::vector<std::pair<int, int>>{
                        {2, 3}, {4, 22}, {4, 24}, {4, 25}, {4, 26}, {4, 27}, {5, 40}, {5, 41}, {5, 42}}));
}

TEST_F(TaskDispatch, APlayersSowerStopsTwentyDaysAndAsksThePlayerOnce) {
    Site player = addSite(ZongMen::kSect, true);
    Site target = addSite(ZongMen::kSect, false, {300, 0});
    MyRoleCtrl0* me = addPerson(player, "甲");
    give(me, 2, 3, &target.ctrl->object());
    const int id = me->role->roleTask->id;
    const double now = MyTime::scaledNow();
    me->toDoTask();
    EXPECT_TRUE(me->role->isStop);
    EXPECT_DOUBLE_EQ(me->role->stopEndTime, now + 200);
    // A reference and not a copy, so the size read after the later steps is the current one.
    const auto& box = player.zm().yesNoMsg.msg000;
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].mYype, 16);
    EXPECT_EQ(box[0].msg, "弟子甲已经到达宗2，该进行离间的下一步了");
    EXPECT_EQ(box[0].fromRoleId, me->role->userId);
    EXPECT_EQ(box[0].taskId, id);
    EXPECT_TRUE(taskKept(me, 3));

    // Stopped, it is not dispatched again: no second message, no new stop. (The message pump
    // moves the one message into the player's message list meanwhile.)
    ASSERT_TRUE(runSteps(me, 5));
    const engine::Object* list = engine::find("msgcanvas/msgmb/msggzs", true);
    ASSERT_NE(list, nullptr);
    // The message may still wait in the box or already stand in the list, so the sum is checked: 1
    // + 0 or 0 + 1. A second message would make it 2.
    EXPECT_EQ(box.size() + static_cast<size_t>(list->childCount()), 1u);
    EXPECT_DOUBLE_EQ(me->role->stopEndTime, now + 200);
    EXPECT_TRUE(taskKept(me, 3));
}

TEST_F(TaskDispatch, AComputerSowerPicksAThirdSectOrGoesHome) {
    Site home = addSite(ZongMen::kSect, false);
    Site target = addSite(ZongMen::kSect, false, {300, 0});
    Site third = addSite(ZongMen::kSect, false, {-300, 0});
    Site fourth = addSite(ZongMen::kSect, false, {0, 300});
    MyRoleCtrl0* me = addPerson(home);
    engine::Object* tar = &target.ctrl->object();

    // No relation rows at all: nobody to set against the target, and no draw.
    give(me, 2, 3, tar);
    me->toDoTask();
    EXPECT_FALSE(me->role->roleTask);
    EXPECT_FALSE(me->role->isStop);
    EXPECT_EQ(routeTarget(me), &home.nb->object());

    // Rows: target-home (0), third-target (1), target-fourth (2).
    addRow(target.zm(), home.zm());
    addRow(third.zm(), target.zm());
    addRow(target.zm(), fourth.zm());
    {
        // The own sect's row is drawn five times.
        GameDraws draws{0, 0, 0, 0, 0};
        // Row 0 pairs the target with the sower's own sect, which cannot be the third party. After
        // five such draws the sower gives up, though rows 1 and 2 would do.
        give(me, 2, 3, tar);
        me->toDoTask();
    }
    EXPECT_FALSE(me->role->roleTask) << "cleared at home";
    EXPECT_EQ(routeTarget(me), &home.nb->object());

    {
        // Rejected once, then the row with the target as second side.
        GameDraws draws{0, 1};
        // The round before cleared the task, so it has to be given anew. Index 0 is turned down,
        // and index 1 is the row third-target, whose other side is third.
        give(me, 2, 3, tar);
        const double now = MyTime::scaledNow();
        me->toDoTask();
        ASSERT_TRUE(me->role->roleTask);
        const RoleTask& next = *me->role->roleTask;
        EXPECT_EQ(next.type, 5);
        EXPECT_EQ(next.targetType, 2);
        EXPECT_EQ(next.taskName, "离间");
        EXPECT_EQ(next.taskTarget.get(), tar);
        EXPECT_EQ(next.target2.get(), &third.ctrl->object());
        EXPECT_DOUBLE_EQ(next.shiXiaoTime, now + 300);
        EXPECT_FALSE(me->role->isStop) << "the second step follows at once";
    }
    {
        // Row 2 has the target as its first side, so the third party is read from the second side:
        // fourth.
        GameDraws draws{2};
        give(me, 2, 3, tar);
        me->toDoTask();
        ASSERT_TRUE(taskKept(me, 5));
        EXPECT_EQ(me->role->roleTask->target2.get(), &fourth.ctrl->object());
    }
    {
        // A third sect without a controller any more.
        ZongMenCtrl::zmCtrlList.erase(ZongMenCtrl::zmCtrlList.begin() + 2);
        // Controllers stand in the order the sites were added, so the entry removed at index 2 is
        // third. Its relation row remains and is drawn, but its id leads to no controller, and the
        // task ends without the second step.
        GameDraws draws{1};
        give(me, 2, 3, tar);
        me->toDoTask();
        EXPECT_FALSE(me->role->roleTask);
    }
}

}  // namespace
