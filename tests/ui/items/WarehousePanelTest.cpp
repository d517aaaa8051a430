// A sect's warehouse window as the site builder makes it: its slots, the header by owner, the sort
// and its merge rules, one unit taken, putting a widget's item in, and the paid expansion, driven
// through the window's own buttons.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "agents/ZongMenCtrl.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "records/DanYao.h"
#include "records/Equipment.h"
#include "records/MyBag.h"
#include "records/MyWuQi.h"
#include "support/SiteScene.h"
#include "ui/items/DragItemCtrl.h"
#include "ui/items/ZmCkCtrl.h"
#include "ui/panels/MsgTipCtrl.h"

namespace {

using engine::ui::Pointer;
using site_test::SiteScene;

// Gives each herb its own serial, so two calls with the same arguments are distinct records that
// agree in the other fields set here. The merge tests vary one argument at a time from these
// defaults.
AnyItem herb(int n, int pinZhi = 1, int id = 4001, int sonType = 1) {
    MyItem m;
    m.itemType = MyItem::kMaterial;
    m.sonType = sonType;
    m.itemId = id;
    m.pinZhi = pinZhi;
    m.nums = n;
    m.itemName = "灵草";
    return AnyItem(MyItem::withNewSerial(std::move(m)));
}

// The count is stored as given, zero and negative included; the tests use that to make stacks of
// no units.
AnyItem pill(int n, int id = 1001, int pinZhi = 1) {
    DanYao d;
    d.itemType = MyItem::kPill;
    d.itemId = id;
    d.pinZhi = pinZhi;
    d.nums = n;
    return AnyItem(MyItem::withNewSerial(std::move(d)));
}

// The count is left at the record's default, which the sort test reads as 1. Two calls differ in
// their serial alone among the fields set here, so the merge table can show that equal weapons
// still do not stack.
AnyItem weapon() {
    MyWuQi w;
    w.itemType = MyItem::kWeapon;
    w.itemId = 1;
    w.wQType = 5;
    w.pinZhi = 2;
    return AnyItem(MyItem::withNewSerial(std::move(w)));
}

AnyItem manual(int id = 2001) {
    FightSkill2 f;
    f.itemType = MyItem::kSkill;
    f.itemId = id;
    f.pinZhi = 2;
    return AnyItem(MyItem::withNewSerial(std::move(f)));
}

// Fixture that builds sects with their warehouse windows and reads the result both from the
// record's slots and from the objects on screen, so a test can compare the two.
class WarehousePanel : public SiteScene {
protected:
    // The record is filled in before build, because the set-up makes the slots from maxSize. A
    // player sect also becomes ZongMenCtrl::zmc_player, replacing the one from an earlier call in
    // the same test.
    ZongMenCtrl* sect(bool player, int lingShi = 0, int maxSize = 20) {
        auto zm = record(ZongMen::kSect, (player ? "p" : "c") + std::to_string(++n_), 0);
        zm->isPlayer = player;
        zm->isAi = !player;
        zm->zongMenStore.lingShi = lingShi;
        zm->zongMenStore.maxSize = maxSize;
        ZongMenCtrl* c = build(zm);
        if (player)
            ZongMenCtrl::zmc_player = engine::Ref<ZongMenCtrl>(c);
        return c;
    }
    // Gives the full scene path, the form in which the tests hand a target to Pointer, for a child
    // named relative to the warehouse window.
    static std::string path(ZongMenCtrl* c, const std::string& child) {
        return c->zmCkCtrl->object().path() + "/" + child;
    }
    // Reads the child's own flag and not its parents', so a button counts as shown even while the
    // window is closed. A missing child gives false, the same as a hidden one.
    static bool shown(ZongMenCtrl* c, const std::string& child) {
        const engine::Object* o = c->zmCkCtrl->object().find(child);
        return o != nullptr && o->activeSelf();
    }
    // What each slot holds: "" empty, "gzlock", or kind:id×count.
    static std::vector<std::string> layout(const ItemSlots& s, int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            // The placeholder is asked about first, so a slot whose item is being dragged is
            // reported as "gzlock" whatever itemAt gives for it.
            if (s.isPlaceholder(i)) {
                out.push_back("gzlock");
                continue;
            }
            const MyItem* m = s.itemAt(i);
            out.push_back(m ? std::to_string(m->itemType) + ":" + std::to_string(m->itemId) + "x" +
                                  std::to_string(m->nums)
                            : "");
        }
        return out;
    }
    // Counter behind the record names. It is raised before each use, also for the rebuilt sects of
    // the expansion test, so no two records of one test share a name.
    int n_ = 0;
};

TEST_F(WarehousePanel, ANewSectHasTwentySlotsNamedAndTaggedAndItsHeaderByOwner) {
    ZongMenCtrl* player = sect(true);
    ZongMenCtrl* other = sect(false);
    for (ZongMenCtrl* c : {player, other}) {
        const engine::Object* grid = c->zmCkCtrl->gzs.get();
        ASSERT_EQ(grid->childCount(), 20);
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(grid->child(i)->name(), "gz_" + std::to_string(i));
            EXPECT_EQ(grid->child(i)->tag(), "ckgz");
        }
        EXPECT_EQ(c->zmCkCtrl->title->text(), "青云宗的仓库");
        EXPECT_FALSE(c->zmCkCtrl->object().activeSelf()) << "windows start hidden";
    }
    struct Row {
        const char* child;
        bool player;
        bool other;
    };
    // The cleanup and synthesis buttons keep the template's (hidden) state for the player; the test
    // button is hidden by the template.
    for (const Row& r :
         {Row{"header/zhengli", true, true}, Row{"header/kr", true, false}, Row{"header/btn_gb", true, false},
          Row{"header/qingli", false, false}, Row{"header/hecheng", false, false},
          Row{"header/test_addlingshi", false, false}, Row{"kr_mb", false, false}}) {
        SCOPED_TRACE(r.child);
        EXPECT_EQ(shown(player, r.child), r.player);
        EXPECT_EQ(shown(other, r.child), r.other);
    }
    // The computer sect's sort button sorts its warehouse.
    ItemSlots& s = other->myZm->zongMenStore.slots;
    s.put(4, herb(2));
    // The window starts hidden, so it is switched on before its button is clicked. The herb in
    // slot 4 then has to arrive in slot 0, the earliest gap.
    other->zmCkCtrl->object().setActive(true);
    ASSERT_TRUE(Pointer::click(path(other, "header/zhengli")));
    EXPECT_NE(s.itemAt(0), nullptr);
}

TEST_F(WarehousePanel, TheSortMergesThenFillsTheEarliestGapsFromTheBack) {
    ZongMenCtrl* c = sect(true);
    ItemSlots& s = c->myZm->zongMenStore.slots;
    // [herb ×3, empty, weapon, empty, empty, same herb ×4] sorts to [herb ×7, weapon, empty ...].
    s.put(0, herb(3));
    s.put(2, weapon());
    s.put(5, herb(4));
    c->zmCkCtrl->openCk();
    // The widget is remembered before the sort and compared afterwards: the same object must turn
    // up in gz_1, rather than a new one made for the moved weapon.
    const engine::Object* sword = c->zmCkCtrl->gzs->find("gz_2")->child(0);
    ASSERT_TRUE(Pointer::click(path(c, "header/zhengli")));
    EXPECT_EQ(layout(s, 6), (std::vector<std::string>{"4:4001x7", "1:1x1", "", "", "", ""}));
    EXPECT_EQ(c->zmCkCtrl->gzs->find("gz_1")->child(0), sword) << "a widget follows its item";
    EXPECT_EQ(
        c->zmCkCtrl->gzs->find("gz_0")->child(0)->find("nums")->getComponent<engine::ui::Text>()->text(),
        "7");
    EXPECT_EQ(c->zmCkCtrl->gzs->find("gz_5")->childCount(), 0) << "the widget left with its stack";

    // Items from the back fill the earliest gaps: the order changes.
    for (int i = 0; i < 20; ++i)
        s.take(i);
    s.put(0, pill(1, 1001));
    s.put(2, pill(1, 1002));
    s.put(4, pill(1, 1003));
    s.put(6, pill(1, 1004));
    c->zmCkCtrl->zhengLiCk();
    // Slot 1 is the first gap and takes the last item, 1004 from slot 6. Slot 3 is the next gap
    // and takes what is now last, 1003 from slot 4. Pill 1002 never moves, so the order becomes
    // 1001, 1004, 1002, 1003.
    EXPECT_EQ(layout(s, 5), (std::vector<std::string>{"3:1001x1", "3:1004x1", "3:1002x1", "3:1003x1", ""}));
}

TEST_F(WarehousePanel, MergeRulesByPair) {
    ZongMenCtrl* c = sect(false);
    ItemSlots& s = c->myZm->zongMenStore.slots;
    // One pair of items and whether the sort may join them. The rows that must not merge differ in
    // one field or belong to a kind that does not stack.
    struct Row {
        const char* what;
        AnyItem a;
        AnyItem b;
        bool merged;
    };
    AnyItem lockedHerb = herb(5);
    // The lock is not part of the comparison, so this herb still joins an unlocked one. Which lock
    // state the joined stack ends up with is not checked.
    lockedHerb->isLocked = true;
    std::vector<Row> rows;
    rows.push_back({"same herb", herb(2), herb(5), true});
    rows.push_back({"locked and unlocked herb", herb(2), std::move(lockedHerb), true});
    rows.push_back({"same pill", pill(2), pill(5), true});
    rows.push_back({"herb of another quality", herb(2, 1), herb(5, 2), false});
    rows.push_back({"herb of another sub-kind", herb(2, 1, 4001, 1), herb(5, 1, 4001, 2), false});
    rows.push_back({"two equal weapons", weapon(), weapon(), false});
    rows.push_back({"two equal manuals", manual(), manual(), false});
    // A facility does not stack: merging two would lose one.
    rows.push_back(
        {"two furnaces", AnyItem(Equipment::createDanLu()), AnyItem(Equipment::createDanLu()), false});
    for (Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Each row starts from an empty warehouse. Taking from a slot that is already empty is
        // allowed, so the loop need not ask first.
        for (int i = 0; i < s.size(); ++i)
            s.take(i);
        // Read before the items are moved into the store, since r.a and r.b no longer hold them
        // afterwards.
        const int sum = r.a->nums + r.b->nums;
        // Slot 0 is left free, so the sort has to close up as well as merge. Herbs of 2 and 5 end
        // as one stack of 7 in slot 0 with slot 1 empty, while a pair that does not merge ends in
        // slots 0 and 1.
        s.put(1, std::move(r.a));
        s.put(3, std::move(r.b));
        c->zmCkCtrl->autoZhengLi();
        ASSERT_NE(s.itemAt(0), nullptr);
        if (r.merged) {
            EXPECT_EQ(s.itemAt(0)->nums, sum);
            EXPECT_TRUE(s.isEmpty(1));
        } else {
            EXPECT_NE(s.itemAt(1), nullptr);
        }
    }
}

TEST_F(WarehousePanel, MergedStacksSaturateAndTheRestStays) {
    ZongMenCtrl* c = sect(false);
    ItemSlots& s = c->myZm->zongMenStore.slots;
    s.put(0, herb(INT_MAX - 5));
    s.put(1, herb(10));
    s.put(2, herb(7));
    // The first stack has room for 5 units, takes them from the 10 and stops at INT_MAX. The
    // remaining 5 then absorb the stack of 7, which gives 12 in slot 1 and frees slot 2. A plain
    // sum would overflow int.
    c->zmCkCtrl->autoZhengLi();
    ASSERT_NE(s.itemAt(1), nullptr);
    EXPECT_EQ(s.itemAt(0)->nums, INT_MAX);
    EXPECT_EQ(s.itemAt(1)->nums, 12) << "the rest, then the next stack joins it";
    EXPECT_TRUE(s.isEmpty(2));
}

TEST_F(WarehousePanel, AStackOfNoUnitsGivesNothing) {
    ZongMenCtrl* c = sect(false);
    ItemSlots& s = c->myZm->zongMenStore.slots;
    for (const int bad : {0, -3}) {
        SCOPED_TRACE(bad);
        s.put(0, herb(bad));
        s.put(1, herb(4));
        c->zmCkCtrl->autoZhengLi();
        ASSERT_NE(s.itemAt(0), nullptr);
        // The bad stack disappears and the good one keeps its 4 units. Adding the counts as they
        // stand would give 4 + (-3) = 1 in the second round.
        EXPECT_EQ(s.itemAt(0)->nums, 4);
        EXPECT_TRUE(s.isEmpty(1));
        // Clears the slot for the next count, and after the last round for the pill below.
        s.take(0);
    }
    // Sold in a cleanup it brings nothing in and costs nothing.
    AnyItem p = pill(-5);
    // The price makes a wrong sale visible: price times count would be 100 × -5 = -500 against a
    // store of 50. The amount has to stay at 50 while the stack still goes.
    p->itemPrice = 100;
    s.put(0, std::move(p));
    c->myZm->zongMenStore.lingShi = 50;
    c->zmCkCtrl->clearItem(MyItem::kPill, 1);
    EXPECT_EQ(c->myZm->zongMenStore.lingShi, 50);
    EXPECT_TRUE(s.isEmpty(0));
}

TEST_F(WarehousePanel, ASortDuringADragLeavesTheOriginSlotAlone) {
    ZongMenCtrl* c = sect(true);
    ItemSlots& s = c->myZm->zongMenStore.slots;
    s.put(3, pill(2));
    s.put(7, pill(4, 1002));
    c->zmCkCtrl->openCk();
    engine.step(kFrame);
    const std::string from = path(c, "m1/m2/gzs/gz_3");
    ASSERT_TRUE(Pointer::moveTo(from));
    // The drag takes a press followed by a move with the button held. The button stays down across
    // the sort further on, so the sort runs in the middle of the drag.
    Pointer::press();
    engine.step(kFrame);
    ASSERT_TRUE(Pointer::moveTo(path(c, "m1/m2/gzs/gz_12")));
    engine.step(kFrame);
    // Asserted before sorting, because without a placeholder the rest would just test the sort of
    // an ordinary item.
    ASSERT_TRUE(s.isPlaceholder(3));
    EXPECT_EQ(c->zmCkCtrl->gzs->find("gz_3")->child(0)->name(), "gzlock");
    c->zmCkCtrl->zhengLiCk();
    // The other stack moves from slot 7 to slot 0. Slots 1 and 2 stay free although they lie
    // before slot 3, since the item in flight is not used to fill gaps and its placeholder is not
    // moved.
    EXPECT_EQ(layout(s, 4), (std::vector<std::string>{"3:1002x4", "", "", "gzlock"}));
    EXPECT_EQ(c->zmCkCtrl->gzs->find("gz_3")->child(0)->name(), "gzlock");
    Pointer::release();
    engine.step(kFrame);
    // The release clears the origin slot and puts the two pills in slot 12, so the sort in between
    // did not lose the link between the drag and its item.
    EXPECT_TRUE(s.isEmpty(3));
    ASSERT_NE(s.itemAt(12), nullptr) << "dropped where the pointer let go";
    EXPECT_EQ(s.itemAt(12)->nums, 2);
}

TEST_F(WarehousePanel, OneUnitTakenByIdAndQuality) {
    ZongMenCtrl* c = sect(true);
    ZmCkCtrl& ck = *c->zmCkCtrl;
    ItemSlots& s = c->myZm->zongMenStore.slots;
    // Same id and quality as the wanted pill but no units, and it sits in front of the good stack,
    // so the search has to go past it instead of stopping at the first match.
    AnyItem broken = pill(0, 1001, 2);
    s.put(0, pill(5, 1001, 1));
    s.put(1, std::move(broken));
    s.put(2, pill(1, 1001, 2));
    DanYao want;
    want.itemId = 1001;
    want.pinZhi = 2;
    // The stack of none gives nothing; the next one gives its last unit and goes at once.
    EXPECT_TRUE(ck.jianShaoByOne(want));
    // Slot 0 is passed over for its quality and slot 1 for its count, so the single unit comes
    // from slot 2. The emptied slot loses its widget without a frame being stepped.
    EXPECT_TRUE(s.isEmpty(2));
    EXPECT_EQ(ck.gzs->find("gz_2")->childCount(), 0);
    EXPECT_FALSE(ck.jianShaoByOne(want)) << "only the stack of none is left";
    want.pinZhi = 1;
    // The kind is not compared.
    want.itemType = MyItem::kMaterial;
    // The request now names another kind, yet the pill in slot 0 matches by id and quality and
    // goes from 5 to 4.
    EXPECT_TRUE(ck.jianShaoByOne(want));
    EXPECT_EQ(s.itemAt(0)->nums, 4);
    EXPECT_EQ(ck.gzs->find("gz_0")->child(0)->find("nums")->getComponent<engine::ui::Text>()->text(), "4");
}

TEST_F(WarehousePanel, PutItemMovesAWidgetsItemAndTheDragFollowsTheOwner) {
    ZongMenCtrl* player = sect(true);
    ZongMenCtrl* other = sect(false);
    ItemSlots& from = other->myZm->zongMenStore.slots;
    from.put(5, pill(3));
    // putItem is given just this widget; the item and the store it leaves are found from it.
    engine::Object* w = other->zmCkCtrl->gzs->find("gz_5")->child(0);
    EXPECT_TRUE(player->zmCkCtrl->putItem(w));
    ItemSlots& to = player->myZm->zongMenStore.slots;
    ASSERT_NE(to.itemAt(0), nullptr);
    EXPECT_TRUE(from.isEmpty(5));
    // Whether a widget can be dragged depends on the warehouse it is in now: the item came from
    // the computer sect and becomes draggable on arrival at the player's.
    EXPECT_TRUE(player->zmCkCtrl->gzs->find("gz_0")->child(0)->getComponent<DragItemCtrl>()->enabled());
    // Back into the computer sect outside a trade: not draggable there.
    EXPECT_TRUE(other->zmCkCtrl->putItem(to, 0));
    EXPECT_FALSE(other->zmCkCtrl->gzs->find("gz_0")->child(0)->getComponent<DragItemCtrl>()->enabled());
    // Full: false, the item stays.
    for (int i = 0; i < to.size(); ++i)
        to.put(i, pill(1));
    // With the player's slots filled there is no room, and a failed transfer must leave the item
    // in its source slot rather than drop it.
    EXPECT_FALSE(player->zmCkCtrl->putItem(from, 0));
    EXPECT_NE(from.itemAt(0), nullptr);
    EXPECT_FALSE(player->zmCkCtrl->putItem(nullptr));
    // During a trade the computer sect's items can be taken.
    other->zmCkCtrl->setInJiaoYi(true);
    // Starting a trade reaches the widgets already lying in the slots, not just those put in
    // later: this one was fixed in place a moment ago.
    EXPECT_TRUE(other->zmCkCtrl->gzs->find("gz_0")->child(0)->getComponent<DragItemCtrl>()->enabled());
    other->zmCkCtrl->setInJiaoYi(false);
}

TEST_F(WarehousePanel, ExpansionByTheDialogAtTheEdgesOfItsPriceAndBound) {
    // Stones and slots before and after confirming, with the message expected. The rows show 100
    // stones a slot and ten slots at a time, cut at the maximum: 20 to 30 costs 1000, and the last
    // five cost 5000 - 4500 = 500. One stone short buys nothing, and a full-size warehouse is not
    // charged.
    struct Row {
        int lingShi;
        int slots;
        int slotsAfter;
        int lingShiAfter;
        const char* tip;
    };
    for (const Row& r :
         {Row{1000, 20, 30, 0, ""}, Row{999, 20, 20, 999, "宗门的灵石不足"},
          Row{5000, MyBag::kWarehouseMaxSize - 5, MyBag::kWarehouseMaxSize, 4500, ""},
          Row{499, MyBag::kWarehouseMaxSize - 5, MyBag::kWarehouseMaxSize - 5, 499, "宗门的灵石不足"},
          Row{5000, MyBag::kWarehouseMaxSize, MyBag::kWarehouseMaxSize, 5000, "仓库已经扩到最大了"}}) {
        SCOPED_TRACE(std::to_string(r.lingShi) + " stones, " + std::to_string(r.slots) + " slots");
        // The message is static and would outlive its row, so it is cleared; the rows that expect
        // no message depend on this.
        MsgTipCtrl::hide();
        MsgTipCtrl::content.clear();
        ZongMenCtrl* c = sect(true, r.lingShi, r.slots);
        ZmCkCtrl& ck = *c->zmCkCtrl;
        ck.openCk();
        engine.step(kFrame);
        ASSERT_TRUE(Pointer::click(path(c, "header/kr")));
        // The dialog opens in each row, even with too few stones or at the maximum size. The
        // refusal comes from the confirm button.
        ASSERT_TRUE(shown(c, "kr_mb"));
        ASSERT_TRUE(Pointer::click(path(c, "kr_mb/yes")));
        EXPECT_FALSE(shown(c, "kr_mb")) << "the confirm closes the dialog";
        ItemSlots& s = c->myZm->zongMenStore.slots;
        EXPECT_EQ(s.size(), r.slotsAfter);
        // The grid must have as many slot objects as the record has slots, directly after the
        // click.
        EXPECT_EQ(ck.gzs->childCount(), r.slotsAfter);
        EXPECT_EQ(c->myZm->zongMenStore.lingShi, r.lingShiAfter);
        EXPECT_EQ(ck.lingShi->text(), std::to_string(r.lingShiAfter));
        EXPECT_EQ(MsgTipCtrl::content, r.tip);
        if (r.slotsAfter > r.slots) {
            // New slots continue the numbering: growing from 20 to 30 adds gz_20 up to gz_29, so
            // the first and the last new one are looked up by index.
            EXPECT_EQ(ck.gzs->child(r.slots)->name(), "gz_" + std::to_string(r.slots));
            EXPECT_EQ(ck.gzs->child(r.slotsAfter - 1)->name(), "gz_" + std::to_string(r.slotsAfter - 1));
            EXPECT_EQ(ck.gzs->child(r.slotsAfter - 1)->tag(), "ckgz");
        }
        // Saved and built again from the record, the warehouse has the slots the game gave it: the
        // expansion never makes more than its own set-up would cut.
        MyBag& store = c->myZm->zongMenStore;
        store.saveSlots();
        // The new record below is built from maxSize, so it is brought in line with the expanded
        // slot count before being copied.
        store.maxSize = s.size();
        auto again = record(ZongMen::kSect, "re" + std::to_string(++n_), 0);
        again->zongMenStore.maxSize = store.maxSize;
        again->zongMenStore.lingShi = store.lingShi;
        ASSERT_NE(build(again), nullptr);
        EXPECT_EQ(again->zongMenStore.slots.size(), r.slotsAfter);
        EXPECT_FALSE(log.contains("asks for")) << "not cut by the set-up";
        // openCk works as a toggle: the window has been open since the start of the row, so this
        // second call closes it.
        ck.openCk();
        EXPECT_FALSE(ck.object().activeSelf());
    }
}

TEST_F(WarehousePanel, TheWindowOpensAtTheTopAndClosesByItsButton) {
    ZongMenCtrl* c = sect(true, 77);
    ZmCkCtrl& ck = *c->zmCkCtrl;
    // Stands for a scrolled grid. Opening resets the vertical position to 0 and leaves the
    // horizontal one at 3.
    ck.gzs->setLocalPosition({3.0f, 250.0f, 0.0f});
    // Changed after the sect was built with 77, so the header can read 88 only if opening
    // refreshes it from the record.
    c->myZm->zongMenStore.lingShi = 88;
    ck.openCk();
    EXPECT_TRUE(ck.object().activeSelf());
    EXPECT_EQ(ck.gzs->localPosition().y, 0.0f);
    EXPECT_EQ(ck.gzs->localPosition().x, 3.0f);
    EXPECT_EQ(ck.lingShi->text(), "88");
    engine.step(kFrame);
    ASSERT_TRUE(Pointer::click(path(c, "header/btn_gb")));
    EXPECT_FALSE(ck.object().activeSelf());
    ck.object().setLocalPosition({40.0f, 40.0f, 0.0f});
    ck.mbFuWei();
    EXPECT_EQ(ck.object().localPosition().x, 0.0f);
    // Adds 100000 to the 88 already there and refreshes the header in the same call.
    ck.test_addLingShi();
    EXPECT_EQ(c->myZm->zongMenStore.lingShi, 100088);
    EXPECT_EQ(ck.lingShi->text(), "100088");
}

}  // namespace
