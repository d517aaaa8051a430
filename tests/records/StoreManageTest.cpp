/*
 * Exercises a store that keeps its items in one list per kind and holds a balance in lingShi.
 * Items go in through putItem, come out by serial or by item id, and are traded for lingShi singly
 * or in a combined deal. The tests read the lists back through getListByItemType to see stacks
 * grow, shrink and vanish. Constructing items also moves the shared serial counter, so serials are
 * compared with values read during the test.
 */
#include "records/StoreManage.h"

#include <gtest/gtest.h>

#include "records/DanYao.h"
#include "records/MyWuQi.h"

namespace {

// Only the arguments vary between test materials. Records made here land in the list for kind 4.
MyItem material(int id, int q, int nums, int price) {
    MyItem m;
    m.itemId = id;
    m.itemType = MyItem::kMaterial;
    m.sonType = 1;
    m.pinZhi = q;
    m.nums = nums;
    m.itemPrice = price;
    return m;
}

TEST(StoreManage, PutStacksByIdWithinKindLists) {
    StoreManage s(1);
    EXPECT_EQ(s.lingShi, 100);
    EXPECT_EQ(s.levle, 1);
    const MyItem a = material(1, 1, 2, 10);
    const MyItem b = material(1, 4, 3, 10);  // another quality stacks onto the same id here
    EXPECT_TRUE(s.putItem(&a));
    EXPECT_TRUE(s.putItem(&b));
    EXPECT_EQ((*s.getListByItemType(4))[0]->nums, 5);
    const MyItem c = material(2, 1, 1, 10);
    // False is not limited to null or unlisted kinds: a material with id 2 also gets it when the
    // list already holds id 1.
    EXPECT_FALSE(s.putItem(&c));
    MyWuQi w;
    EXPECT_TRUE(s.putItem(&w));
    EXPECT_EQ((*s.getListByItemType(1))[0]->id0, w.id0);
    EXPECT_FALSE(s.putItem(&w));
    EXPECT_FALSE(s.putItem(nullptr));
    MyItem furnace;
    furnace.itemType = 5;
    EXPECT_FALSE(s.putItem(&furnace));
    EXPECT_EQ(s.getListByItemType(5), nullptr);
    // The stored entry keeps its own type and can still be viewed as a MyWuQi, not just as a plain
    // MyItem.
    EXPECT_NE((*s.getListByItemType(1))[0].as<MyWuQi>(), nullptr);
}

TEST(StoreManage, TakeBySerialAndById) {
    StoreManage s;
    MyWuQi w;
    s.putItem(&w);
    const std::string serial = std::to_string((*s.getListByItemType(1))[0]->id0);
    // A null serial and one that matches no record both give an empty result and leave the weapon
    // where it is.
    EXPECT_FALSE(s.getItemByUid(1, nullptr));
    const std::string wrong = "x";
    EXPECT_FALSE(s.getItemByUid(1, &wrong));
    AnyItem got = s.getItemByUid(1, &serial);
    ASSERT_TRUE(got);
    EXPECT_TRUE(s.getListByItemType(1)->empty());

    const MyItem herbs = material(7, 1, 5, 10);
    s.putItem(&herbs);
    // The look-up stays within the given kind, and the id text must match in full: "7x" does not
    // count as 7. A request for 0 units gives an empty result.
    EXPECT_FALSE(s.getByItemId(1, "7", 1));
    EXPECT_FALSE(s.getByItemId(4, "7x", 1));
    EXPECT_FALSE(s.getByItemId(4, "7", 0));
    const int lastSerial = MyItem::idStart;
    AnyItem three = s.getByItemId(4, "7", 3);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->nums, 3);
    // The units taken are one new record with one new serial.
    EXPECT_EQ(three->id0, lastSerial + 1);
    EXPECT_EQ(MyItem::idStart, lastSerial + 1);
    EXPECT_EQ((*s.getListByItemType(4))[0]->nums, 2);
    // Asking for 10 when 2 are left yields those 2, and the used-up stack leaves the list.
    AnyItem rest = s.getByItemId(4, "7", 10);
    EXPECT_EQ(rest->nums, 2);
    EXPECT_TRUE(s.getListByItemType(4)->empty());
}

TEST(StoreManage, SellById) {
    StoreManage s;
    const MyItem herbs = material(7, 1, 5, 30);
    s.putItem(&herbs);
    EXPECT_FALSE(s.sellItemByItemId("7", 1, 1));
    EXPECT_FALSE(s.sellItemByItemId("8", 4, 1));
    EXPECT_FALSE(s.sellItemByItemId("7", 4, -3));  // would add units and take stones
    // Selling by id pays per unit: 100 + 2 * 30 = 160, then 160 + 3 * 30 = 250 for the rest.
    EXPECT_TRUE(s.sellItemByItemId("7", 4, 2));
    EXPECT_EQ(s.lingShi, 160);
    EXPECT_TRUE(s.sellItemByItemId("7", 4, 10));  // only the 3 held are sold
    EXPECT_EQ(s.lingShi, 250);
    EXPECT_TRUE(s.getListByItemType(4)->empty());
}

TEST(StoreManage, BuyAndSell) {
    StoreManage s;
    MyWuQi owned;
    owned.itemPrice = 300;
    s.putItem(&owned);
    // A raw pointer to the store's own record. The sale below takes that record out, so the
    // pointer must not be used afterwards.
    const MyItem* stored = (*s.getListByItemType(1))[0].get();
    const MyItem herbs = material(7, 1, 5, 30);
    s.putItem(&herbs);

    DanYao pill = *DanYao::getByItemId(1000, 1);
    MyWuQi expensive;
    // Costs 1000 against a balance of 100. The deal is refused as a whole, with nothing deducted.
    expensive.itemPrice = 1000;
    const std::vector<const MyItem*> tooMuch = {&expensive};
    EXPECT_FALSE(s.buyAndSell(&tooMuch, nullptr));
    EXPECT_EQ(s.lingShi, 100);

    s.lingShi = 1000;
    MyItem soldHerbs = material(7, 1, 2, 30);
    // The purchases come to 1020, more than the 1000 held, so the deal goes through only because
    // the 330 from the sales counts towards it.
    const std::vector<const MyItem*> buys = {&pill, &expensive};
    const std::vector<const MyItem*> sells = {stored, &soldHerbs};
    EXPECT_TRUE(s.buyAndSell(&buys, &sells));
    // One price per entry, not per unit: 1000 + 300 + 30 - 20 - 1000.
    EXPECT_EQ(s.lingShi, 310);
    ASSERT_EQ(s.getListByItemType(1)->size(), 1u);
    EXPECT_EQ((*s.getListByItemType(1))[0]->itemPrice, 1000);
    // Although the price counts once per entry, the units do not: nums was 2, so 5 - 2 = 3 remain.
    EXPECT_EQ((*s.getListByItemType(4))[0]->nums, 3);
    EXPECT_EQ(s.getListByItemType(3)->size(), 1u);
}

}  // namespace
