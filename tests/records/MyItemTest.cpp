/*
 * Checks item records from construction to saving. Serial numbers come from the class-wide counter
 * MyItem::idStart, so the tests compare against a value read from it beforehand instead of fixed
 * numbers. The cast tests look at items through base pointers and at the lists of AnyItem that
 * hold mixed classes. The last test pins down the JSON keys and the defaults that survive a
 * partial load.
 */
#include "records/MyItem.h"

#include <gtest/gtest.h>

#include "engine/platform/JsonRecord.h"
#include "records/DanYao.h"
#include "records/Equipment.h"
#include "records/FightSkill2.h"
#include "records/MyWuQi.h"

namespace {

TEST(MyItem, SerialsAndCopies) {
    // A plain construction takes no serial; a new item says so.
    const int before = MyItem::idStart;
    const MyItem blank;
    EXPECT_EQ(blank.id0, 0);
    EXPECT_EQ(MyItem::idStart, before);
    MyItem a;
    a.newSerial();
    // The counter is shared by a and b, so the numbers run on: with 10 before, a gets 11, b gets
    // 12 and the counter rests at 12.
    const MyItem b = MyItem::withNewSerial(MyItem());
    EXPECT_EQ(a.id0, before + 1);
    EXPECT_EQ(b.id0, a.id0 + 1);
    EXPECT_EQ(MyItem::idStart, b.id0);
    EXPECT_EQ(a.stackLimit, -1);
    EXPECT_EQ(a.nums, 1);
    EXPECT_EQ(a.itemType, 0);

    MyItem src(7, 4, 1, 3, "名", "说明", 250, "ico");
    EXPECT_EQ(src.id0, b.id0 + 1) << "the table rows' construction takes one";
    src.isLocked = true;
    MyItem fresh;
    fresh.newSerial();
    const int serial = fresh.id0;
    // copyMyItem takes over the contents but leaves the target its own serial, unlike the
    // assignment further down, which brings the serial along.
    fresh.copyMyItem(&src);
    EXPECT_EQ(fresh.id0, serial);
    EXPECT_EQ(fresh.itemId, 7);
    EXPECT_EQ(fresh.itemName, "名");
    EXPECT_EQ(fresh.icoPath, "ico");
    EXPECT_TRUE(fresh.isLocked);
    // A null source leaves the target untouched, so the price of 250 from the copy above is still
    // there.
    fresh.copyMyItem(nullptr);
    EXPECT_EQ(fresh.itemPrice, 250);

    // A C++ copy, an assignment, a move or a clone is the same item, serial included.
    const int last = MyItem::idStart;
    const MyItem copy = src;
    EXPECT_EQ(copy.id0, src.id0);
    EXPECT_EQ(copy.shuoMing, "说明");
    MyItem assigned;
    assigned = src;
    EXPECT_EQ(assigned.id0, src.id0);
    MyItem moved = std::move(assigned);
    EXPECT_EQ(moved.id0, src.id0);
    EXPECT_EQ(src.clone()->id0, src.id0);
    const AnyItem held(src);
    // Copying the holder copies the item inside it, and that inner copy must not draw a serial
    // either.
    const AnyItem heldCopy = held;
    EXPECT_EQ(heldCopy->id0, src.id0);
    EXPECT_EQ(MyItem::idStart, last) << "no copy took a serial";
}

TEST(MyItem, FacilityItems) {
    struct Case {
        std::unique_ptr<MyItem> (*make)();
        int id, type, price;
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {&Equipment::createDanLu, 15001, 5, 5000, "炼丹炉", "炼制丹药用的炉子"},
        {&Equipment::createDuanZaoTai, 15051, 6, 5000, "锻造台", "用来打造装备的工作台"},
        {&Equipment::createNongTian, 15101, 8, 1000, "农田", "。。。"},
    };
    for (const Case& c : cases) {
        const auto item = c.make();
        EXPECT_EQ(item->itemId, c.id);
        EXPECT_EQ(item->itemType, c.type);
        EXPECT_EQ(item->sonType, 0);
        EXPECT_EQ(item->pinZhi, 1);
        EXPECT_EQ(item->nums, 1);
        EXPECT_EQ(item->stackLimit, -1);
        EXPECT_EQ(item->itemPrice, c.price);
        EXPECT_EQ(item->itemName, c.name);
        EXPECT_EQ(item->shuoMing, c.text);
        EXPECT_TRUE(item->icoPath.empty());
        EXPECT_FALSE(item->isLocked);
        // The factories return the base type, so the cast is needed to reach the equipment's own
        // fields. It also proves that the object was built as Equipment and not as a plain item
        // with the right numbers.
        const Equipment* e = itemCast<Equipment>(item.get());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->roleId, -1);
        EXPECT_EQ(e->item, nullptr);
    }
}

TEST(MyItem, CheckedCastsNeedBothKindAndClass) {
    MyWuQi weapon;
    DanYao pill = *DanYao::getByItemId(1000, 1);
    FightSkill2 skill;
    // The skill gets its kind by hand, while the weapon above passes its cast with the kind its
    // construction gave it.
    skill.itemType = MyItem::kSkill;
    MyItem plainPill;
    plainPill.itemType = MyItem::kPill;

    EXPECT_EQ(itemCast<MyWuQi>(static_cast<MyItem*>(&weapon)), &weapon);
    EXPECT_EQ(itemCast<DanYao>(static_cast<MyItem*>(&pill)), &pill);
    EXPECT_EQ(itemCast<FightSkill2>(static_cast<MyItem*>(&skill)), &skill);
    // A plain record that claims a kind is not misread as it.
    EXPECT_EQ(itemCast<DanYao>(&plainPill), nullptr);
    // A record of the right class whose code says otherwise is refused too.
    weapon.itemType = MyItem::kPill;
    EXPECT_EQ(itemCast<MyWuQi>(static_cast<MyItem*>(&weapon)), nullptr);
    // The weapon now claims to be a pill, so the cast to MyWuQi fails on the kind and this one
    // fails on the class.
    EXPECT_EQ(itemCast<DanYao>(static_cast<MyItem*>(&weapon)), nullptr);
    EXPECT_EQ(itemCast<MyWuQi>(static_cast<MyItem*>(nullptr)), nullptr);
    const MyItem& asBase = pill;
    EXPECT_EQ(itemCast<DanYao>(&asBase), &pill);
    // A cast to the base asks for no particular kind, so an item marked as a pill passes.
    EXPECT_EQ(itemCast<MyItem>(&plainPill), &plainPill);
}

TEST(MyItem, MixedListKeepsClassesAndCopiesDeeply) {
    std::vector<AnyItem> items;
    items.emplace_back(*MyWuQi::getRow(601));
    items.emplace_back(*DanYao::getByItemId(1023, 1));
    // This element takes over the pointer the factory returns, while the two before it are copied
    // from the table rows.
    items.emplace_back(Equipment::createDanLu());
    const std::vector<AnyItem> copy = items;
    ASSERT_NE(copy[0].as<MyWuQi>(), nullptr);
    EXPECT_EQ(copy[0].as<MyWuQi>()->health, 200);
    ASSERT_NE(copy[1].as<DanYao>(), nullptr);
    EXPECT_EQ(copy[1].as<DanYao>()->kangYanXingMax, 5);
    EXPECT_NE(copy[2].as<Equipment>(), nullptr);
    EXPECT_NE(copy[0].get(), items[0].get());
    EXPECT_EQ(copy[0]->id0, items[0]->id0) << "a copy is the same item";
    // The list is const, but that does not reach the held items. Writing through the copy shows
    // that the two lists share no item.
    copy[0]->nums = 9;
    EXPECT_EQ(items[0]->nums, 1);
}

TEST(MyItem, SavedKeysAndRoundTrip) {
    // The comparison covers order as well as spelling, so a renamed, added or moved field fails
    // here before it changes the save format.
    EXPECT_EQ(
        engine::json::fieldNames<MyItem>(),
        (std::vector<std::string>{"id0", "itemId", "itemType", "sonType", "pinZhi", "itemName", "stackLimit",
                                  "nums", "shuoMing", "icoPath", "itemPrice", "isLocked"}));
    MyItem m(3, 4, 1, 2, "药草", "炼丹用的药材", 50, "");
    m.nums = 12;
    const auto text = engine::json::dump(engine::json::toJson(m));
    EXPECT_EQ(text.find("null"), std::string::npos);
    MyItem back;
    engine::json::fromJson(engine::json::parse(text), back);
    EXPECT_EQ(back.id0, m.id0);
    EXPECT_EQ(back.nums, 12);
    // Comparing the second text with the first covers the fields that are not checked one by one.
    EXPECT_EQ(engine::json::dump(engine::json::toJson(back)), text);
    // Missing keys keep the constructor's values.
    MyItem partial;
    engine::json::fromJson(engine::json::parse(R"({"itemId": 5})"), partial);
    EXPECT_EQ(partial.itemId, 5);
    EXPECT_EQ(partial.stackLimit, -1);
    EXPECT_EQ(partial.nums, 1);
}

}  // namespace
