// The task-kind table: every (target kind, task type) row accepted or refused with its name and
// expiry, the refusal order, the component check by target kind, and the side effects of trading
// and befriending (goods and stones taken from the sect, carried by the envoy).
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "agents/AgentWorld.h"
#include "agents/RoleTaskCtrl.h"
#include "agents/ZiYuanCtrl.h"
#include "battles/AutoZhanDouCtrl.h"
#include "records/DanYao.h"
#include "records/MyTime.h"
#include "support/ScopedDraws.h"

namespace {

using agent_test::AgentWorld;
using testing_support::GameDraws;

// The person me belongs to home, whose store pays for trades and gifts; ta and the site other are
// what it is sent against. The battle, the resource point and the area node hang directly under
// roles with just the components the target check needs.
class RoleTaskTable : public AgentWorld {
protected:
    void SetUp() override {
        home = addSite(ZongMen::kSect, false);
        other = addSite(ZongMen::kSect, false, {300, 0});
        me = addPerson(home, "甲");
        ta = addPerson(other, "乙");
        engine::Object* fight = child(roles, "zhandou", {50, 50});
        fight->addComponent<AutoZhanDouCtrl>();
        engine::Object* point = child(roles, "zy", {-50, 50});
        point->addComponent<ZiYuanCtrl>();
        engine::Object* node = area("ck", {0, 200}, roles, child(roles, "door", {0, 150}));
        // Kinds start at 1, so a null fills index 0 and targets[kind] needs no offset: targets[4]
        // is the resource point.
        targets = {nullptr, &ta->object(), &other.ctrl->object(), fight, point, node};
    }
    // Each stack gets its own serial, which the split check relies on. A failed ASSERT here leaves
    // only this helper, and the calling test goes on.
    static void putPills(ItemSlots& slots, int slot, int pinZhi, int nums) {
        DanYao d;
        d.itemType = MyItem::kPill;
        d.itemId = 1001;
        d.pinZhi = pinZhi;
        d.nums = nums;
        ASSERT_TRUE(slots.put(slot, AnyItem(MyItem::withNewSerial(std::move(d)))));
    }

    Site home, other;
    MyRoleCtrl0* me = nullptr;
    MyRoleCtrl0* ta = nullptr;
    // The target of each kind 1 to 5: a person, a site, a battle, a resource point, an area node.
    std::vector<engine::Object*> targets;
};

TEST_F(RoleTaskTable, EveryRowIsAcceptedWithItsNameAndExpiryOrRefused) {
    struct Case {
        int kind;
        int type;
        const char* name;  // null: refused
        double days;
    };
    // Types 1 and 4 against a site are left out: they move goods or stones and have their own
    // tests. Several refused rows use a type that is valid elsewhere: 22 passes for kind 4 but not
    // for kind 3, and 43 for kind 1 but not for kind 5. Others sit at the edge of a range, such as
    // 39 below 40 to 42.
    const Case cases[] = {
        {1, 2, "攻击", 5},       {1, 7, "俘虏", 10},      {1, 9, "招募", 30},      {1, 10, "掠夺", 30},
        {1, 11, "废除", 30},     {1, 12, "夺舍", 30},     {1, 15, "被俘", 30},     {1, 43, "解救", 30},
        {1, 1, nullptr, 0},      {1, 16, nullptr, 0},     {1, 0, nullptr, 0},      {2, 2, "攻击", 30},
        {2, 3, "离间", 30},      {2, 30, "请求加入", 30}, {2, 5, nullptr, 0},      {2, 17, nullptr, 0},
        {3, 13, "支援", 30},     {3, 14, "支援", 30},     {3, 22, nullptr, 0},     {3, 2, nullptr, 0},
        {4, 20, "抢夺资源", 30}, {4, 22, "搬运", 30},     {4, 24, "灵泉修炼", 30}, {4, 25, "药园采药", 30},
        {4, 26, "矿脉采矿", 30}, {4, 27, "采集灵石", 30}, {4, 21, nullptr, 0},     {4, 23, nullptr, 0},
        {4, 19, nullptr, 0},     {4, 28, nullptr, 0},     {4, 5, nullptr, 0},      {5, 40, "装备武器", 30},
        {5, 41, "更换武器", 30}, {5, 42, "突破", 30},     {5, 39, nullptr, 0},     {5, 43, nullptr, 0},
        {5, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "," + std::to_string(c.type));
        // A task is planted before each row so that a refusal can be told from a replacement:
        // after a refusal its id is still there, and after an acceptance the new id is higher.
        RoleTask before;
        before.type = 99;
        me->role->roleTask = RecordRef<RoleTask>(before);
        // Nothing steps the engine between this reading and the call. The expiry check counts on
        // that, because it compares for equality: row (1, 2) must end exactly 5 * oneDay after
        // this value.
        const double now = MyTime::scaledNow();
        const bool ok = RoleTaskCtrl::anPaiRenWu(c.kind, c.type, me, targets[static_cast<size_t>(c.kind)]);
        ASSERT_EQ(ok, c.name != nullptr);
        const RoleTask& t = *me->role->roleTask;
        if (!ok) {
            EXPECT_EQ(t.id, before.id) << "the old task stays";
            EXPECT_EQ(RoleTaskCtrl::taskName(c.kind, c.type), "");
            continue;
        }
        EXPECT_GT(t.id, before.id) << "a new record with its own serial";
        EXPECT_EQ(t.type, c.type);
        EXPECT_EQ(t.taskName, c.name);
        EXPECT_EQ(t.targetType, c.kind);
        EXPECT_EQ(t.taskTarget.get(), targets[static_cast<size_t>(c.kind)]);
        EXPECT_DOUBLE_EQ(t.shiXiaoTime, now + c.days * MyTime::oneDay);
        EXPECT_EQ(t.maxGongZuoLiang, 100);
        EXPECT_EQ(t.currentGongZuoLiang, 0);
    }
}

TEST_F(RoleTaskTable, ATargetMustCarryTheComponentOfItsKind) {
    for (int kind = 1; kind <= 5; ++kind) {
        for (int other = 1; other <= 5; ++other) {
            if (other == kind)
                continue;
            // Types 22 and 40 are accepted for kinds 4 and 5 when the target is right, so there
            // the refusal can only come from the target's missing component.
            EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(kind,
                                                  kind == 4   ? 22
                                                  : kind == 5 ? 40
                                                              : 2,
                                                  me, targets[static_cast<size_t>(other)]))
                << kind << " against the target of kind " << other;
        }
    }
    // The site in targets[2] is a good target for type 2 under kind 2, which leaves the kind
    // number as the only thing wrong in these two calls.
    EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(6, 2, me, targets[2])) << "no kind 6";
    EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(0, 2, me, targets[2]));
    EXPECT_FALSE(me->role->roleTask);
}

TEST_F(RoleTaskTable, BusyDeadOrMissingPersonsAreRefusedBeforeASerialIsTaken) {
    struct Busy {
        const char* what;
        void (*set)(MyRole&);
    };
    const Busy busy[] = {
        {"dead", [](MyRole& r) { r.isDead = true; }},        {"captured", [](MyRole& r) { r.fuLuState = 2; }},
        {"trading", [](MyRole& r) { r.isInJiaoYi = true; }}, {"stopped", [](MyRole& r) { r.isStop = true; }},
        {"fighting", [](MyRole& r) { r.isInFight = true; }},
    };
    for (const Busy& b : busy) {
        // A new person for each flag keeps the flags from adding up, so each refusal has a single
        // cause.
        MyRoleCtrl0* p = addPerson(home, b.what);
        b.set(*p->role);
        // RoleTask::idStart is the shared serial counter. It is read after the person is made, so
        // only the five calls below could move it.
        const int serial = RoleTask::idStart;
        for (int kind = 1; kind <= 5; ++kind)
            EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(kind,
                                                  kind == 4   ? 22
                                                  : kind == 5 ? 40
                                                              : 2,
                                                  p, targets[static_cast<size_t>(kind)]))
                << b.what;
        EXPECT_EQ(RoleTask::idStart, serial) << b.what;
        EXPECT_FALSE(p->role->roleTask);
    }
    const int serial = RoleTask::idStart;
    EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(2, 2, me, nullptr));
    EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(2, 2, nullptr, targets[2]));
    EXPECT_EQ(RoleTask::idStart, serial);
    // Past the person and target checks the serial is taken, refused or not.
    EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(4, 21, me, targets[4]));
    EXPECT_EQ(RoleTask::idStart, serial + 1);
    // A person removed from the world answers as none.
    me->role->markRemoved();
    EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(2, 2, me, targets[2]));
}

// A trade is type 1 against a site. Each visited stack gives a rolled share, and stones move only
// if some goods did. Of the 25000 stones here 10000 go with the envoy and 15000 stay.
TEST_F(RoleTaskTable, ATradeTakesGoodsFromTheFirstTenStacksAndAtMostTenThousandStones) {
    ItemSlots& store = home.zm().zongMenStore.slots;
    ItemSlots& bag = me->role->bag.slots;
    home.zm().zongMenStore.lingShi = 25000;

    // An empty warehouse: refused, not a stone moves.
    EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(2, 1, me, targets[2]));
    EXPECT_EQ(home.zm().zongMenStore.lingShi, 25000);
    EXPECT_EQ(me->role->bag.lingShi, 0);

    // Slots 0 to 11 hold stacks; only the first ten are visited.
    putPills(store, 0, 1, 7);  // roll 100: share 20, capped at 7: the whole stack goes
    putPills(store, 1, 5, 9);  // roll 62: 62/25 = 2.48, share 2: split
    putPills(store, 2, 5, 9);  // roll 50: 50/25 = 2 exactly
    for (int i = 3; i < 12; ++i)
        putPills(store, i, 2, 40);  // roll 75: 7.5 rounds to 8 (halves to even)
    {
        // One roll for each of the ten visited stacks, in slot order. The roll is divided by five
        // times pinZhi: 100 / 5 = 20 for the first stack, 62 / 25 = 2.48 for the second, 75 / 10 =
        // 7.5 for the last seven.
        GameDraws draws{100, 62, 50, 75, 75, 75, 75, 75, 75, 75};
        ASSERT_TRUE(RoleTaskCtrl::anPaiRenWu(2, 1, me, targets[2]));
    }
    EXPECT_TRUE(store.isEmpty(0));
    EXPECT_EQ(bag.count(0), 7);
    EXPECT_EQ(store.count(1), 7);
    EXPECT_EQ(bag.count(1), 2);
    EXPECT_NE(bag.itemAt(1)->id0, store.itemAt(1)->id0) << "the split piece is a new record";
    EXPECT_EQ(store.count(2), 7);
    EXPECT_EQ(bag.count(2), 2);
    // The bag has ten slots: slots 3 to 9 fill bag slots 3 to 9.
    for (int i = 3; i < 10; ++i) {
        EXPECT_EQ(store.count(i), 32) << i;
        EXPECT_EQ(bag.count(i), 8) << i;
    }
    EXPECT_EQ(store.count(10), 40);
    EXPECT_EQ(store.count(11), 40);
    EXPECT_EQ(me->role->bag.lingShi, 10000);
    EXPECT_EQ(home.zm().zongMenStore.lingShi, 15000);

    // A full bag takes nothing from the ten stacks it visits: refused, the stones stay.
    ASSERT_EQ(bag.firstEmpty(), -1);
    me->role->roleTask.reset();
    {
        // Store slot 0 is empty by now, so the ten stacks visited are slots 1 to 10. That is why
        // slot 10 is checked again at the end: it was visited this time and must still hold its
        // 40.
        GameDraws draws{100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
        EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(2, 1, me, targets[2]));
    }
    EXPECT_EQ(me->role->bag.lingShi, 10000);
    EXPECT_EQ(home.zm().zongMenStore.lingShi, 15000);
    EXPECT_EQ(store.count(10), 40);
}

TEST_F(RoleTaskTable, AStoreOfFewerThanTenThousandGoesWhole) {
    putPills(home.zm().zongMenStore.slots, 0, 1, 3);
    home.zm().zongMenStore.lingShi = 3000;
    {
        // The pills have pinZhi 1, so the share is 80 / 5 = 16, capped at the 3 in the stack: the
        // whole stack goes.
        GameDraws draws{80};
        ASSERT_TRUE(RoleTaskCtrl::anPaiRenWu(2, 1, me, targets[2]));
    }
    EXPECT_EQ(me->role->bag.lingShi, 3000);
    EXPECT_EQ(home.zm().zongMenStore.lingShi, 0);

    // A bag near the top of the range takes what fits; the rest stays in the store.
    me->role->roleTask.reset();
    // The first trade emptied slot 0. Without new goods the second trade would be refused before
    // its stones could be looked at.
    putPills(home.zm().zongMenStore.slots, 0, 1, 3);
    home.zm().zongMenStore.lingShi = 5000;
    // This leaves room for exactly 10 stones. Of the 5000 in the store 10 move and 4990 stay,
    // where adding the full amount would overflow an int.
    me->role->bag.lingShi = std::numeric_limits<int>::max() - 10;
    {
        GameDraws draws{80};
        ASSERT_TRUE(RoleTaskCtrl::anPaiRenWu(2, 1, me, targets[2]));
    }
    EXPECT_EQ(me->role->bag.lingShi, std::numeric_limits<int>::max());
    EXPECT_EQ(home.zm().zongMenStore.lingShi, 4990);
}

// Unlike the stones of a trade, a gift moves whole or not at all: a store that is too small or a
// bag that is too full refuses the order.
TEST_F(RoleTaskTable, ABefriendEnvoyCarriesItsGiftOrIsRefusedWhenTheStoreIsShort) {
    ZongMen& zm = home.zm();
    zm.zongMenStore.lingShi = 3000;
    {
        // The gift is 1000 stones for each point rolled, so a 4 asks for 4000 of a store that has
        // 3000.
        GameDraws draws{4};
        EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(2, 4, me, targets[2]));
    }
    EXPECT_EQ(zm.zongMenStore.lingShi, 3000);
    EXPECT_EQ(me->role->bag.lingShi, 0);
    {
        // A 3 asks for 3000, exactly what the store holds: a gift may empty the store.
        GameDraws draws{3};
        ASSERT_TRUE(RoleTaskCtrl::anPaiRenWu(2, 4, me, targets[2]));
    }
    EXPECT_EQ(me->role->roleTask->taskName, "交好");
    EXPECT_EQ(zm.zongMenStore.lingShi, 0);
    EXPECT_EQ(me->role->bag.lingShi, 3000) << "nothing vanishes: the envoy carries it";

    // A bag that cannot hold the gift is refused rather than losing stones.
    zm.zongMenStore.lingShi = 5000;
    // Room for 999 stones, one short of the 1000 that a roll of 1 asks for.
    me->role->bag.lingShi = std::numeric_limits<int>::max() - 999;
    {
        GameDraws draws{1};
        EXPECT_FALSE(RoleTaskCtrl::anPaiRenWu(2, 4, me, targets[2]));
    }
    EXPECT_EQ(zm.zongMenStore.lingShi, 5000);
}

}  // namespace
