#pragma once
// The real game scene with sects, their warehouse panels, and persons with their bag and
// equipment panels, for the item panel tests: everything is built from the shipped templates and
// shown under one canvas drawn below the item tooltip, so that pointer events by path reach
// it through the real dispatch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "agents/MyBagCtrl.h"
#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/EngineTestSupport.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "records/DanYao.h"
#include "records/FightSkill2.h"
#include "records/MyItem.h"
#include "records/MyWuQi.h"
#include "records/ZongMen.h"
#include "support/IsolatedWorld.h"
#include "support/TitleScreen.h"
#include "ui/items/SlotGridView.h"
#include "ui/items/ZmCkCtrl.h"

namespace item_test {

class ItemScene : public engine_test::EngineTest {
protected:
    struct Sect {
        ZongMenCtrl* ctrl = nullptr;
        ZmCkCtrl* ck = nullptr;
        engine::Object* window = nullptr;
        ZongMen& zm() const { return *ctrl->myZm; }
        ItemSlots& store() const { return ctrl->myZm->zongMenStore.slots; }
        // "testcanvas/ck_<id>/m1/m2/gzs/gz_<i>".
        std::string slot(int i) const { return window->path() + "/m1/m2/gzs/gz_" + std::to_string(i); }
    };
    struct Person {
        MyRoleCtrl0* mrc = nullptr;
        engine::Object* bag = nullptr;
        engine::Object* equipment = nullptr;
        MyRole& role() const { return *mrc->role; }
        ItemSlots& slots() const { return mrc->role->bag.slots; }
        std::string slot(int i) const { return bag->path() + "/m1/gzs/gz_" + std::to_string(i); }
        std::string zbSlot(int i) const { return equipment->path() + "/zbs/gz_" + std::to_string(i); }
    };

    ItemScene() {
        EXPECT_TRUE(engine.loadSceneNow("mainScene"));
        testing_support::leaveTitleScreen();
        engine.step(kFrame);
        canvas = engine.createObject("testcanvas");
        canvas->addComponent<engine::ui::RectTransform>();
        canvas->addComponent<engine::ui::Canvas>();
        // Over the title, under the tooltip window: the tooltip lies on top of the panels, as in
        // the game.
        if (engine::Object* tip = engine::find("itemtipcanvas", true))
            canvas->setSiblingIndex(tip->siblingIndex());
    }

    // A sect listed in the sect list with its controller and warehouse window at `at`.
    Sect addSect(const std::string& name, bool player, engine::Vec3 at = {500, -220, 0}) {
        auto zm = RecordRef<ZongMen>::make();
        zm->zmId = "zm" + std::to_string(++sects_);
        zm->zmName = name;
        zm->isPlayer = player;
        zm->isAi = !player;
        ZongMen::zongMenList.push_back(zm);
        engine::Object* o = engine.createObject("zmc_" + zm->zmId);
        auto* ctrl = o->addComponent<ZongMenCtrl>();
        ctrl->myZm = zm;
        ZongMenCtrl::zmCtrlList.emplace_back(ctrl);
        if (player)
            ZongMenCtrl::zmc_player = engine::Ref<ZongMenCtrl>(ctrl);
        Sect s;
        s.ctrl = ctrl;
        s.window = engine::instantiate("prefabs/zmckyzt", canvas);
        s.window->setName("ck_" + zm->zmId);
        s.window->setLocalPosition(at);
        s.ck = s.window->getComponent<ZmCkCtrl>();
        s.ck->zongMenCtrl = engine::Ref<ZongMenCtrl>(ctrl);
        s.ck->initData();
        return s;
    }

    // A member of `sect` with its bag panel at `at` and its equipment panel below it.
    Person addPerson(const Sect& sect, const std::string& name, engine::Vec3 at = {-560, -200, 0}) {
        auto role = RecordRef<MyRole>::make();
        role->userId = ++persons_;
        role->userName = name;
        role->zongMen = sect.ctrl->myZm.shared();
        sect.ctrl->myZm->roleList.push_back(role);
        engine::Object* figure = engine.createObject("role_" + std::to_string(role->userId));
        auto* mrc = figure->addComponent<MyRoleCtrl0>();
        mrc->role = role;
        mrc->zmCtrl = engine::Ref<ZongMenCtrl>(sect.ctrl);
        sect.ctrl->roleCtrlList.emplace_back(mrc);
        Person p;
        p.mrc = mrc;
        p.bag = engine::instantiate("prefabs/bagyzt", canvas);
        p.bag->setName("bag_" + std::to_string(role->userId));
        p.bag->setLocalPosition(at);
        mrc->showBag(p.bag);
        p.equipment = engine::instantiate("prefabs/zbgzsyzt", canvas);
        p.equipment->setName("zbs_" + std::to_string(role->userId));
        p.equipment->setLocalPosition({at.x, at.y + 260, 0});
        mrc->showEquipment(p.equipment->find("zbs"));
        // Four of the panel's five weapon slots usable; the fifth keeps its lock overlay.
        role->wuqiMaxCount = 4;
        mrc->resetWuQiLan();
        return p;
    }

    // A grid of `n` slots tagged `tag` at `at`, showing a container the test owns (the gift box,
    // a pavilion, any other slot role).
    struct Grid {
        engine::Object* grid = nullptr;
        std::shared_ptr<ItemSlots> slots;
        std::string slot(int i) const { return grid->path() + "/gz_" + std::to_string(i); }
    };
    Grid addGrid(const std::string& name, const std::string& tag, int n, engine::Vec3 at) {
        Grid g;
        g.grid = engine.createObject(name, canvas);
        auto* rt = g.grid->addComponent<engine::ui::RectTransform>();
        rt->setSizeDelta({400, 200});
        g.grid->setLocalPosition(at);
        auto* layout = g.grid->addComponent<engine::ui::GridLayout>();
        layout->setCellSize({90, 90});
        auto* view = g.grid->addComponent<SlotGridView>();
        view->tag = tag;
        g.slots = std::make_shared<ItemSlots>(n);
        view->showContainer(*g.slots, g.slots);
        return g;
    }

    static AnyItem pill(int id, int n, int pinZhi = 1) {
        DanYao d;
        d.itemId = id;
        d.itemType = MyItem::kPill;
        d.pinZhi = pinZhi;
        d.nums = n;
        d.itemName = "丹" + std::to_string(id);
        d.itemPrice = 10;
        d.newSerial();
        return AnyItem(std::move(d));
    }
    static AnyItem material(int sonType, int n, int pinZhi = 1) {
        MyItem m;
        m.itemId = 3000 + sonType;
        m.itemType = MyItem::kMaterial;
        m.sonType = sonType;
        m.pinZhi = pinZhi;
        m.nums = n;
        m.itemName = "材" + std::to_string(sonType);
        m.newSerial();
        return AnyItem(std::move(m));
    }
    static AnyItem weapon(int wQType, int pinZhi, int nums = 1) {
        MyWuQi w;
        w.itemType = MyItem::kWeapon;
        w.itemId = 100 + wQType;
        w.wQType = wQType;
        w.pinZhi = pinZhi;
        w.nums = nums;
        w.itemName = "剑" + std::to_string(wQType);
        w.newSerial();
        return AnyItem(std::move(w));
    }
    static AnyItem manual(int id) {
        FightSkill2 f;
        f.itemType = MyItem::kSkill;
        f.itemId = id;
        f.pinZhi = 2;
        f.itemName = "功法" + std::to_string(id);
        f.newSerial();
        return AnyItem(std::move(f));
    }
    static AnyItem furnace() {
        MyItem m;
        m.itemType = MyItem::kFurnace;
        m.itemId = 5001;
        m.pinZhi = 3;
        m.nums = 7;
        m.newSerial();
        return AnyItem(std::move(m));
    }

    engine::Object* find(const std::string& path) const { return engine::find(path, true); }
    void layout() { engine::ui::UiSystem::ensure().layoutNow(); }

    static constexpr float kFrame = 1.0f / 64.0f;
    testing_support::IsolatedWorld world;
    engine::Object* canvas = nullptr;

private:
    int sects_ = 0;
    int persons_ = 0;
};

}  // namespace item_test
