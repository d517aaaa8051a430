// Sales while the trade panel is open, dragged by the pointer between bags and warehouses.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/ScopedDraws.h"
#include "tests/ui/items/DragFixture.h"
#include "ui/items/ZmCkCtrl.h"

namespace {

using drag_test::stack;
using drag_test::sword;
using engine::Object;
using testing_support::GameDraws;

// The player's person A, persons C and D of two computer sects, a warehouse for the player's sect
// and one for C's.
class Trade : public drag_test::DragScene {
protected:
    // Sects come before persons in the declarations, as each person is added to a sect that must
    // already exist.
    Trade()
        : player(addSect("云宵宗", true, {-600, kWarehouseRow})),
          other(addSect("青云门", false, {100, kWarehouseRow})),
          third(addSect("天魔教", false)),
          a(addPerson(player, "甲", -690)),
          c(addPerson(other, "丙", -170)),
          d(addPerson(third, "丁", 350)) {
        addGiftBox({720, -200}, 2);
        // The share a seller keeps: the expected amounts below, such as 300 × 0.5 + 1 = 151, rest
        // on it.
        for (Person* p : {&a, &c, &d})
            p->role->jingShangHuoDePer = 0.5;
        // Set before the first step and before any drag, so the drops in these tests are handled
        // as sales, not as plain moves.
        JiaoYiCtrl::isInJiaoYi = true;
        // As the trade panel does for the warehouses it shows: their items can be taken.
        for (Sect* s : {&player, &other, &third})
            s->warehouse->getComponent<ZmCkCtrl>()->setInJiaoYi(true);
        engine.step(1.0f / 60.0f);
    }

    // With a value of 0.1 the talent fires on rolls up to 10. Tests pair it with a scripted roll
    // to choose the outcome.
    static void giveTalent(Person& p) {
        XianTianSkill t;
        t.sId = XianTianSkill::kJianShang;
        t.sValue = 0.1;
        p.role->zhiYe = RecordRef<XianTianSkill>(t);
    }
    // Writes the record first and then refreshes the bag's text, which would otherwise go on
    // showing the old amount. Warehouse stones are set straight on the store instead.
    static void setStones(Person& p, int n) {
        p.role->bag.lingShi = n;
        p.agent->refreshBagLingShi();
    }
    static int relation(const Sect& x, const Sect& y) {
        return ZmGuanXi2::getGx(x.zm->zmId, y.zm->zmId)->guanXiZhi;
    }
    // The header and content of the tips shown since `since`, or "" for none.
    static std::string tipSince(int since) {
        // Take `since` from shownCount just before the drag. If several tips were shown after
        // that, this gives the last one.
        return MsgTipCtrl::shownCount == since ? "" : MsgTipCtrl::header + "/" + MsgTipCtrl::content;
    }

    Sect& player;
    Sect& other;
    Sect& third;
    Person& a;
    Person& c;
    Person& d;
};

TEST_F(Trade, PersonToPersonPaysThePriceAndTheSellerItsShareAndOne) {
    ASSERT_TRUE(a.bagSlots().put(0, stack(3, 100)));
    setStones(c, 300);
    // The item was put straight into the store; the step lets the bag catch up, so there is a
    // widget for the drag to take hold of.
    engine.step(1.0f / 60.0f);
    // The serial is noted so that the buyer's slot can be shown to hold this very item, not merely
    // one like it.
    const int item = serialAt(a.bagSlots(), 0);
    const int tips = MsgTipCtrl::shownCount;
    drag(bagSlot(a, 0), bagSlot(c, 4));
    EXPECT_EQ(serialAt(c.bagSlots(), 4), item);
    EXPECT_EQ(c.role->bag.lingShi, 0);
    EXPECT_EQ(a.role->bag.lingShi, 151) << "300 × 0.5 + 1";
    EXPECT_EQ(lingShiText(a.bag), "151");
    EXPECT_EQ(lingShiText(c.bag), "0");
    EXPECT_EQ(relation(player, other), 0) << "a plain sale leaves the relation";
    EXPECT_EQ(tipSince(tips), "");
}

TEST_F(Trade, AShortBuyerKeepsItsStonesAndThePlayerIsTold) {
    struct Row {
        const char* what;
        Person* seller;
        Person* buyer;
        std::string tip;
    };
    const std::vector<Row> rows = {
        {"the player sells", &a, &c, "交易失败/对方的灵石不足了"},
        {"the player buys", &c, &a, "交易失败/你的灵石不足了"},
        {"two computer parties", &c, &d, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // The rows share one scene, so each starts by clearing the items that the row before put
        // back.
        emptyAll();
        ASSERT_TRUE(r.seller->bagSlots().put(0, stack(3, 100)));
        setStones(*r.seller, 7);
        // One short of the price of 300. The seller's odd 7 makes any payment show up on that side
        // too.
        setStones(*r.buyer, 299);
        engine.step(1.0f / 60.0f);
        const int item = serialAt(r.seller->bagSlots(), 0);
        const int tips = MsgTipCtrl::shownCount;
        drag(bagSlot(*r.seller, 0), bagSlot(*r.buyer, 0));
        EXPECT_EQ(serialAt(r.seller->bagSlots(), 0), item) << "put back";
        EXPECT_EQ(widgetIn(bagSlot(*r.seller, 0)) != nullptr, true);
        EXPECT_EQ(r.buyer->role->bag.lingShi, 299);
        EXPECT_EQ(r.seller->role->bag.lingShi, 7);
        EXPECT_EQ(tipSince(tips), r.tip);
        // The row without a tip comes last, after two rows that raise the popup, so it also
        // requires that the earlier popup is gone.
        EXPECT_EQ(MsgTipCtrl::isShown(), !r.tip.empty()) << "the popup shows it";
    }
}

TEST_F(Trade, TheProfiteerSellsAtFourTimesAndTheSectsFallOut) {
    struct Row {
        const char* what;
        Person* seller;
        Person* buyer;
        int roll;
        int buyerStones;
        bool sold;
        int pays;
        int gets;
        int relationChange;
        std::string tip;
    };
    const std::string sold = "奸商技能发动/你以交易品价格四倍的灵石卖给了对方，对方很不高兴，两宗关系减1";
    const std::string bought =
        "亏大发了/对方奸商技能发动，以交易品价格四倍的灵石卖给了你，你很不高兴，两宗关系减1";
    const std::vector<Row> rows = {
        {"the player's profiteer", &a, &c, 10, 1200, true, 1200, 600, -1, sold},
        {"a roll of 11 is a plain sale", &a, &c, 11, 1200, true, 300, 151, 0, ""},
        {"the player buys from a profiteer", &c, &a, 1, 1200, true, 1200, 600, -1, bought},
        {"between two computer sects", &c, &d, 5, 5000, true, 1200, 600, -1, ""},
        {"the player's profiteer, buyer short", &a, &c, 10, 1199, false, 0, 0, 0,
         "交易失败/你的奸商技能发动，可惜对方的灵石不足了"},
        {"a profiteer, the player short", &c, &a, 10, 1199, false, 0, 0, 0,
         "交易失败/对方的奸商技能发动，但是你的灵石不足了"},
        {"computers short of four times fall back to the plain sale", &c, &d, 10, 300, true, 300, 151, 0, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        emptyAll();
        // Takes the talent from the sellers of earlier rows, so that just this row's seller can
        // have it.
        for (Person* p : {&a, &c, &d})
            p->role->zhiYe = {};
        giveTalent(*r.seller);
        ASSERT_TRUE(r.seller->bagSlots().put(0, stack(3, 100)));
        setStones(*r.seller, 0);
        setStones(*r.buyer, r.buyerStones);
        engine.step(1.0f / 60.0f);
        // Finds the two sects from the persons, since the relation belongs to the sects and not to
        // those who trade.
        const Sect& ss = r.seller == &a ? player : r.seller == &c ? other : third;
        const Sect& bs = r.buyer == &a ? player : r.buyer == &c ? other : third;
        // Relations carry over from row to row: the first row already lowers the one between the
        // player and C's sect. Each row therefore compares the change, not the value.
        const int before = relation(ss, bs);
        const int tips = MsgTipCtrl::shownCount;
        {
            // The scripted roll lives just for this block, so it serves the drag and is gone
            // before the next row.
            GameDraws roll({r.roll});
            drag(bagSlot(*r.seller, 0), bagSlot(*r.buyer, 0));
        }
        // The buyer's slot 0 was emptied above, so a serial there means that the sale went
        // through.
        EXPECT_EQ(serialAt(r.buyer->bagSlots(), 0) != 0, r.sold);
        // For the roll of 11 this is 1200 - 300 = 900, and 5000 - 1200 = 3800 between the computer
        // sects. The seller began with 0, so its balance is exactly its share.
        EXPECT_EQ(r.buyer->role->bag.lingShi, r.buyerStones - r.pays);
        EXPECT_EQ(r.seller->role->bag.lingShi, r.gets);
        EXPECT_EQ(relation(ss, bs) - before, r.relationChange);
        EXPECT_EQ(tipSince(tips), r.tip);
    }
}

TEST_F(Trade, WarehouseSalesTakeNoFactorOneWayAndNoAddedOneTheOther) {
    // B: the person buys from a warehouse at the plain price; the store gets it all.
    ASSERT_TRUE(other.store().put(0, stack(3, 100)));
    setStones(a, 1000);
    // A few stones to begin with show that the payment is added to the balance: 5 + 300 = 305. The
    // person goes from 1000 to 700.
    other.zm->zongMenStore.lingShi = 5;
    engine.step(1.0f / 60.0f);
    int tips = MsgTipCtrl::shownCount;
    drag(warehouseSlot(other, 0), bagSlot(a, 2));
    EXPECT_NE(serialAt(a.bagSlots(), 2), 0);
    EXPECT_EQ(a.role->bag.lingShi, 700);
    EXPECT_EQ(other.zm->zongMenStore.lingShi, 305);
    EXPECT_EQ(lingShiText(a.bag), "700");
    EXPECT_EQ(lingShiText(other.warehouse), "305");
    EXPECT_EQ(tipSince(tips), "");

    // C: sold to a warehouse, the seller's share without the added one.
    other.zm->zongMenStore.lingShi = 300;
    setStones(a, 0);
    // Sells back the same stack that was just bought, to a store holding exactly its price of 300,
    // so the store ends at 0.
    drag(bagSlot(a, 2), warehouseSlot(other, 5));
    EXPECT_NE(serialAt(other.store(), 5), 0);
    EXPECT_EQ(other.zm->zongMenStore.lingShi, 0);
    EXPECT_EQ(a.role->bag.lingShi, 150) << "300 × 0.5, no added one";
    EXPECT_EQ(lingShiText(other.warehouse), "0");
    EXPECT_EQ(lingShiText(a.bag), "150");

    // C with the talent: the warehouse's site and the seller's sect fall out.
    emptyAll();
    giveTalent(a);
    ASSERT_TRUE(a.bagSlots().put(0, stack(3, 100)));
    other.zm->zongMenStore.lingShi = 1200;
    setStones(a, 0);
    engine.step(1.0f / 60.0f);
    tips = MsgTipCtrl::shownCount;
    {
        // A roll of 1 is within the talent's 0.1, so the price becomes 4 × 300 = 1200, all that
        // the store holds, and the seller gets 600.
        GameDraws roll({1});
        drag(bagSlot(a, 0), warehouseSlot(other, 0));
    }
    EXPECT_EQ(other.zm->zongMenStore.lingShi, 0);
    EXPECT_EQ(a.role->bag.lingShi, 600);
    // Checked as a plain value, not as a change, so it also shows that the two sales above left
    // the relation at 0.
    EXPECT_EQ(relation(player, other), -1);
    EXPECT_EQ(tipSince(tips), "奸商技能发动/你以交易品价格四倍的灵石卖给了对方，对方很不高兴，两宗关系减1");
}

// The buyer is the side that runs short: the person when taking from a warehouse, the site's store
// when the item goes the other way. The tip depends on whether the player is that buyer or the
// seller, and a deal between computer parties shows none.
TEST_F(Trade, WarehouseShortfallsTellThePlayerWhoseStonesAreShort) {
    struct Row {
        const char* what;
        bool toWarehouse;  // C: bag to warehouse; else B: warehouse to bag
        Person* person;
        Sect* site;
        std::string tip;
    };
    const std::vector<Row> rows = {
        {"the player buys from a warehouse", false, &a, &other, "交易失败/你的灵石不足了"},
        {"the player's warehouse sells", false, &c, &player, "交易失败/对方的灵石不足了"},
        {"the player sells to a warehouse", true, &a, &other, "交易失败/对方的灵石不足了"},
        {"the player's warehouse buys", true, &c, &player, "交易失败/你的灵石不足了"},
        {"a computer warehouse and person", true, &d, &other, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        emptyAll();
        // `from` names the store that must still hold the item afterwards, whichever way the row
        // goes.
        ItemSlots& from = r.toWarehouse ? r.person->bagSlots() : r.site->store();
        ASSERT_TRUE(from.put(0, stack(3, 100)));
        // The buyer gets 299, one short of 300, and the seller gets 0, so a wrong payment would
        // change the store's balance checked below.
        setStones(*r.person, r.toWarehouse ? 0 : 299);
        r.site->zm->zongMenStore.lingShi = r.toWarehouse ? 299 : 0;
        engine.step(1.0f / 60.0f);
        const int item = serialAt(from, 0);
        const int tips = MsgTipCtrl::shownCount;
        if (r.toWarehouse)
            drag(bagSlot(*r.person, 0), warehouseSlot(*r.site, 3));
        else
            drag(warehouseSlot(*r.site, 0), bagSlot(*r.person, 3));
        EXPECT_EQ(serialAt(from, 0), item) << "put back";
        EXPECT_EQ(tipSince(tips), r.tip);
        EXPECT_EQ(r.site->zm->zongMenStore.lingShi, r.toWarehouse ? 299 : 0);
    }
}

// The slots are given as functions, so each is looked up when its row runs. Items are set out once
// and not renewed: a row relies on the earlier ones having put theirs back.
TEST_F(Trade, EveryOtherDropPutsBackWithoutATip) {
    struct Row {
        const char* what;
        std::function<Object*()> from;
        std::function<Object*()> to;  // null: released over nothing
    };
    const std::vector<Row> rows = {
        {"into another slot of the seller's own bag", [&] { return bagSlot(a, 0); },
         [&] { return bagSlot(a, 5); }},
        {"onto another person's item", [&] { return bagSlot(a, 0); }, [&] { return bagSlot(c, 1); }},
        {"over nothing", [&] { return bagSlot(a, 0); }, nullptr},
        {"within a warehouse", [&] { return warehouseSlot(other, 0); },
         [&] { return warehouseSlot(other, 4); }},
        {"between warehouses", [&] { return warehouseSlot(other, 0); },
         [&] { return warehouseSlot(player, 4); }},
        {"from equipment to a bag", [&] { return equipSlot(a, 0); }, [&] { return bagSlot(c, 3); }},
        {"into equipment", [&] { return bagSlot(c, 2); }, [&] { return equipSlot(a, 1); }},
        {"into the gift box", [&] { return bagSlot(a, 0); }, [&] { return giftSlot(0); }},
    };
    emptyAll();
    ASSERT_TRUE(a.bagSlots().put(0, stack(3, 100)));
    ASSERT_TRUE(c.bagSlots().put(1, stack(2, 100)));
    ASSERT_TRUE(c.bagSlots().put(2, sword()));
    ASSERT_TRUE(other.store().put(0, stack(4, 100)));
    ASSERT_TRUE(a.equipSlots().put(0, sword()));
    // Far more stones than any price here, so a put back cannot be explained by a short buyer.
    for (Person* p : {&a, &c, &d})
        setStones(*p, 100000);
    player.zm->zongMenStore.lingShi = 100000;
    other.zm->zongMenStore.lingShi = 100000;
    engine.step(1.0f / 60.0f);
    const auto before = census();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Object* from = r.from();
        // Each row must start from an occupied slot, since the item is read without a check.
        const int item = SlotStore::itemIn(from)->id0;
        const int tips = MsgTipCtrl::shownCount;
        if (r.to)
            drag(from, r.to());
        else
            dragAway(from);
        // An emptied slot reads as 0 and so fails the comparison instead of going through a null
        // item.
        EXPECT_EQ(SlotStore::itemIn(from) ? SlotStore::itemIn(from)->id0 : 0, item);
        EXPECT_EQ(tipSince(tips), "");
    }
    // The rows look at their source slot alone; comparing the census from before and after covers
    // what a drop might have changed elsewhere.
    EXPECT_EQ(census(), before);
    for (Person* p : {&a, &c, &d})
        EXPECT_EQ(p->role->bag.lingShi, 100000);
    EXPECT_EQ(other.zm->zongMenStore.lingShi, 100000);
}

// The sword costs 1 × 500 and the stack 7 × 10 = 70, together exactly the buyer's 570, so a wrong
// count for either would upset the balances.
TEST_F(Trade, TheCountIsWhatTheWidgetShowsAndAWeaponCountsAsOne) {
    ASSERT_TRUE(a.bagSlots().put(0, sword(500)));
    ASSERT_TRUE(a.bagSlots().put(1, stack(7, 10)));
    setStones(c, 570);
    engine.step(1.0f / 60.0f);
    drag(bagSlot(a, 0), bagSlot(c, 0));
    EXPECT_EQ(c.role->bag.lingShi, 70);
    drag(bagSlot(a, 1), bagSlot(c, 1));
    EXPECT_EQ(c.role->bag.lingShi, 0);
    // The added one is paid for each sale, not once in all: 251 + 36 = 287, where a single sum
    // would give 570 × 0.5 + 1 = 286.
    EXPECT_EQ(a.role->bag.lingShi, 251 + 36) << "500 × 0.5 + 1, then 70 × 0.5 + 1";
}

}  // namespace
