// The tooltip's blocks where the next layout pass leaves them, the first time the tooltip opens
// (its blocks never laid out yet) and after: the price line and the weapon-skill block keep the
// distance under the name that the item gives them.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Pointer.h"
#include "records/MyWuQi.h"
#include "support/ItemScene.h"
#include "ui/items/MyItemTipCtrl.h"

namespace {

class ItemTipLayout : public item_test::ItemScene {
protected:
    // How far under the name line `block` stands once a layout pass has run.
    float belowName(const engine::ObjectHandle& block) {
        layout();
        return MyItemTipCtrl::mingcheng->position().y - block->position().y;
    }
};

TEST_F(ItemTipLayout, PriceAndSkillBlocksStayWhereTheItemPutsThem) {
    Sect player = addSect("云宵宗", true);
    AnyItem grown = weapon(5, 3);
    auto* wq = itemCast<MyWuQi>(grown.get());
    wq->isGrownAble = true;
    wq->maxExperience = 100;
    ASSERT_TRUE(player.store().put(0, weapon(5, 4)));
    ASSERT_TRUE(player.store().put(1, std::move(grown)));
    ASSERT_TRUE(player.store().put(2, pill(1000, 3)));
    steps(1, kFrame);

    struct Case {
        int slot;
        float price;
        float skills;  // 0: no skill block
    };
    // Twice through: the first opening lays the blocks out for the first time.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c :
             {Case{0, 190 + 30 * 4, 0}, Case{1, 190 + 30 * 3 + 90, 220 + 30 * 3}, Case{2, 130, 0}}) {
            ASSERT_TRUE(engine::ui::Pointer::click(player.slot(c.slot) + "/myItem"));
            ASSERT_TRUE(MyItemTipCtrl::myitemtip->activeInHierarchy());
            EXPECT_FLOAT_EQ(belowName(MyItemTipCtrl::jiage), c.price)
                << "slot " << c.slot << " round " << round;
            if (c.skills > 0) {
                EXPECT_FLOAT_EQ(belowName(MyItemTipCtrl::wqSkill), c.skills) << "round " << round;
            }
            MyItemTipCtrl::hideTip();
        }
    }
}

}  // namespace
