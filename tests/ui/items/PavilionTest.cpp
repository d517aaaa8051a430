// The scripture pavilion on the real scene: filing for the player and a computer sect, choosing a
// manual for a disciple, and the manual drag between the pavilion and a disciple's comprehension
// slot, by pointer events on the real windows.
#include <gtest/gtest.h>

#include <string>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiSystem.h"
#include "support/CapturedTips.h"
#include "support/SiteScene.h"
#include "support/SkillPanel.h"
#include "ui/items/CangJingGeCtrl.h"
#include "ui/items/DragShouLuCtrl.h"
#include "ui/items/SlotStore.h"
#include "ui/items/ZmCkCtrl.h"

namespace {

using engine::ui::Pointer;
using Kind = SlotWidgetDrag::Landing::Kind;

// Each call draws a new serial, so two manuals with the same id can still be told apart by id0.
// With maxjingyan at 200 the bar's values are easy to work out: 50 studied leaves 0.75.
FightSkill2 manual(int id, int pinZhi = 2) {
    FightSkill2 f;
    f.itemType = MyItem::kSkill;
    f.itemId = id;
    f.pinZhi = pinZhi;
    f.itemName = "功法" + std::to_string(id);
    f.maxjingyan = 200;
    return MyItem::withNewSerial(std::move(f));
}

// Builds sects with their real windows and turns slot numbers into object paths, so that the tests
// can drag by pointer and then compare the slots' records with what the windows show.
class Pavilion : public site_test::SiteScene {
protected:
    // A sect with one member; the player's pavilion lies left, the member's skill panel right.
    ZongMenCtrl* sect(bool player, const std::string& id) {
        // The record is completed before build makes the controllers and windows from it. isPlayer
        // and isAi are set as opposites, so a sect is one or the other.
        auto zm = record(ZongMen::kSect, id, 1);
        zm->isPlayer = player;
        zm->isAi = !player;
        MyRole& r = *zm->roleList.front();
        r.maxFightSkillCount = 3;
        ZongMenCtrl* c = build(zm);
        return c;
    }
    static MyRoleCtrl0* member(ZongMenCtrl* c) { return c->roleCtrlList.front().get(); }
    static ItemSlots& cjg(ZongMenCtrl* c) { return c->myZm->cjg.slots; }
    // Opens the pavilion at x and the member's skill panel with its list at x2.
    void open(ZongMenCtrl* c, float x, float x2) {
        // A pointer gesture needs both ends on screen, so a drag test calls this first. The two
        // panels need different x values, or one would cover the other.
        engine::Object* w = &c->cangJingGeCtrl->object();
        w->setLocalPosition({x, 0.0f, 0.0f});
        CangJingGeCtrl::show(c);
        engine::Object* jn = member(c)->jiNengs.get();
        jn->setLocalPosition({x2, 0.0f, 0.0f});
        testing_support::showSkillPanel(jn);
    }
    // The number in gz_ is the slot's index in the record, which lets a test use one index for
    // both the data and the window.
    static std::string pavilionSlot(ZongMenCtrl* c, int i) {
        return c->cangJingGeCtrl->object().path() + "/m1/gzs/gz_" + std::to_string(i);
    }
    static std::string studySlot(ZongMenCtrl* c) { return member(c)->jnLingWuIngGz->path(); }
    // The widget in a slot by path, for pointer gestures.
    std::string widget(const std::string& slot) {
        engine::Object* w = SlotStore::widgetIn(find(slot));
        // An empty slot gives a path ending in "(none)" and not a null access, so a drag that
        // expected a manual there names the slot it missed.
        return w ? w->path() : slot + "/(none)";
    }
    // Drags the widget in `from` onto `to` (the widget in it, or the slot).
    bool drag(const std::string& from, const std::string& to) {
        // A filled slot is covered by its widget, so the widget is what the pointer has to hit.
        // This also picks the case: a drop on a widget can swap, a drop on an empty slot can move.
        engine::Object* t = SlotStore::widgetIn(find(to));
        // The result says that the gesture was carried out, not that the manual moved. A refused
        // drop also returns true, so the tests check the slots afterwards.
        const bool ok = Pointer::drag(widget(from), t ? t->path() : to);
        // A frame is run so that the slots and widgets have settled before the caller looks at
        // them.
        engine.step(kFrame);
        return ok;
    }
    static float bar(ZongMenCtrl* c) {
        // The bar is a sibling of the comprehension slot and not its child, hence the step up to
        // the parent.
        engine::Object* b = member(c)->jnLingWuIngGz->parent()->find("bar");
        return b->getComponent<engine::ui::Image>()->fillAmount();
    }
    // Null when nothing is being studied. The pointer leads to the item in the slot itself, so
    // tests also write progress through it.
    static FightSkill2* studied(ZongMenCtrl* c) {
        return itemCast<FightSkill2>(member(c)->role->lingWuSlot.itemAt(0));
    }
};

TEST_F(Pavilion, FilingForThePlayerAndAComputerSect) {
    testing_support::CapturedTips tips;
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player ? "player" : "computer");
        // The recorder is shared by both rounds, so the player's messages must not be counted for
        // the computer's sect.
        tips.tips.clear();
        ZongMenCtrl* c = sect(player, player ? "p" : "c");
        ItemSlots& ck = c->myZm->zongMenStore.slots;
        ck.put(2, AnyItem(manual(2005)));
        // The widget is fetched after put, since it is the filled slot's child.
        engine::Object* w = c->zmCkCtrl->gzs->find("gz_2")->child(0);
        ASSERT_TRUE(CangJingGeCtrl::shouLu(c, w));
        EXPECT_TRUE(ck.isEmpty(2));
        ASSERT_NE(cjg(c).itemAt(0), nullptr);
        // The manual came from warehouse slot 2 and lands in the first free pavilion slot, 0, so
        // the index is not carried over.
        EXPECT_EQ(cjg(c).itemAt(0)->itemId, 2005);
        engine::Object* filed = c->cangJingGeCtrl->object().find("m1/gzs/gz_0")->child(0);
        EXPECT_EQ(filed->tag(), "shoulubook");
        // The drag component is expected for both sects; what differs is whether it is enabled, as
        // the check below shows.
        EXPECT_NE(filed->getComponent<DragShouLuCtrl>(), nullptr);
        EXPECT_FALSE(filed->find("nums")->activeSelf());
        EXPECT_EQ(filed->getComponent<DragShouLuCtrl>()->enabled(), player) << "only the player's own";

        // Full: the manual stays in the warehouse; only the player hears of it.
        for (int i = 1; i < cjg(c).size(); ++i)
            cjg(c).put(i, AnyItem(manual(2010 + i)));
        ck.put(4, AnyItem(manual(2006)));
        EXPECT_FALSE(CangJingGeCtrl::shouLu(c, c->zmCkCtrl->gzs->find("gz_4")->child(0)));
        // The same refusal through the other entry, which takes the slots and an index in place of
        // a widget. The two attempts are why two messages are expected for the player.
        EXPECT_FALSE(c->pavilionPanel()->shouLu(*c, ck, 4));
        EXPECT_NE(ck.itemAt(4), nullptr);
        if (player) {
            ASSERT_EQ(tips.tips.size(), 2u);
            EXPECT_EQ(tips.tips[0], (std::pair<std::string, std::string>{"收录失败", "藏经阁已经满了"}));
        } else {
            EXPECT_TRUE(tips.tips.empty());
        }
        // A missing sect or widget is answered with false. This comes after the messages were
        // counted, so it makes no statement about them.
        EXPECT_FALSE(CangJingGeCtrl::shouLu(nullptr, w));
        EXPECT_FALSE(CangJingGeCtrl::shouLu(c, nullptr));
    }
}

TEST_F(Pavilion, ADiscipleIsGivenTheFirstManualItLacksByIdAndQuality) {
    ZongMenCtrl* c = sect(false, "c");
    MyRoleCtrl0* m = member(c);
    MyRole& r = *m->role;
    // The disciple already knows 2001 at quality 2. The rows below play on this pair: the same id
    // at quality 3 still counts as lacking.
    r.allJnSlots.put(0, AnyItem(manual(2001, 2)));
    // A skill in a locked active slot does not count.
    r.jnSlots.put(4, AnyItem(manual(2004, 1)));
    // The slot is filled first and locked afterwards. The last row shows the effect: 2004 at
    // quality 1 is handed out although it lies in this slot.
    r.jnSlots.setLocked(4, true);
    struct Row {
        std::vector<std::pair<int, int>> pavilion;
        int id;  // 0: none handed out
        int pinZhi;
        int emptied;  // the slot the manual left
    };
    // In the first row slot 0 holds the known 2001 at quality 2 and is passed over, so 2003 is
    // taken from slot 1. In the third row nothing unknown is left, and in the fourth the pavilion
    // is empty; both give null.
    for (const Row& row : {Row{{{2001, 2}, {2003, 1}}, 2003, 1, 1}, Row{{{2001, 2}, {2001, 3}}, 2001, 3, 1},
                           Row{{{2001, 2}}, 0, 0, -1}, Row{{}, 0, 0, -1}, Row{{{2004, 1}}, 2004, 1, 0}}) {
        SCOPED_TRACE(row.id);
        // getOne changes the pavilion, the comprehension slot and the bar, so all three are put
        // back before each row.
        for (int i = 0; i < cjg(c).size(); ++i)
            cjg(c).take(i);
        r.lingWuSlot.take(0);
        // Starting from 0 makes the later 1.0 proof that getOne filled the bar, and the 0 of the
        // empty-handed rows proof that it left it alone.
        CangJingGeCtrl::setBar(m->jnLingWuIngGz.get(), 0.0f);
        for (size_t i = 0; i < row.pavilion.size(); ++i)
            cjg(c).put(static_cast<int>(i), AnyItem(manual(row.pavilion[i].first, row.pavilion[i].second)));
        const FightSkill2* got = CangJingGeCtrl::getOne(*m);
        if (row.id == 0) {
            EXPECT_EQ(got, nullptr);
            EXPECT_EQ(bar(c), 0.0f);
            continue;
        }
        ASSERT_NE(got, nullptr);
        // The result is the item in the slot and not a copy, so a caller that changes it changes
        // what is being studied.
        EXPECT_EQ(got, studied(c)) << "the manual in the comprehension slot";
        EXPECT_EQ(got->itemId, row.id);
        EXPECT_EQ(got->pinZhi, row.pinZhi);
        EXPECT_EQ(got->currentjingyan, 0);
        EXPECT_FALSE(got->isLearned);
        EXPECT_EQ(bar(c), 1.0f);
        EXPECT_TRUE(cjg(c).isEmpty(row.emptied)) << "left empty until the next compaction";
        EXPECT_EQ(CangJingGeCtrl::getOne(*m), nullptr) << "the comprehension slot is taken";
    }
}

TEST_F(Pavilion, TheBarShowsTheShareStillToStudy) {
    struct Row {
        int current;
        int max;
        float fill;
    };
    // The fill is the share left: (200 - 50) / 200 = 0.75. Progress beyond the maximum stops at 0
    // and does not turn negative, and a maximum of 0 or less gives 0 without a division deciding
    // the result.
    for (const Row& r : {Row{0, 200, 1.0f}, Row{50, 200, 0.75f}, Row{200, 200, 0.0f}, Row{300, 200, 0.0f},
                         Row{5, 0, 0.0f}, Row{5, -10, 0.0f}}) {
        FightSkill2 f = manual(2001);
        f.currentjingyan = r.current;
        f.maxjingyan = r.max;
        EXPECT_FLOAT_EQ(CangJingGeCtrl::barFill(&f), r.fill) << r.current << "/" << r.max;
    }
    // No manual in the slot reads as an empty bar, the same as one that is fully studied.
    EXPECT_EQ(CangJingGeCtrl::barFill(nullptr), 0.0f);
}

// Checks the drop rule as a plain function of origin tag, landing kind and slot tag, without a
// scene. A change to the rules should start with a row here; the drag tests below follow a few of
// them through real windows.
TEST(ManualDragTable, EveryRow) {
    using R = DragShouLuCtrl::Rule;
    struct Row {
        const char* origin;
        Kind target;
        const char* slot;
        R rule;
    };
    // The two flags say whose progress starts over: first the dragged manual's, then the displaced
    // one's. In both cases it is the manual that leaves the comprehension slot. The last number is
    // the bar's new fill; the rows that stay inside the pavilion have -1 there, which is no fill
    // at all.
    const Row rows[] = {
        {"lingwugz", Kind::Widget, "cjggz", {R::Swap, true, false, 1.0f}},
        {"cjggz", Kind::Widget, "cjggz", {R::Swap, false, false, -1.0f}},
        {"cjggz", Kind::Widget, "lingwugz", {R::Swap, false, true, 1.0f}},
        {"cjggz", Kind::EmptySlot, "lingwugz", {R::Move, false, false, 1.0f}},
        {"lingwugz", Kind::EmptySlot, "cjggz", {R::Move, true, false, 0.0f}},
        {"cjggz", Kind::EmptySlot, "cjggz", {R::Move, false, false, -1.0f}},
        // Everything else goes back.
        {"lingwugz", Kind::EmptySlot, "lingwugz", {}},
        {"lingwugz", Kind::Widget, "lingwugz", {}},
        {"cjggz", Kind::FullSlot, "cjggz", {}},
        {"cjggz", Kind::Foreign, "ckgz", {}},
        {"cjggz", Kind::EmptySlot, "ckgz", {}},
        {"cjggz", Kind::EmptySlot, "baggz", {}},
        {"cjggz", Kind::Nothing, "", {}},
        {"ckgz", Kind::EmptySlot, "cjggz", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.origin) + " -> " + r.slot + " " + std::to_string(r.target));
        EXPECT_EQ(DragShouLuCtrl::rule(r.origin, r.target, r.slot), r.rule);
    }
}

TEST_F(Pavilion, ManualsMoveBetweenThePavilionAndTheComprehensionSlotByDrag) {
    ZongMenCtrl* c = sect(true, "p");
    ItemSlots& p = cjg(c);
    p.put(0, AnyItem(manual(2001)));
    p.put(1, AnyItem(manual(2002)));
    open(c, 420.0f, 0.0f);
    // Manual 2001 is followed by its serial from here on: from slot 0 to study, to slot 5, back to
    // study and on to slot 1. An equal id alone would not show that it is the same item.
    const int first = p.itemAt(0)->id0;

    // Into the empty comprehension slot: the bar full.
    ASSERT_TRUE(drag(pavilionSlot(c, 0), studySlot(c)));
    ASSERT_NE(studied(c), nullptr);
    EXPECT_EQ(studied(c)->id0, first);
    EXPECT_TRUE(p.isEmpty(0));
    EXPECT_EQ(bar(c), 1.0f);
    // While a manual is dragged a placeholder fills its slot. If it stayed behind, the slot would
    // look occupied although its record is empty.
    EXPECT_EQ(find(pavilionSlot(c, 0))->childCount(), 0) << "the placeholder went home";

    // Half studied, back to an empty pavilion slot: it starts over and the bar reads empty.
    studied(c)->currentjingyan = 100;
    // Both traces of study are set by hand, so that the checks after the drop can tell whether
    // each was cleared.
    studied(c)->isLearned = true;
    ASSERT_TRUE(drag(studySlot(c), pavilionSlot(c, 5)));
    const auto* back = itemCast<FightSkill2>(p.itemAt(5));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->currentjingyan, 0);
    EXPECT_FALSE(back->isLearned);
    // Nothing is being studied any more, so the bar is empty, although the manual itself has its
    // whole course ahead of it again.
    EXPECT_EQ(bar(c), 0.0f);
    EXPECT_TRUE(member(c)->role->lingWuSlot.isEmpty(0));

    // A pavilion manual onto the manual being studied swaps them; the one going back starts over.
    ASSERT_TRUE(drag(pavilionSlot(c, 5), studySlot(c)));
    // Progress on the manual that will be displaced, not on the one being dragged; its reset is
    // checked in pavilion slot 1.
    studied(c)->currentjingyan = 120;
    ASSERT_TRUE(drag(pavilionSlot(c, 1), studySlot(c)));
    EXPECT_EQ(studied(c)->itemId, 2002);
    ASSERT_NE(p.itemAt(1), nullptr);
    EXPECT_EQ(p.itemAt(1)->id0, first);
    EXPECT_EQ(itemCast<FightSkill2>(p.itemAt(1))->currentjingyan, 0);
    EXPECT_EQ(bar(c), 1.0f);

    // The same swap from the comprehension slot's side.
    studied(c)->currentjingyan = 80;
    // Writing the progress directly does not move the bar, so it is set to match: (200 - 80) / 200
    // = 0.6. The 1.0 expected after the swap can then come only from the drop.
    CangJingGeCtrl::setBar(member(c)->jnLingWuIngGz.get(), 0.6f);
    ASSERT_TRUE(drag(studySlot(c), pavilionSlot(c, 1)));
    EXPECT_EQ(studied(c)->id0, first);
    EXPECT_EQ(itemCast<FightSkill2>(p.itemAt(1))->itemId, 2002);
    EXPECT_EQ(itemCast<FightSkill2>(p.itemAt(1))->currentjingyan, 0);
    EXPECT_EQ(bar(c), 1.0f);

    // Inside the pavilion: a move and a swap.
    ASSERT_TRUE(drag(pavilionSlot(c, 1), pavilionSlot(c, 7)));
    EXPECT_EQ(p.itemAt(7)->itemId, 2002);
    // Slot 3 is filled so that the second drag meets a widget at slot 7 and swaps, where the first
    // met an empty slot and moved.
    p.put(3, AnyItem(manual(2009)));
    ASSERT_TRUE(drag(pavilionSlot(c, 3), pavilionSlot(c, 7)));
    EXPECT_EQ(p.itemAt(7)->itemId, 2009);
    EXPECT_EQ(p.itemAt(3)->itemId, 2002);

    // Over nothing: back to its slot.
    Pointer::dragTo(widget(pavilionSlot(c, 3)), {900.0f, 500.0f});
    engine.step(kFrame);
    EXPECT_EQ(p.itemAt(3)->itemId, 2002);
    // The record and the window are checked separately: the item must still be in the slot, and
    // its widget must hang under it again.
    EXPECT_EQ(SlotStore::widgetIn(find(pavilionSlot(c, 3)))->parent(), find(pavilionSlot(c, 3)));
    // drag is static and shared by the widgets, so a leftover here would reach into the next
    // gesture.
    EXPECT_EQ(DragShouLuCtrl::drag.draggedWidget(), nullptr);

    // The window's close button, and the main bar's toggle.
    engine::Object& window = c->cangJingGeCtrl->object();
    ASSERT_TRUE(Pointer::click(window.path() + "/header/btn_gb"));
    EXPECT_FALSE(window.activeSelf());
    CangJingGeCtrl::show(c);
    EXPECT_TRUE(window.activeSelf());
}

TEST_F(Pavilion, DuringADragTheManualIsCountedInItsSlot) {
    ZongMenCtrl* c = sect(true, "p");
    cjg(c).put(2, AnyItem(manual(2001)));
    open(c, 420.0f, 0.0f);
    const std::string w = widget(pavilionSlot(c, 2));
    // The drag is made from single pointer steps, because the state to be checked exists only
    // between press and release.
    ASSERT_TRUE(Pointer::moveTo(w));
    Pointer::press();
    engine.step(kFrame);
    ASSERT_TRUE(Pointer::moveTo(studySlot(c)));
    engine.step(kFrame);
    ASSERT_NE(DragShouLuCtrl::drag.draggedWidget(), nullptr);
    // While the widget follows the pointer, the origin slot and index stay known; this is what
    // allows the manual to be counted there.
    EXPECT_EQ(DragShouLuCtrl::drag.draggedFrom(), find(pavilionSlot(c, 2)));
    ASSERT_TRUE(DragShouLuCtrl::drag.draggedPlace().has_value());
    EXPECT_EQ(DragShouLuCtrl::drag.draggedPlace()->slots, &cjg(c));
    EXPECT_EQ(DragShouLuCtrl::drag.draggedPlace()->index, 2);
    // The placeholder stands in the slot in place of the widget for as long as the drag lasts.
    EXPECT_EQ(find(pavilionSlot(c, 2))->child(0)->name(), "gzlock");
    c->myZm->cjg.saveSlots();
    // Exactly one: a save during a drag must neither lose the manual nor count it twice.
    ASSERT_EQ(c->myZm->cjg.list.size(), 1u) << "a save counts it where it came from";
    EXPECT_EQ(c->myZm->cjg.list[0].itemId, 2001);
    // The pointer is still over the comprehension slot, so letting go completes an ordinary move,
    // and the dragged place is empty afterwards.
    Pointer::release();
    engine.step(kFrame);
    EXPECT_NE(studied(c), nullptr);
    EXPECT_EQ(DragShouLuCtrl::drag.draggedPlace(), std::nullopt);
}

TEST_F(Pavilion, ARivalsPavilionIsShownButItsManualsStay) {
    ZongMenCtrl* own = sect(true, "p");
    ZongMenCtrl* rival = sect(false, "r");
    cjg(rival).put(0, AnyItem(manual(2007)));
    cjg(own).put(0, AnyItem(manual(2008)));
    open(own, 420.0f, 0.0f);
    // The rival's window over the player's; the player's disciple's panel stays on the right.
    rival->cangJingGeCtrl->object().setLocalPosition({420.0f, 0.0f, 0.0f});
    // Both pavilion windows lie at the same spot, so the order of the two calls matters: the
    // rival's is shown last because it is the one the pointer must reach. Further down the order
    // is reversed for the player's.
    CangJingGeCtrl::show(own);
    CangJingGeCtrl::show(rival);
    engine::ui::UiSystem::ensure().layoutNow();
    ASSERT_TRUE(drag(pavilionSlot(rival, 0), studySlot(own))) << "the gesture reached both slots";
    EXPECT_NE(cjg(rival).itemAt(0), nullptr) << "its manual cannot be picked up";
    EXPECT_EQ(studied(own), nullptr);

    // Nor does a manual of the player's go into the rival's pavilion.
    own->myZm->roleList.front()->lingWuSlot.put(0, AnyItem(manual(2008, 4)));
    engine.step(kFrame);
    ASSERT_TRUE(drag(studySlot(own), pavilionSlot(rival, 4)));
    EXPECT_NE(studied(own), nullptr) << "back in the comprehension slot";
    EXPECT_TRUE(cjg(rival).isEmpty(4));

    // A drop on the comprehension manual of a disciple whose manual drag is off goes back too.
    CangJingGeCtrl::show(rival);
    CangJingGeCtrl::show(own);
    // By the table alone this drop would be a swap, a pavilion manual onto a studied one. It has
    // to be refused because the target belongs to the rival's disciple.
    MyRoleCtrl0* other = member(rival);
    other->role->lingWuSlot.put(0, AnyItem(manual(2009)));
    // The other disciple's panel is about to take the same place, so this one is hidden to keep it
    // out of the pointer's way.
    member(own)->jiNengs->setActive(false);
    engine::Object* jn = other->jiNengs.get();
    jn->setLocalPosition({0.0f, 0.0f, 0.0f});
    testing_support::showSkillPanel(jn);
    ASSERT_TRUE(drag(pavilionSlot(own, 0), other->jnLingWuIngGz->path()));
    // Both ends are checked: the dragged manual is back in its slot and the one under study was
    // not displaced.
    EXPECT_EQ(cjg(own).itemAt(0)->itemId, 2008);
    EXPECT_EQ(itemCast<FightSkill2>(other->role->lingWuSlot.itemAt(0))->itemId, 2009);
}

}  // namespace
