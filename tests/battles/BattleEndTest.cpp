// The end of a battle on the real scene: the victory with its plunder and spoils, the teardown
// without a winner (also after the last retreats), immortal caves, summons, a release that fails,
// a second end, and the battle's objects freed once its summons are.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "agents/RosterNotice.h"
#include "newgame/GameCtrl.h"
#include "records/MyItem.h"
#include "support/LogCapture.h"
#include "support/ScopedDraws.h"
#include "support/StrictLog.h"
#include "tests/battles/BattleEndWorld.h"

namespace {

using battle_end_test::BattleEndWorld;
using testing_support::GameDraws;

// The same point that the fixture's war() hands to createWar0. The two must change together,
// because released persons and shown piles are expected at the marker's place.
constexpr engine::Vec3 kMarker{40, -60, 0};

// A single unit of a material. The tests tell items apart by id alone, such as 4001 for store slot
// 0 and 9000 for the filler in a bag.
AnyItem item(int itemId) {
    MyItem m;
    m.itemId = itemId;
    m.itemType = MyItem::kMaterial;
    m.nums = 1;
    return AnyItem(m);
}

class BattleEnd : public BattleEndWorld {};

TEST_F(BattleEnd, Side1BeatsASectPlunderingInRosterOrderUntilTheStoreRunsDry) {
    ZongMenCtrl* a = site(ZongMen::kSect, 3);
    ZongMenCtrl* d = site(ZongMen::kSect, 2);
    AutoZhanDouCtrl* b = war(a, d);
    const std::vector<MyRoleCtrl0*> side1 = join(b, a, 1);
    const std::vector<MyRoleCtrl0*> side2 = join(b, d, 2);
    MyBag& store = d->zm()->zongMenStore;
    // Less than the first two survivors ask for together: 10000 and 9000 are drawn against 12000,
    // so the second is cut short and the third finds nothing.
    store.lingShi = 12000;
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(store.slots.put(i, item(4001 + i)));
    // Empty bags, but the first survivor's has room for one item only.
    for (MyRoleCtrl0* p : side1)
        for (int i = 0; i < p->role->bag.slots.size(); ++i)
            p->role->bag.slots.take(i);
    // Filling stops one short of the end, so exactly the last slot stays free. One plundered item
    // fits, and the next search for room fails.
    ItemSlots& fullBag = side1[0]->role->bag.slots;
    for (int i = 0; i + 1 < fullBag.size(); ++i)
        fullBag.put(i, item(9000));
    // Members may already own stones, so the checks compare the gain and not the total.
    std::vector<int> before;
    for (MyRoleCtrl0* p : side1)
        before.push_back(p->role->bag.lingShi);
    // The winner is set by hand because no fighting takes place here; showWin takes it from the
    // record.
    b->zhanDouInfo.shengLiFang = 1;
    {
        // Per survivor: its count, its slot draws, its stones. The first fills its bag with slot 0
        // and stops drawing; the second finds slot 1, then slot 1 again empty; the third finds an
        // empty slot and a dry store.
        GameDraws draws{5, 0, 10000, 2, 1, 1, 9000, 1, 7, 2000};
        // The draws are consumed in roster order as 5, 0, 10000, then 2, 1, 1, 9000, then 1, 7,
        // 2000. The stones go 12000 to 2000 after the first survivor and to 0 after the second,
        // who gets 2000 of the 9000 drawn.
        b->showWin();
    }
    EXPECT_EQ(side1[0]->role->bag.lingShi - before[0], 10000);
    EXPECT_EQ(side1[1]->role->bag.lingShi - before[1], 2000) << "what the store had left";
    EXPECT_EQ(side1[2]->role->bag.lingShi - before[2], 0);
    EXPECT_EQ(store.lingShi, 0);
    EXPECT_EQ(fullBag.firstEmpty(), -1);
    EXPECT_TRUE(store.slots.isEmpty(0));
    EXPECT_TRUE(store.slots.isEmpty(1));
    // The first survivor drew a count of 5 but took one item. Had it gone on drawing with a full
    // bag, the later numbers in the script would have been read for the wrong purpose.
    EXPECT_FALSE(store.slots.isEmpty(2));
    const ItemSlots& second = side1[1]->role->bag.slots;
    bool got4002 = false;
    for (int i = 0; i < second.size(); ++i)
        got4002 = got4002 || (second.itemAt(i) && second.itemAt(i)->itemId == 4002);
    EXPECT_TRUE(got4002);

    EXPECT_TRUE(winShown(b->shiLi1Mb));
    EXPECT_FALSE(winShown(b->shiLi2Mb));
    for (MyRoleCtrl0* p : side1)
        expectReleased(p, MapCtrl::roles.get(), kMarker);
    for (MyRoleCtrl0* p : side2)
        expectReleased(p, MapCtrl::roles.get(), kMarker);
    EXPECT_TRUE(b->zhanDouInfo.isStopZd);
    EXPECT_FALSE(listed(b));
    // The battle can still be read through b because its end only parks the objects under
    // laJiTong; they are freed later, once its summons are.
    EXPECT_EQ(AutoZhanDouCtrl::findById(b->zhanDouInfo.zdId), nullptr);
    EXPECT_FALSE(b->icon->activeSelf());
    EXPECT_FALSE(b->object().activeSelf());
    EXPECT_FALSE(b->realZhanChang->activeSelf());
    EXPECT_EQ(b->object().parent(), GameCtrl::laJiTong.get());
    EXPECT_EQ(b->icon->parent(), GameCtrl::laJiTong.get());
    EXPECT_FALSE(d->zm()->isDestroy) << "a site with members stays";
}

// Each row differs from the plundering case (type 2, a sect on side 2, side 1 winning) in exactly
// one value, so each proves one condition on its own.
struct NoPlunderRow {
    const char* name;
    int type;
    int side2Kind;
    int winner;
};

// GoogleTest finds this by its name and signature and prints a failing row by name instead of
// dumping the struct's bytes.
void PrintTo(const NoPlunderRow& row, std::ostream* os) {
    *os << row.name;
}

class NoPlunder : public BattleEnd, public testing::WithParamInterface<NoPlunderRow> {};

TEST_P(NoPlunder, TakesNothingAndMarksTheWinner) {
    const NoPlunderRow& row = GetParam();
    ZongMenCtrl* a = site(ZongMen::kSect, 2);
    ZongMenCtrl* d = site(row.side2Kind, 2);
    AutoZhanDouCtrl* b = war(a, d, row.type);
    const std::vector<MyRoleCtrl0*> side1 = join(b, a, 1);
    join(b, d, 2);
    MyBag& store = d->myZm->zongMenStore;
    // Both stones and an item are put in the store, so plunder of either sort would show.
    store.lingShi = 50000;
    ASSERT_TRUE(store.slots.put(0, item(4001)));
    std::vector<int> before;
    for (MyRoleCtrl0* p : side1)
        before.push_back(p->role->bag.lingShi);
    b->zhanDouInfo.shengLiFang = row.winner;
    {
        // An empty script, since a battle without plunder has no count, slot or amount to draw.
        GameDraws none{};
        b->showWin();
    }
    EXPECT_EQ(store.lingShi, 50000);
    EXPECT_FALSE(store.slots.isEmpty(0));
    for (size_t i = 0; i < side1.size(); ++i)
        EXPECT_EQ(side1[i]->role->bag.lingShi, before[i]);
    // Exactly one panel carries the mark. The second check is written as "not 1" because a winner
    // is set in every row.
    EXPECT_EQ(winShown(b->shiLi1Mb), row.winner == 1);
    EXPECT_EQ(winShown(b->shiLi2Mb), row.winner != 1);
    EXPECT_FALSE(listed(b));
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, NoPlunder,
                         testing::Values(NoPlunderRow{"personBattle", 1, ZongMen::kSect, 1},
                                         NoPlunderRow{"city", 2, ZongMen::kCity, 1},
                                         NoPlunderRow{"monsterLair", 2, ZongMen::kMonsterLair, 1},
                                         NoPlunderRow{"side2Wins", 2, ZongMen::kSect, 2}),
                         [](const testing::TestParamInfo<NoPlunderRow>& info) { return info.param.name; });

TEST_F(BattleEnd, AVictoryShowsAPileThatHoldsSomethingAndRemovesAnEmptyOne) {
    ZongMenCtrl* a = site(ZongMen::kSect, 1);
    ZongMenCtrl* d = site(ZongMen::kCity, 1);
    // Two battles between the same sites differ in what their piles hold. Side 2 is a city, which
    // is not plundered, so no draws have to be scripted.
    AutoZhanDouCtrl* full = war(a, d);
    AutoZhanDouCtrl* empty = war(a, d);
    ZiYuanCtrl* kept = full->zhanLiPin.get();
    ZiYuanCtrl* gone = empty->zhanLiPin.get();
    ASSERT_TRUE(kept && gone);
    EXPECT_FALSE(kept->object().activeSelf()) << "hidden while the battle runs";
    EXPECT_TRUE(pileListed(kept));
    kept->zy->lingShiCount = 300;
    // The winners differ on purpose: the pile with 300 stones is kept although side 2 won, and the
    // empty one goes although side 1 won, so its contents decide and not the side.
    full->zhanDouInfo.shengLiFang = 2;
    empty->zhanDouInfo.shengLiFang = 1;
    full->showWin();
    empty->showWin();
    EXPECT_TRUE(kept->object().activeSelf());
    EXPECT_EQ(kept->object().parent(), MapCtrl::roles.get());
    EXPECT_FLOAT_EQ(kept->object().localPosition().x, kMarker.x);
    EXPECT_TRUE(kept->zy->zhanLiPinIsAbled);
    EXPECT_TRUE(pileListed(kept));
    EXPECT_FALSE(pileListed(empty->zhanLiPin.get()));
    // The pile leaves the list at once, but its handle turns null only after a frame has passed.
    engine.step(kFrame);
    EXPECT_EQ(empty->zhanLiPin.get(), nullptr) << "the empty pile was removed";
}

TEST_F(BattleEnd, WithoutAWinnerThePileStaysHiddenAndNobodyPlunders) {
    ZongMenCtrl* a = site(ZongMen::kSect, 2);
    ZongMenCtrl* d = site(ZongMen::kSect, 2);
    AutoZhanDouCtrl* b = war(a, d);
    const std::vector<MyRoleCtrl0*> side1 = join(b, a, 1);
    const std::vector<MyRoleCtrl0*> side2 = join(b, d, 2);
    d->zm()->zongMenStore.lingShi = 9000;
    ZiYuanCtrl* pile = b->zhanLiPin.get();
    pile->zy->lingShiCount = 70;
    // An accepted truce stops the battle just before its teardown.
    b->zhanDouInfo.isStopZd = true;
    {
        GameDraws none{};
        b->del();
    }
    EXPECT_EQ(d->zm()->zongMenStore.lingShi, 9000);
    // Zero stands for no winner, which is why neither panel shows its mark.
    EXPECT_EQ(b->zhanDouInfo.shengLiFang, 0);
    EXPECT_FALSE(winShown(b->shiLi1Mb));
    EXPECT_FALSE(winShown(b->shiLi2Mb));
    EXPECT_FALSE(pile->object().activeSelf());
    EXPECT_TRUE(pileListed(pile)) << "it holds stones";
    EXPECT_FALSE(pile->zy->zhanLiPinIsAbled) << "closed for carrying";
    for (MyRoleCtrl0* p : side1)
        expectReleased(p, MapCtrl::roles.get(), kMarker);
    for (MyRoleCtrl0* p : side2)
        expectReleased(p, MapCtrl::roles.get(), kMarker);
    EXPECT_FALSE(listed(b));
}

TEST_F(BattleEnd, TheLastRetreatsEndTheBattleWithoutAWinner) {
    ZongMenCtrl* a = site(ZongMen::kSect, 1);
    ZongMenCtrl* d = site(ZongMen::kSect, 2);
    AutoZhanDouCtrl* b = war(a, d);
    MyRoleCtrl0* attacker = join(b, a, 1)[0];
    const std::vector<MyRoleCtrl0*> defenders = join(b, d, 2);
    b->removeRoleFromZc(attacker, 1);
    EXPECT_TRUE(listed(b)) << "side 2 still stands: it wins through its loop";
    EXPECT_FALSE(b->isEnded());
    // A retreat releases this person at once, while the battle goes on. The way home is not
    // checked, since a person without work is not sent there.
    expectReleased(attacker, MapCtrl::roles.get(), kMarker, false);
    b->removeRoleFromZc(defenders[0], 2);
    EXPECT_TRUE(listed(b));
    // The last person leaving is itself what ends the battle: no frame is stepped before the
    // checks, so the teardown runs inside this call.
    b->removeRoleFromZc(defenders[1], 2);
    EXPECT_FALSE(listed(b));
    EXPECT_TRUE(b->isEnded());
    EXPECT_EQ(b->zhanDouInfo.shengLiFang, 0);
    // Nobody fell, so the pile is empty: never to be filled, shown or carried, it goes.
    EXPECT_FALSE(pileListed(b->zhanLiPin.get()));
    engine.step(kFrame);
    EXPECT_EQ(b->zhanLiPin.get(), nullptr);
}

TEST_F(BattleEnd, Side1EmptyingAnImmortalCaveTakesItsPlaceAndTheCaveEnds) {
    ZongMenCtrl* a = site(ZongMen::kSect, 2);
    ZongMenCtrl* cave = site(ZongMen::kCave, 1);
    AutoZhanDouCtrl* b = war(a, cave);
    const std::vector<MyRoleCtrl0*> side1 = join(b, a, 1);
    MyRoleCtrl0* guard = join(b, cave, 2)[0];
    // The guard is taken off the roster before it dies, so side 2 is already empty when the end
    // releases those still listed.
    b->removeFromList(2, guard);
    guard->die();
    // Copied before the end, because the end marks the cave as destroyed and the survivors are
    // then measured against the place it had.
    const engine::Vec3 at = cave->object().localPosition();
    // A few stones keep the pile from being removed as empty, so its move to the cave's place can
    // be seen.
    b->zhanLiPin->zy->lingShiCount = 5;
    b->zhanDouInfo.shengLiFang = 1;
    b->showWin();
    for (MyRoleCtrl0* p : side1)
        expectReleased(p, MapCtrl::roles.get(), at);
    ZiYuanCtrl* pile = b->zhanLiPin.get();
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->object().parent(), MapCtrl::roles.get());
    EXPECT_FLOAT_EQ(pile->object().localPosition().x, at.x);
    EXPECT_FLOAT_EQ(pile->object().localPosition().y, at.y);
    EXPECT_DOUBLE_EQ(pile->zy->pos.x, kMarker.x) << "the record keeps the battle's place";
    EXPECT_TRUE(cave->myZm->isDestroy);
    EXPECT_TRUE(ZongMenCtrl::dongFuList.empty());
}

TEST_F(BattleEnd, SurvivingSummonsAreGoneTwentySecondsAfterTheEndAndSoAreTheBattleAndItsOpenPanel) {
    ZongMenCtrl* a = site(ZongMen::kSect, 1);
    ZongMenCtrl* lair = site(ZongMen::kSummonLair, 1);
    ZongMenCtrl* d = site(ZongMen::kSect, 1);
    AutoZhanDouCtrl* b = war(a, d);
    MyRoleCtrl0* fighter = join(b, a, 1)[0];
    // The summon comes from a third site that is not a party to the battle; it fights for side 1
    // by joining that side's roster.
    MyRoleCtrl0* summon = join(b, lair, 1)[0];
    join(b, d, 2);
    // Opening moves the panel out of the battle's subtree, so freeing the battle object would not
    // take the panel along. The last checks show that it is freed as well.
    b->openAutoZdMb();
    const engine::ObjectHandle panel = b->infoMb;
    ASSERT_FALSE(panel->isChildOf(&b->object())) << "an open panel stands outside the battle";
    // Handles are kept because the objects are freed during the test: a handle then answers null,
    // where a raw pointer would dangle.
    const engine::ObjectHandle summonObject = summon->object().handle();
    const engine::ObjectHandle battleObject = b->object().handle();
    const engine::ObjectHandle marker = b->icon;
    b->zhanDouInfo.shengLiFang = 1;
    {
        // The fighter's plunder, then the summon's: it is on side 1's roster too.
        GameDraws draws{1, 0, 2000, 1, 0, 2000};
        b->showWin();
    }
    EXPECT_FALSE(summon->object().activeSelf());
    EXPECT_EQ(summon->object().parent(), GameCtrl::laJiTong.get());
    expectReleased(fighter, MapCtrl::roles.get(), kMarker);
    // At 64 frames to the second this is 1216 steps, just short of the twenty-second limit. The
    // 128 steps further down carry it to 21 seconds, just past it.
    for (int i = 0; i < 19 * 64; ++i)
        engine.step(kFrame);
    EXPECT_TRUE(summonObject.get() && battleObject.get() && marker.get()) << "19 s: still there";
    EXPECT_TRUE(panel->activeInHierarchy()) << "the open panel shows the end";
    EXPECT_TRUE(winShown(b->shiLi1Mb));
    for (int i = 0; i < 2 * 64; ++i)
        engine.step(kFrame);
    EXPECT_EQ(summonObject.get(), nullptr);
    EXPECT_EQ(battleObject.get(), nullptr);
    EXPECT_EQ(marker.get(), nullptr);
    EXPECT_EQ(panel.get(), nullptr);
    EXPECT_NE(fighter->object().handle().get(), nullptr) << "released persons are not the battle's";
}

TEST_F(BattleEnd, AReleaseThatFailsIsLoggedAndTheRestStillGoHome) {
    ZongMenCtrl* a = site(ZongMen::kSect, 3, true);
    ZongMenCtrl* d = site(ZongMen::kSect, 2);
    AutoZhanDouCtrl* b = war(a, d);
    const std::vector<MyRoleCtrl0*> side1 = join(b, a, 1);
    const std::vector<MyRoleCtrl0*> side2 = join(b, d, 2);
    // The failing person stands in the middle of three, so the checks cover one released before
    // the failure and one after it.
    MyRoleCtrl0* broken = side1[1];
    // Taken before the teardown, since a release gives the person a new parent and with it a new
    // path.
    const std::string brokenPath = broken->object().path();
    RosterNotice::Hooks hooks;
    hooks.changeIcon = [broken](MyRoleCtrl0& m) {
        if (&m == broken)
            throw std::runtime_error("roster cell missing");
    };
    // The hooks are shared beyond this test and this lambda holds a pointer to one of its persons,
    // so the earlier set is put back as soon as the teardown has run.
    const RosterNotice::Hooks old = RosterNotice::install(hooks);
    testing_support::LogCapture log;
    {
        auto allowed = testing_support::expectErrors();
        b->del();
    }
    RosterNotice::install(old);
    bool named = false;
    // Path and message must stand in the same line; two separate lines would not tie the failure
    // to the person.
    for (const std::string& line : log.lines)
        named = named || (line.find(brokenPath) != std::string::npos &&
                          line.find("roster cell missing") != std::string::npos);
    EXPECT_TRUE(named) << "the error names the person";
    // For this person just the battle state is checked: its release broke off with an exception,
    // so place and route are not promised.
    EXPECT_FALSE(inFight(broken)) << "it still leaves battle state";
    expectReleased(side1[0], MapCtrl::roles.get(), kMarker);
    expectReleased(side1[2], MapCtrl::roles.get(), kMarker);
    for (MyRoleCtrl0* p : side2)
        expectReleased(p, MapCtrl::roles.get(), kMarker);
    EXPECT_FALSE(listed(b));
    EXPECT_FALSE(b->icon->activeSelf());
}

TEST_F(BattleEnd, ABattleEndsOnce) {
    ZongMenCtrl* a = site(ZongMen::kSect, 1);
    ZongMenCtrl* d = site(ZongMen::kSect, 1);
    AutoZhanDouCtrl* b = war(a, d);
    MyRoleCtrl0* p = join(b, a, 1)[0];
    join(b, d, 2);
    d->zm()->zongMenStore.lingShi = 50000;
    const int start = p->role->bag.lingShi;
    b->zhanDouInfo.shengLiFang = 1;
    {
        GameDraws draws{1, 0, 3000};
        b->showWin();
    }
    EXPECT_EQ(p->role->bag.lingShi - start, 3000);
    // The same person joins a new battle; the old one's second end must not pull it out.
    AutoZhanDouCtrl* next = war(a, d);
    // Joining a second battle makes a repeated release visible: if the old battle released its
    // roster again, autoZdCtrl would no longer point at the new one.
    ASSERT_TRUE(next->addRole(p, 1));
    {
        GameDraws none{};
        // Both ways of ending are tried again on the finished battle, and with an empty script
        // neither has a draw to use.
        b->showWin();
        b->del();
    }
    EXPECT_EQ(p->role->bag.lingShi - start, 3000) << "no second plunder";
    EXPECT_EQ(p->autoZdCtrl.get(), next) << "no second release";
    EXPECT_TRUE(listed(next));
    EXPECT_FALSE(b->addRole(p, 1)) << "a stopped battle takes nobody";
}

TEST_F(BattleEnd, PlunderedStonesStopAtWhatTheBagCanHoldAndTheRestStaysInTheStore) {
    ZongMenCtrl* a = site(ZongMen::kSect, 1);
    ZongMenCtrl* d = site(ZongMen::kSect, 1);
    AutoZhanDouCtrl* b = war(a, d);
    MyRoleCtrl0* p = join(b, a, 1)[0];
    join(b, d, 2);
    // Leaves room for 500 stones. Of the 5000 drawn, 500 are taken and the store goes from 9000 to
    // 8500; adding the full amount would overflow a signed int.
    p->role->bag.lingShi = INT32_MAX - 500;
    d->zm()->zongMenStore.lingShi = 9000;
    b->zhanDouInfo.shengLiFang = 1;
    {
        GameDraws draws{1, 0, 5000};
        b->showWin();
    }
    EXPECT_EQ(p->role->bag.lingShi, INT32_MAX);
    EXPECT_EQ(d->zm()->zongMenStore.lingShi, 8500);
}

TEST_F(BattleEnd, WithTheMarkerGoneTheSurvivorsStepOutOfTheArenaAndOutliveIt) {
    ZongMenCtrl* a = site(ZongMen::kSect, 1);
    ZongMenCtrl* d = site(ZongMen::kSect, 1);
    AutoZhanDouCtrl* b = war(a, d);
    MyRoleCtrl0* p = join(b, a, 1)[0];
    MyRoleCtrl0* q = join(b, d, 2)[0];
    b->icon->destroy();
    // The frame lets the destroyed marker's handle turn null before the teardown looks for it.
    engine.step(kFrame);
    b->del();
    // The parent is checked but not the position, as there is no marker left to give one.
    EXPECT_EQ(p->object().parent(), MapCtrl::roles.get());
    EXPECT_EQ(q->object().parent(), MapCtrl::roles.get());
    EXPECT_FALSE(inFight(p));
    // Runs past the twenty seconds after which an ended battle is freed. A survivor still under
    // the arena would be gone by then.
    for (int i = 0; i < 21 * 64; ++i)
        engine.step(kFrame);
    EXPECT_NE(p->object().handle().get(), nullptr);
    EXPECT_NE(q->object().handle().get(), nullptr);
}

TEST_F(BattleEnd, GonePersonsAndSitesAreSkipped) {
    ZongMenCtrl* a = site(ZongMen::kSect, 2);
    ZongMenCtrl* d = site(ZongMen::kSect, 1);
    AutoZhanDouCtrl* b = war(a, d);
    const std::vector<MyRoleCtrl0*> side1 = join(b, a, 1);
    join(b, d, 2);
    // The person is destroyed without leaving the roster, so the end meets an entry whose object
    // is gone. The site of side 2 goes the same way, and the remaining survivor must still be
    // released normally.
    side1[0]->object().destroy();
    engine.step(kFrame);
    d->object().destroy();
    engine.step(kFrame);
    b->zhanDouInfo.shengLiFang = 1;
    {
        GameDraws none{};  // no site left to plunder
        b->showWin();
    }
    expectReleased(side1[1], MapCtrl::roles.get(), kMarker);
    EXPECT_FALSE(listed(b));
}

}  // namespace
