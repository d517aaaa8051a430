// The skill drag's switch on a member's real skill panel: a player's disciple's skill can be picked
// up and, dropped over nothing, goes back to its slot; another sect's cannot be moved.
#include <gtest/gtest.h>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/ui/Pointer.h"
#include "support/SiteScene.h"
#include "support/SkillPanel.h"
#include "ui/items/DragSkillCtrl.h"
#include "world/INodeCtrl.h"

namespace {

using engine::ui::Pointer;

// Both tests build a sect through the scene and then act on live objects. The first drives a skill
// widget with pointer events, stepping the engine after each press, move and release, and compares
// the slot data with the widget tree. The second calls the sect's controller directly on an area
// assembled by hand.
class SkillDrag : public site_test::SiteScene {
protected:
    // The two kinds of sect get different ids because one test builds both in the same scene. The
    // skill is put in the list before build(), which makes the slots and widgets from it. The
    // result is null when build() gives no controller, so callers check it first.
    MyRoleCtrl0* member(bool player) {
        auto zm = record(ZongMen::kSect, player ? "zm1" : "zm2", 0);
        zm->isPlayer = player;
        zm->isAi = !player;
        auto r = RecordRef<MyRole>::make(MyRole::createOneRole());
        r->level = 10;
        r->resetShuXingByLevel000();
        FightSkill2 f;
        f.itemType = MyItem::kSkill;
        f.itemId = 2001;
        f.pinZhi = 1;
        r->fightSkillList = {f};
        zm->roleList.push_back(r);
        ZongMenCtrl* c = build(zm);
        return c ? c->roleCtrlList.front().get() : nullptr;
    }
};

TEST_F(SkillDrag, OnlyThePlayersOwnSkillIsPickedUpAndItComesBack) {
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player ? "player" : "computer");
        MyRoleCtrl0* m = member(player);
        ASSERT_NE(m, nullptr);
        engine::Object* panel = m->jiNengs.get();
        testing_support::showSkillPanel(panel);
        const std::string from = panel->path() + "/jns/gz_0";
        // Kept from before the drag, so the end of the pass can tell that this very widget came
        // back and not a new one.
        engine::Object* widget = engine::find(from, true)->child(0);
        auto* handler = widget->getComponent<DragSkillCtrl>();
        ASSERT_NE(handler, nullptr);
        // The handler is present in both sects; only its enabled state differs.
        EXPECT_EQ(handler->enabled(), player);
        MyRole& r = *m->role;
        ASSERT_TRUE(Pointer::moveTo(from + "/" + widget->name()));
        Pointer::press();
        engine.step(kFrame);
        Pointer::moveTo(engine::Vec2{-900.0f, 500.0f});
        engine.step(kFrame);
        // For the computer's sect the skill must still be in the slot itself, with no placeholder.
        EXPECT_EQ(r.jnSlots.isPlaceholder(0), player) << "in flight only when it may be dragged";
        Pointer::release();
        engine.step(kFrame);
        ASSERT_NE(r.jnSlots.itemAt(0), nullptr) << "back in its slot, not in flight";
        EXPECT_EQ(r.jnSlots.itemAt(0)->itemId, 2001);
        EXPECT_EQ(engine::find(from, true)->child(0), widget);
        // The drag state is static and shared by all panels, so anything left in it would carry
        // over into the next pass.
        EXPECT_EQ(DragSkillCtrl::drag.dragged.get(), nullptr);
        // Hidden so that the player's panel does not stay open while the second one is tested.
        panel->setActive(false);
    }
}

TEST_F(SkillDrag, TheUncalledFurnaceGoesOnTheFirstFixedPointOfAnArea) {
    auto zm = record(ZongMen::kSect, "zm1", 0);
    ZongMenCtrl* c = build(zm);
    ASSERT_NE(c, nullptr);
    engine::Object* area = engine.createObject("liandanfang");
    auto* node = area->addComponent<AreaNodeCtrl>();
    // A child without the fixed-point component stands first, so choosing child 0 would fail the
    // test.
    engine.createObject("plain", area);
    engine::Object* first = engine.createObject("p1", area);
    first->addComponent<FixedNodeCtrl>();
    engine::Object* second = engine.createObject("p2", area);
    second->addComponent<FixedNodeCtrl>();
    c->setLianDanLu(node);
    // Stops here if nothing was placed, as child(0) is read below.
    ASSERT_EQ(first->childCount(), 1);
    EXPECT_EQ(second->childCount(), 0) << "only the first";
    engine::Object* w = first->child(0);
    EXPECT_FLOAT_EQ(w->localPosition().y, 20.0f);
    EXPECT_FALSE(w->find("nums")->activeSelf());
}

}  // namespace
