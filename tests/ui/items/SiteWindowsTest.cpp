// A sect's warehouse and pavilion windows as the site builder sets them up: slots from the saved
// size (held to the bound), the saved lists poured in, the pavilion's manuals and its compaction.
#include <gtest/gtest.h>

#include <string>

#include "agents/ZongMenCtrl.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "records/MyBag.h"
#include "records/MyWuQi.h"
#include "records/WqSkillTypeListSO.h"
#include "support/SiteScene.h"
#include "ui/items/CangJingGeCtrl.h"
#include "ui/items/ZmCkCtrl.h"

namespace {

using site_test::SiteScene;

// The tests fill a record made by record(), pass it to build(), and then read the slots in that
// record, the objects under the returned controller and the messages in log. Saved sizes and lists
// must be set before build(), because that call turns them into slots and widgets. Later changes
// go through the slots or the pointer instead.
class SiteWindows : public SiteScene {
protected:
    static FightSkill2 manual(int id) {
        FightSkill2 f;
        f.itemType = MyItem::kSkill;
        f.itemId = id;
        f.pinZhi = 2;
        f.itemName = "功法" + std::to_string(id);
        return f;
    }
};

TEST_F(SiteWindows, AWarehouseGetsItsSavedSizeHeldToTheBound) {
    struct Row {
        int saved;
        int slots;
    };
    // The rows cover an ordinary size, the bound itself, one past it, far past it, and a negative
    // size, which gives an empty warehouse and still builds.
    for (const Row& r : {Row{30, 30}, Row{MyBag::kWarehouseMaxSize, MyBag::kWarehouseMaxSize},
                         Row{MyBag::kWarehouseMaxSize + 1, MyBag::kWarehouseMaxSize},
                         Row{5000000, MyBag::kWarehouseMaxSize}, Row{-4, 0}}) {
        SCOPED_TRACE(r.saved);
        // The saved size is part of the id ("s30", "s-4"), so the rows do not share a record.
        auto zm = record(ZongMen::kSect, "s" + std::to_string(r.saved), 0);
        zm->zongMenStore.maxSize = r.saved;
        ZongMenCtrl* c = build(zm);
        ASSERT_NE(c, nullptr);
        // The held size is written back to the record, so 5000000 reads as 1000 afterwards and
        // agrees with both the slots and the slot objects.
        EXPECT_EQ(zm->zongMenStore.maxSize, r.slots);
        EXPECT_EQ(zm->zongMenStore.slots.size(), r.slots);
        EXPECT_EQ(c->zmCkCtrl->gzs->childCount(), r.slots);
    }
    // The text spells out the bound, so a change to kWarehouseMaxSize has to be made here too.
    EXPECT_TRUE(log.contains("asks for 5000000 slots; it gets 1000"));
}

TEST_F(SiteWindows, TheSavedListsFillTheSlotsInOrderAndTheSurplusIsNamed) {
    auto zm = record(ZongMen::kSect, "1", 0);
    MyBag& store = zm->zongMenStore;
    store.lingShi = 4321;
    DanYao pill;
    pill.itemType = MyItem::kPill;
    pill.itemId = 1001;
    pill.nums = 7;
    store.dyList.push_back(pill);
    MyWuQi sword;
    sword.itemType = MyItem::kWeapon;
    sword.wQType = 5;
    // maxSize stays at its default here; these 20 swords take slots 0 to 19, so with the pill
    // there are 21 items and one is left over.
    for (int i = 0; i < 20; ++i)
        store.wqList.push_back(sword);
    ZongMenCtrl* c = build(zm);
    ASSERT_NE(c, nullptr);
    // Weapons first (the lists go items, weapons, pills, manuals): the pill finds no slot.
    EXPECT_EQ(store.slots.itemAt(0)->itemType, MyItem::kWeapon);
    EXPECT_EQ(store.slots.itemAt(19)->itemType, MyItem::kWeapon);
    EXPECT_TRUE(log.contains("the warehouse of 1 is full: 1 saved items found no slot"));
    EXPECT_EQ(c->zmCkCtrl->lingShi->text(), "4321");

    // The same pill alone in a second warehouse does get slot 0, so it was lack of room that kept
    // it out above.
    auto small = record(ZongMen::kSect, "2", 0);
    small->zongMenStore.dyList.push_back(pill);
    ZongMenCtrl* d = build(small);
    ASSERT_NE(d, nullptr);
    const engine::Object* widget = d->zmCkCtrl->gzs->find("gz_0")->child(0);
    EXPECT_EQ(widget->find("nums")->getComponent<engine::ui::Text>()->text(), "7");
}

TEST_F(SiteWindows, AWarehouseWeaponLinksItsSkillsAgainAndDropsAnUnknownKind) {
    auto zm = record(ZongMen::kSect, "1", 0);
    MyWuQi sword;
    sword.itemType = MyItem::kWeapon;
    sword.isGrownAble = true;
    sword.wqSkills.resize(2);
    // The unknown kind comes first, so dropping it moves the valid skill from index 1 to 0.
    sword.wqSkills[0].wqSkillType = static_cast<WqSkillType>(99);
    sword.wqSkills[1].wqSkillType = WqSkillType::BaoJi;
    zm->zongMenStore.wqList.push_back(sword);
    ASSERT_NE(build(zm), nullptr);
    const auto* w = itemCast<MyWuQi>(zm->zongMenStore.slots.itemAt(0));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->wqSkills.size(), 1u);
    // The test never sets this link; build() has to fetch it from the list by the skill's kind.
    EXPECT_EQ(w->wqSkills[0].wqSkillTypeSO, WqSkillTypeListSO::Instance().Get(WqSkillType::BaoJi));
    EXPECT_TRUE(log.contains("drops a weapon skill of unknown kind 99"));
}

TEST_F(SiteWindows, ThePavilionShowsItsManualsAndItsSortButtonCompactsThem) {
    auto zm = record(ZongMen::kSect, "1", 0);
    for (int id : {2001, 2002, 2003})
        zm->cjg.list.push_back(manual(id));
    ZongMenCtrl* c = build(zm);
    ASSERT_NE(c, nullptr);
    ItemSlots& slots = zm->cjg.slots;
    ASSERT_EQ(slots.size(), 20);
    EXPECT_EQ(slots.itemAt(2)->itemId, 2003);
    engine::Object* window = &c->cangJingGeCtrl->object();
    EXPECT_EQ(window->find("m1/gzs/gz_0")->tag(), "cjggz");
    EXPECT_EQ(window->find("m1/gzs/gz_0")->child(0)->tag(), "shoulubook");

    // Manuals in slots 0, 2 and 19 (a gap after the first); the last moves to the first gap.
    ASSERT_TRUE(ItemSlots::move(slots, 1, slots, 19));
    window->setActive(true);
    ASSERT_TRUE(engine::ui::Pointer::click(window->path() + "/header/zhengli"));
    // Filling the gap from the end gives 2001, 2002, 2003; shifting everything down would give
    // 2001, 2003, 2002, so these checks fix the method as well as the result.
    EXPECT_EQ(slots.itemAt(0)->itemId, 2001);
    EXPECT_EQ(slots.itemAt(1)->itemId, 2002);
    EXPECT_EQ(slots.itemAt(2)->itemId, 2003);
    EXPECT_TRUE(slots.isEmpty(19));
    // The widget has to leave the slot object along with the item.
    EXPECT_TRUE(window->find("m1/gzs/gz_19")->childCount() == 0);
}

}  // namespace
