// The skill drag on a member's real skill panel: equip, unequip, reorder and delete by pointer
// events, each row with whether the shown disciple is recomputed; the table itself row by row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiSystem.h"
#include "support/SiteScene.h"
#include "support/SkillPanel.h"
#include "ui/items/DragSkillCtrl.h"
#include "ui/items/SlotStore.h"
#include "ui/panels/RoleDetailCtrl2.h"

namespace {

using engine::ui::Pointer;
using Kind = SlotWidgetDrag::Landing::Kind;

FightSkill2 skill(int id) {
    FightSkill2 f;
    f.itemType = MyItem::kSkill;
    f.itemId = id;
    f.pinZhi = 1;
    f.itemName = "技能" + std::to_string(id);
    return MyItem::withNewSerial(std::move(f));
}

TEST(SkillDragTable, EveryRow) {
    using R = DragSkillCtrl::Rule;
    struct Row {
        const char* origin;
        Kind target;
        const char* slot;
        R rule;
    };
    const Row rows[] = {
        {"jinenggz", Kind::EmptySlot, "jinenggz", {R::Move, false}},
        {"alljinenggz", Kind::EmptySlot, "jinenggz", {R::Move, true}},
        {"jinenggz", Kind::EmptySlot, "alljinenggz", {R::Move, true}},
        {"alljinenggz", Kind::EmptySlot, "alljinenggz", {R::Move, false}},
        {"jinenggz", Kind::EmptySlot, "del", {R::Delete, true}},
        {"alljinenggz", Kind::EmptySlot, "del", {R::Delete, false}},
        {"jinenggz", Kind::Widget, "jinenggz", {R::Swap, false}},
        {"jinenggz", Kind::Widget, "alljinenggz", {R::Swap, true}},
        {"alljinenggz", Kind::Widget, "jinenggz", {R::Swap, true}},
        {"alljinenggz", Kind::Widget, "alljinenggz", {R::Swap, false}},
        // Everything else goes back, recomputing nothing.
        {"jinenggz", Kind::Nothing, "", {}},
        {"jinenggz", Kind::FullSlot, "jinenggz", {}},
        {"jinenggz", Kind::Foreign, "jinenggz", {}},
        {"alljinenggz", Kind::EmptySlot, "baggz", {}},
        {"alljinenggz", Kind::EmptySlot, "lingwugz", {}},
        {"lingwugz", Kind::EmptySlot, "jinenggz", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.origin) + " -> " + r.slot + " " + std::to_string(r.target));
        EXPECT_EQ(DragSkillCtrl::rule(r.origin, r.target, r.slot), r.rule);
    }
}

class SkillSlotDrag : public site_test::SiteScene {
protected:
    SkillSlotDrag() {
        auto zm = record(ZongMen::kSect, "p", 1);
        zm->isPlayer = true;
        MyRole& r = *zm->roleList.front();
        r.maxFightSkillCount = 3;
        r.fightSkillList = {RecordRef<FightSkill2>(skill(2001)), RecordRef<FightSkill2>(skill(2002))};
        r.allSkillList = {skill(2011), skill(2012)};
        site = build(zm);
        m = site->roleCtrlList.front().get();
        RoleDetailCtrl2::currentMrc0 = engine::Ref<MyRoleCtrl0>(m);
        m->resetShuXing();
        engine::Object* jn = m->jiNengs.get();
        testing_support::showSkillPanel(jn);
        panel = jn->path();
    }
    ~SkillSlotDrag() override { RoleDetailCtrl2::currentMrc0 = {}; }

    std::string active(int i) const { return panel + "/jns/gz_" + std::to_string(i); }
    std::string listed(int i) const { return panel + "/jnmb/alljns/gzs/gz_" + std::to_string(i); }
    std::string del() const { return panel + "/jnmb/del"; }
    bool drag(const std::string& from, const std::string& to) {
        engine::Object* w = SlotStore::widgetIn(find(from));
        if (w == nullptr) {
            ADD_FAILURE() << "no widget in " << from;
            return false;
        }
        // A slot's widget is the target where there is one; the delete zone's label is none.
        engine::Object* t = SlotStore::widgetIn(find(to));
        const bool ok = Pointer::drag(w->path(), t && t->tag() != "Untagged" ? t->path() : to);
        engine.step(kFrame);
        return ok;
    }
    // The ids of the person's active skill list as the last recompute left it.
    std::vector<int> fighting() const {
        std::vector<int> out;
        for (const auto& f : m->role->fightSkillList)
            out.push_back(f->itemId);
        return out;
    }
    int idAt(const ItemSlots& s, int i) const {
        const MyItem* item = s.itemAt(i);
        return item ? item->itemId : 0;
    }

    ZongMenCtrl* site = nullptr;
    MyRoleCtrl0* m = nullptr;
    std::string panel;
};

TEST_F(SkillSlotDrag, EquipUnequipAndReorderWithTheirRecomputes) {
    MyRole& r = *m->role;
    ASSERT_EQ(fighting(), (std::vector<int>{2001, 2002}));
    // From the list onto an empty active slot: equipped and recomputed.
    ASSERT_TRUE(drag(listed(0), active(2)));
    EXPECT_EQ(idAt(r.jnSlots, 2), 2011);
    EXPECT_TRUE(r.allJnSlots.isEmpty(0));
    EXPECT_EQ(fighting(), (std::vector<int>{2001, 2002, 2011}));
    // And back: unequipped and recomputed again.
    ASSERT_TRUE(drag(active(2), listed(5)));
    EXPECT_EQ(idAt(r.allJnSlots, 5), 2011);
    EXPECT_EQ(fighting(), (std::vector<int>{2001, 2002}));
    // Two active skills swap places: nothing is recomputed.
    ASSERT_TRUE(drag(active(0), active(1)));
    EXPECT_EQ(idAt(r.jnSlots, 0), 2002);
    EXPECT_EQ(idAt(r.jnSlots, 1), 2001);
    EXPECT_EQ(fighting(), (std::vector<int>{2001, 2002})) << "not recomputed";
    // An active skill onto a listed one swaps and recomputes.
    ASSERT_TRUE(drag(active(0), listed(1)));
    EXPECT_EQ(idAt(r.jnSlots, 0), 2012);
    EXPECT_EQ(idAt(r.allJnSlots, 1), 2002);
    EXPECT_EQ(fighting(), (std::vector<int>{2012, 2001}));
    // Within the list: a move and a swap, no recompute.
    ASSERT_TRUE(drag(listed(1), listed(8)));
    EXPECT_EQ(idAt(r.allJnSlots, 8), 2002);
    ASSERT_TRUE(drag(listed(8), listed(5)));
    EXPECT_EQ(idAt(r.allJnSlots, 8), 2011);
    EXPECT_EQ(idAt(r.allJnSlots, 5), 2002);
    // Without a shown disciple nothing is recomputed, but the move happens.
    RoleDetailCtrl2::currentMrc0 = {};
    ASSERT_TRUE(drag(listed(5), active(2)));
    EXPECT_EQ(idAt(r.jnSlots, 2), 2002);
    EXPECT_EQ(fighting(), (std::vector<int>{2012, 2001}));
}

TEST_F(SkillSlotDrag, DropsTheTableDoesNotNameGoBack) {
    MyRole& r = *m->role;
    // A locked active slot (beyond the allowance of 3) under its overlay.
    ASSERT_TRUE(r.jnSlots.isLocked(4));
    ASSERT_TRUE(drag(listed(0), active(4)));
    EXPECT_EQ(idAt(r.allJnSlots, 0), 2011);
    // A widget tagged "fightskill0" is never a target.
    SlotStore::widgetIn(find(listed(1)))->setTag("fightskill0");
    ASSERT_TRUE(drag(listed(0), listed(1)));
    EXPECT_EQ(idAt(r.allJnSlots, 0), 2011);
    EXPECT_EQ(idAt(r.allJnSlots, 1), 2012);
    // Outside the panel.
    Pointer::dragTo(SlotStore::widgetIn(find(active(0)))->path(), {-900.0f, 500.0f});
    engine.step(kFrame);
    EXPECT_EQ(idAt(r.jnSlots, 0), 2001);
    EXPECT_EQ(SlotStore::widgetIn(find(active(0)))->parent(), find(active(0)));
    EXPECT_EQ(find(active(0))->childCount(), 1) << "no placeholder left behind";
    EXPECT_EQ(fighting(), (std::vector<int>{2001, 2002}));
}

TEST_F(SkillSlotDrag, ASkillLearnedOutsideASectIsNoTargetUntilThePersonJoinsOne) {
    auto cave = record(ZongMen::kCave, "c", 1, "洞府");
    MyRole& xr = *cave->roleList.front();
    xr.maxFightSkillCount = 3;
    xr.allSkillList = {skill(2021)};
    MyRoleCtrl0* x = build(cave)->roleCtrlList.front().get();
    ASSERT_TRUE(xr.bag.slots.putFirstEmpty(AnyItem(skill(2005))) >= 0);
    ASSERT_TRUE(x->lingWu_xianRen());
    ASSERT_EQ(idAt(xr.jnSlots, 0), 2005);
    m->jiNengs->setActive(false);
    testing_support::showSkillPanel(x->jiNengs.get());
    const std::string xp = x->jiNengs->path();
    const std::string xActive = xp + "/jns/gz_0";
    const std::string xListed = xp + "/jnmb/alljns/gzs/gz_0";
    EXPECT_EQ(SlotStore::widgetIn(find(xActive))->tag(), "fightskill0");
    EXPECT_EQ(SlotStore::widgetIn(find(xListed))->tag(), "fightskill") << "a skill it was set up with";
    // The tag goes with the skill, not with the slot.
    ASSERT_TRUE(ItemSlots::move(xr.jnSlots, 0, xr.allJnSlots, 4));
    EXPECT_EQ(SlotStore::widgetIn(find(xp + "/jnmb/alljns/gzs/gz_4"))->tag(), "fightskill0");
    ASSERT_TRUE(ItemSlots::move(xr.allJnSlots, 4, xr.jnSlots, 0));
    EXPECT_EQ(SlotStore::widgetIn(find(xActive))->tag(), "fightskill0");

    // The immortal's own widgets do not drag; switched on by hand, the drop alone is shown: refused.
    auto* handler = SlotStore::widgetIn(find(xListed))->getComponent<DragSkillCtrl>();
    ASSERT_NE(handler, nullptr);
    EXPECT_FALSE(handler->enabled());
    handler->setEnabled(true);
    ASSERT_TRUE(drag(xListed, xActive));
    EXPECT_EQ(idAt(xr.jnSlots, 0), 2005);
    EXPECT_EQ(idAt(xr.allJnSlots, 0), 2021);

    // Taken into the player's sect, the skill is a member's: a target, and the drag swaps.
    site->shouRuDiZi(x);
    EXPECT_EQ(SlotStore::widgetIn(find(xActive))->tag(), "fightskill");
    ASSERT_TRUE(drag(xListed, xActive));
    EXPECT_EQ(idAt(xr.jnSlots, 0), 2021);
    EXPECT_EQ(idAt(xr.allJnSlots, 0), 2005);
    EXPECT_EQ(SlotStore::widgetIn(find(xListed))->tag(), "fightskill");
}

TEST_F(SkillSlotDrag, ADeletedSkillGoesAndItsWidgetLastsTenSeconds) {
    MyRole& r = *m->role;
    // A listed skill: deleted, no statistic changes.
    engine::Object* w = SlotStore::widgetIn(find(listed(0)));
    engine::ObjectHandle gone = w->handle();
    engine::ui::UiSystem::ensure().layoutNow();
    const engine::Object* at = Pointer::objectAt(*Pointer::centerOf(del()));
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(at->path(), del());
    ASSERT_TRUE(drag(listed(0), del()));
    EXPECT_TRUE(r.allJnSlots.isEmpty(0));
    EXPECT_EQ(fighting(), (std::vector<int>{2001, 2002}));
    ASSERT_TRUE(gone.alive());
    EXPECT_FALSE(gone->activeSelf());
    EXPECT_EQ(gone->parent(), SlotStore::laJiTong());
    EXPECT_EQ(find(listed(0))->childCount(), 0);
    // Ten seconds of scaled time later it is destroyed.
    for (int i = 0; i < 9 * 64; ++i)
        engine.step(kFrame);
    EXPECT_TRUE(gone.alive()) << "after 9 s";
    for (int i = 0; i < 2 * 64; ++i)
        engine.step(kFrame);
    EXPECT_FALSE(gone.alive()) << "after 11 s";

    // An active skill: deleted and recomputed without it.
    ASSERT_TRUE(drag(active(1), del()));
    EXPECT_TRUE(r.jnSlots.isEmpty(1));
    EXPECT_EQ(fighting(), (std::vector<int>{2001}));
    int listedLeft = 0;
    for (int i = 0; i < r.allJnSlots.size(); ++i)
        listedLeft += r.allJnSlots.contents(i) != nullptr ? 1 : 0;
    EXPECT_EQ(listedLeft, 1) << "what a save reads";
}

TEST_F(SkillSlotDrag, DuringADragTheSkillIsCountedInItsSlot) {
    MyRole& r = *m->role;
    const std::string w = SlotStore::widgetIn(find(active(0)))->path();
    ASSERT_TRUE(Pointer::moveTo(w));
    Pointer::press();
    engine.step(kFrame);
    ASSERT_TRUE(Pointer::moveTo(listed(6)));
    engine.step(kFrame);
    ASSERT_TRUE(DragSkillCtrl::drag.draggedPlace().has_value());
    EXPECT_EQ(DragSkillCtrl::drag.draggedPlace()->slots, &r.jnSlots);
    EXPECT_EQ(DragSkillCtrl::drag.draggedPlace()->index, 0);
    EXPECT_EQ(DragSkillCtrl::drag.draggedFrom(), find(active(0)));
    EXPECT_NE(DragSkillCtrl::drag.draggedWidget(), nullptr);
    EXPECT_EQ(r.jnSlots.contents(0)->itemId, 2001) << "a save reads it there";
    Pointer::release();
    engine.step(kFrame);
    EXPECT_EQ(idAt(r.allJnSlots, 6), 2001);
    EXPECT_EQ(DragSkillCtrl::drag.draggedWidget(), nullptr);
}

}  // namespace
