/*
 * Checks the bag that serves as warehouse and as carried bag: spirit stones, stacking, sale and
 * expansion, taking materials out, trade and the saved form. The item operations work on list,
 * with lingShi as the purse that sales fill and expansion empties. A refused request leaves stones
 * and items as they were. Stacks with negative counts or prices and records of the wrong class are
 * fed in on purpose, because a loaded save can hold them.
 */
#include "records/MyBag.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/JsonRecord.h"
#include "records/Equipment.h"
#include "support/ScopedDraws.h"

namespace {

// Counts and prices are stored unchecked, so tests can build empty or damaged stacks with it.
MyItem material(int id, int sonType, int q, int nums, int price = 10) {
    MyItem m;
    m.itemId = id;
    m.itemType = MyItem::kMaterial;
    m.sonType = sonType;
    m.pinZhi = q;
    m.nums = nums;
    m.itemPrice = price;
    return m;
}

// Adds the counts as they stand, so a negative stack would lower the total.
int totalUnits(const std::vector<AnyItem>& items) {
    int n = 0;
    for (const AnyItem& e : items)
        n += e->nums;
    return n;
}

TEST(MyBag, Construction) {
    const MyBag warehouse;
    EXPECT_EQ(warehouse.maxSize, 20);
    EXPECT_EQ(warehouse.lingShi, 0);
    EXPECT_TRUE(warehouse.autoZhengLi);
    EXPECT_EQ(warehouse.sellMaxPrice, 10000);
    EXPECT_EQ(MyBag(MyBag::kBagSize).maxSize, 10);
}

TEST(MyBag, SpiritStones) {
    MyBag b;
    b.addLingShi(500);
    EXPECT_TRUE(b.getLingShi(500));
    EXPECT_EQ(b.lingShi, 0);
    b.addLingShi(500);
    // getLingShi pays in full or not at all: 501 out of 500 takes nothing.
    EXPECT_FALSE(b.getLingShi(501));
    EXPECT_EQ(b.lingShi, 500);
    // A negative count would add stones.
    EXPECT_FALSE(b.getLingShi(-100));
    EXPECT_EQ(b.lingShi, 500);
    EXPECT_EQ(b.GetLingShi_2(-100), 0);
    EXPECT_EQ(b.GetLingShi_2(200), 200);
    // GetLingShi_2 pays what there is: after the 200 above, 300 of the 500 are left, so a request
    // for 1000 gets 300.
    EXPECT_EQ(b.GetLingShi_2(1000), 300);
    EXPECT_EQ(b.lingShi, 0);
    // Callers charge costs with a negative amount; an overdraw stays visible.
    b.addLingShi(100);
    b.addLingShi(-300);
    EXPECT_EQ(b.lingShi, -200);
    // With the balance at -200 there is nothing to hand out, and the result is 0 and not a
    // negative amount.
    EXPECT_EQ(b.GetLingShi_2(10), 0);
}

TEST(MyBag, SpiritStonesSaturate) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    MyBag b;
    b.addLingShi(kMax);
    b.addLingShi(kMax);
    EXPECT_EQ(b.lingShi, kMax);
    // From five above the lowest int, a charge of 100 stops at the lowest value and does not wrap
    // round to a large positive one.
    b.lingShi = kMin + 5;
    b.addLingShi(-100);
    EXPECT_EQ(b.lingShi, kMin);
    EXPECT_FALSE(b.getLingShi(kMax));
}

TEST(MyBag, Expansion) {
    MyBag b;
    b.lingShi = 9999;
    EXPECT_FALSE(b.kuoChong());
    EXPECT_EQ(b.maxSize, 20);
    // The price is 10000 stones for 10 more places. Exactly the price is enough, and one stone
    // less changes neither value.
    b.lingShi = 10000;
    EXPECT_TRUE(b.kuoChong());
    EXPECT_EQ(b.lingShi, 0);
    EXPECT_EQ(b.maxSize, 30);
}

TEST(MyBag, PutItemStacksAndLimits) {
    MyBag b(2);
    const MyItem herb = material(1, 1, 2, 3);
    EXPECT_TRUE(b.putItem(&herb));
    MyWuQi sword;
    EXPECT_TRUE(b.putItem(&sword));
    ASSERT_EQ(b.list.size(), 2u);
    // Full, but the same kind and quality stacks.
    EXPECT_TRUE(b.putItem(&herb));
    EXPECT_EQ(b.list[0]->nums, 6);
    // Full: a new material, another quality and a weapon are refused.
    const MyItem other = material(201, 2, 1, 1);
    EXPECT_FALSE(b.putItem(&other));
    const MyItem otherQuality = material(1, 1, 3, 1);
    EXPECT_FALSE(b.putItem(&otherQuality));
    // Weapons do not stack, so even the sword already in the bag needs a place of its own.
    EXPECT_FALSE(b.putItem(&sword));
    // Empty stacks, missing items and kinds that do not go into a bag.
    MyItem empty = material(1, 1, 2, 0);
    EXPECT_FALSE(b.putItem(&empty));
    EXPECT_FALSE(b.putItem(nullptr));
    EXPECT_EQ(b.list[0]->nums, 6);
    MyBag roomy;
    // The roomy bag shows that the kind is refused and not the lack of space. The temporary
    // pointer lives until the end of the full expression, so get() stays valid during the call.
    EXPECT_FALSE(roomy.putItem(Equipment::createDanLu().get()));
    // The weapon keeps its class and its serial in the list: the bag holds the item itself.
    EXPECT_NE(b.list[1].as<MyWuQi>(), nullptr);
    EXPECT_EQ(b.list[1]->id0, sword.id0);
    // The second herb was added to the first stack, which kept its serial.
    EXPECT_EQ(b.list[0]->id0, herb.id0);
}

TEST(MyBag, StackCountsDoNotOverflow) {
    MyBag b;
    const MyItem big = material(1, 1, 1, std::numeric_limits<int>::max() - 1);
    ASSERT_TRUE(b.putItem(&big));
    const MyItem two = material(1, 1, 1, 2);
    // The bag has free places, but a stack that cannot take the full amount is neither filled up
    // in part nor followed by a second stack. The whole put is refused.
    EXPECT_FALSE(b.putItem(&two));
    EXPECT_EQ(b.list[0]->nums, std::numeric_limits<int>::max() - 1);
    const MyItem one = material(1, 1, 1, 1);
    EXPECT_TRUE(b.putItem(&one));
    EXPECT_EQ(b.list[0]->nums, std::numeric_limits<int>::max());
}

TEST(MyBag, CleanupSaleAndExpansion) {
    MyBag b(2);
    b.list.emplace_back(material(1, 1, 1, 3, 7));
    b.list.emplace_back(material(2, 1, 1, 1, 10000));  // not below the sale price
    // The herb sells for 3 * 7 = 21, and a tenth of that, rounded down, is paid. A price equal to
    // sellMaxPrice is not below it, so the second item stays.
    b.aiAutoClearStore222();
    EXPECT_EQ(b.lingShi, 2);  // 21 / 10
    ASSERT_EQ(b.list.size(), 1u);
    EXPECT_EQ(b.list[0]->itemId, 2);
    EXPECT_EQ(b.maxSize, 2);  // half full, nothing to pay with anyway

    MyBag full(10);
    full.lingShi = 10000;
    // Nine of ten places in use are enough to trigger the expansion, which spends the 10000
    // stones.
    for (int i = 0; i < 9; ++i)
        full.list.emplace_back(MyWuQi{});
    full.aiAutoClearStore222();
    EXPECT_EQ(full.maxSize, 20);
    EXPECT_EQ(full.lingShi, 0);

    MyBag rich;
    rich.list.emplace_back(material(1, 1, 1, std::numeric_limits<int>::max(), 9999));
    rich.list.emplace_back(material(1, 1, 1, 5, -100));  // a damaged price sells for nothing
    rich.lingShi = 5;
    rich.aiAutoClearStore222();
    // The first stack alone is worth more than an int can hold, so the purse stops at the maximum.
    // The stack with the negative price is removed without taking stones away.
    EXPECT_EQ(rich.lingShi, std::numeric_limits<int>::max());
    EXPECT_TRUE(rich.list.empty());
}

TEST(MyBag, MaterialsForAlchemy) {
    MyBag b;
    b.list.emplace_back(material(1, 1, 1, 2));
    b.list.emplace_back(material(201, 2, 1, 9));
    b.list.emplace_back(material(1, 1, 2, 4));
    // Read before the call, because the stack of 2 moves out of the list.
    const int firstSerial = b.list[0]->id0;
    // Five units are gathered in list order from stacks of sonType 1, whatever their quality: the
    // whole stack of 2, then 3 of the 4. The ore is passed over.
    auto got = b.getRandomForLianDan(5);
    ASSERT_TRUE(got.has_value());
    ASSERT_EQ(got->size(), 2u);
    EXPECT_EQ((*got)[0]->id0, firstSerial);  // the stack of 2 itself
    EXPECT_EQ((*got)[0]->nums, 2);
    EXPECT_EQ((*got)[1]->nums, 3);
    EXPECT_EQ((*got)[1]->pinZhi, 2);
    ASSERT_EQ(b.list.size(), 2u);
    EXPECT_EQ(b.list[1]->nums, 1);
    // A stack that is only partly used is split, and the part taken out gets a serial of its own
    // so that no two items share one.
    EXPECT_NE((*got)[1]->id0, b.list[1]->id0);
}

TEST(MyBag, MaterialsForSmithing) {
    MyBag b;
    b.list.emplace_back(material(201, 2, 1, 1));
    b.list.emplace_back(material(1, 1, 1, 50));
    b.list.emplace_back(material(401, 3, 1, 2));
    // Smithing uses sonType 2 and 3, here 1 + 2 = 3 units. The 50 herbs do not count, and since 5
    // cannot be reached nothing is taken: 1 + 50 + 2 = 53 units remain.
    EXPECT_FALSE(b.getRandomForLianQi(5).has_value());
    EXPECT_EQ(totalUnits(b.list), 53);
    auto exact = b.getRandomForLianQi(3);
    ASSERT_TRUE(exact.has_value());
    EXPECT_EQ(totalUnits(*exact), 3);
    ASSERT_EQ(b.list.size(), 1u);
    EXPECT_EQ(b.list[0]->sonType, 1);
    // A damaged stack with a negative count holds nothing.
    b.list.emplace_back(material(201, 2, 1, -5));
    b.list.emplace_back(material(201, 2, 1, 4));
    // The usable units are 4. If the -5 were added in, even the request for 4 below would fail.
    EXPECT_FALSE(b.getRandomForLianQi(5).has_value());
    auto four = b.getRandomForLianQi(4);
    ASSERT_TRUE(four.has_value());
    EXPECT_EQ(totalUnits(*four), 4);
}

TEST(MyBag, PillsAndWeaponsAreTakenOnlyFromRecordsOfTheirClass) {
    MyBag b;
    DanYao pills = *DanYao::getByItemId(1023, 2);
    pills.nums = 2;
    MyItem fakePill;  // a plain record that claims to be a pill, as a loaded list holds it
    fakePill.itemType = MyItem::kPill;
    fakePill.itemId = 1023;
    fakePill.nums = 5;
    // The plain record comes first in the list, so the search has to pass over it to reach the
    // real pill behind it.
    b.list.emplace_back(fakePill);
    b.list.emplace_back(pills);
    auto one = b.getDanYaoFromCangKu(1023);
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->nums, 1);
    EXPECT_EQ(one->kangYanXingMax, 5);
    EXPECT_EQ(b.list[1]->nums, 1);
    // The second request takes the last pill and its entry goes, leaving the plain record. The
    // third then finds nothing, although that record carries the id and a count of 5.
    EXPECT_TRUE(b.getDanYaoFromCangKu(1023).has_value());
    EXPECT_EQ(b.list.size(), 1u);
    EXPECT_FALSE(b.getDanYaoFromCangKu(1023).has_value());
    EXPECT_EQ(b.list[0]->nums, 5);

    MyItem fakeWeapon;
    fakeWeapon.itemType = MyItem::kWeapon;
    b.list.emplace_back(fakeWeapon);
    EXPECT_FALSE(b.getWq().has_value());
    MyWuQi real = *MyWuQi::getRow(602);
    b.list.emplace_back(real);
    auto w = b.getWq();
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->itemName, "长枪");
    // The real weapon has left the list; the two plain records remain.
    EXPECT_EQ(b.list.size(), 2u);
}

TEST(MyBag, OlderListOperations) {
    MyBag b;
    b.list.emplace_back(material(1, 1, 1, 1));
    b.list.emplace_back(MyWuQi{});
    b.list.emplace_back(material(2, 1, 1, 1));
    auto mats = b.getListByItemType(4);
    ASSERT_TRUE(mats.has_value());
    EXPECT_EQ(mats->size(), 2u);
    // A type may give no list at all, as 5 does, or an empty one, as 3 does. Callers have to check
    // for the missing value before they read the list.
    EXPECT_FALSE(b.getListByItemType(5).has_value());
    EXPECT_TRUE(b.getListByItemType(3)->empty());
    EXPECT_EQ(b.getItem(4, 1, 1, 1, "x"), nullptr);
    b.destroy(4, 1, 1, 1, "x");
    // destroy above removed nothing, so taking out this one herb brings the three entries down to
    // two.
    b.remove((*mats)[1]);
    ASSERT_EQ(b.list.size(), 2u);
    MyItem stranger;
    b.remove(&stranger);
    EXPECT_EQ(b.list.size(), 2u);
    EXPECT_EQ(&b.getAll(), &b.list);
}

TEST(MyBag, GoodsForTrade) {
    const std::vector<std::map<int, int>> ll = {{{1, 1}}, {}, {{2, 1}}, {{1, 1}}, {}, {{1, 1}}};
    MyItem herb = material(1, 1, 1, 3);
    MyItem ore = material(201, 2, 1, 3);
    MyWuQi weapon;
    weapon.pinZhi = 1;
    EXPECT_TRUE(MyBag::isForSell(&herb, ll));
    EXPECT_FALSE(MyBag::isForSell(&ore, ll));
    EXPECT_TRUE(MyBag::isForSell(&weapon, ll));
    EXPECT_FALSE(MyBag::isForSell(nullptr, ll));
    EXPECT_FALSE(MyBag::isForSell(&herb, {}));
    // A sonType of 7 lies beyond the six maps of ll, and the item is then simply not for sale.
    MyItem odd = material(1, 7, 1, 1);
    EXPECT_FALSE(MyBag::isForSell(&odd, ll));

    MyBag warehouse;
    warehouse.list.emplace_back(herb);
    warehouse.list.emplace_back(ore);
    warehouse.list.emplace_back(weapon);
    warehouse.list.emplace_back(material(2, 1, 1, 1));
    const int herbSerial = warehouse.list[0]->id0;
    MyBag bag(1);
    // The bag has a single place. The ore is skipped and the walk goes on, but the weapon that no
    // longer fits ends it, so ore, weapon and the second herb stay in that order.
    warehouse.getItemForJingShang(bag, ll);
    // The herb goes, the ore is not for sale, the weapon finds the bag full and stops the walk.
    ASSERT_EQ(bag.list.size(), 1u);
    EXPECT_EQ(bag.list[0]->itemId, 1);
    // Moved, not remade: the herb is the same record in the bag.
    EXPECT_EQ(bag.list[0]->id0, herbSerial);
    ASSERT_EQ(warehouse.list.size(), 3u);
    EXPECT_EQ(warehouse.list[1]->itemType, MyItem::kWeapon);
}

TEST(MyBag, SavedFormKeepsOneListPerClass) {
    // These names and their order are the saved form, so renaming or moving a field changes the
    // save.
    EXPECT_EQ(engine::json::fieldNames<MyBag>(),
              (std::vector<std::string>{"lingShi", "maxSize", "autoZhengLi", "heChengGz", "jieGuoGz", "list",
                                        "wqList", "dyList", "fsList", "sellMaxPrice"}));
    MyBag b(10);
    b.lingShi = 1234;
    b.list.emplace_back(material(1, 1, 3, 7, 250));
    b.list.emplace_back(Equipment::createDanLu());
    b.wqList.push_back(*MyWuQi::getRow(606));
    b.dyList.push_back(*DanYao::getByItemId(1002, 3));
    b.fsList.emplace_back();
    b.jieGuoGz.push_back(*MyWuQi::getRow(601));
    const auto j = engine::json::toJson(b);
    // Items of the plain list carry the twelve item keys only.
    EXPECT_EQ(j["list"][1].size(), 12u);
    EXPECT_EQ(j["list"][1]["itemType"], 5);
    EXPECT_EQ(j["dyList"][0].size(), 19u);
    const auto text = engine::json::dump(j);
    MyBag back;
    engine::json::fromJson(engine::json::parse(text), back);
    EXPECT_EQ(back.maxSize, 10);
    ASSERT_EQ(back.list.size(), 2u);
    // The furnace comes back as a plain record and is refused as a facility item.
    EXPECT_EQ(back.list[1].as<Equipment>(), nullptr);
    EXPECT_EQ(back.list[1]->itemName, "炼丹炉");
    EXPECT_EQ(back.dyList[0].dyValue, b.dyList[0].dyValue);
    EXPECT_EQ(back.wqList[0].id0, b.wqList[0].id0);
    // The furnace lost its class on loading but none of its saved keys, so a second save gives the
    // same text.
    EXPECT_EQ(engine::json::dump(engine::json::toJson(back)), text);
}

TEST(MyBag, DamagedSaveIsRefusedWithItsPath) {
    const std::string text = R"({"lingShi": 5, "list": [{"itemId": 1, "nums": "many"}]})";
    MyBag b;
    try {
        engine::json::fromJson(engine::json::parse(text), b);
        // Reached only if fromJson did not throw.
        FAIL() << "a text count was accepted";
    } catch (const engine::json::JsonError& e) {
        // The message has to name the list index and the field, so that the damaged place in a
        // large save can be found.
        EXPECT_NE(std::string(e.what()).find("list[0].nums"), std::string::npos) << e.what();
    }
    // The number is beyond the 32-bit int range and must be refused, not cut down to some other
    // count.
    const std::string huge = R"({"lingShi": 99999999999})";
    MyBag c;
    EXPECT_THROW(engine::json::fromJson(engine::json::parse(huge), c), engine::json::JsonError);
}

}  // namespace
