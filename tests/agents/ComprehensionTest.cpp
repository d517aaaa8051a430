// Comprehension over frames on the real scene: the fetch at the pavilion building, the study at the
// training room, the learnt skill, the manual's way back; a full skill list, a full pavilion, an
// empty one, a manual that needs no study; the city form and the select button.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "agents/AgentWorld.h"
#include "battles/FightSkillCtrl.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "records/MyTime.h"
#include "support/CapturedTips.h"
#include "support/SkillPanel.h"
#include "ui/items/CangJingGeCtrl.h"

namespace {

using agent_test::AgentWorld;

// Gives a manual as an item ready to put into a slot. The tests treat id and quality together as
// what a person knows: 2001 at quality 2 and 2001 at quality 1 count as two different things to
// learn. `maxjingyan` is the experience the study needs, so the smaller it is, the shorter the
// test.
AnyItem manual(int id, int pinZhi, int maxjingyan, int price = 100) {
    FightSkill2 f;
    f.newSerial();
    f.itemType = MyItem::kSkill;
    f.itemId = id;
    f.pinZhi = pinZhi;
    f.itemName = "功法" + std::to_string(id);
    f.maxjingyan = maxjingyan;
    f.itemPrice = price;
    return AnyItem(std::move(f));
}

// A borrowed pointer to the skill in slot `i`, null when no skill lies there. It looks at the
// slot's own item and not at a copy, so a test may hold it across steps and watch the experience
// grow, as long as the item stays in the slot.
const FightSkill2* skillAt(const ItemSlots& slots, int i) {
    return itemCast<FightSkill2>(slots.contents(i));
}

// Drives one person's comprehension work step by step and reads the result from the slots, the
// work record and the skill panel.
class Comprehension : public AgentWorld {
protected:
    // A sect member with `active` usable active skill slots.
    MyRoleCtrl0* disciple(const Site& s, int active = 1) {
        MyRoleCtrl0* m = addPerson(s);
        m->role->maxFightSkillCount = active;
        m->resetJiNengLan();
        m->role->myWork->status = 1;
        m->role->xg->xinQing = 1000;
        return m;
    }
    // Steps until `done` holds; the number of agent steps it took, or -1 past `limit`.
    template <class Pred>
    int stepsUntil(MyRoleCtrl0* m, Pred done, int limit) {
        // The predicate runs before the first step and once after each later one, so 0 means it
        // already held. Tests use this to record values inside it, getting one sample per step. A
        // person whose steps cannot be run also ends in -1, which is why callers check for >= 0.
        for (int n = 0; n <= limit; ++n) {
            if (done())
                return n;
            if (!runSteps(m))
                return -1;
        }
        return -1;
    }
    // Work type 9 is what the record shows once a work has ended, whether by learning or by
    // finding nothing.
    static bool idle(const MyRoleCtrl0* m) { return m->role->myWork->workType == 9; }
    // Stage 10 alone is left in the list. A fetch puts 54 in front of it, so this turns true when
    // the fetch is done and dropped.
    static bool studying(const MyRoleCtrl0* m) {
        const auto& g = m->role->myWork->gongXus;
        return g.size() == 1 && g[0] == 10;
    }
    // The share of the study still to do: 1 with no experience yet, falling towards 0.
    float bar(const MyRoleCtrl0* m) const {
        return m->jiNengs.get()->find("jnmb/lingwuing/bar")->getComponent<engine::ui::Image>()->fillAmount();
    }
    // The plain notices for the player (the debug log keeps them) while `fn` runs.
    template <class Fn>
    std::vector<std::string> notices(Fn&& fn) {
        // The level has to be lowered before `fn` runs, or the debug lines would not be there to
        // collect. The old one is put back before the lines are filtered.
        const engine::log::Level old = engine::log::minLevel();
        engine::log::setMinLevel(engine::log::Level::Debug);
        const std::vector<std::string> lines = logged(fn);
        engine::log::setMinLevel(old);
        std::vector<std::string> out;
        for (const std::string& l : lines) {
            // `rfind` with position 0 can match at the very start alone, so this is a prefix test
            // and other log lines drop out.
            if (l.rfind("本门弟子", 0) == 0)
                out.push_back(l);
        }
        return out;
    }
};

TEST_F(Comprehension, FromTheFetchAtThePavilionToALearntSkill) {
    Site sect = addSite(ZongMen::kSect, true);
    ItemSlots& cjg = sect.zm().cjg.slots;
    ASSERT_GE(cjg.size(), 3);
    // The first is known at its quality; the second is the same skill at another quality.
    cjg.put(1, manual(2001, 2, 2000));
    cjg.put(2, manual(2001, 1, 30));
    MyRoleCtrl0* m = disciple(sect);
    MyRole& r = *m->role;
    // Takes list slot 0, so the skill learnt later has to pass through slot 1, which is looked at
    // near the end.
    r.allJnSlots.put(0, manual(2001, 2, 2000));

    // With nothing in the comprehension slot the work gets two stages, the fetch and then the
    // study. With a manual already there it would be the study alone.
    m->setWorkTo(10);
    EXPECT_EQ(r.myWork->gongXus, (std::vector<int>{54, 10}));
    EXPECT_EQ(routeTarget(m), sect.room(&ZmNeiBuCtrl::zm_cangjingge));

    std::vector<int> progress;
    const auto said = notices([&] {
        EXPECT_GE(stepsUntil(
                      m,
                      [&] {
                          // Amounts of 0 are skipped, which leaves out the walk to the pavilion
                          // and the reset after the fetch. What remains is 4, 8, ... 100, one
                          // entry per working step. The 100 is seen because the change to the
                          // study comes a step after the amount is reached.
                          if (r.myWork->currentGongZuoLiang > 0)
                              progress.push_back(r.myWork->currentGongZuoLiang);
                          return studying(m);
                      },
                      400),
                  0);
    });
    // 4 a step at 60 frames a second (speed 4 x 1/60 x 60), up to the amount 100.
    ASSERT_FALSE(progress.empty());
    for (size_t i = 0; i < progress.size(); ++i)
        EXPECT_EQ(progress[i], 4 * static_cast<int>(i + 1));
    EXPECT_EQ(progress.back(), 100);
    EXPECT_EQ(said, (std::vector<std::string>{"本门弟子张三在藏经阁挑选了一本功法【功法2001】"}));
    const FightSkill2* studied = skillAt(r.lingWuSlot, 0);
    ASSERT_NE(studied, nullptr);
    EXPECT_EQ(studied->pinZhi, 1);
    // The fetch moves the manual out of its pavilion slot; it leaves no copy behind.
    EXPECT_EQ(cjg.contents(2), nullptr);
    EXPECT_NE(cjg.contents(1), nullptr) << "the known quality stays";
    EXPECT_EQ(routeTarget(m), sect.room(&ZmNeiBuCtrl::zm_liangongfang));
    EXPECT_EQ(r.myWork->currentGongZuoLiang, 0) << "the work was reset";
    EXPECT_EQ(bar(m), 1.0f) << "the bar is full";

    // One experience a step: 30 steps at the training room, then the learning step.
    std::vector<int> exp;
    ASSERT_GE(stepsUntil(
                  m,
                  [&] {
                      // The null check matters on the last call: by then learning has emptied the
                      // slot. Samples run from 1 to 30, and the 30 is recorded while the person is
                      // still at work, so exactly 30 entries also show that learning takes a step
                      // of its own.
                      if (const FightSkill2* f = skillAt(r.lingWuSlot, 0); f && f->currentjingyan > 0) {
                          exp.push_back(f->currentjingyan);
                          // With 30 needed, 10 experience gives 1 - 10/30, about 0.67, and 30
                          // gives 0.
                          EXPECT_FLOAT_EQ(bar(m), 1.0f - static_cast<float>(f->currentjingyan) / 30.0f);
                          EXPECT_EQ(r.myWork->currentGongZuoLiang, f->currentjingyan);
                          EXPECT_EQ(r.myWork->gongZuoLiangMax, 30);
                      }
                      return idle(m);
                  },
                  400),
              0);
    ASSERT_EQ(exp.size(), 30u);
    EXPECT_EQ(exp.back(), 30);

    // The learnt skill: a copy of its own, in the first free active slot; the list slot it
    // passed through is free again.
    const FightSkill2* learnt = skillAt(r.jnSlots, 0);
    ASSERT_NE(learnt, nullptr);
    EXPECT_EQ(learnt->itemId, 2001);
    EXPECT_EQ(learnt->pinZhi, 1);
    EXPECT_FALSE(learnt->isLearned);
    EXPECT_EQ(learnt->currentjingyan, 0);
    EXPECT_EQ(r.allJnSlots.contents(1), nullptr);
    // The manual went back to the first free pavilion slot, not the one it came from.
    EXPECT_TRUE(r.lingWuSlot.isEmpty(0));
    // Slot 0 was empty from the start, as the two manuals were put into 1 and 2.
    const FightSkill2* back = skillAt(cjg, 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->pinZhi, 1);
    EXPECT_FALSE(back->isLearned);
    EXPECT_EQ(back->currentjingyan, 0);
    // Different serials: the skill and the returned manual are two items, so a change to one
    // cannot show in the other.
    EXPECT_NE(back->id0, learnt->id0);
    EXPECT_EQ(cjg.contents(2), nullptr);
    // A skill widget in the active slot of the panel.
    const engine::Object* slot = m->jiNengs.get()->find("jns")->child(0);
    bool widget = false;
    for (int i = 0; i < slot->childCount(); ++i)
        widget = widget || slot->child(i)->tag() == "fightskill";
    EXPECT_TRUE(widget);
}

TEST_F(Comprehension, StudyCountsAgentStepsWhateverTheGameSpeed) {
    for (const float scale : {1.0f, 3.0f, 5.0f}) {
        SCOPED_TRACE(scale);
        engine::Time::setTimeScale(scale);
        // The player's: a computer sect's daily draw may end any work.
        Site sect = addSite(ZongMen::kSect, true);
        // No active slots, so the learnt skill has to stay in the list, where the last check looks
        // for it.
        MyRoleCtrl0* m = disciple(sect, 0);
        m->role->lingWuSlot.put(0, manual(2005, 2, 2000));
        m->setWorkTo(10);
        EXPECT_EQ(m->role->myWork->gongXus, (std::vector<int>{10}));
        const FightSkill2* f = skillAt(m->role->lingWuSlot, 0);
        // Waits out the walk first, so that the count below begins at experience 1 and holds study
        // steps alone.
        ASSERT_GE(stepsUntil(
                      m, [&] { return f->currentjingyan > 0; }, 200),
                  0);
        EXPECT_EQ(f->currentjingyan, 1);
        // From 1 to 2000 is 1999 steps, and one more learns the skill. The wait asks for `idle`
        // and not for `f`, whose item leaves the slot in that last step.
        EXPECT_EQ(stepsUntil(
                      m, [&] { return idle(m); }, 3000),
                  2000)
            << "1999 more steps, then learning";
        EXPECT_NE(skillAt(m->role->allJnSlots, 0), nullptr) << "no active slot: the list keeps it";
    }
}

TEST_F(Comprehension, AFullSkillListLeavesTheManualLearnedAndBlocksTheWork) {
    Site sect = addSite(ZongMen::kSect, false);
    MyRoleCtrl0* m = disciple(sect);
    MyRole& r = *m->role;
    // Fills every list slot with a different skill, none of them the one studied. The active slot
    // stays free, yet the skill does not reach it: learning goes through the list first.
    for (int i = 0; i < r.allJnSlots.size(); ++i)
        r.allJnSlots.put(i, manual(2040 - i, 1, 10));
    r.lingWuSlot.put(0, manual(2003, 1, 2));
    m->setWorkTo(10);
    ASSERT_GE(stepsUntil(
                  m, [&] { return idle(m); }, 300),
              0);
    const FightSkill2* left = skillAt(r.lingWuSlot, 0);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->isLearned);
    // The experience stays at its full amount here, unlike the case of a full pavilion, where the
    // skill was learnt and the count is back at 0.
    EXPECT_EQ(left->currentjingyan, 2);
    EXPECT_EQ(skillAt(r.jnSlots, 0), nullptr);

    // Kept as the game has it: starting again only walks to the training room and stays there.
    m->setWorkTo(10);
    EXPECT_EQ(r.myWork->gongXus, (std::vector<int>{10}));
    EXPECT_EQ(routeTarget(m), sect.room(&ZmNeiBuCtrl::zm_liangongfang));
    ASSERT_TRUE(runSteps(m, 120));
    EXPECT_EQ(r.myWork->workType, 10);
    EXPECT_EQ(r.myWork->currentGongZuoLiang, 0);
    EXPECT_EQ(left, skillAt(r.lingWuSlot, 0));
    EXPECT_TRUE(left->isLearned);
}

TEST_F(Comprehension, AFullPavilionKeepsTheManualInTheSlotLearned) {
    Site sect = addSite(ZongMen::kSect, false);
    ItemSlots& cjg = sect.zm().cjg.slots;
    // No free slot is left for the manual to return to, while the person's own list has room.
    for (int i = 0; i < cjg.size(); ++i)
        cjg.put(i, manual(2001, 1, 10));
    MyRoleCtrl0* m = disciple(sect);
    MyRole& r = *m->role;
    r.lingWuSlot.put(0, manual(2002, 1, 3));
    m->setWorkTo(10);
    ASSERT_GE(stepsUntil(
                  m, [&] { return idle(m); }, 300),
              0);
    EXPECT_EQ(skillAt(r.jnSlots, 0)->itemId, 2002) << "the skill is learnt all the same";
    ASSERT_NE(skillAt(r.lingWuSlot, 0), nullptr);
    EXPECT_TRUE(skillAt(r.lingWuSlot, 0)->isLearned);
    EXPECT_EQ(skillAt(r.lingWuSlot, 0)->currentjingyan, 0);
}

TEST_F(Comprehension, NothingSuitableInThePavilionEndsTheWorkWithANoticeForThePlayer) {
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player);
        Site sect = addSite(ZongMen::kSect, player);
        sect.zm().cjg.slots.put(0, manual(2007, 3, 10));
        MyRoleCtrl0* m = disciple(sect);
        // The known skill sits in an active slot and not in the list, so the search for something
        // new must look there too.
        m->role->jnSlots.put(0, manual(2007, 3, 10));
        m->setWorkTo(10);
        int steps = 0;
        const auto said = notices([&] {
            steps = stepsUntil(
                m, [&] { return idle(m); }, 400);
        });
        // At 4 a step the amount of 100 takes 25 steps, and the search comes after it. A wait that
        // failed with -1 would not pass either.
        EXPECT_GT(steps, 25) << "the fetch amount comes first";
        EXPECT_EQ(said, player ? std::vector<std::string>{"本门弟子张三在藏经阁没有找到合适的功法"}
                               : std::vector<std::string>{});
        EXPECT_TRUE(m->role->lingWuSlot.isEmpty(0));
        EXPECT_NE(sect.zm().cjg.slots.contents(0), nullptr);
    }
}

TEST_F(Comprehension, AManualThatNeedsNoStudyIsLearntAtOnce) {
    for (const int need : {0, -5}) {
        SCOPED_TRACE(need);
        Site sect = addSite(ZongMen::kSect, false);
        MyRoleCtrl0* m = disciple(sect);
        MyRole& r = *m->role;
        r.lingWuSlot.put(0, manual(2009, 1, need));
        // Called directly, before any study, because the share left would otherwise be a division
        // by a need of 0.
        m->setLingWuBar(*skillAt(r.lingWuSlot, 0));
        EXPECT_EQ(bar(m), 0.0f) << "finite: nothing left to study";
        m->setWorkTo(10);
        const std::vector<int> before = r.myWork->gongXus;
        ASSERT_GE(stepsUntil(
                      m, [&] { return idle(m); }, 200),
                  0);
        EXPECT_EQ(skillAt(r.jnSlots, 0)->itemId, 2009);
        EXPECT_EQ(sect.zm().cjg.slots.contents(0)->itemId, 2009);
        EXPECT_TRUE(std::isfinite(bar(m)));
    }
}

TEST_F(Comprehension, ACityPersonStudiesFromItsBagAndRests) {
    Site city = addSite(ZongMen::kCity, false);
    MyRoleCtrl0* m = disciple(city);
    MyRole& r = *m->role;
    // The work is set by hand and `lingWu2` called directly, so each call below is one step and no
    // game time passes between a call and the check of its end time.
    r.myWork->workType = 10;
    r.myWork->gongXus = {10};
    {
        SCOPED_TRACE("nothing to study: cleared and stopped for 5 days");
        m->lingWu2();
        EXPECT_EQ(r.myWork->workType, 9);
        EXPECT_TRUE(r.isStop);
        EXPECT_DOUBLE_EQ(r.stopEndTime, MyTime::scaledNow() + 5 * MyTime::oneDay);
    }
    r.isStop = false;
    r.myWork->workType = 10;
    r.bag.slots.put(3, manual(2004, 1, 2));
    // The first call moves the manual from the bag into the comprehension slot and sets the route;
    // it gives no experience. The next two bring it to the 2 needed, and the fourth learns it.
    m->lingWu2();
    ASSERT_NE(skillAt(r.lingWuSlot, 0), nullptr);
    EXPECT_EQ(routeTarget(m), &city.nb->object());
    EXPECT_EQ(r.myWork->workType, 10);
    m->lingWu2();
    m->lingWu2();
    EXPECT_EQ(skillAt(r.lingWuSlot, 0)->currentjingyan, 2);
    m->lingWu2();
    EXPECT_EQ(skillAt(r.jnSlots, 0)->itemId, 2004) << "the manual itself becomes the skill";
    EXPECT_EQ(r.myWork->workType, 9);
    EXPECT_TRUE(r.isStop);
    // The rest after learning is `stopDays`, set apart from the 5 days given when there was
    // nothing to study.
    EXPECT_DOUBLE_EQ(r.stopEndTime, MyTime::scaledNow() + MyRole::stopDays * MyTime::oneDay);
}

TEST_F(Comprehension, TheSelectButtonTipsAndTogglesTheSectsPavilion) {
    Site sect = addSite(ZongMen::kSect, true);
    MyRoleCtrl0* m = disciple(sect);
    ASSERT_TRUE(sect.ctrl->cangJingGeCtrl);
    const engine::Object& window = sect.ctrl->cangJingGeCtrl->object();
    // The starting state is read and not assumed, since the button toggles: one click must change
    // it and a second call must bring it back.
    const bool before = window.activeSelf();
    testing_support::CapturedTips tips;
    engine::Object* panel = m->jiNengs.get();
    // The panel is shown first so that the click below can reach the button by its path.
    testing_support::showSkillPanel(panel);
    EXPECT_TRUE(engine::ui::Pointer::click(panel->path() + "/jnmb/lingwuing/btn_xuanze"));
    EXPECT_EQ(tips.tips, (std::vector<std::pair<std::string, std::string>>{
                             {"操作提示", "把要学习的技能书拖动到“正在领悟”的格子里"}}));
    EXPECT_NE(window.activeSelf(), before);
    m->xuanZeGongFa();
    EXPECT_EQ(window.activeSelf(), before);
}

}  // namespace
