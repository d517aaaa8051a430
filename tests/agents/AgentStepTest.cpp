// The agent's throttled step over frames: its cadence and timers at time scales 0, 1 and 5, the
// branches in their order, the parts each site kind runs, the deaths and releases it brings.
#include <gtest/gtest.h>

#include <vector>

#include "agents/AgentWorld.h"
#include "agents/RoleTaskCtrl.h"
#include "records/MyTime.h"
#include "records/XianTianSkill.h"
#include "support/CapturedTips.h"
#include "support/ScopedDraws.h"
#include "world/RouteCtrl.h"

namespace {

using agent_test::AgentWorld;
using testing_support::CapturedTips;
using testing_support::GameDraws;

// Steps the engine by fixed frames and reads the outcome from records, handles and routes. Many
// cases wind a timer down to 0.01 so that the next step finds it due, and script the draws where a
// roll decides. runSteps then runs frames until lastRunTime changes, which shows that the agent's
// step has run. It reads the agent after each frame, so a person that dies in the step must not be
// the one waited on; such cases look at a record reference and an object handle taken beforehand.
class AgentStep : public AgentWorld {};

TEST_F(AgentStep, RunsOnTheThirdOrFourthFrameAtEveryScaleAndStandsWhilePaused) {
    for (float scale : {1.0f, 5.0f}) {
        Site city = addSite(ZongMen::kCity, false);
        MyRoleCtrl0* mrc = addPerson(city);
        engine::Time::setTimeScale(scale);
        std::vector<int> runFrames;
        double last = mrc->lastRunTime;
        for (int frame = 0; frame < 120; ++frame) {
            engine.step(kFrame);
            if (mrc->lastRunTime != last) {
                runFrames.push_back(frame);
                last = mrc->lastRunTime;
            }
        }
        // Gaps of at most 4 from frame 0 on put runs at 0, 4, ..., 116, so 30 is the fewest
        // possible in 120 frames.
        ASSERT_GE(runFrames.size(), 30u);
        EXPECT_EQ(runFrames.front(), 0) << "the first step after creation runs at once";
        for (size_t i = 1; i < runFrames.size(); ++i) {
            const int gap = runFrames[i] - runFrames[i - 1];
            EXPECT_TRUE(gap == 3 || gap == 4) << "scale " << scale << " gap " << gap;
        }
        // Each run takes three frame times off the day timer, scaled by the game speed.
        const float perRun = 3 * kFrame * scale;
        // At scale 1 a run costs 0.05 and 30 runs leave 8.5; at scale 5 it costs 0.25 and they
        // leave 2.5. The sum holds only while the timer has not run out and restarted, which
        // limits the length of the loop.
        EXPECT_NEAR(mrc->xiuLian1, 10 - perRun * runFrames.size(), 1e-3) << "scale " << scale;

        engine::Time::setTimeScale(0);
        const float timer = mrc->xiuLian1;
        // The first paused frame may still catch up with the clock's last reading, at a frame
        // time of 0; after it the clock stands and no step runs.
        engine.step(kFrame);
        const double stamp = mrc->lastRunTime;
        const double age = mrc->role->ageUpTimer;
        for (int frame = 0; frame < 30; ++frame)
            engine.step(kFrame);
        EXPECT_EQ(mrc->lastRunTime, stamp) << "paused: no step";
        EXPECT_EQ(mrc->xiuLian1, timer);
        EXPECT_EQ(mrc->role->ageUpTimer, age);
    }
}

TEST_F(AgentStep, NothingRunsBeforeTheGameStarts) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(sect);
    // The fixture has already started the world, so the flag is cleared before the first frame, in
    // which a new person's step would otherwise run at once.
    MapCtrl::isStart = false;
    for (int frame = 0; frame < 10; ++frame)
        engine.step(kFrame);
    EXPECT_EQ(mrc->lastRunTime, 0);
    EXPECT_EQ(mrc->xiuLian1, 10);
}

// One row per site kind: what one step does to a person whose day, year and profession are due.
struct KindRow {
    int kind;
    bool cultivates;
    bool ages;
    bool drawsProfession;
    bool hiddenWithoutTask;
};

TEST_F(AgentStep, EachSiteKindRunsItsPartsOfTheStep) {
    const KindRow rows[] = {
        {ZongMen::kSect, true, true, true, false},          {ZongMen::kCity, false, true, true, false},
        {ZongMen::kMonsterLair, false, false, false, true}, {ZongMen::kRuin, false, false, false, true},
        {ZongMen::kCave, false, false, false, false},       {ZongMen::kSummonLair, false, true, false, false},
        {ZongMen::kBossDen, false, true, true, false},
    };
    for (const KindRow& row : rows) {
        SCOPED_TRACE(row.kind);
        Site site = addSite(row.kind, true);
        MyRoleCtrl0* mrc = addPerson(site);
        MyRole& r = *mrc->role;
        // 2.4 rounds to the 2 checked below, and the maximum of 1000 is too far off for the gain
        // to fill it and raise the level.
        r.xiuLianSd = 2.4;
        r.xiuWeiMax = 1000;
        r.level = 2;
        r.zhiYe = RecordRef<XianTianSkill>(XianTianSkill::getById(1));
        // One step at scale 1 takes 0.05 off this timer, so 0.01 falls due in the next one.
        mrc->xiuLian1 = 0.01f;
        r.ageUpTimer = 0.01;
        r.age = 30;
        runSteps(mrc);
        EXPECT_EQ(r.currentXiuWei, row.cultivates ? 2 : 0);
        EXPECT_EQ(r.age, row.ages ? 31 : 30);
        EXPECT_EQ(r.zhiYe_target && r.zhiYe_target->sId > 0, row.drawsProfession);
        EXPECT_EQ(!mrc->object().activeSelf(), row.hiddenWithoutTask);
        EXPECT_FALSE(r.isDead);
    }
}

TEST_F(AgentStep, AYearPastTheLifespanKillsInTheSameStepAndEndsIt) {
    CapturedTips tips;
    Site sect = addSite(ZongMen::kSect, true);
    MyRoleCtrl0* keeper = addPerson(sect, "守门人");
    MyRoleCtrl0* mrc = addPerson(sect, "李老");
    MyRole& r = *mrc->role;
    // An age equal to maxAge is still alive; the year that falls due makes it maxAge + 1, which is
    // past the lifespan.
    r.age = r.maxAge;
    r.ageUpTimer = 0.01;
    r.zhiYe = RecordRef<XianTianSkill>(XianTianSkill::getById(1));
    engine::ObjectHandle figure = mrc->object().handle();
    const RecordRef<MyRole> record = mrc->role;
    // A new person's first step runs at once, so one frame is enough. runSteps would go on to read
    // lastRunTime from the agent that this frame destroys.
    engine.step(kFrame);
    EXPECT_TRUE(record->isDead);
    EXPECT_EQ(record->age, record->maxAge + 1);
    // A full step in the player's sect would have given this profession a target, so its absence
    // shows that aging comes first and the death cuts off the rest.
    EXPECT_FALSE(record->zhiYe_target && record->zhiYe_target->sId > 0) << "the step ended with the death";
    EXPECT_EQ(figure.get(), nullptr) << "destroyed at the end of the frame";
    ASSERT_EQ(sect.ctrl->roleCtrlList.size(), 1u);
    EXPECT_EQ(sect.ctrl->roleCtrlList[0].get(), keeper);
    EXPECT_EQ(sect.zm().roleList.size(), 2u) << "the record stays, marked dead";
    ASSERT_FALSE(tips.tips.empty());
    EXPECT_EQ(tips.tips.back(), std::make_pair(std::string("道消身陨"), std::string("李老没了")));
}

TEST_F(AgentStep, TheDeadFlagKillsAFreePersonButNotBeforeThePrisonerAndBattleStates) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* fighter = addPerson(sect);
    fighter->role->isDead = true;
    fighter->role->isInFight = true;
    MyRoleCtrl0* free = addPerson(sect);
    free->role->isDead = true;
    free->role->currentHealth = 5;
    const RecordRef<MyRole> freeRecord = free->role;
    const engine::ObjectHandle freeFigure = free->object().handle();
    // Waits on the fighter because it survives. The free person's first step is due in the same
    // frame, and its agent must not be read afterwards.
    runSteps(fighter);
    EXPECT_TRUE(fighter->object().activeSelf()) << "a fighter's death is the battle's";
    EXPECT_EQ(freeRecord->currentHealth, 0);
    EXPECT_EQ(freeFigure.get(), nullptr);
    ASSERT_EQ(sect.ctrl->roleCtrlList.size(), 1u);
}

TEST_F(AgentStep, AStopIsReleasedOnlyTenThousandSecondsAfterItsEnd) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(sect);
    MyRole& r = *mrc->role;
    // The only weight above 0, so the work picked after the release is certain to be this entry,
    // type 1.
    r.worksYouXianJi[0].youXianJi = 1;
    r.isStop = true;
    // Puts the release half a second of scaled time ahead. Three steps at scale 1 take at most 9
    // frames, 0.15 seconds, and fall short of it; the 20 frames at scale 5 make about 1.67 seconds
    // and pass it.
    r.stopEndTime = MyTime::scaledNow() - 10000 + 0.5;
    runSteps(mrc, 3);
    EXPECT_TRUE(r.isStop);
    EXPECT_EQ(r.myWork->workType, 9) << "a stopped person picks no work";
    engine::Time::setTimeScale(5);
    for (int i = 0; i < 20; ++i)
        engine.step(kFrame);
    EXPECT_FALSE(r.isStop);
    EXPECT_EQ(r.myWork->workType, 1) << "released, it goes to work in the same step";
}

TEST_F(AgentStep, AJailedPrisonerRollsEveryTenSecondsOfFrameTimeAndEscapesWithPlunder) {
    CapturedTips tips;
    Site player = addSite(ZongMen::kSect, true);
    Site home = addSite(ZongMen::kSect, false, {300, 0});
    MyRoleCtrl0* prisoner = addPerson(home, "囚徒");
    MyRole& r = *prisoner->role;
    // In these cases fuLuState is 1 for jailed, 2 for under escort and 0 for free, and zmId_FuLu
    // holds the captor's id.
    r.fuLuState = 1;
    r.zmId_FuLu = player.zm().zmId;
    player.zm().zongMenStore.lingShi = 3000;
    player.zm().zongMenStore.slots.put(4, AnyItem(MyItem()));
    prisoner->taoPaoTimer = 0.01f;
    {
        GameDraws draws{2};
        runSteps(prisoner);
    }
    EXPECT_EQ(r.fuLuState, 1) << "a roll of 2 keeps it jailed";
    EXPECT_EQ(prisoner->taoPaoTimer, 10);
    // One frame time per run: about ten seconds of summed frame time, three to four times that in
    // scaled time.
    int runs = 0;
    const int64_t firstFrame = engine::Time::frameCount();
    // Each run takes 1/60 off, so about 599 runs leave one frame time and end the loop. Stopping
    // at 1.5 frame times keeps the next roll out of the loop, where no draw is scripted; the slack
    // of 2 runs allows for float rounding.
    while (prisoner->taoPaoTimer > 1.5f * kFrame) {
        ASSERT_TRUE(runSteps(prisoner));
        ++runs;
    }
    EXPECT_NEAR(runs, 10 / kFrame - 1, 2);
    const double frames = static_cast<double>(engine::Time::frameCount() - firstFrame);
    EXPECT_GE(frames / runs, 3.0);
    EXPECT_LE(frames / runs, 4.0);
    EXPECT_EQ(r.fuLuState, 1);
    prisoner->taoPaoTimer = 0.01f;
    {
        // The roll, the plunder count, the slots drawn, then the stones.
        GameDraws draws{1, 2, 4, 7, 2500};
        runSteps(prisoner);
    }
    EXPECT_EQ(r.fuLuState, 0);
    EXPECT_EQ(routeTarget(prisoner), &home.nb->object()) << "routed home";
    // Slot 4 held the only item, which lands in the bag's first slot; the other slot drawn, 7, is
    // empty and yields nothing. The 2500 stones leave 500 of the 3000.
    EXPECT_NE(r.bag.slots.itemAt(0), nullptr);
    EXPECT_TRUE(player.zm().zongMenStore.slots.isEmpty(4));
    EXPECT_EQ(r.bag.lingShi, 2500);
    EXPECT_EQ(player.zm().zongMenStore.lingShi, 500);
    ASSERT_FALSE(tips.tips.empty());
    EXPECT_EQ(tips.tips.back(), std::make_pair(std::string("囚犯逃脱"), std::string("囚徒从牢房中逃走了")));
}

TEST_F(AgentStep, APrisonerWhoseCaptorIsGoneStaysJailed) {
    Site home = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* prisoner = addPerson(home);
    prisoner->role->fuLuState = 1;
    prisoner->role->zmId_FuLu = "no such sect";
    prisoner->taoPaoTimer = 0.01f;
    {
        // A roll of 1 frees a prisoner whose captor can be found, so it is the unknown id that
        // keeps this one jailed.
        GameDraws draws{1};
        runSteps(prisoner);
    }
    EXPECT_EQ(prisoner->role->fuLuState, 1);
    EXPECT_EQ(prisoner->getZmOfFuLu(), nullptr);
}

TEST_F(AgentStep, AnEscortedPrisonerIsJailedOnArrival) {
    Site captor = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(captor);
    mrc->role->fuLuState = 2;
    // The route is set by hand to a point inside the jail room; arriving there turns state 2 into
    // 1 and clears the target.
    mrc->routeCtrl->setTarget(mrc->createTempNodeInArea(captor.room(&ZmNeiBuCtrl::zm_jianyu), {40, 60}));
    for (int i = 0; i < 600 && mrc->role->fuLuState == 2; ++i)
        engine.step(kFrame);
    EXPECT_EQ(mrc->role->fuLuState, 1);
    EXPECT_EQ(routeTarget(mrc), nullptr);
}

TEST_F(AgentStep, RegenerationAddsTheNearestWholeAmountPerStep) {
    Site city = addSite(ZongMen::kCity, false);
    MyRoleCtrl0* mrc = addPerson(city);
    MyRole& r = *mrc->role;
    r.maxHealth = 100;
    r.maxLan = 100;
    r.currentLan = 50;
    // Per step: 1/60 × (huiXue + 1) × 3, rounded: 0.45 adds nothing, 0.55 adds 1.
    r.currentHealth = 100;
    // huiLing drives currentLan: (8 + 1) × 3 / 60 = 0.45 here, and (10 + 1) × 3 / 60 = 0.55 for
    // the second step.
    r.huiLing = 8;
    runSteps(mrc);
    EXPECT_EQ(r.currentLan, 50);
    EXPECT_EQ(r.currentHealth, 100);
    r.huiLing = 10;
    runSteps(mrc);
    EXPECT_EQ(r.currentLan, 51);
    EXPECT_EQ(r.currentHealth, 100) << "health at its maximum stays";
}

TEST_F(AgentStep, ATaskWhoseTargetWentClearsThePersonWhileItTravels) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(sect);
    engine::Object* point = child(roles, "pile", {900, 300});
    point->addComponent<FixedNodeCtrl>()->parent = roles->getComponent<AreaNodeCtrl>();
    makePile(point);
    ASSERT_TRUE(RoleTaskCtrl::anPaiRenWu(4, 22, mrc, point));
    runSteps(mrc);
    EXPECT_EQ(routeTarget(mrc), point);
    point->destroy();
    // Destruction takes effect at the end of a frame, so one frame passes before the step that
    // must find the target missing.
    engine.step(kFrame);
    runSteps(mrc);
    EXPECT_EQ(mrc->role->roleTask.get(), nullptr);
    EXPECT_EQ(routeTarget(mrc), &sect.nb->object());
}

TEST_F(AgentStep, AFailureInsideTheStepIsLoggedAndClearsThePerson) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(sect);
    mrc->role->myWork->workType = 7;
    // A room whose door is gone: routing there throws.
    engine::Object* doorless = area("broken", {-5000, 0}, roles, child(roles, "door", {50, 50}));
    engine::Object* point = child(doorless, "p", {0, 0});
    point->addComponent<FixedNodeCtrl>()->parent = doorless->getComponent<AreaNodeCtrl>();
    makePile(point);
    doorless->getComponent<AreaNodeCtrl>()->entrance = engine::ObjectHandle();
    ASSERT_TRUE(RoleTaskCtrl::anPaiRenWu(4, 22, mrc, point));
    engine_test::LogWatch log;
    {
        // Errors are expected for this one step only; the scope closes before the next step, which
        // has the failing task no longer.
        auto allowed = log.expectErrors();
        runSteps(mrc);
    }
    EXPECT_TRUE(log.contains("failed")) << "logged";
    EXPECT_EQ(mrc->role->roleTask.get(), nullptr);
    EXPECT_EQ(mrc->role->myWork->workType, 9);
    runSteps(mrc);
    EXPECT_EQ(mrc->role->myWork->workType, 9) << "the next step runs normally";
}

TEST_F(AgentStep, AComputerSectMemberCultivatesDailyAndIsClearedOnOneDayInTen) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addPerson(sect);
    MyRole& r = *mrc->role;
    r.xiuLianSd = 3.5;
    r.xiuWeiMax = 1000;
    r.level = 2;
    r.myWork->workType = 3;
    r.myWork->currentGongZuoLiang = 40;
    mrc->xiuLian1 = 0.01f;
    {
        GameDraws draws{4};
        runSteps(mrc);
    }
    EXPECT_EQ(r.currentXiuWei, 4) << "3.5 rounds to the even 4";
    EXPECT_EQ(r.myWork->workType, 3);
    // The first daily pass has restarted the timer, so it is wound down again to bring on a second
    // one.
    mrc->xiuLian1 = 0.01f;
    {
        GameDraws draws{5};
        runSteps(mrc);
    }
    EXPECT_EQ(r.currentXiuWei, 8);
    EXPECT_EQ(r.myWork->workType, 9) << "a roll of 5 clears it";
}

TEST_F(AgentStep, CultivationWorkShowsItsIconInTheMeditationRoomAndEndsWhenFull) {
    Site sect = addSite(ZongMen::kSect, true);
    MyRoleCtrl0* mrc = addPerson(sect);
    MyRole& r = *mrc->role;
    r.xiuWeiMax = 100;
    r.xiuLianSd = 5;
    r.level = 2;
    r.myWork->workType = 6;
    mrc->object().setParent(sect.room(&ZmNeiBuCtrl::zm_dazuoshi), false);
    mrc->xiulian2(1);
    EXPECT_EQ(r.currentXiuWei, 5);
    EXPECT_TRUE(mrc->object().find("workui")->activeSelf());
    EXPECT_EQ(mrc->object().find("workui/u1")->getComponent<engine::ui::Image>()->sprite(),
              MyRoleCtrl0::xiuLianIcon);
    r.currentXiuWei = 98;
    // The argument is the share of a day's gain: 1 added the full 5, and 0.5 adds 2.5, enough to
    // take 98 to the maximum of 100.
    mrc->xiulian2(0.5f);
    EXPECT_EQ(r.currentXiuWei, 0) << "full at 100, then level 2 rises to 3";
    EXPECT_EQ(r.level, 3);
    EXPECT_EQ(r.myWork->workType, 9) << "at the maximum the person is cleared";
}

}  // namespace
