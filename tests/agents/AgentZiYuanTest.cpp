// Work at resource points on the game scene with real points: the progress rule, the herb garden
// and ore vein with the bag looked at before anything is taken, the computer person's 1 in 5
// after a tidy, the spring's own countdown and its gate, the spirit-stone vein, carrying a pile,
// the point that goes while its workers walk or work, and three disciples at one herb garden
// with frames running.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "agents/AgentCraftFixture.h"
#include "agents/RoleTaskCtrl.h"
#include "agents/ZiYuanCtrl.h"
#include "records/MyBasicData.h"
#include "records/MyTime.h"
#include "records/ZiYuan.h"
#include "support/ScopedDraws.h"

namespace {

using agent_test::CraftWorld;
using testing_support::GameDraws;

constexpr int kIntMax = std::numeric_limits<int>::max();

class PointWork : public CraftWorld {
protected:
    // A point of `type` holding `count`, built, listed and shown on the map at `at`.
    static ZiYuanCtrl* point(int type, double count = 500, engine::Vec2 at = {200, 300}) {
        ZiYuanCtrl* c = addPoint(type, count, std::max(count, 1000.0), at);
        if (type == ZiYuan::kZhanLiPin)
            c->zy->zhanLiPinIsAbled = true;
        return c;
    }
    // The task of `type` against the point, as the panel's confirm or the task-kind table gives it.
    static void give(MyRoleCtrl0* mrc, int type, const ZiYuanCtrl* p) {
        RoleTask t;
        t.targetType = 4;
        t.type = type;
        t.taskName = RoleTaskCtrl::taskName(4, type);
        t.taskTarget = p->icon;
        t.shiXiaoTime = MyTime::scaledNow() + 1000;
        mrc->role->roleTask = RecordRef<RoleTask>(std::move(t));
    }
    // The person stands in the point's nearby area, as on arrival.
    static void standIn(MyRoleCtrl0* mrc, const ZiYuanCtrl* p) {
        mrc->object().setParent(p->mb_rolesFuJin->find("roles"), false);
    }
    static RoleTask* task(MyRoleCtrl0* mrc) { return mrc->role->roleTask.get(); }
    static void fillBag(MyRole& r, int free = 0) {
        for (int i = 0; i < r.bag.slots.size() - free; ++i)
            r.bag.slots.put(i, weapon());
    }
    static bool listed(const ZiYuanCtrl* c) {
        return std::any_of(ZiYuanCtrl::zycList.begin(), ZiYuanCtrl::zycList.end(),
                           [c](const engine::Ref<ZiYuanCtrl>& r) { return r.get() == c; });
    }
    // The herbs (or ores) in a bag: stacks and units.
    static std::pair<int, int> materials(const MyRole& r, int sonType) {
        int stacks = 0;
        int units = 0;
        for (int i = 0; i < r.bag.slots.size(); ++i) {
            const MyItem* it = r.bag.slots.itemAt(i);
            if (it != nullptr && it->itemType == MyItem::kMaterial && it->sonType == sonType) {
                ++stacks;
                units += r.bag.slots.count(i);
            }
        }
        return {stacks, units};
    }
    // Scripted values that make the herb draw (ore draw) give the first row.
    static std::vector<int64_t> firstHerb() {
        return {2 * static_cast<int64_t>(MyBasicData::caoYaoRows().size()), 1};
    }
    // (The largest first value leaves no range for the key, which is then the first row's.)
    static std::vector<int64_t> firstOre() {
        return {2 * static_cast<int64_t>(MyBasicData::kuangShiRows().size())};
    }
    // Left: no task, and routed to its sect's interior.
    void expectSentHome(MyRoleCtrl0* mrc, const Site& home) const {
        EXPECT_FALSE(mrc->role->roleTask);
        EXPECT_EQ(routeTarget(mrc), &home.nb->object());
    }
    static void expectUnloading(MyRoleCtrl0* mrc) {
        EXPECT_FALSE(mrc->role->roleTask);
        EXPECT_EQ(mrc->role->myWork->workType, 51);
    }
};

TEST_F(PointWork, ProgressIsTaskSpeedTimesFrameTimesSixtyTimesOnePlusTheBonusRoundedHalfToEven) {
    Site sect = addSite(ZongMen::kSect, true);
    MyRoleCtrl0* mrc = addWorker(sect);
    MyRole& r = *mrc->role;
    ZiYuanCtrl* garden = point(ZiYuan::kYaoYuan);
    ZiYuanCtrl* vein = point(ZiYuan::kLingShiMai, 5000, {-200, 300});
    ZiYuanCtrl* pile = point(ZiYuan::kZhanLiPin, 0, {0, 400});
    pile->zy->lingShiCount = 1;
    struct Row {
        float gameSpeed;
        int taskSpeed;
        double bonus;
        int gain;
    };
    // At 60 frames a second: 1 × 1/60 × 60 is one a step; 1.5 and 2.5 round to 2, 12.5 to 12.
    const Row rows[] = {
        {1, 1, 0, 1},    {1, 1, 0.25, 1}, {1, 1, 0.5, 2}, {1, 1, 1.5, 2}, {3, 1, 0, 3},
        {3, 1, 0.25, 4}, {5, 1, 1.5, 12}, {1, 3, 0, 3},   {3, 3, 0, 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.gameSpeed << " " << row.taskSpeed << " " << row.bonus);
        engine::Time::setTimeScale(row.gameSpeed);
        engine.step(kFrame);
        r.caiYaoSdPer = row.bonus;
        r.caiKuangSdPer = row.bonus;
        give(mrc, 25, garden);
        task(mrc)->speed = row.taskSpeed;
        mrc->toCaiYaoInYaoYuan();
        EXPECT_EQ(task(mrc)->currentGongZuoLiang, row.gain) << "garden";
        give(mrc, 27, vein);
        task(mrc)->speed = row.taskSpeed;
        mrc->toCaiLingShiInLingMai();
        EXPECT_EQ(task(mrc)->currentGongZuoLiang, row.gain) << "spirit-stone vein";
        // The carry knows no bonus.
        give(mrc, 22, pile);
        task(mrc)->speed = row.taskSpeed;
        mrc->toBanYun();
        EXPECT_EQ(task(mrc)->currentGongZuoLiang, static_cast<int>(row.gameSpeed) * row.taskSpeed);
    }
    EXPECT_EQ(garden->zy->ziYuanCount, 500) << "nothing taken before the amount is reached";
}

TEST_F(PointWork, AGardenWithFourLeftGivesFourHerbsOfOneKindAndTheNextStepLeaves) {
    Site sect = addSite(ZongMen::kSect, true);
    MyRoleCtrl0* mrc = addWorker(sect);
    MyRole& r = *mrc->role;
    ZiYuanCtrl* garden = point(ZiYuan::kYaoYuan, 4);
    standIn(mrc, garden);
    engine.step(kFrame);
    give(mrc, 25, garden);
    task(mrc)->currentGongZuoLiang = 100;
    mrc->toCaiYaoInYaoYuan();
    ASSERT_NE(r.bag.slots.itemAt(0), nullptr);
    EXPECT_EQ(r.bag.slots.itemAt(0)->sonType, MyItem::kHerb);
    EXPECT_EQ(r.bag.slots.count(0), 4);
    EXPECT_EQ(r.bag.slots.itemAt(1), nullptr) << "one kind, one stack";
    EXPECT_EQ(garden->zy->ziYuanCount, 0);
    EXPECT_EQ(task(mrc)->currentGongZuoLiang, 0);
    EXPECT_TRUE(listed(garden)) << "it tried to go, but its gatherer still stands in it";

    mrc->toCaiYaoInYaoYuan();
    expectSentHome(mrc, sect);
    // Once its last worker has stepped out, the daily sweep takes it.
    mrc->object().setParent(roles, false);
    ZiYuanCtrl::delZyByCount();
    EXPECT_FALSE(listed(garden));
    engine.step(kFrame);

    // Nobody inside: the take that empties the garden removes it, and the next step of a worker
    // that was still bound for it only finds it gone.
    MyRoleCtrl0* late = addWorker(sect, "李四");
    ZiYuanCtrl* small = point(ZiYuan::kKuangMai, 3);
    for (MyRoleCtrl0* m : {mrc, late})
        give(m, 26, small);
    task(mrc)->currentGongZuoLiang = 100;
    mrc->toCaiKuangInKuangMai();
    EXPECT_EQ(materials(r, MyItem::kOre), (std::pair<int, int>{1, 3}));
    EXPECT_FALSE(listed(small));
    late->toCaiKuangInKuangMai();
    expectSentHome(late, sect);
    engine.step(kFrame);
    ASSERT_TRUE(runSteps(mrc));
    expectSentHome(mrc, sect);
}

TEST_F(PointWork, WithoutRoomInTheBagNothingLeavesTheGardenOrTheOreVeinAndThePersonUnloads) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addWorker(sect);
    MyRole& r = *mrc->role;
    for (const int type : {25, 26}) {
        SCOPED_TRACE(type);
        ZiYuanCtrl* p = point(type == 25 ? ZiYuan::kYaoYuan : ZiYuan::kKuangMai, 500);
        engine.step(kFrame);
        fillBag(r);
        r.bag.lingShi = 0;
        give(mrc, type, p);
        task(mrc)->currentGongZuoLiang = 100;
        {
            GameDraws none{};  // nothing drawn: no yield, no stones
            if (type == 25)
                mrc->toCaiYaoInYaoYuan();
            else
                mrc->toCaiKuangInKuangMai();
        }
        EXPECT_EQ(p->zy->ziYuanCount, 500) << "nothing taken";
        EXPECT_EQ(r.bag.lingShi, 0) << "nothing paid";
        expectUnloading(mrc);
        EXPECT_EQ(routeTarget(mrc), sect.room(&ZmNeiBuCtrl::zm_cangku));
    }
}

TEST_F(PointWork, AnOreYieldPaysOneToTenStonesWithTheOre) {
    Site sect = addSite(ZongMen::kSect, true);
    MyRoleCtrl0* mrc = addWorker(sect);
    MyRole& r = *mrc->role;
    ZiYuanCtrl* vein = point(ZiYuan::kKuangMai, 500);
    engine.step(kFrame);
    give(mrc, 26, vein);
    for (const int stones : {1, 10}) {
        task(mrc)->currentGongZuoLiang = 100;
        GameDraws draws{};
        for (int64_t v : firstOre())
            draws->ints({v});
        draws->ints({stones});
        mrc->toCaiKuangInKuangMai();
    }
    EXPECT_EQ(r.bag.lingShi, 11);
    EXPECT_EQ(materials(r, MyItem::kOre), (std::pair<int, int>{2, 20}));
    EXPECT_EQ(vein->zy->ziYuanCount, 480);
    ASSERT_TRUE(task(mrc)) << "the work goes on";
    // The stones saturate.
    r.bag.lingShi = kIntMax - 3;
    task(mrc)->currentGongZuoLiang = 100;
    {
        GameDraws draws{};
        for (int64_t v : firstOre())
            draws->ints({v});
        draws->ints({7});
        mrc->toCaiKuangInKuangMai();
    }
    EXPECT_EQ(r.bag.lingShi, kIntMax);
}

TEST_F(PointWork, AComputerPersonWhoseBagNeededATidyEndsTheVisitOnceInFiveAndAPlayersStays) {
    Site computer = addSite(ZongMen::kSect, false);
    Site player = addSite(ZongMen::kSect, true, {300, 0});
    ZiYuanCtrl* garden = point(ZiYuan::kYaoYuan, 500);
    engine.step(kFrame);
    struct Row {
        bool players;
        int roll;  // the 1-in-5 draw; 0: none is drawn
        bool stays;
    };
    for (const Row row : {Row{false, 3, false}, Row{false, 2, true}, Row{true, 0, true}}) {
        SCOPED_TRACE(testing::Message() << row.players << " " << row.roll);
        MyRoleCtrl0* mrc = addWorker(row.players ? player : computer);
        MyRole& r = *mrc->role;
        // Two equal stacks in a full bag: the tidy merges them and frees one slot.
        fillBag(r, 2);
        r.bag.slots.put(8, material(2, 3));
        r.bag.slots.put(9, material(4, 3));
        give(mrc, 25, garden);
        task(mrc)->currentGongZuoLiang = 100;
        const double before = garden->zy->ziYuanCount;
        {
            GameDraws draws{};
            for (int64_t v : firstHerb())
                draws->ints({v});
            if (row.roll != 0)
                draws->ints({row.roll});
            mrc->toCaiYaoInYaoYuan();
        }
        EXPECT_EQ(garden->zy->ziYuanCount, before - 10);
        EXPECT_EQ(r.bag.slots.count(8), 6) << "merged";
        ASSERT_NE(r.bag.slots.itemAt(9), nullptr);
        EXPECT_EQ(r.bag.slots.count(9), 10) << "the yield found the freed slot";
        if (row.stays) {
            ASSERT_TRUE(task(mrc));
            EXPECT_EQ(task(mrc)->type, 25);
        } else {
            expectUnloading(mrc);
        }
    }
}

TEST_F(PointWork, AtASpringOneMoreDayOfCultivationPerOwnCountdownAndTheSpringIsNeverReduced) {
    Site computer = addSite(ZongMen::kSect, false);
    Site player = addSite(ZongMen::kSect, true, {300, 0});
    ZiYuanCtrl* spring = point(ZiYuan::kLingQuan, 300);
    MyRoleCtrl0* mrc = addWorker(player);
    MyRole& r = *mrc->role;
    r.level = 2;
    r.xiuWeiMax = 1000;
    r.xiuLianSd = 7;
    engine.step(kFrame);
    give(mrc, 24, spring);
    mrc->xiuLian3 = 2 * kFrame - 0.001f;
    mrc->toXiuLianInLingQuan();
    EXPECT_EQ(r.currentXiuWei, 0) << "the countdown has not run out";
    EXPECT_FLOAT_EQ(mrc->xiuLian3, kFrame - 0.001f);
    mrc->toXiuLianInLingQuan();
    EXPECT_EQ(r.currentXiuWei, 7);
    EXPECT_FLOAT_EQ(mrc->xiuLian3, MyTime::oneDay) << "one game day again";
    EXPECT_EQ(task(mrc)->currentGongZuoLiang, 7) << "the bar shows the cultivation";
    EXPECT_EQ(task(mrc)->maxGongZuoLiang, 1000);
    // The countdown falls by one frame time a step (the daily one by three): the next extra day
    // comes 600 steps later.
    for (int i = 0; i < 599; ++i)
        mrc->toXiuLianInLingQuan();
    EXPECT_EQ(r.currentXiuWei, 7);
    for (int i = 0; i < 2; ++i)
        mrc->toXiuLianInLingQuan();
    EXPECT_EQ(r.currentXiuWei, 14);
    EXPECT_EQ(spring->zy->ziYuanCount, 300) << "only looked at";

    // A computer sect's person called off by the day's cultivation (1 in 10) ends there.
    MyRoleCtrl0* ai = addWorker(computer, "李四");
    ai->role->xiuWeiMax = 1000;
    give(ai, 24, spring);
    ai->xiuLian3 = 0;
    {
        GameDraws draws{5};
        ai->toXiuLianInLingQuan();
    }
    EXPECT_FALSE(ai->role->roleTask);
    EXPECT_EQ(spring->zy->ziYuanCount, 300);
}

TEST_F(PointWork, APersonAtABreakthroughGateWithFullCultivationLeavesTheSpringOnItsFirstStep) {
    Site player = addSite(ZongMen::kSect, true);
    ZiYuanCtrl* spring = point(ZiYuan::kLingQuan, 300);
    engine.step(kFrame);
    struct Row {
        int level;
        bool full;
        bool leaves;
    };
    for (const Row row :
         {Row{9, true, true}, Row{1, true, true}, Row{9, false, false}, Row{10, true, false}}) {
        SCOPED_TRACE(testing::Message() << row.level << " " << row.full);
        MyRoleCtrl0* mrc = addWorker(player);
        MyRole& r = *mrc->role;
        r.level = row.level;
        r.xiuWeiMax = 1000;
        r.currentXiuWei = row.full ? 1000 : 999;
        give(mrc, 24, spring);
        mrc->toXiuLianInLingQuan();
        if (row.leaves)
            expectSentHome(mrc, player);
        else
            EXPECT_TRUE(task(mrc));
    }
    EXPECT_TRUE(listed(spring)) << "the spring is not asked to go";
    EXPECT_EQ(spring->zy->ziYuanCount, 300);

    // An exhausted spring sends its visitor home and goes.
    MyRoleCtrl0* mrc = addWorker(player, "李四");
    spring->zy->ziYuanCount = 0;
    give(mrc, 24, spring);
    mrc->toXiuLianInLingQuan();
    expectSentHome(mrc, player);
    EXPECT_FALSE(listed(spring));
    engine.step(kFrame);
}

TEST_F(PointWork, ASpiritStoneVeinPaysWhatTheBagCanCountUntilItIsEmpty) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addWorker(sect);
    MyRole& r = *mrc->role;
    ZiYuanCtrl* vein = point(ZiYuan::kLingShiMai, 1000);
    standIn(mrc, vein);
    engine.step(kFrame);
    fillBag(r);  // stones never fill a bag
    give(mrc, 27, vein);
    auto finish = [&](int roll) {
        task(mrc)->currentGongZuoLiang = 100;
        GameDraws draws{roll};
        mrc->toCaiLingShiInLingMai();
    };
    finish(700);
    EXPECT_EQ(r.bag.lingShi, 700);
    EXPECT_EQ(vein->zy->ziYuanCount, 300);
    ASSERT_TRUE(task(mrc));
    EXPECT_EQ(task(mrc)->currentGongZuoLiang, 0);
    finish(1500);
    EXPECT_EQ(r.bag.lingShi, 1000) << "the rest of the vein";
    EXPECT_EQ(vein->zy->ziYuanCount, 0);
    mrc->toCaiLingShiInLingMai();
    expectSentHome(mrc, sect);

    // A bag that can count only 100 more takes 100; one that can count none takes nothing.
    vein->zy->ziYuanCount = 1000;
    give(mrc, 27, vein);
    r.bag.lingShi = kIntMax - 100;
    finish(500);
    EXPECT_EQ(r.bag.lingShi, kIntMax);
    EXPECT_EQ(vein->zy->ziYuanCount, 900);
    finish(500);
    EXPECT_EQ(vein->zy->ziYuanCount, 900);
    expectUnloading(mrc);
}

TEST_F(PointWork, ACarryTakesTheStonesAndWhatFitsAndThePersonUnloadsAlsoWhenThePileKeepsTheRest) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* mrc = addWorker(sect);
    MyRole& r = *mrc->role;
    ZiYuanCtrl* pile = point(ZiYuan::kZhanLiPin, 0);
    pile->zy->lingShiCount = 40;
    for (int i = 0; i < 12; ++i) {
        if (!pile->putItemToZhanLiPin(material(1 + i, 1))) {
            ZiYuanCtrl::kuoRongZhanLiPinGz(pile->zy->slots);
            ASSERT_TRUE(pile->putItemToZhanLiPin(material(1 + i, 1)));
        }
    }
    fillBag(r, 5);
    engine.step(kFrame);
    give(mrc, 22, pile);
    task(mrc)->currentGongZuoLiang = 98;
    mrc->toBanYun();
    EXPECT_EQ(r.bag.lingShi, 0) << "not before the amount";
    mrc->toBanYun();
    EXPECT_EQ(r.bag.lingShi, 40);
    EXPECT_EQ(itemsIn(r.bag.slots), 10);
    EXPECT_EQ(itemsIn(pile->zy->slots), 7) << "the rest stays in the pile";
    EXPECT_TRUE(listed(pile));
    expectUnloading(mrc);

    // A second carrier empties it: the pile goes, and a third bound for it finds it gone.
    MyRoleCtrl0* b = addWorker(sect, "李四");
    MyRoleCtrl0* c = addWorker(sect, "王五");
    for (MyRoleCtrl0* m : {b, c})
        give(m, 22, pile);
    task(b)->currentGongZuoLiang = 99;
    b->toBanYun();
    EXPECT_EQ(itemsIn(b->role->bag.slots), 7);
    EXPECT_FALSE(listed(pile));
    expectUnloading(b);
    c->toBanYun();
    expectSentHome(c, sect);
    engine.step(kFrame);
    ASSERT_TRUE(runSteps(c));
    EXPECT_FALSE(c->role->roleTask);
}

TEST_F(PointWork, APointRemovedWhileItsWorkersWalkOrWorkSendsThemHome) {
    Site player = addSite(ZongMen::kSect, true, {-300, 0});
    ZiYuanCtrl* garden = point(ZiYuan::kYaoYuan, 500);
    engine::Object* area = garden->mb_rolesFuJin->find("roles");
    MyRoleCtrl0* worker = addWorker(player, "甲");
    MyRoleCtrl0* walker = addWorker(player, "乙");
    engine::Time::setTimeScale(5);
    give(worker, 25, garden);
    for (int i = 0; i < 4000 && !(worker->object().parent() == area && task(worker)->currentGongZuoLiang > 0);
         ++i)
        engine.step(kFrame);
    ASSERT_EQ(worker->object().parent(), area);
    ASSERT_GT(task(worker)->currentGongZuoLiang, 0) << "at work";
    give(walker, 25, garden);
    for (int i = 0; i < 10; ++i)
        engine.step(kFrame);
    ASSERT_TRUE(task(walker));
    EXPECT_NE(walker->object().parent(), area) << "on the way";

    garden->del();
    EXPECT_EQ(worker->object().parent(), roles) << "stepped out onto the map";
    // The icon and the nearby area go at the end of this frame; the worker's handler already
    // counts the garden gone, and the walker finds it gone on its next step.
    worker->toCaiYaoInYaoYuan();
    expectSentHome(worker, player);
    ASSERT_TRUE(runSteps(walker));
    expectSentHome(walker, player);
    for (int i = 0; i < 30; ++i)
        engine.step(kFrame);
    EXPECT_FALSE(worker->role->roleTask);
}

TEST_F(PointWork, ThreeDisciplesAtAHerbGardenWorkTheirOwnCopiesAndEachFinishedActionTakesTen) {
    Site player = addSite(ZongMen::kSect, true, {-300, 0});
    ZiYuanCtrl* garden = point(ZiYuan::kYaoYuan, 500);
    std::vector<MyRoleCtrl0*> ds = {addWorker(player, "甲"), addWorker(player, "乙"),
                                    addWorker(player, "丙")};
    ds[1]->role->caiYaoSdPer = 1;  // twice as fast
    garden->zy->zaiShengSd = 0;    // no regrowth to count in
    garden->toCaiYao();
    const int serial = RoleTaskCtrl::roleTaskSelect->id;
    for (MyRoleCtrl0* m : ds)
        RoleTaskCtrl::roleList.emplace_back(m);
    ZiYuanCtrl::queDing_task();
    engine::Time::setTimeScale(5);
    engine::Object* area = garden->mb_rolesFuJin->find("roles");
    auto units = [&] {
        int n = 0;
        for (MyRoleCtrl0* m : ds)
            n += materials(*m->role, MyItem::kHerb).second;
        return n;
    };
    // Each of the three has finished at least two actions.
    auto allGathered = [&] {
        return std::all_of(ds.begin(), ds.end(),
                           [](MyRoleCtrl0* m) { return materials(*m->role, MyItem::kHerb).first >= 2; });
    };
    bool sawApart = false;
    for (int i = 0; i < 6000 && !allGathered(); ++i) {
        engine.step(kFrame);
        // Every finished action of any of them takes 10 from the one garden.
        ASSERT_EQ(garden->zy->ziYuanCount, 500 - units());
        const RoleTask* a = task(ds[0]);
        const RoleTask* b = task(ds[1]);
        if (a && b && a->currentGongZuoLiang != b->currentGongZuoLiang)
            sawApart = true;
    }
    ASSERT_TRUE(allGathered());
    EXPECT_TRUE(sawApart) << "each its own progress";
    for (MyRoleCtrl0* m : ds) {
        SCOPED_TRACE(m->role->userName);
        ASSERT_TRUE(task(m));
        EXPECT_EQ(task(m)->id, serial);
        EXPECT_EQ(m->object().parent(), area) << "working in the garden's nearby area";
        const auto [stacks, n] = materials(*m->role, MyItem::kHerb);
        EXPECT_EQ(n, 10 * stacks);
    }
    EXPECT_NE(task(ds[0]), task(ds[1]));
    EXPECT_NE(task(ds[1]), task(ds[2]));
    EXPECT_GT(materials(*ds[1]->role, MyItem::kHerb).first, materials(*ds[0]->role, MyItem::kHerb).first)
        << "the faster one gathered more";
    EXPECT_LE(garden->zy->ziYuanCount, 440);
}

}  // namespace
