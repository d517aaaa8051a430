// War-spoils piles on the game scene, made from records: filling the grid from the saved lists with
// growth by 10, the tidy (stacks merged, weapons apart, gaps closed from the back), a fallen
// fighter's belongings, carrying into a bag with too few slots, the end of the battle with and
// without contents, and the removal of an emptied pile. The grid's widgets are checked with the
// record's slots, since the grid is their view.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "agents/AgentWorld.h"
#include "agents/ZiYuanCtrl.h"
#include "engine/core/Object.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "records/ZiYuan.h"

namespace {

using engine::ui::Pointer;

class Piles : public agent_test::AgentWorld {
protected:
    void SetUp() override { player = addSite(ZongMen::kSect, true, {-300, 0}); }

    // A pile as its battle makes it: built from `zy` (its lists fill the grid), listed, hidden.
    static ZiYuanCtrl* pile(const RecordRef<ZiYuan>& zy) {
        zy->type = ZiYuan::kZhanLiPin;
        ZiYuanCtrl* c = ZiYuanCtrl::createZiYuan(zy);
        EXPECT_NE(c, nullptr);
        ZiYuan::addToList(zy);
        c->addToList();
        return c;
    }
    static ZiYuanCtrl* pile() { return pile(RecordRef<ZiYuan>::make()); }

    static DanYao pill(int id, int n, int pinZhi = 1) {
        DanYao d;
        d.itemType = MyItem::kPill;
        d.itemId = id;
        d.pinZhi = pinZhi;
        d.nums = n;
        return d;
    }
    static MyItem herb(int id, int n) {
        MyItem m;
        m.itemType = MyItem::kMaterial;
        m.sonType = MyItem::kHerb;
        m.itemId = id;
        m.pinZhi = 1;
        m.nums = n;
        return m;
    }
    static MyWuQi weapon(int id) {
        MyWuQi w;
        w.itemType = MyItem::kWeapon;
        w.itemId = id;
        w.pinZhi = 2;
        w.nums = 1;
        return w;
    }
    // The kind id of each slot's item (the tests give every item its own), 0 for an empty slot.
    static std::vector<int> serials(const ItemSlots& s) {
        std::vector<int> ids;
        for (int i = 0; i < s.size(); ++i)
            ids.push_back(s.contents(i) ? s.contents(i)->itemId : 0);
        return ids;
    }
    static int held(const ItemSlots& s) {
        int n = 0;
        for (int i = 0; i < s.size(); ++i)
            n += s.contents(i) != nullptr;
        return n;
    }
    // The grid shows the slots: one slot object each, a widget exactly where an item lies, with
    // its count for stacks.
    static void expectShown(const ZiYuanCtrl* c) {
        const ItemSlots& s = c->zy->slots;
        engine::Object* grid = c->gzs_zlp.get();
        ASSERT_EQ(grid->childCount(), s.size());
        for (int i = 0; i < s.size(); ++i) {
            engine::Object* slot = grid->child(i);
            EXPECT_EQ(slot->tag(), "gz_zhanlipin");
            EXPECT_EQ(slot->childCount(), s.contents(i) ? 1 : 0) << "slot " << i;
            if (s.contents(i) && ItemSlots::stacks(*s.contents(i))) {
                const auto* t = slot->child(0)->find("nums")->getComponent<engine::ui::Text>();
                EXPECT_EQ(t->text(), std::to_string(s.contents(i)->nums)) << "slot " << i;
            }
        }
    }
    static std::string stones(const ZiYuanCtrl* c) {
        return c->mb_zlp->find("header/lingshi/lingshicount")->getComponent<engine::ui::Text>()->text();
    }
    static bool listed(const ZiYuanCtrl* c) {
        return std::any_of(ZiYuanCtrl::zycList.begin(), ZiYuanCtrl::zycList.end(),
                           [c](const engine::Ref<ZiYuanCtrl>& r) { return r.get() == c; });
    }

    Site player;
};

TEST_F(Piles, TheSavedListsFillTheGridWhichGrowsByTen) {
    auto zy = RecordRef<ZiYuan>::make();
    zy->lingShiCount = 321;
    for (int i = 0; i < 10; ++i)
        zy->items.push_back(AnyItem(herb(3000 + i, i + 1)));
    for (int i = 0; i < 8; ++i)
        zy->wuQis.push_back(weapon(100 + i));
    for (int i = 0; i < 7; ++i)
        zy->danYaos.push_back(pill(1000 + i, 2));
    FightSkill2 book;
    book.itemType = MyItem::kSkill;
    book.itemId = 2001;
    zy->fightSkill2s.push_back(book);
    ZiYuanCtrl* c = pile(zy);
    engine.step(kFrame);

    const ItemSlots& s = zy->slots;
    EXPECT_EQ(s.size(), 30) << "20 of the panel, then one block of 10";
    EXPECT_EQ(held(s), 26);
    // The lists' order: others, weapons, pills, manuals.
    EXPECT_EQ(s.contents(0)->itemId, 3000);
    EXPECT_EQ(s.contents(10)->itemType, MyItem::kWeapon);
    EXPECT_EQ(s.contents(18)->itemType, MyItem::kPill);
    EXPECT_EQ(s.contents(25)->itemType, MyItem::kSkill);
    EXPECT_TRUE(zy->items.empty() && zy->wuQis.empty() && zy->danYaos.empty() && zy->fightSkill2s.empty())
        << "from here on the slots hold the contents";
    EXPECT_EQ(stones(c), "321");
    expectShown(c);

    // Before a save the lists come back from the slots.
    zy->saveSlots();
    EXPECT_EQ(zy->items.size(), 10u);
    EXPECT_EQ(zy->wuQis.size(), 8u);
    EXPECT_EQ(zy->danYaos.size(), 7u);
    EXPECT_EQ(zy->fightSkill2s.size(), 1u);
    // A second fill (another build of the panel) does not double them.
    zy->items.clear();
    zy->wuQis.clear();
    zy->danYaos.clear();
    zy->fightSkill2s.clear();
    c->initZhanLiPin_duDang();
    EXPECT_EQ(held(s), 26);

    // A record into a full pile: refused and kept by the caller; growth makes room.
    ZiYuanCtrl* full = pile();
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(full->putItemToZhanLiPin(AnyItem(pill(1100 + i, 1))));
    AnyItem more(pill(1200, 3));
    EXPECT_FALSE(full->putItemToZhanLiPin(more));
    ASSERT_TRUE(more) << "still the caller's";
    ZiYuanCtrl::kuoRongZhanLiPinGz(full->zy->slots);
    EXPECT_TRUE(full->putItemToZhanLiPin(more));
    EXPECT_EQ(full->zy->slots.size(), 30);
    engine.step(kFrame);
    expectShown(full);
}

TEST_F(Piles, TheTidyMergesStacksKeepsWeaponsApartAndClosesTheGapsFromTheBack) {
    ZiYuanCtrl* c = pile();
    ItemSlots& s = c->zy->slots;
    ASSERT_TRUE(s.put(0, AnyItem(pill(1001, 60))));
    ASSERT_TRUE(s.put(3, AnyItem(weapon(7))));
    ASSERT_TRUE(s.put(4, AnyItem(pill(1001, 60))));
    ASSERT_TRUE(s.put(6, AnyItem(weapon(7))));
    ASSERT_TRUE(s.put(8, AnyItem(herb(3001, 5))));
    ASSERT_TRUE(s.put(9, AnyItem(pill(1001, 1, 2)))) << "another quality";
    ASSERT_TRUE(s.put(12, AnyItem(herb(3001, 7))));
    // The tidy button of the opened panel.
    c->open_mb_zhanLiPin();
    ASSERT_TRUE(c->mb_zlp->activeSelf());
    engine.step(kFrame);
    ASSERT_TRUE(Pointer::click(c->mb_zlp->path() + "/header/zhengli"));

    EXPECT_EQ(held(s), 5);
    EXPECT_EQ(s.contents(0)->nums, 120) << "two stacks of 60 become one of 120";
    // Gaps filled from the front with items from the back: 9, 8 and 6 move, 3 stays.
    EXPECT_EQ(s.contents(1)->pinZhi, 2);
    EXPECT_EQ(s.contents(2)->itemId, 3001);
    EXPECT_EQ(s.contents(2)->nums, 12);
    EXPECT_EQ(s.contents(3)->itemType, MyItem::kWeapon);
    EXPECT_EQ(s.contents(4)->itemType, MyItem::kWeapon) << "equal weapons stay apart";
    for (int i = 5; i < s.size(); ++i)
        EXPECT_EQ(s.contents(i), nullptr) << i;
    engine.step(kFrame);
    expectShown(c);

    // The example: items in slots 2 and 5 go to 0 and 1, the last one first.
    ZiYuanCtrl* d = pile();
    ItemSlots& t = d->zy->slots;
    ASSERT_TRUE(t.put(2, AnyItem(weapon(1))));
    ASSERT_TRUE(t.put(5, AnyItem(weapon(2))));
    d->zhengliZhanLiPin();
    EXPECT_EQ(t.contents(0)->itemId, 2);
    EXPECT_EQ(t.contents(1)->itemId, 1);
    EXPECT_EQ(held(t), 2);

    // A sum past the int range saturates, the rest staying in the later stack.
    ZiYuanCtrl* e = pile();
    ASSERT_TRUE(e->zy->slots.put(0, AnyItem(pill(1001, INT_MAX - 5))));
    ASSERT_TRUE(e->zy->slots.put(1, AnyItem(pill(1001, 10))));
    e->zhengliZhanLiPin();
    EXPECT_EQ(e->zy->slots.contents(0)->nums, INT_MAX);
    EXPECT_EQ(e->zy->slots.contents(1)->nums, 5);
}

TEST_F(Piles, AFallenFightersBelongingsGoIntoThePileWhichGrows) {
    ZiYuanCtrl* c = pile();
    MyRoleCtrl0* f = addPerson(player, "甲");
    MyRole& r = *f->role;
    r.bag.slots.resize(26);
    std::vector<int> carried;
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(r.bag.slots.put(i, AnyItem(herb(3000 + i, 1))));
        carried.push_back(3000 + i);
    }
    r.bag.slots.itemAt(3)->isLocked = true;
    ASSERT_GE(r.zbSlots.size(), 2);
    r.zbSlots.setLocked(0, false);
    ASSERT_TRUE(r.zbSlots.put(0, AnyItem(weapon(9))));
    carried.push_back(9);
    r.bag.lingShi = 75;
    c->zy->lingShiCount = 25;

    c->shouJiZhanLiPin(f);
    engine.step(kFrame);
    const ItemSlots& s = c->zy->slots;
    EXPECT_EQ(s.size(), 30) << "20 free slots and one block of 10";
    std::vector<int> got = serials(s);
    got.erase(std::remove(got.begin(), got.end(), 0), got.end());
    EXPECT_EQ(got, carried) << "every item once, in slot order, the equipment last";
    EXPECT_EQ(held(r.bag.slots), 0);
    EXPECT_EQ(held(r.zbSlots), 0);
    EXPECT_FALSE(s.contents(3)->isLocked) << "unlocked in the pile";
    EXPECT_EQ(c->zy->lingShiCount, 100);
    EXPECT_EQ(r.bag.lingShi, 0);
    EXPECT_EQ(stones(c), "100");
    expectShown(c);

    // A monster-lair member's bag only; stones saturate and what the pile cannot count stays.
    MyRoleCtrl0* g = addPerson(player, "乙");
    ASSERT_TRUE(g->role->zbSlots.put(0, AnyItem(weapon(10))) || g->role->zbSlots.isLocked(0));
    ASSERT_TRUE(g->role->bag.slots.put(0, AnyItem(pill(1050, 1))));
    g->role->bag.lingShi = 50;
    c->zy->lingShiCount = INT_MAX - 20;
    const int equipped = held(g->role->zbSlots);
    c->shouJiZhanLiPin_inBag(g);
    EXPECT_EQ(c->zy->lingShiCount, INT_MAX);
    EXPECT_EQ(g->role->bag.lingShi, 30);
    EXPECT_EQ(held(g->role->bag.slots), 0);
    EXPECT_EQ(held(g->role->zbSlots), equipped) << "the equipment stays";
    EXPECT_EQ(held(s), 27);
}

TEST_F(Piles, ACarrierTakesTheStonesAndWhatFitsAndThePileStaysWithTheRest) {
    ZiYuanCtrl* c = pile();
    c->icon->setActive(true);
    std::vector<int> ids;
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(c->putItemToZhanLiPin(AnyItem(pill(1000 + i, 1))));
        ids.push_back(1000 + i);
    }
    c->zy->lingShiCount = 900;
    MyRoleCtrl0* a = addPerson(player, "甲");
    ItemSlots& bag = a->role->bag.slots;
    bag.resize(10);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(bag.put(i, AnyItem(herb(3000, 1))));
    a->role->bag.lingShi = 100;

    c->banYun(a);
    engine.step(kFrame);
    EXPECT_EQ(a->role->bag.lingShi, 1000);
    EXPECT_EQ(c->zy->lingShiCount, 0);
    EXPECT_EQ(stones(c), "0");
    EXPECT_EQ(held(bag), 10);
    const std::vector<int> inBag = serials(bag);
    EXPECT_EQ(std::vector<int>(inBag.begin() + 5, inBag.end()),
              std::vector<int>(ids.begin(), ids.begin() + 5))
        << "the first five, in slot order";
    EXPECT_EQ(held(c->zy->slots), 7);
    EXPECT_TRUE(listed(c)) << "the rest keeps the pile on the map";
    expectShown(c);

    // A bag that cannot count all the stones takes what it can.
    a->role->bag.lingShi = INT_MAX - 10;
    c->zy->lingShiCount = 25;
    c->banYun(a);
    EXPECT_EQ(a->role->bag.lingShi, INT_MAX);
    EXPECT_EQ(c->zy->lingShiCount, 15);

    // Emptied by a carrier with room: removed, icon and all.
    c->zy->lingShiCount = 0;
    MyRoleCtrl0* b = addPerson(player, "乙");
    b->role->bag.slots.resize(10);
    const RecordRef<ZiYuan> record = c->zy;
    c->banYun(b);
    EXPECT_EQ(held(b->role->bag.slots), 7);
    EXPECT_FALSE(listed(c));
    EXPECT_TRUE(std::find(ZiYuan::zyList.begin(), ZiYuan::zyList.end(), record) == ZiYuan::zyList.end());
    engine::ObjectHandle icon = c->icon;
    engine.step(kFrame);
    EXPECT_FALSE(icon.get());
}

TEST_F(Piles, TheBattleEndShowsAPileThatHoldsAnythingAndRemovesAnEmptyOne) {
    struct Case {
        const char* what;
        int stones;
        int slot;  // of its only item, -1 for none
        bool stays;
    };
    const Case cases[] = {
        {"empty", 0, -1, false},
        {"stones only", 1, -1, true},
        {"an item in the first slot", 0, 0, true},
        {"an item in the second slot only", 0, 1, true},
        {"an item in the last slot only", 0, 19, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ZiYuanCtrl* c = pile();
        ASSERT_FALSE(c->icon->activeSelf());
        std::erase(ZiYuanCtrl::zycList, engine::Ref<ZiYuanCtrl>(c));
        c->zy->lingShiCount = k.stones;
        if (k.slot >= 0) {
            ASSERT_TRUE(c->zy->slots.put(k.slot, AnyItem(weapon(1))));
        }
        const RecordRef<ZiYuan> record = c->zy;
        c->showZhanLiPinIcon();
        EXPECT_TRUE(record->zhanLiPinIsAbled);
        EXPECT_EQ(listed(c), k.stays);
        EXPECT_EQ(c->icon->activeSelf(), k.stays);
        EXPECT_EQ(std::find(ZiYuan::zyList.begin(), ZiYuan::zyList.end(), record) != ZiYuan::zyList.end(),
                  k.stays);
        if (k.stays) {
            c->showZhanLiPinIcon();
            EXPECT_EQ(std::count_if(ZiYuanCtrl::zycList.begin(), ZiYuanCtrl::zycList.end(),
                                    [c](const engine::Ref<ZiYuanCtrl>& r) { return r.get() == c; }),
                      1)
                << "listed once";
        }
        engine.step(kFrame);
    }

    // An item the player is dragging out still keeps the pile.
    ZiYuanCtrl* c = pile();
    ASSERT_TRUE(c->zy->slots.put(2, AnyItem(weapon(1))));
    ASSERT_TRUE(c->zy->slots.beginDrag(2));
    c->tryDelThis();
    EXPECT_TRUE(listed(c));
    c->zy->slots.cancelDrag(2);
}

}  // namespace
