// Joining a side, the fighter's entry into battle, the registries and the retreat out of the arena.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battles/BattleWorld.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "records/FightSkill2.h"
#include "support/RecordingRandom.h"

namespace {

using battle_test::BattleWorld;
using testing_support::RecordedDraws;
using testing_support::RecordingRandom;

// Compares addresses, so the answer is about this very person and not about another one with the
// same name.
bool contains(const std::vector<engine::Ref<MyRoleCtrl0>>& roster, const MyRoleCtrl0* m) {
    for (const auto& r : roster)
        if (r.get() == m)
            return true;
    return false;
}

// Steps down from the figure to the holder and then to its "bar" child. A missing holder, bar or
// image gives null, which is why the caller asserts on the first bar before reading from it.
const engine::ui::Image* bar(const MyRoleCtrl0* m, const char* holder) {
    const engine::Object* h = m->object().find(holder);
    const engine::Object* b = h ? h->find("bar") : nullptr;
    return b ? b->getComponent<engine::ui::Image>() : nullptr;
}

class BattleRoster : public BattleWorld {};

// All five cases join the same battle one after another with nothing reset between them, so the
// rosters add up to the counts checked after the loop.
TEST_F(BattleRoster, AJoiningPersonFightsOnSideOneOrElseSideTwoSetUpForBattle) {
    struct Case {
        int shili0;
        int side;
    };
    AutoZhanDouCtrl* zd = war();
    ASSERT_NE(zd, nullptr);
    // Only the value 1 means side one. 2, 0, 3 and -1 all land on side two, a negative number and
    // one past the range included.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{0, 2}, Case{3, 2}, Case{-1, 2}}) {
        SCOPED_TRACE(c.shili0);
        // A new person each round, since someone already on a roster would be refused.
        MyRoleCtrl0* mrc = addPerson(c.side == 1 ? a : b, "李四");
        MyRole& r = *mrc->role;
        // The bars checked below follow from these numbers: health 30 / 120 = 0.25, lingli 10 / 40
        // = 0.25 and nuqi 45 / 100 = 0.45. The last is measured against a fixed 100, as no maximum
        // is set for it here.
        r.moveSpeed = 3.3;
        r.currentHealth = 30;
        r.maxHealth = 120;
        r.currentLan = 10;
        r.maxLan = 40;
        r.nuQiZhi = 45;
        auto skill = RecordRef<FightSkill2>::make();
        skill->faDongTime = 99;
        // The second entry is an empty reference, so the reset of the skills has to step over it.
        r.fightSkillList = {skill, RecordRef<FightSkill2>()};
        RoleFightCtrl* f = fighter(mrc);
        // Every value here differs from what joining must leave behind, so a reset that did not
        // happen would show: true becomes false, 0 becomes 0.5, 0 becomes 3 and the one list entry
        // goes.
        f->isCheTui = true;
        f->readyTime = 0;
        f->waitTime = 0;
        f->yiChangList.emplace_back(2, 1, 5);

        ASSERT_TRUE(zd->addRole(mrc, c.shili0));
        EXPECT_EQ(mrc->autoZdCtrl.get(), zd);
        EXPECT_TRUE(r.isInFight);
        EXPECT_TRUE(f->enabled());
        EXPECT_EQ(f->shiLi, c.side);
        EXPECT_TRUE(contains(c.side == 1 ? zd->roles1 : zd->roles2, mrc));
        EXPECT_FALSE(contains(c.side == 1 ? zd->roles2 : zd->roles1, mrc));

        // In the arena, inside its side's spawn rectangle, scale 1.
        engine::Object& figure = mrc->object();
        EXPECT_EQ(figure.parent(), arena(zd));
        EXPECT_EQ(figure.localScale().x, 1.0f);
        const engine::Object* spawn = arena(zd)->find(c.side == 1 ? "chushidian1" : "chushidian2");
        const auto* rect = spawn->getComponent<engine::ui::RectTransform>();
        // The spawn object's position is the middle of the rectangle, so the figure may stand at
        // most half a width or half a height away. The draw is not scripted here, so only the
        // bounds can be checked.
        EXPECT_LE(std::abs(figure.localPosition().x - spawn->localPosition().x), rect->width() / 2);
        EXPECT_LE(std::abs(figure.localPosition().y - spawn->localPosition().y), rect->height() / 2);
        EXPECT_EQ(figure.localPosition().z, 0.0f);

        // Skills ready; the entry's resets; arena speed and arrival.
        EXPECT_EQ(skill->faDongTime, 0);
        EXPECT_EQ(f->mrc0.get(), mrc);
        EXPECT_FALSE(f->isCheTui);
        EXPECT_FALSE(f->isReady);
        EXPECT_EQ(f->readyTime, 0.5);
        EXPECT_EQ(f->waitTime, 3);
        EXPECT_TRUE(f->yiChangList.empty());
        EXPECT_EQ(mrc->routeCtrl->minDistanceToTarget, 10.0f);
        // The comparison is exact, so the expected product is built in float as well; one computed
        // in double could differ in the last bits.
        EXPECT_EQ(mrc->routeCtrl->moveSpeed, 3.3f * 50.0f);
        EXPECT_EQ(mrc->routeCtrl->targetObject.get(), nullptr);

        // Name and the three bars, the health bar in its side's colour.
        EXPECT_EQ(figure.find("name")->getComponent<engine::ui::Text>()->text(), "李四");
        ASSERT_NE(bar(mrc, "xue"), nullptr);
        EXPECT_EQ(bar(mrc, "xue")->sprite(), engine::Sprites::find(c.side == 1 ? "img/xue1" : "img/xue0"));
        // Without this, two sprites that both failed to load would compare equal as null on the
        // line before.
        EXPECT_NE(bar(mrc, "xue")->sprite(), nullptr);
        EXPECT_EQ(bar(mrc, "xue")->fillAmount(), 30.0f / 120.0f);
        EXPECT_EQ(bar(mrc, "lingli")->fillAmount(), 10.0f / 40.0f);
        EXPECT_EQ(bar(mrc, "nuqi")->fillAmount(), 45.0f / 100.0f);
        for (const char* shown : {"xue", "lingli", "nuqi", "dh1_position"})
            EXPECT_TRUE(figure.find(shown)->activeSelf()) << shown;
        EXPECT_EQ(f->uiCell.get(), figure.find("shentiui"));
        EXPECT_EQ(f->rolex.get(), figure.find("shentiui/ui/role"));
        EXPECT_EQ(f->buffs.get(), figure.find("buffs"));
        EXPECT_EQ(f->dh1_position.get(), figure.find("dh1_position"));
        ASSERT_NE(f->nuQi_dh.get(), nullptr);
        EXPECT_EQ(&f->nuQi_dh->object(), figure.find("nuqiwaiyi"));
        EXPECT_TRUE(f->nuQi_dh->hasState("nuqi"));
    }
    EXPECT_EQ(zd->roles1.size(), 1u);
    EXPECT_EQ(zd->roles2.size(), 4u);
}

TEST_F(BattleRoster, TheSpawnPointIsDrawnOverTheWholeRectangleBothEndsIncluded) {
    AutoZhanDouCtrl* zd = war();
    ASSERT_NE(zd, nullptr);
    engine::Object* spawn = arena(zd)->find("chushidian1");
    // With its middle at (-500, 30) and a size of 200 by 600, the rectangle runs from -500 - 100 =
    // -600 to -400 in x and from 30 - 300 = -270 to 330 in y. The z of 7 must not reach the
    // result, which lies at 0.
    spawn->setLocalPosition({-500, 30, 7});
    spawn->getComponent<engine::ui::RectTransform>()->setSize({200, 600});
    struct Case {
        RecordingRandom::Answer answer;
        float x, y;
    };
    for (const Case c :
         {Case{RecordingRandom::Answer::Low, -600, -270}, Case{RecordingRandom::Answer::High, -400, 330}}) {
        RecordedDraws draws(c.answer);
        const engine::Vec3 p = AutoZhanDouCtrl::getRandomPositon(*spawn);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
        EXPECT_EQ(p.z, 0.0f);
        // One draw for each of x and y and none for z. A further draw would shift the random
        // sequence for whatever draws next.
        EXPECT_EQ(draws.take(), (std::vector<std::string>{"engine real", "engine real"}));
    }
    // A rectangle of no size: exactly its position.
    spawn->getComponent<engine::ui::RectTransform>()->setSize({0, 0});
    // The scripted draws went out of scope with the loop. With both half sizes 0, whatever is
    // drawn gives the same point.
    MyRoleCtrl0* mrc = addPerson(a);
    ASSERT_TRUE(zd->addRole(mrc, 1));
    EXPECT_EQ(mrc->object().localPosition().x, -500.0f);
    EXPECT_EQ(mrc->object().localPosition().y, 30.0f);
    EXPECT_EQ(mrc->object().localPosition().z, 0.0f);
}

TEST_F(BattleRoster, JoiningIsRefusedByAStoppedBattleADismissingBattleAndATwiceJoinedPerson) {
    AutoZhanDouCtrl* zd = war();
    AutoZhanDouCtrl* other = war();
    ASSERT_NE(zd, nullptr);
    ASSERT_NE(other, nullptr);
    MyRoleCtrl0* mrc = addPerson(a);
    engine::Object* home = mrc->object().parent();

    // Stopped: nothing changes, the person's battle reference included.
    zd->zhanDouInfo.isStopZd = true;
    // Pointing the person at another battle makes both an overwrite and a clearing of the
    // reference visible after the refusal.
    mrc->autoZdCtrl = engine::Ref<AutoZhanDouCtrl>(other);
    EXPECT_FALSE(zd->addRole(mrc, 1));
    EXPECT_FALSE(mrc->role->isInFight);
    EXPECT_EQ(mrc->autoZdCtrl.get(), other);
    EXPECT_FALSE(fighter(mrc)->enabled());
    EXPECT_EQ(mrc->object().parent(), home);
    EXPECT_TRUE(zd->roles1.empty());
    // Both changes are undone, so that the next refusal can only come from the dismissal.
    zd->zhanDouInfo.isStopZd = false;
    mrc->autoZdCtrl = nullptr;

    // Dismissed from this battle, welcome in another.
    ASSERT_TRUE(zd->AddToQuanTui(mrc));
    EXPECT_FALSE(zd->addRole(mrc, 2));
    EXPECT_FALSE(mrc->role->isInFight);
    EXPECT_TRUE(zd->roles2.empty());
    EXPECT_TRUE(other->addRole(mrc, 2));
    EXPECT_EQ(mrc->autoZdCtrl.get(), other);

    // Already on a roster: refused on either side.
    for (const int side : {1, 2}) {
        // The person stands on side two, yet side one refuses too: the check covers both rosters
        // and not just the one asked for.
        EXPECT_FALSE(other->addRole(mrc, side)) << side;
        EXPECT_TRUE(other->roles1.empty());
        EXPECT_EQ(other->roles2.size(), 1u);
    }
    // No person: refused.
    EXPECT_FALSE(other->addRole(nullptr, 1));
}

TEST_F(BattleRoster, EachRegistryTakesAFighterOnce) {
    AutoZhanDouCtrl* zd = war();
    ASSERT_NE(zd, nullptr);
    MyRoleCtrl0* one = addPerson(a);
    MyRoleCtrl0* two = addPerson(b);
    using Add = bool (AutoZhanDouCtrl::*)(MyRoleCtrl0*);
    // Pairs each adding method with the map it must fill, through member pointers, so one loop
    // body serves all the registries.
    struct Case {
        const char* name;
        Add add;
        AutoZhanDouCtrl::Registry AutoZhanDouCtrl::*registry;
    };
    for (const Case& c :
         {Case{"fengYin", &AutoZhanDouCtrl::AddToFengYin, &AutoZhanDouCtrl::fengYinMap},
          Case{"fengYinUse", &AutoZhanDouCtrl::AddToFengYinUse, &AutoZhanDouCtrl::fengYinUseMap},
          Case{"quanTui", &AutoZhanDouCtrl::AddToQuanTui, &AutoZhanDouCtrl::quanTuiMap},
          Case{"quanTuiUse", &AutoZhanDouCtrl::AddToQuanTuiUse, &AutoZhanDouCtrl::quanTuiUseMap}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(AutoZhanDouCtrl::inRegistry(zd->*c.registry, one));
        EXPECT_TRUE((zd->*c.add)(one));
        EXPECT_FALSE((zd->*c.add)(one));
        // A second fighter still gets in, so the refusal before it concerns the person and not a
        // full registry.
        EXPECT_TRUE((zd->*c.add)(two));
        EXPECT_FALSE((zd->*c.add)(nullptr));
        EXPECT_TRUE(AutoZhanDouCtrl::inRegistry(zd->*c.registry, one));
        EXPECT_EQ((zd->*c.registry).size(), 2u);
        // The repeated add must not count up: the value stays 1.
        for (const auto& [key, value] : zd->*c.registry)
            EXPECT_EQ(value, 1);
    }
}

TEST_F(BattleRoster, RetreatsLeaveForTheMapAndTheLastOfBothSidesEndsTheBattleWithoutAWinner) {
    // The place given here is where the retreating fighter is expected to come out on the map.
    AutoZhanDouCtrl* zd = war(2, {60, -40, 0});
    ASSERT_NE(zd, nullptr);
    MyRoleCtrl0* s1 = addPerson(a);
    MyRoleCtrl0* s2 = addPerson(b);
    MyRoleCtrl0* s2b = addPerson(b);
    ASSERT_TRUE(zd->addRole(s1, 1));
    ASSERT_TRUE(zd->addRole(s2, 2));
    ASSERT_TRUE(zd->addRole(s2b, 2));

    // The last of side 1 goes; side 2 fights on (its loop names the winner).
    zd->removeRoleFromZc(s1, 1);
    EXPECT_TRUE(zd->roles1.empty());
    EXPECT_EQ(s1->object().parent(), roles);
    EXPECT_EQ(s1->object().localPosition().x, 60.0f);
    EXPECT_EQ(s1->object().localPosition().y, -40.0f);
    EXPECT_EQ(s1->object().localScale().x, 1.0f);
    EXPECT_FALSE(s1->role->isInFight);
    EXPECT_EQ(s1->autoZdCtrl.get(), nullptr);
    EXPECT_FALSE(fighter(s1)->enabled());
    EXPECT_EQ(s1->routeCtrl->minDistanceToTarget, 30.0f);
    EXPECT_FALSE(zd->zhanDouInfo.isStopZd);
    EXPECT_TRUE(listed(zd));

    // One of side 2 dies meanwhile (its figure gone); the last one retreating ends the battle.
    s2b->object().destroy();
    engine.step(kFrame);
    zd->removeRoleFromZc(s2, 2);
    EXPECT_TRUE(zd->roles2.empty()) << "the gone entry left too";
    EXPECT_TRUE(zd->zhanDouInfo.isStopZd);
    // 0 names neither side as the winner.
    EXPECT_EQ(zd->zhanDouInfo.shengLiFang, 0);
    EXPECT_FALSE(listed(zd));
}

TEST_F(BattleRoster, WithTheMarkerGoneARetreatStepsOutIntoTheAreaTheArenaOpensOnto) {
    AutoZhanDouCtrl* zd = war();
    ASSERT_NE(zd, nullptr);
    MyRoleCtrl0* s1 = addPerson(a);
    MyRoleCtrl0* s2 = addPerson(b);
    ASSERT_TRUE(zd->addRole(s1, 1));
    ASSERT_TRUE(zd->addRole(s2, 2));
    zd->icon->destroy();
    engine.step(kFrame);
    // Confirms that the reference reads null after the frame, so that the retreat below really
    // runs without a marker.
    ASSERT_EQ(zd->icon.get(), nullptr);
    zd->removeRoleFromZc(s1, 1);
    EXPECT_EQ(s1->object().parent(), roles);
    EXPECT_FALSE(s1->role->isInFight);
    EXPECT_EQ(zd->roles2.size(), 1u);
}

}  // namespace
