// The person's bag and slot operations and the rebuild of statistics, on members built by the site
// builders from the real scene and templates.
#include <gtest/gtest.h>

#include <climits>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "records/Numbers.h"
#include "support/SiteScene.h"

namespace {

using engine::ui::Pointer;

// Each case gets a person from `member` and works on two sides of it: the slots in the record
// (`bag.slots`, `zbSlots`, `jnSlots`, `allJnSlots`) and the widgets in the panels. An item put
// into a record's slots shows up as a widget under the panel slot of the same index, and several
// cases fill one side and read the other. The static builders make items that can be told apart
// after a move by id, count or price.
class Bag : public site_test::SiteScene {
protected:
    // A level-10 member of a sect (the player's or a computer's), built by the sect builder.
    MyRoleCtrl0* member(bool player, int zmType = ZongMen::kSect) {
        // The counter gives each record its own id ("s1", "s2"), since some cases build two sites
        // in one test.
        auto zm = record(zmType, "s" + std::to_string(++sites_), 0);
        zm->isPlayer = player;
        zm->isAi = !player;
        auto r = RecordRef<MyRole>::make(MyRole::createOneRole());
        r->userName = "张三";
        // The level goes in before the statistics are computed, so that they are those of level
        // 10.
        r->level = 10;
        r->resetShuXingByLevel000();
        zm->roleList.push_back(r);
        ZongMenCtrl* c = build(zm);
        // A fatal assertion cannot be used in a function that returns a value, so this one just
        // reports. The return line therefore checks again and gives null when the build failed.
        EXPECT_NE(c, nullptr);
        return c && !c->roleCtrlList.empty() ? c->roleCtrlList.front().get() : nullptr;
    }
    static AnyItem stack(int type, int id, int n, bool locked = false, int pinZhi = 1) {
        // One pill is filled in for whatever type is asked for. For other types the cast at the
        // end keeps just the `MyItem` part, so the stored object is not a pill under another type
        // number.
        DanYao d;
        d.itemType = type;
        d.sonType = type == MyItem::kMaterial ? MyItem::kHerb : 0;
        d.itemId = id;
        d.pinZhi = pinZhi;
        d.nums = n;
        d.isLocked = locked;
        if (type == MyItem::kPill)
            return AnyItem(d);
        return AnyItem(static_cast<MyItem>(d));
    }
    // The weapon is random, so cases that must recognise one after a move give it a price as its
    // mark.
    static AnyItem weapon(int price = 100) {
        MyWuQi w = MyWuQi::createWuQiRandom(2);
        w.itemPrice = price;
        return AnyItem(std::move(w));
    }
    static AnyItem skill(int id, int price = 10) {
        FightSkill2 f;
        f.itemType = MyItem::kSkill;
        f.itemId = id;
        f.pinZhi = 1;
        f.itemPrice = price;
        return AnyItem(std::move(f));
    }
    // Passes over a component whose destruction has been requested, since it can still be
    // attached. A null widget skips the loop and gives null.
    static engine::Component* drag(engine::Object* widget, const char* type) {
        for (int i = 0; widget && i < widget->componentCount(); ++i) {
            if (widget->component(i)->typeName() == type && !widget->component(i)->destroyRequested())
                return widget->component(i);
        }
        return nullptr;
    }
    // Takes the slot's first child to be the item's widget, so it is meant for slots the case has
    // filled. An empty or null slot gives null.
    static engine::Object* widgetIn(engine::Object* slot) {
        return slot && slot->childCount() > 0 ? slot->child(0) : nullptr;
    }

private:
    int sites_ = 0;
};

TEST_F(Bag, AFullBagRefusesAndKeepsTheItemWithTheCaller) {
    MyRoleCtrl0* m = member(true);
    // Ten different ids, so no two pills could share a slot and all ten are taken.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(m->putItemToBag(stack(MyItem::kPill, 1000 + i, 1)));
    // A named variable, unlike the temporaries above, so that the item can be looked at after the
    // refusal.
    AnyItem more = stack(MyItem::kPill, 1020, 1);
    EXPECT_FALSE(m->putItemToBag(more));
    EXPECT_TRUE(more) << "handed back";
    EXPECT_EQ(m->bagGzs.get()->childCount(), 10);
}

TEST_F(Bag, ItemsArriveLockedOnlyForThePlayersOwnAndDraggableOnlyThere) {
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player ? "player" : "computer");
        MyRoleCtrl0* m = member(player);
        ASSERT_TRUE(m->putItemToBag(stack(MyItem::kPill, 1000, 2, true)));
        ASSERT_TRUE(m->putItemToBag(stack(MyItem::kPill, 1001, 2, false)));
        // Both items are handed over the same way, yet the computer's first one arrives unlocked.
        // Its handler is off all the same: of the four combinations, just the player's unlocked
        // item can be dragged.
        EXPECT_EQ(m->role->bag.slots.itemAt(0)->isLocked, player);
        engine::Object* locked = widgetIn(m->bagGzs.get()->child(0));
        engine::Object* free = widgetIn(m->bagGzs.get()->child(1));
        EXPECT_FALSE(drag(locked, "DragItemCtrl")->enabled());
        EXPECT_EQ(drag(free, "DragItemCtrl")->enabled(), player);
        EXPECT_EQ(free->find("nums")->getComponent<engine::ui::Text>()->text(), "2");
    }
}

TEST_F(Bag, TidyingMergesEqualStacksAndFillsTheFirstHolesFromTheBack) {
    MyRoleCtrl0* m = member(true);
    ItemSlots& s = m->role->bag.slots;
    ASSERT_TRUE(s.put(2, stack(MyItem::kMaterial, 3001, 3)));
    ASSERT_TRUE(s.put(5, stack(MyItem::kMaterial, 3001, 4)));
    ASSERT_TRUE(s.put(7, stack(MyItem::kMaterial, 3001, 5)));
    // Two pills that differ in nothing but the lock, to show that the lock counts when stacks are
    // compared.
    ASSERT_TRUE(s.put(0, stack(MyItem::kPill, 1000, 1, true)));
    ASSERT_TRUE(s.put(8, stack(MyItem::kPill, 1000, 1, false)));
    ASSERT_TRUE(s.put(3, weapon()));
    ASSERT_TRUE(s.put(9, weapon()));
    // Merging comes first: 3 + 4 + 5 herbs gather in slot 2, which empties 5 and 7. Slots 0, 2, 3,
    // 8 and 9 are then filled. The item in 9 goes to hole 1 and the one in 8 to hole 4, and the
    // next hole, 5, lies behind the last item, so nothing more moves.
    EXPECT_TRUE(m->autoZhengLiBag());
    // 0 locked pill, 1 ← weapon from 9, 2 herbs (12), 3 weapon, 4 ← pill from 8.
    EXPECT_EQ(s.count(2), 12) << "one stack of the herb";
    EXPECT_EQ(s.itemAt(0)->itemType, MyItem::kPill);
    EXPECT_EQ(s.itemAt(1)->itemType, MyItem::kWeapon) << "weapons are never merged";
    EXPECT_EQ(s.itemAt(3)->itemType, MyItem::kWeapon);
    ASSERT_NE(s.itemAt(4), nullptr);
    EXPECT_FALSE(s.itemAt(4)->isLocked) << "a locked and an unlocked stack stay apart";
    for (int i = 5; i < 10; ++i)
        EXPECT_TRUE(s.isEmpty(i)) << i;
}

TEST_F(Bag, CompactionMovesTheBackIntoTheFirstHolesAndLeavesAnItemInFlight) {
    MyRoleCtrl0* m = member(true);
    ItemSlots& s = m->role->bag.slots;
    // Each price is the slot the weapon starts in. The one from 9 fills hole 0, then the one from
    // 4 fills hole 2, while slot 1 stays put. The items end up packed, not in their old order.
    ASSERT_TRUE(s.put(1, weapon(1)));
    ASSERT_TRUE(s.put(4, weapon(4)));
    ASSERT_TRUE(s.put(9, weapon(9)));
    m->autoZhengLiBag();
    EXPECT_EQ(s.itemAt(0)->itemPrice, 9);
    EXPECT_EQ(s.itemAt(1)->itemPrice, 1);
    EXPECT_EQ(s.itemAt(2)->itemPrice, 4);

    // A slot in flight is neither moved nor filled.
    MyRoleCtrl0* n = member(true);
    ItemSlots& t = n->role->bag.slots;
    // Prices are the starting slot plus 10. With slot 1 in flight the first hole is 2, which takes
    // the weapon from 9; hole 3 takes the one from 6.
    ASSERT_TRUE(t.put(0, weapon(10)));
    ASSERT_TRUE(t.put(1, weapon(11)));
    ASSERT_TRUE(t.put(6, weapon(16)));
    ASSERT_TRUE(t.put(9, weapon(19)));
    ASSERT_TRUE(t.beginDrag(1));
    n->autoZhengLiBag();
    EXPECT_TRUE(t.isPlaceholder(1));
    // Read with `contents`, which still gives the item while its slot is a placeholder.
    EXPECT_EQ(t.contents(1)->itemPrice, 11);
    EXPECT_EQ(t.itemAt(2)->itemPrice, 19);
    EXPECT_EQ(t.itemAt(3)->itemPrice, 16);
    t.cancelDrag(1);
}

TEST_F(Bag, MergedStacksSaturateAndKeepTheRest) {
    MyRoleCtrl0* m = member(true);
    ItemSlots& s = m->role->bag.slots;
    // There is room for one more pill in this stack. Of the 5 in the next slot 1 moves over and 4
    // stay; a plain sum would overflow an `int`.
    ASSERT_TRUE(s.put(0, stack(MyItem::kPill, 1000, INT_MAX - 1)));
    ASSERT_TRUE(s.put(1, stack(MyItem::kPill, 1000, 5)));
    m->autoZhengLiBag();
    EXPECT_EQ(s.count(0), INT_MAX);
    EXPECT_EQ(s.count(1), 4) << "nothing lost";
}

TEST_F(Bag, TheSortButtonTidiesAndTheHeaderShowsTheStones) {
    MyRoleCtrl0* m = member(true);
    ItemSlots& s = m->role->bag.slots;
    ASSERT_TRUE(s.put(5, weapon()));
    engine::Object* panel = m->myBag.get();
    // The click is sent by path through the UI, so the panel is shown and laid out first.
    panel->setActive(true);
    engine::ui::UiSystem::ensure().layoutNow();
    ASSERT_TRUE(Pointer::click(panel->path() + "/header/zhengli"));
    EXPECT_NE(s.itemAt(0), nullptr);
    // The count is written straight into the record, so the header is refreshed before its text is
    // read.
    m->role->bag.lingShi = 1234;
    m->refreshBagLingShi();
    EXPECT_EQ(panel->find("header/lingshi/lingshicount")->getComponent<engine::ui::Text>()->text(), "1234");
}

TEST_F(Bag, AWidgetOfAnotherContainerMovesIntoTheBag) {
    MyRoleCtrl0* from = member(true);
    MyRoleCtrl0* to = member(false);
    ASSERT_TRUE(from->putItemToBag(weapon(77)));
    engine::Object* w = widgetIn(from->bagGzs.get()->child(0));
    // The receiver is a computer's person, whose bag items normally cannot be dragged. Trading is
    // what makes the handler come out enabled at the end.
    to->role->isInJiaoYi = true;
    // Passing a widget instead of an item makes this a move: the weapon leaves the first person's
    // slot as it enters the second's.
    ASSERT_TRUE(to->putItemToBag(w));
    EXPECT_EQ(from->role->bag.slots.itemAt(0), nullptr);
    ASSERT_NE(to->role->bag.slots.itemAt(0), nullptr);
    EXPECT_EQ(to->role->bag.slots.itemAt(0)->itemPrice, 77);
    EXPECT_TRUE(drag(widgetIn(to->bagGzs.get()->child(0)), "DragItemCtrl")->enabled()) << "trading";
}

TEST_F(Bag, SlotLimitsLockTheSlotsBeyondAndFreeThemWhenTheyRise) {
    MyRoleCtrl0* m = member(true);
    MyRole& r = *m->role;
    // The limit is a count, so the first locked index equals it: 2 leaves slots 0 and 1 open and
    // locks 2, 3 and 4.
    r.wuqiMaxCount = 2;
    m->resetWuQiLan();
    auto overlays = [&] {
        std::vector<bool> out;
        for (int i = 0; i < 5; ++i)
            out.push_back(m->zbgzs.get()->child(i)->find("suoding") != nullptr);
        return out;
    };
    EXPECT_EQ(overlays(), (std::vector<bool>{false, false, true, true, true}));
    // The pointer is kept to compare identity. After the limit rises the same overlay must still
    // hang on slot 3, which rules out tearing all overlays down and building them anew.
    engine::Object* lock3 = m->zbgzs.get()->child(3)->find("suoding");
    r.wuqiMaxCount = 3;
    m->resetWuQiLan();
    EXPECT_EQ(overlays(), (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(m->zbgzs.get()->child(3)->find("suoding"), lock3) << "only slot 2's overlay went";
    EXPECT_FALSE(r.zbSlots.isLocked(2));
    EXPECT_TRUE(r.zbSlots.isLocked(3));

    r.maxFightSkillCount = 1;
    m->resetJiNengLan();
    EXPECT_TRUE(r.jnSlots.isLocked(1));
    EXPECT_NE(m->jiNengs.get()->find("jns")->child(1)->find("suoding"), nullptr);
}

TEST_F(Bag, ALearnedSkillTakesTheFirstFreeActiveSlotOrStays) {
    MyRoleCtrl0* m = member(true);
    MyRole& r = *m->role;
    ASSERT_TRUE(r.allJnSlots.put(0, skill(2001)));
    ASSERT_TRUE(r.allJnSlots.put(1, skill(2002)));
    engine::Object* list = m->jiNengs.get()->find("jnmb/alljns/gzs");
    m->zhuangBeiJiNeng(widgetIn(list->child(0)));
    ASSERT_NE(r.jnSlots.itemAt(0), nullptr);
    EXPECT_EQ(r.jnSlots.itemAt(0)->itemId, 2001);
    // The first skill went into active slot 0. These two puts take slots 1 and 2, so the second
    // learned skill finds no open slot.
    ASSERT_TRUE(r.jnSlots.put(1, skill(2003)));
    ASSERT_TRUE(r.jnSlots.put(2, skill(2004)));
    m->zhuangBeiJiNeng(widgetIn(list->child(1)));
    EXPECT_NE(r.allJnSlots.itemAt(1), nullptr) << "every active slot taken or locked: it stays";
}

TEST_F(Bag, DragSwitchesTurnARegionsHandlersAndTags) {
    // A computer's person, because its handlers start disabled and the switches then have
    // something to change.
    MyRoleCtrl0* m = member(false);
    MyRole& r = *m->role;
    ASSERT_TRUE(m->putItemToBag(weapon()));
    ASSERT_TRUE(r.jnSlots.put(0, skill(2001)));
    ASSERT_TRUE(r.allJnSlots.put(0, skill(2002)));
    ASSERT_TRUE(r.zbSlots.put(0, weapon()));
    m->setBagItemDragTo(true);
    m->setZhuangBeiDragTo(true);
    m->setJiNengDragTo(true);
    m->setAllJiNengDragTo(true);
    EXPECT_TRUE(drag(widgetIn(m->bagGzs.get()->child(0)), "DragItemCtrl")->enabled());
    EXPECT_TRUE(drag(widgetIn(m->zbgzs.get()->child(0)), "DragItemCtrl")->enabled());
    engine::Object* active = widgetIn(m->jiNengs.get()->find("jns")->child(0));
    EXPECT_TRUE(drag(active, "DragSkillCtrl")->enabled());
    // The tag is checked along with the handler, since the switch for active skills sets both.
    EXPECT_EQ(active->tag(), "fightskill");
    EXPECT_TRUE(
        drag(widgetIn(m->jiNengs.get()->find("jnmb/alljns/gzs")->child(0)), "DragSkillCtrl")->enabled());
    m->setBagItemDragTo(false);
    EXPECT_FALSE(drag(widgetIn(m->bagGzs.get()->child(0)), "DragItemCtrl")->enabled());
}

TEST_F(Bag, APersonsPanelsGoWithItAndItsRecordKeepsTheItems) {
    MyRoleCtrl0* m = member(true);
    ASSERT_TRUE(m->putItemToBag(weapon()));
    // The panels are named after the person's id, which is read before they are destroyed. The
    // step after that lets the destruction take effect before the names are looked up.
    const std::string id = std::to_string(m->role->userId);
    m->destroyPanels();
    engine.step(kFrame);
    for (const std::string& name : {"bag_" + id, "zbs_" + id, "jns_" + id})
        EXPECT_EQ(engine::find(name, true), nullptr) << name;
    EXPECT_NE(m->role->bag.slots.contents(0), nullptr);
}

TEST_F(Bag, TheRebuildSharesTheSlotsRecordsSoWhatABattleAddsStays) {
    MyRoleCtrl0* m = member(true);
    MyRole& r = *m->role;
    ASSERT_TRUE(r.jnSlots.put(0, skill(2045)));
    ASSERT_TRUE(r.zbSlots.put(0, weapon()));
    // A weapon lying in a slot that is locked (a save with more weapons than the level allows).
    r.zbSlots.setLocked(4, false);
    ASSERT_TRUE(r.zbSlots.put(4, weapon()));
    r.zbSlots.setLocked(4, true);
    m->resetShuXing();
    ASSERT_EQ(r.wqList.size(), 1u) << "a locked slot's weapon does not count";
    ASSERT_EQ(r.fightSkillList.size(), 1u);
    const int before = r.maxHealth;
    // These changes go in through the lists the rebuild filled, not through the slots. They last
    // because list and slot share one record; if the rebuild made copies, the second one would
    // bring back the old values and both the 500 and the 42 would be lost.
    r.fightSkillList[0]->jiaChengShuXing += 500;
    r.wqList[0]->currentExperience = 42;
    m->resetShuXing();
    EXPECT_EQ(r.maxHealth, before + 500) << "the kill bonus survived the rebuild";
    EXPECT_EQ(r.wqList[0]->currentExperience, 42);
    EXPECT_EQ(itemCast<FightSkill2>(r.jnSlots.itemAt(0))->jiaChengShuXing, 500);
}

TEST_F(Bag, ABossDenMembersBoostsComeOnTopOfEachRebuildOnce) {
    MyRoleCtrl0* m = member(false, ZongMen::kBossDen);
    ASSERT_NE(m, nullptr);
    MyRole& r = *m->role;
    // Recomputes without the den's boosts, to get the plain figures that the boosts are measured
    // against.
    r.resetShuXingByLevel000();
    const int recomputed = r.maxHealth;
    const double damage = r.damage;
    const int maxAge = r.maxAge;
    // A second round shows that boosts do not pile up. If a rebuild added to the already boosted
    // value, health would be 10000000 above the plain figure instead of 5000000.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        m->resetShuXing();
        EXPECT_EQ(r.maxHealth, recomputed + 5000000);
        EXPECT_EQ(r.currentHealth, r.maxHealth);
        // The boosted damage is a whole number, as the recomputed one need not be.
        EXPECT_DOUBLE_EQ(r.damage, numbers::roundFloat(static_cast<float>(damage + 3000)));
        EXPECT_EQ(r.maxAge, maxAge + 100000);
    }
}

}  // namespace
