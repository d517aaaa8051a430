// The debug panel's grants and forced tasks on the real scene with real sites, and the key test
// script as a registered component.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "records/MyRole.h"
#include "records/RoleTask.h"
#include "records/ZongMen.h"
#include "saves/TestCtrl.h"
#include "saves/TestMbCtrl.h"
#include "support/SiteScene.h"

namespace {

// The buttons under the panel's "btns" object. btn_addziyuan has no handler, so the loops over
// this list treat it apart.
constexpr const char* kButtons[] = {"btn_addlingshi", "btn_addshuji",     "btn_adddizi",   "btn_addxiuwei",
                                    "btn_addziyuan",  "btn_gongjiziyuan", "btn_gongjizm",  "btn_adddy1020",
                                    "btn_adddy1021",  "btn_adddy1022",    "btn_adddy1024", "btn_adddy1025",
                                    "btn_adddy1050",  "btn_adddy",        "btn_addzb"};

class DebugPanel : public site_test::SiteScene {
protected:
    DebugPanel() {
        // The bar shows once a game runs.
        if (engine::Object* bar = engine::find("mainbtncanvas/btns", true))
            bar->setActive(true);
    }
    // Invokes the handler directly, so it works while the panel is hidden. The name must exist
    // under "btns", as the found object is used without a check.
    static void press(const char* name) {
        engine::Object* o = TestMbCtrl::mb->find(std::string("btns/") + name);
        o->getComponent<engine::ui::Button>()->onClick.invoke();
    }
    ZongMenCtrl* player() {
        auto zm = record(ZongMen::kSect, "1", 3, "云宵宗");
        // The flags are set before the build, so the controller is created from a record that
        // already belongs to the player. Afterwards zmc_player is expected to name it.
        zm->isPlayer = true;
        zm->isAi = false;
        ZongMen::zongMenList.push_back(zm);
        return listed(build(zm));
    }
    // A computer sect and a town beside the player's, for the grants and forced tasks to reach or
    // leave alone.
    std::pair<ZongMenCtrl*, ZongMenCtrl*> rivalAndTown() {
        auto rival = record(ZongMen::kSect, "2", 2, "青云宗", 400, 200);
        ZongMen::zongMenList.push_back(rival);
        ZongMenCtrl* r = listed(build(rival));
        auto town = record(ZongMen::kCity, "3", 1, "城镇", -300, 100);
        ZongMen::chengZhenList.push_back(town);
        return {r, listed(build(town))};
    }
    // Into its kind's controller list, as the world's builders put it.
    static ZongMenCtrl* listed(ZongMenCtrl* c) {
        // A failed build passes through as null and is reported by the caller's ASSERT instead of
        // crashing here. The list is chosen by the record's own type, so sects and towns end up
        // apart.
        if (c != nullptr)
            ZongMenCtrl::listOfKind(c->myZm->zmType)->push_back(engine::Ref<ZongMenCtrl>(c));
        return c;
    }
    // Counts occupied slots. Empty slots stay in place, so size() alone says nothing about the
    // content.
    static int filled(const ZongMenCtrl* c) {
        const ItemSlots& s = c->myZm->zongMenStore.slots;
        int n = 0;
        for (int i = 0; i < s.size(); ++i)
            n += s.itemAt(i) ? 1 : 0;
        return n;
    }
};

TEST_F(DebugPanel, TheToggleShowsAndHidesItAndEveryButtonHasOneHandler) {
    ASSERT_TRUE(TestMbCtrl::mb);
    EXPECT_EQ(TestMbCtrl::mb->path(), "mainbtncanvas/mb_test");
    EXPECT_FALSE(TestMbCtrl::mb->activeSelf()) << "hidden as the scene has it";
    ASSERT_TRUE(engine::ui::Pointer::click("mainbtncanvas/btns/ceshi"));
    EXPECT_TRUE(TestMbCtrl::mb->activeSelf());
    ASSERT_TRUE(engine::ui::Pointer::click("mainbtncanvas/mb_test/btns/btn_addlingshi")) << "on screen";
    ASSERT_TRUE(engine::ui::Pointer::click("mainbtncanvas/btns/ceshi"));
    EXPECT_FALSE(TestMbCtrl::mb->activeSelf());
    // Handlers are bound on scene load. Loading the scene a second time shows that they do not
    // pile up: a count of 2 below would make one click grant twice.
    ASSERT_TRUE(engine.loadSceneNow("mainScene"));  // the next scene load binds again
    engine.step(kFrame);
    for (const char* b : kButtons) {
        const int expected = std::string(b) == "btn_addziyuan" ? 0 : 1;
        EXPECT_EQ(TestMbCtrl::mb->find(std::string("btns/") + b)
                      ->getComponent<engine::ui::Button>()
                      ->onClick.count(),
                  expected)
            << b;
    }
    EXPECT_EQ(TestMbCtrl::btn_ceShi->getComponent<engine::ui::Button>()->onClick.count(), 1);
}

TEST_F(DebugPanel, WithoutAPlayersSectNothingHappens) {
    // No grant or forced task may reach these instead.
    auto [r, c] = rivalAndTown();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(c, nullptr);
    // The state under test: other sites exist, but no controller is known as the player's.
    ASSERT_EQ(ZongMenCtrl::zmc_player.get(), nullptr);
    const int stones = r->myZm->zongMenStore.lingShi;
    const int items = filled(r);
    // One value per member in list order, so that each can be compared with itself after the
    // presses.
    std::vector<int> xiuWei;
    for (const auto& m : r->roleCtrlList)
        xiuWei.push_back(m->role->currentXiuWei);
    for (const char* b : kButtons) {
        if (std::string(b) != "btn_addziyuan")
            press(b);
    }
    EXPECT_EQ(r->myZm->zongMenStore.lingShi, stones);
    EXPECT_EQ(filled(r), items);
    for (size_t i = 0; i < r->roleCtrlList.size(); ++i) {
        const MyRole& m = *r->roleCtrlList[i]->role;
        EXPECT_EQ(m.currentXiuWei, xiuWei[i]);
        // Task type 2 is an attack. The task reference may be empty, so it is tested before the
        // type is read.
        EXPECT_FALSE(m.roleTask && m.roleTask->type == 2) << "no attack";
    }
    // The town's members are what btn_adddizi would use, as type 30 is the request to join.
    for (const auto& m : c->roleCtrlList)
        EXPECT_FALSE(m->role->roleTask && m->role->roleTask->type == 30) << "no join request";
}

TEST_F(DebugPanel, GrantsGoToThePlayersSect) {
    ZongMenCtrl* p = player();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(ZongMenCtrl::zmc_player.get(), p);
    const int stones = p->myZm->zongMenStore.lingShi;
    press("btn_addlingshi");
    press("btn_addlingshi");
    // Each press adds 100000 stones, and the second press must add to the first instead of setting
    // a fixed amount.
    EXPECT_EQ(p->myZm->zongMenStore.lingShi, stones + 200000);

    press("btn_adddy1020");
    // The new sect's warehouse starts empty, so the ten pills take slots 0 to 9 and the loop below
    // can address them by index.
    EXPECT_EQ(filled(p), 10) << "ten pills, each its own quality draw";
    const ItemSlots& s = p->myZm->zongMenStore.slots;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(s.itemAt(i));
        EXPECT_EQ(s.itemAt(i)->itemId, 1020);
        // The quality is drawn for each pill, so only its range from 1 to 5 can be checked.
        EXPECT_GE(s.itemAt(i)->pinZhi, 1);
        EXPECT_LE(s.itemAt(i)->pinZhi, 5);
    }
    press("btn_adddy");
    EXPECT_GT(filled(p), 10) << "random pills after the ten";
    // The number of random pills is not fixed. They fill the slots after the first ten, and each
    // id must lie from 1000 to 1011, which also tells them apart from the 1020 pills.
    for (int i = 10; i < filled(p); ++i) {
        EXPECT_GE(s.itemAt(i)->itemId, 1000);
        EXPECT_LE(s.itemAt(i)->itemId, 1011);
    }
    press("btn_addxiuwei");
    // Without this check the loop over the members could pass by checking nobody.
    ASSERT_FALSE(p->roleCtrlList.empty());
    for (const auto& m : p->roleCtrlList)
        EXPECT_EQ(m->role->currentXiuWei, m->role->xiuWeiMax);
}

TEST_F(DebugPanel, AFullWarehouseTakesNothingAndSaysNothing) {
    ZongMenCtrl* p = player();
    ASSERT_NE(p, nullptr);
    ItemSlots& s = p->myZm->zongMenStore.slots;
    // Ends only if each press adds at least one item while a slot is free.
    while (filled(p) < s.size())
        press("btn_adddy");
    const int full = filled(p);
    // One button for each way of granting items: a fixed pill, random pills, btn_addzb and
    // btn_addshuji. Each must cope with having no free slot.
    for (const char* b : {"btn_adddy1021", "btn_adddy", "btn_addzb", "btn_addshuji"})
        press(b);
    EXPECT_EQ(filled(p), full);
}

TEST_F(DebugPanel, ForcedTasksAgainstThePlayersSect) {
    ZongMenCtrl* p = player();
    ASSERT_NE(p, nullptr);
    auto [r, c] = rivalAndTown();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(c, nullptr);

    press("btn_gongjizm");
    int attacks = 0;
    for (const auto& m : r->roleCtrlList)
        attacks += m->role->roleTask && m->role->roleTask->type == 2 ? 1 : 0;
    // Exactly one: the button picks a single member per sect and does not send the whole sect.
    EXPECT_EQ(attacks, 1) << "one free member of each computer sect";
    for (const auto& m : p->roleCtrlList)
        EXPECT_FALSE(m->role->roleTask && m->role->roleTask->type == 2) << "the player's sect sends nobody";

    press("btn_adddizi");
    // The request is carried by the first member in the town's list, so the test looks at that one
    // alone.
    const auto& asker = c->roleCtrlList.front()->role;
    ASSERT_TRUE(asker->roleTask);
    EXPECT_EQ(asker->roleTask->type, 30) << "a join request";
    press("btn_gongjiziyuan");  // names an attack on a resource point; no task does that
}

TEST_F(DebugPanel, TheKeyScriptIsRegisteredAndKeepsTheResolution) {
    EXPECT_NE(engine::ComponentRegistry::find("TestCtrl"), nullptr);
    engine::Object* o = engine.createObject("testctrl");
    auto* t = o->addComponent<TestCtrl>();
    // One frame lets the component start; the values checked next are set by then.
    engine.step(kFrame);
    EXPECT_EQ(t->sm.lingShi, 11000);
    EXPECT_NE(t->fenbianLv.find(",,,"), std::string::npos) << t->fenbianLv;
    EXPECT_NE(t->fenbianLv.find('x'), std::string::npos);
    // Key 9 offers a message without sender to the player's box, which refuses it.
    ZongMenCtrl* p = player();
    ASSERT_NE(p, nullptr);
    engine::Input input;
    // Input::current is a global pointer and `input` lives on this stack. The earlier one must be
    // put back before the test returns, or the pointer would dangle.
    engine::Input* before = engine::Input::current();
    engine::Input::setCurrent(&input);
    for (const engine::Key k : {engine::Key::Num9, engine::Key::Num6, engine::Key::Num7, engine::Key::Num1,
                                engine::Key::Num2, engine::Key::Num0}) {
        // Each key is pressed, handled and released within a frame of its own, so no key is still
        // down when the next one is tried.
        input.beginFrame();
        input.setKey(k, true);
        t->handleKeys();
        input.setKey(k, false);
        input.endFrame();
    }
    engine::Input::setCurrent(before);
    // The text stays empty after all six keys, so neither the refused message nor another key has
    // filled the question box.
    EXPECT_TRUE(p->myZm->yesNoMsg.msg000.empty());
}

}  // namespace
