#pragma once
// The item scene of tests/support/ItemScene.h laid out for the drag tests: sects with their
// warehouse windows and relation rows, persons with their bag and equipment panels, a gift box,
// and the gestures, census and clean-up the drag tests share. Gestures go through the pointer's
// dispatch by object path.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "records/DanYao.h"
#include "records/MyWuQi.h"
#include "records/ZmGuanXi2.h"
#include "support/ItemScene.h"
#include "ui/items/DragItemCtrl.h"
#include "ui/items/SlotGridView.h"
#include "ui/items/SlotStore.h"
#include "ui/panels/JiaoYiCtrl.h"
#include "ui/panels/MsgTipCtrl.h"
#include "ui/panels/RoleDetailCtrl2.h"
#include "ui/panels/SongLiCtrl.h"

namespace drag_test {

using engine::Object;
using engine::Vec2;

// A pill stack of `n` at `price` each.
inline AnyItem stack(int n, int price = 100, int id = 1000) {
    DanYao d;
    d.itemId = id;
    d.itemType = MyItem::kPill;
    d.pinZhi = 1;
    d.itemName = "补血丹";
    d.nums = n;
    d.itemPrice = price;
    return AnyItem(MyItem::withNewSerial(std::move(d)));
}

inline AnyItem sword(int price = 500) {
    MyWuQi w;
    w.itemId = 1;
    w.itemType = MyItem::kWeapon;
    w.wQType = 5;
    w.pinZhi = 2;
    w.itemName = "长剑";
    w.itemPrice = price;
    return AnyItem(MyItem::withNewSerial(std::move(w)));
}

class DragScene : public item_test::ItemScene {
protected:
    struct Sect {
        RecordRef<ZongMen> zm;
        ZongMenCtrl* ctrl = nullptr;
        Object* warehouse = nullptr;  // its panel, when it has one
        ItemSlots& store() const { return zm->zongMenStore.slots; }
    };
    struct Person {
        RecordRef<MyRole> role;
        MyRoleCtrl0* agent = nullptr;
        Object* bag = nullptr;
        Object* equipment = nullptr;  // the grid "zbs"
        ItemSlots& bagSlots() const { return role->bag.slots; }
        ItemSlots& equipSlots() const { return role->zbSlots; }
    };

    DragScene() {
        JiaoYiCtrl::isInJiaoYi = false;
        SongLiCtrl::isInSongLi = false;
    }
    ~DragScene() override {
        // The panels go first: the gift box's view must not outlive its container.
        engine.destroyImmediate(canvas);
    }

    // Bag panels stand in a row at y 100, their equipment above; warehouses below at y -330.
    static constexpr float kBagRow = 100.0f;
    static constexpr float kWarehouseRow = -330.0f;
    // Where a sect that needs no warehouse window keeps it: off the screen.
    static constexpr engine::Vec2 kAway{4000.0f, 0.0f};

    // A sect with a relation row to every sect before it and its warehouse window at `at`.
    Sect& addSect(const std::string& name, bool player, engine::Vec2 at = kAway) {
        const ItemScene::Sect made = ItemScene::addSect(name, player, {at.x, at.y, 0.0f});
        RecordRef<ZongMen> zm = made.ctrl->myZm;
        for (const Sect& other : sects) {
            ZmGuanXi2 gx;
            gx.zmId1 = other.zm->zmId;
            gx.zmId2 = zm->zmId;
            ZmGuanXi2::gxs.push_back(RecordRef<ZmGuanXi2>(gx));
        }
        sects.push_back({zm, made.ctrl, made.window});
        return sects.back();
    }

    // A member of the sect with its bag panel at x in the bag row and four equipment slots.
    Person& addPerson(Sect& s, const std::string& name, float x) {
        ItemScene::Sect owner;
        owner.ctrl = s.ctrl;
        const ItemScene::Person made = ItemScene::addPerson(owner, name, {x, kBagRow, 0.0f});
        people.push_back({made.mrc->role, made.mrc, made.bag, made.equipment->find("zbs")});
        return people.back();
    }

    // A gift box grid of `n` slots at `at`, showing `giftSlots`.
    Object* addGiftBox(Vec2 at, int n = 4) {
        Object* box = engine.createObject("liwu", canvas);
        auto* rt = box->addComponent<engine::ui::RectTransform>();
        rt->setSizeDelta({420.0f, 110.0f});
        rt->setAnchoredPosition(at);
        auto* grid = box->addComponent<engine::ui::GridLayout>();
        grid->setCellSize({90.0f, 90.0f});
        grid->setSpacing({8.0f, 8.0f});
        auto* view = box->addComponent<SlotGridView>();
        view->tag = "liwygz";
        giftSlots.resize(n);
        view->showContainer(giftSlots, nullptr);
        giftBox = box;
        return box;
    }

    static Object* slotOf(Object* grid, int i) { return grid->find("gz_" + std::to_string(i)); }
    static Object* bagSlot(const Person& p, int i) { return slotOf(p.bag->find("m1/gzs"), i); }
    static Object* equipSlot(const Person& p, int i) { return slotOf(p.equipment, i); }
    static Object* warehouseSlot(const Sect& s, int i) { return slotOf(s.warehouse->find("m1/m2/gzs"), i); }
    Object* giftSlot(int i) const { return slotOf(giftBox, i); }
    // The item widget in a slot, or null.
    static Object* widgetIn(Object* slot) {
        Object* w = SlotStore::widgetIn(slot);
        return w && w->compareTag("myitem") ? w : nullptr;
    }
    static std::string lingShiText(Object* panel) {
        Object* o = panel->find("header/lingshi/lingshicount");
        return o->getComponent<engine::ui::Text>()->text();
    }

    // The tip of the drag before lies over the panels; the player clicks it away first.
    static void dismissTip() {
        if (MsgTipCtrl::isShown())
            MsgTipCtrl::hide();
    }

    // Drags the widget in `from` onto `to` (a slot, or the widget in it when there is one).
    bool drag(Object* from, Object* to) {
        dismissTip();
        Object* w = widgetIn(from);
        if (w == nullptr) {
            ADD_FAILURE() << "no widget in " << from->path();
            return false;
        }
        Object* target = widgetIn(to) ? widgetIn(to) : to;
        const bool ok = engine::ui::Pointer::drag(w->path(), target->path());
        engine.step(1.0f / 60.0f);
        return ok;
    }
    // Drags the widget in `from` to a point over nothing.
    void dragAway(Object* from) {
        dismissTip();
        engine::ui::Pointer::dragTo(widgetIn(from)->path(), {5.0f, 5.0f});
        engine.step(1.0f / 60.0f);
    }

    // The serial of the item in a slot of a container, or 0.
    static int serialAt(const ItemSlots& s, int i) {
        const MyItem* item = s.contents(i);
        return item ? item->id0 : 0;
    }

    // Every container of the fixture.
    std::vector<ItemSlots*> containers() {
        std::vector<ItemSlots*> out;
        for (Sect& s : sects)
            out.push_back(&s.store());
        for (Person& p : people) {
            out.push_back(&p.bagSlots());
            out.push_back(&p.equipSlots());
        }
        if (giftBox)
            out.push_back(&giftSlots);
        return out;
    }
    // Serial and count of every item in the fixture.
    std::map<int, int> census() {
        std::map<int, int> out;
        for (ItemSlots* c : containers()) {
            for (int i = 0; i < c->size(); ++i) {
                if (const MyItem* item = c->contents(i))
                    out[item->id0] += item->nums;
            }
        }
        return out;
    }
    void emptyAll() {
        for (ItemSlots* c : containers()) {
            for (int i = 0; i < c->size(); ++i)
                c->take(i);
        }
    }

    std::deque<Sect> sects;
    std::deque<Person> people;
    ItemSlots giftSlots;
    Object* giftBox = nullptr;
};

// Two persons of the player's sect, the player's warehouse and a gift box.
class TwoDisciples : public DragScene {
public:
    TwoDisciples()
        : player(addSect("云宵宗", true, {-600, kWarehouseRow})),
          a(addPerson(player, "甲", -690)),
          b(addPerson(player, "乙", -170)) {
        addGiftBox({720, -200});
        engine.step(1.0f / 60.0f);
    }

    Sect& player;
    Person& a;
    Person& b;
};

}  // namespace drag_test
