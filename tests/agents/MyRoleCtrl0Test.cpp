/*
 * Runs one person's controller in the item scene: what it writes into its bag panel, and how it
 * rebuilds its person's weapon list from the equipment slots. Each test adds a sect, then a person
 * to it, changes that person's record directly, and calls a refresh on the controller before it
 * reads texts or statistics.
 */
#include "agents/MyRoleCtrl0.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "support/ItemScene.h"
#include "ui/items/SlotStore.h"

namespace {

class Agent : public item_test::ItemScene {};

TEST_F(Agent, TheBagPanelNamesItsOwnerAndShowsTheStones) {
    Sect player = addSect("云宵宗", true);
    Person p = addPerson(player, "张三");
    p.role().bag.lingShi = 1234;
    p.mrc->refreshBagLingShi();
    EXPECT_EQ(p.bag->getComponent<MyBagCtrl>()->mrc.get(), p.mrc);
    EXPECT_EQ(p.mrc->bagGzs.get(), p.bag->find("m1/gzs"));
    EXPECT_EQ(p.bag->find("header/name")->getComponent<engine::ui::Text>()->text(), "张三的背包");
    EXPECT_EQ(p.bag->find(MyRoleCtrl0::kLingShiText)->getComponent<engine::ui::Text>()->text(), "1234");
    EXPECT_EQ(SlotStore::bagOwner(find(p.slot(3))), p.mrc);
    EXPECT_TRUE(p.mrc->isPlayers());

    Sect other = addSect("天魔宗", false);
    Person q = addPerson(other, "李四");
    EXPECT_FALSE(q.mrc->isPlayers());
    // The flag goes up before the removal, so the false answer comes from the removed record and
    // not from a site that was never the player's.
    other.ctrl->myZm->isPlayer = true;
    other.ctrl->myZm->markRemoved();
    EXPECT_FALSE(q.mrc->isPlayers()) << "a person of a site that left the world is nobody's";
}

TEST_F(Agent, ResetShuXingTakesTheWeaponsOfTheEquipmentSlotsAndRecomputes) {
    Sect player = addSect("云宵宗", true);
    Person p = addPerson(player, "张三");
    ASSERT_EQ(p.role().zbSlots.size(), 5) << "the panel asks for five slots";
    AnyItem spear = weapon(2, 3);
    AnyItem sword = weapon(5, 2);
    itemCast<MyWuQi>(spear.get())->wqDamage = 40;
    itemCast<MyWuQi>(sword.get())->wqDamage = 25;
    // The serials are read here because the two puts below move the items out of these handles.
    const int spearId = spear->id0;
    const int swordId = sword->id0;
    ASSERT_TRUE(p.role().zbSlots.put(1, std::move(spear)));
    ASSERT_TRUE(p.role().zbSlots.put(3, std::move(sword)));
    // Whatever the puts did to the list is wiped, so the two entries found later must come from
    // resetShuXing.
    p.role().wqList.clear();
    const double bare = p.role().damage;

    p.mrc->resetShuXing();
    ASSERT_EQ(p.role().wqList.size(), 2u);
    EXPECT_EQ(p.role().wqList[0]->id0, spearId) << "slot order";
    EXPECT_EQ(p.role().wqList[1]->id0, swordId);
    EXPECT_GT(p.role().damage, bare) << "the statistics were recomputed with the weapons";

    // A weapon being dragged out still counts where it came from.
    ASSERT_TRUE(p.role().zbSlots.beginDrag(1));
    p.mrc->resetShuXing();
    EXPECT_EQ(p.role().wqList.size(), 2u);
    p.role().zbSlots.cancelDrag(1);
    p.role().zbSlots.take(1);
    p.mrc->resetShuXing();
    ASSERT_EQ(p.role().wqList.size(), 1u);
    EXPECT_EQ(p.role().wqList[0]->id0, swordId);
}

}  // namespace
