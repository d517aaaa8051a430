// Instant comprehension of an immortal: a bag manual of a skill the person lacks goes to the
// comprehension slot and is learned at once into the first free active slot, on a member built by
// the cave builder from the real scene and templates.
#include <gtest/gtest.h>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "battles/FightSkillCtrl.h"
#include "support/SiteScene.h"

namespace {

// Checks where a skill manual ends up when an immortal comprehends it instantly: bag,
// comprehension slot (lingWuSlot), active slots (jnSlots) or skill list (allJnSlots). The tests
// build a member first, put manuals straight into its slots, call lingWu_xianRen or
// getBookFromBag, and read the slots back. A fetched manual leaves the bag for the comprehension
// slot, and a learned one moves on to the first free active slot if there is one. Each call of
// immortal() builds a site of its own, so blocks within one test share no slots.
class LingWu : public site_test::SiteScene {
protected:
    // An immortal of level `level` (its skill slots follow the level).
    MyRoleCtrl0* immortal(int level = 10) {
        // The counter gives every call a new site id, so a test can build several immortals
        // without their records meeting.
        auto zm = record(ZongMen::kCave, "df" + std::to_string(++sites_), 1);
        // Level and recomputed figures go in before the build. The tests rely on level 10 giving
        // three active slots and level 2 giving one.
        zm->roleList[0]->level = level;
        zm->roleList[0]->resetShuXingByLevel000();
        ZongMenCtrl* c = build(zm);
        EXPECT_NE(c, nullptr);
        // ASSERT_NE cannot stand in a function that returns a value, so a failed build is only
        // recorded and null is returned.
        return c && !c->roleCtrlList.empty() ? c->roleCtrlList.front().get() : nullptr;
    }
    static AnyItem manual(int id, int pinZhi = 1, int maxjingyan = 1000) {
        FightSkill2 f;
        f.itemType = MyItem::kSkill;
        f.itemId = id;
        f.pinZhi = pinZhi;
        f.maxjingyan = maxjingyan;
        // 7 is neither 0 nor the maximum, and the learned mark starts set, so a test can see each
        // of them being changed.
        f.currentjingyan = 7;
        f.isLearned = true;
        return AnyItem(std::move(f));
    }
    static const FightSkill2* skillAt(const ItemSlots& slots, int i) {
        return itemCast<FightSkill2>(slots.contents(i));
    }
    int sites_ = 0;
};

TEST_F(LingWu, ABagManualIsLearnedAtOnceIntoTheFirstFreeActiveSlot) {
    MyRoleCtrl0* a = immortal();
    MyRole& r = *a->role;
    ASSERT_EQ(r.maxFightSkillCount, 3);
    // Slot 2 rather than 0, so the search has to pass empty bag slots.
    r.bag.slots.put(2, manual(2005));
    EXPECT_TRUE(a->lingWu_xianRen());
    EXPECT_EQ(r.bag.slots.contents(2), nullptr);
    const FightSkill2* s = skillAt(r.jnSlots, 0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->itemId, 2005);
    EXPECT_FALSE(s->isLearned) << "the fetch clears the learned mark";
    EXPECT_EQ(s->currentjingyan, 1000) << "full experience (no icon table to reset it)";
    EXPECT_TRUE(r.lingWuSlot.isEmpty(0));
    EXPECT_EQ(r.allJnSlots.contents(0), nullptr) << "the skill list only serves as a capacity test";
}

TEST_F(LingWu, AKnownSkillIsPassedByButAnotherQualityIsTaken) {
    MyRoleCtrl0* a = immortal();
    MyRole& r = *a->role;
    // A skill counts as known by id and quality together: 2005 of quality 1 is active, so bag slot
    // 0 is passed over and 2005 of quality 2 in slot 1 is fetched.
    r.jnSlots.put(0, manual(2005, 1));
    r.bag.slots.put(0, manual(2005, 1));
    r.bag.slots.put(1, manual(2005, 2));
    FightSkill2* fetched = a->getBookFromBag();
    ASSERT_NE(fetched, nullptr);
    EXPECT_EQ(fetched->pinZhi, 2);
    // The fetch alone takes the experience from 7 to 0; filling it up is left to lingWu_xianRen.
    EXPECT_EQ(fetched->currentjingyan, 0);
    EXPECT_NE(r.bag.slots.contents(0), nullptr) << "the known one stays in the bag";
    EXPECT_EQ(r.bag.slots.contents(1), nullptr);
}

TEST_F(LingWu, NothingToLearnOrNoRoom) {
    {
        SCOPED_TRACE("no manual in the bag but one already known");
        MyRoleCtrl0* a = immortal();
        MyRole& r = *a->role;
        // The known copy is in the skill list here, not in an active slot; either place makes the
        // skill known.
        r.allJnSlots.put(0, manual(2010));
        r.bag.slots.put(0, manual(2010));
        EXPECT_FALSE(a->lingWu_xianRen());
        EXPECT_NE(r.bag.slots.contents(0), nullptr) << "nothing changes";
        EXPECT_TRUE(r.lingWuSlot.isEmpty(0));
    }
    {
        SCOPED_TRACE("the skill list is full: the manual waits in the comprehension slot");
        MyRoleCtrl0* a = immortal();
        MyRole& r = *a->role;
        // The filler ids start at 3000, so none of them makes manual 2011 a known skill.
        for (int i = 0; i < r.allJnSlots.size(); ++i)
            ASSERT_TRUE(r.allJnSlots.put(i, manual(3000 + i)));
        r.bag.slots.put(0, manual(2011));
        EXPECT_FALSE(a->lingWu_xianRen());
        const FightSkill2* waiting = skillAt(r.lingWuSlot, 0);
        ASSERT_NE(waiting, nullptr);
        EXPECT_EQ(waiting->itemId, 2011);
        // The experience is already full although the call returned false, so a full skill list
        // stops the learning but not the filling.
        EXPECT_EQ(waiting->currentjingyan, waiting->maxjingyan);
    }
    {
        SCOPED_TRACE("every active slot taken: learned, but it stays where it is");
        MyRoleCtrl0* a = immortal(2);
        MyRole& r = *a->role;
        ASSERT_EQ(r.maxFightSkillCount, 1);
        r.jnSlots.put(0, manual(2001));
        r.bag.slots.put(0, manual(2012));
        // True means learned, not moved: the single active slot still holds 2001.
        EXPECT_TRUE(a->lingWu_xianRen());
        EXPECT_EQ(skillAt(r.lingWuSlot, 0)->itemId, 2012);
        EXPECT_EQ(skillAt(r.jnSlots, 0)->itemId, 2001);
    }
}

TEST_F(LingWu, AnOccupiedComprehensionSlotIsLearnedFirst) {
    MyRoleCtrl0* a = immortal();
    MyRole& r = *a->role;
    r.lingWuSlot.put(0, manual(2020));
    r.bag.slots.put(0, manual(2021));
    EXPECT_TRUE(a->lingWu_xianRen());
    EXPECT_EQ(skillAt(r.jnSlots, 0)->itemId, 2020);
    EXPECT_NE(r.bag.slots.contents(0), nullptr) << "the bag manual waits for the next call";
    EXPECT_TRUE(a->lingWu_xianRen());
    EXPECT_EQ(skillAt(r.jnSlots, 1)->itemId, 2021);
}

TEST_F(LingWu, ASkillWithAnIconOfItsOwnStartsItsStudyAfresh) {
    MyRoleCtrl0* a = immortal();
    MyRole& r = *a->role;
    // Only 2006 gets an icon, so 2007 shows the other case in the same test: 0 against 1000. No
    // other test in this file uses 2006, so the entry in this static map cannot change their
    // figures.
    FightSkillCtrl::skillIconsMap[2006] = engine.createObject("icon2006")->handle();
    r.bag.slots.put(0, manual(2006));
    r.bag.slots.put(1, manual(2007));
    EXPECT_TRUE(a->lingWu_xianRen());
    EXPECT_TRUE(a->lingWu_xianRen());
    EXPECT_EQ(skillAt(r.jnSlots, 0)->currentjingyan, 0);
    EXPECT_EQ(skillAt(r.jnSlots, 1)->currentjingyan, 1000);
    EXPECT_FALSE(skillAt(r.jnSlots, 0)->isLearned) << "the instant form never marks it";
}

}  // namespace
