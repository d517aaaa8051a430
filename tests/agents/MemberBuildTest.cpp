// The member builders on the real scene and templates: figures, bodies, the five fills by owner,
// kept surplus, the comprehension bar, kept affixes, the profession pick.
#include <gtest/gtest.h>

#include <climits>

#include "agents/MyRoleCtrl0.h"
#include "agents/ZongMenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/SiteScene.h"
#include "world/RoleUiCtrl.h"

namespace {

using site_test::SiteScene;

// Builds sects from hand-made records and checks what the builder makes of them: figures, bag
// panels, slot contents, relinked lists and chosen professions. A test prepares its persons first
// and then calls build(), because the records are poured into the slots during the build.
// Afterwards it reads both sides, the record through the reference it kept and the scene through
// agentOf() and the widget helpers. The last test skips the site build and calls the builder for a
// single member.
class MemberBuild : public SiteScene {
protected:
    // A level-10 person (three weapon and three skill slots) of `zm`.
    static RecordRef<MyRole> person(const RecordRef<ZongMen>& zm, const std::string& name) {
        auto r = RecordRef<MyRole>::make(MyRole::createOneRole());
        r->userName = name;
        r->level = 10;
        r->resetShuXingByLevel000();
        // The sect and the caller hold the same record, so a test can go on changing the person
        // after this call and the build sees it.
        zm->roleList.push_back(r);
        return r;
    }
    static MyWuQi sword(int pinZhi, int price = 100) {
        // The other figures of the weapon are rolled at random, so tests should rely only on
        // quality and price, or on values they set themselves.
        MyWuQi w = MyWuQi::createWuQiRandom(pinZhi);
        w.itemPrice = price;
        return w;
    }
    static FightSkill2 skill(int id) {
        FightSkill2 f;
        f.itemType = MyItem::kSkill;
        f.itemId = id;
        f.pinZhi = 1;
        f.itemName = "功法" + std::to_string(id);
        return f;
    }
    static DanYao pill(int id, int n, bool locked = false) {
        DanYao d;
        d.itemType = MyItem::kPill;
        d.itemId = id;
        d.pinZhi = 1;
        d.nums = n;
        d.isLocked = locked;
        return d;
    }
    static MyItem herb(int n) {
        MyItem m;
        m.itemType = MyItem::kMaterial;
        m.sonType = MyItem::kHerb;
        m.itemId = 3001;
        m.pinZhi = 1;
        m.nums = n;
        return m;
    }
    static MyRoleCtrl0* agentOf(const RecordRef<MyRole>& r) {
        // The figure is found by its object name, built from the user id. With true the search
        // also reaches inactive objects, which the hidden lair members need. Null means that the
        // person has no figure.
        engine::Object* o = engine::find("dizi_" + std::to_string(r->userId), true);
        return o ? o->getComponent<MyRoleCtrl0>() : nullptr;
    }
    // Finds a component by its type name, or gives null for a missing widget.
    static engine::Component* drag(engine::Object* widget, const char* type) {
        for (int i = 0; widget && i < widget->componentCount(); ++i) {
            engine::Component* c = widget->component(i);
            // A component marked for destruction can still be in the widget's list. It is skipped,
            // or a skill widget would seem to keep the item drag it has already lost.
            if (c->typeName() == type && !c->destroyRequested())
                return c;
        }
        return nullptr;
    }
    static engine::Object* widgetAt(engine::Object* grid, int i) {
        engine::Object* slot = grid ? grid->child(i) : nullptr;
        // A locked slot carries its overlay as a child, so a first child named "suoding" means
        // that there is no item widget.
        return slot && slot->childCount() > 0 && slot->child(0)->name() != "suoding" ? slot->child(0)
                                                                                     : nullptr;
    }
};

// The same belongings are built once for a player's sect and once for a computer sect. Slots and
// widgets must come out alike; the differences are the enabled drags, the three bag buttons and
// the lock on the pill.
TEST_F(MemberBuild, FillsPourTheRecordIntoTheSlotsAndDragOnlyForThePlayersOwn) {
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player ? "player's sect" : "computer sect");
        auto zm = record(ZongMen::kSect, player ? "zm1" : "zm2", 0);
        zm->isPlayer = player;
        zm->isAi = !player;
        auto r = person(zm, "张三");
        r->bag.list.push_back(AnyItem(herb(3)));
        r->bag.wqList.push_back(sword(2));
        // The only locked item. The lock survives in the player's sect and is taken off in the
        // computer sect.
        r->bag.dyList.push_back(pill(1000, 2, true));
        r->bag.fsList.push_back(skill(2003));
        r->wqList = {sword(3, 60)};
        r->fightSkillList = {skill(2001)};
        r->allSkillList = {skill(2002)};
        ZongMenCtrl* c = build(zm);
        ASSERT_NE(c, nullptr);
        MyRoleCtrl0* m = agentOf(r);
        ASSERT_NE(m, nullptr);
        ItemSlots& bag = r->bag.slots;
        ASSERT_EQ(bag.size(), 10);
        EXPECT_EQ(bag.itemAt(0)->itemType, MyItem::kMaterial) << "list, weapons, pills, manuals";
        EXPECT_EQ(bag.itemAt(1)->itemType, MyItem::kWeapon);
        EXPECT_EQ(bag.itemAt(2)->itemType, MyItem::kPill);
        EXPECT_EQ(bag.itemAt(3)->itemType, MyItem::kSkill);
        EXPECT_EQ(bag.itemAt(2)->isLocked, player) << "a computer person holds nothing locked";

        engine::Object* bagPanel = m->myBag.get();
        ASSERT_NE(bagPanel, nullptr);
        EXPECT_EQ(bagPanel->name(), "bag_" + std::to_string(r->userId));
        EXPECT_FALSE(bagPanel->activeSelf()) << "hidden";
        EXPECT_EQ(bagPanel->find("header/name")->getComponent<engine::ui::Text>()->text(), "张三的背包");
        for (const char* b : {"header/btn_qu", "header/btn_cun", "header/btn_suo"})
            EXPECT_EQ(bagPanel->find(b)->activeSelf(), player) << b;
        engine::Object* herbWidget = widgetAt(m->bagGzs.get(), 0);
        ASSERT_NE(herbWidget, nullptr);
        // The drag component exists for both owners and only its enabled state differs, so it is
        // read without a null check.
        EXPECT_EQ(drag(herbWidget, "DragItemCtrl")->enabled(), player);
        EXPECT_EQ(m->bagGzs.get()->child(0)->tag(), "baggz");

        engine::Object* jns = m->jiNengs.get()->find("jns");
        engine::Object* active = widgetAt(jns, 0);
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(active->tag(), "fightskill");
        ASSERT_NE(drag(active, "DragSkillCtrl"), nullptr);
        EXPECT_EQ(drag(active, "DragSkillCtrl")->enabled(), player);
        EXPECT_EQ(drag(active, "DragItemCtrl"), nullptr) << "the item drag left the skill widget";
        // Skill 2002 from allSkillList belongs in the list grid, apart from the active skill 2001.
        EXPECT_NE(widgetAt(m->jiNengs.get()->find("jnmb/alljns/gzs"), 0), nullptr);
        engine::Object* weapon = widgetAt(m->zbgzs.get(), 0);
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(drag(weapon, "DragItemCtrl")->enabled(), player);
        EXPECT_FALSE(weapon->find("nums")->activeSelf());

        // The equipped weapon and the active skill are the slots' own records.
        ASSERT_EQ(r->wqList.size(), 1u);
        // Addresses are compared, not contents: list and slot must share one object, so that a
        // change made through one is seen through the other.
        EXPECT_EQ(r->wqList[0].get(), r->zbSlots.share<MyWuQi>(0).get());
        ASSERT_EQ(r->fightSkillList.size(), 1u);
        EXPECT_EQ(r->fightSkillList[0].get(), r->jnSlots.share<FightSkill2>(0).get());
        // Three usable weapon slots of five: the last two carry their overlays and are locked.
        for (int i = 0; i < 5; ++i) {
            const bool locked = i >= r->wuqiMaxCount;
            EXPECT_EQ(r->zbSlots.isLocked(i), locked) << i;
            EXPECT_EQ(m->zbgzs.get()->child(i)->find("suoding") != nullptr, locked) << i;
        }
    }
}

// Twelve pills meet ten bag slots and four swords meet three usable weapon slots, so 2 + 1 = 3
// records are left over. They wait in the bag's overflow, including the sword, which came from the
// equipment.
TEST_F(MemberBuild, RecordsThatFindNoSlotStayInTheRecordAndComeBackAtSaving) {
    auto zm = record(ZongMen::kSect, "zm1", 0);
    auto r = person(zm, "李四");
    for (int i = 0; i < 12; ++i)
        r->bag.dyList.push_back(pill(1000 + i, 1));
    r->wqList = {sword(2), sword(2), sword(2), sword(2)};
    // The capture has to exist before the build, since the message is logged while the slots are
    // filled.
    testing_support::LogCapture log;
    ASSERT_NE(build(zm), nullptr);
    EXPECT_EQ(r->bag.slots.firstEmpty(), -1) << "ten placed";
    EXPECT_EQ(r->wqList.size(), 3u) << "three usable weapon slots";
    ASSERT_EQ(r->bag.overflow.size(), 3u) << "two pills and the fourth weapon kept";
    r->bag.saveSlots();
    // Ten pills come back from the slots and two from the overflow, so saving loses none.
    EXPECT_EQ(r->bag.dyList.size(), 12u);
    EXPECT_EQ(r->bag.wqList.size(), 1u) << "the weapon the equipment had no slot for";
    bool logged = false;
    for (const std::string& l : log.lines)
        logged = logged || l.find("finds no free slot") != std::string::npos;
    EXPECT_TRUE(logged);
}

// The bar shows the share still to be studied, (max - current) / max: 50 of 200 gives 150 / 200 =
// 0.75. A maximum of 0 gives an empty bar instead of a division by zero, and 300 of 200 stops at 0
// instead of going negative.
TEST_F(MemberBuild, TheComprehensionBarShowsWhatIsLeftToStudy) {
    struct Row {
        int current, max;
        float fill;
    };
    for (const Row& row : {Row{0, 200, 1.0f}, Row{200, 200, 0.0f}, Row{50, 200, 0.75f}, Row{0, 0, 0.0f},
                           Row{300, 200, 0.0f}}) {
        SCOPED_TRACE(std::to_string(row.current) + "/" + std::to_string(row.max));
        // Both figures go into the site id, because 0/200 and 200/200 share a maximum and 0/200
        // and 0/0 share a current value.
        auto zm =
            record(ZongMen::kSect, "zm" + std::to_string(row.current) + "_" + std::to_string(row.max), 0);
        auto r = person(zm, "王五");
        FightSkill2 m = skill(2005);
        m.currentjingyan = row.current;
        m.maxjingyan = row.max;
        r->currentXueXiSkill0 = m;
        ASSERT_NE(build(zm), nullptr);
        MyRoleCtrl0* a = agentOf(r);
        // The slot holds the studied record itself and not a copy, so progress made in the slot is
        // progress in the record.
        EXPECT_EQ(r->lingWuSlot.share<FightSkill2>(0).get(), r->currentXueXiSkill0.get())
            << "the record itself";
        engine::Object* gz = a->jnLingWuIngGz.get();
        ASSERT_NE(gz, nullptr);
        EXPECT_EQ(gz->child(0)->tag(), "shoulubook");
        EXPECT_FLOAT_EQ(gz->parent()->find("bar")->getComponent<engine::ui::Image>()->fillAmount(), row.fill);
    }
}

TEST_F(MemberBuild, SavedAffixesStayAndWeaponSkillsOfUnknownKindGo) {
    auto zm = record(ZongMen::kSect, "zm1", 0);
    auto r = person(zm, "赵六");
    MyWuQi w = sword(4);
    // The test changes the first affix below, so the roll for quality 4 must have given some.
    ASSERT_EQ(w.ciTiaoList.size(), 3u);
    // A recognisable value; if the build rolled the affixes again, it would be gone.
    w.ciTiaoList[0].ctValue = 0.123;
    w.isGrownAble = true;
    w.wqSkills.resize(2);
    w.wqSkills[0].wqSkillType = WqSkillType::GeDang;
    // 99 matches no known kind. The build drops this entry and keeps the first, so two weapon
    // skills become one.
    w.wqSkills[1].wqSkillType = static_cast<WqSkillType>(99);
    r->wqList = {w};
    testing_support::LogCapture log;
    ASSERT_NE(build(zm), nullptr);
    ASSERT_EQ(r->wqList.size(), 1u);
    EXPECT_DOUBLE_EQ(r->wqList[0]->ciTiaoList[0].ctValue, 0.123) << "not rolled again";
    ASSERT_EQ(r->wqList[0]->wqSkills.size(), 1u);
    // The saved record carries only the kind; the link to its data is made during the build.
    EXPECT_NE(r->wqList[0]->wqSkills[0].wqSkillTypeSO, nullptr) << "linked again";
}

TEST_F(MemberBuild, AComputerMemberTakesTheFirstProfessionOfTheHighestLevel) {
    auto levels = [](std::initializer_list<int> ls) {
        // Ids count up from 1 in list order, so the chosen id tells the position. For levels 1, 3,
        // 3, 2 the highest level is at ids 2 and 3, and the first of them, 2, is expected.
        std::vector<XianTianSkill> out;
        int id = 1;
        for (int l : ls) {
            XianTianSkill s;
            s.sId = id++;
            s.level = l;
            out.push_back(s);
        }
        return out;
    };
    auto ai = record(ZongMen::kSect, "zm1", 0);
    auto own = record(ZongMen::kSect, "zm2", 0);
    own->isPlayer = true;
    auto a = person(ai, "甲");
    auto b = person(ai, "乙");
    auto c = person(own, "丙");
    // Any profession the new persons already have is removed, so one found after the build was
    // picked by the build.
    for (auto* r : {&a, &b, &c})
        (*r)->zhiYe = nullptr;
    a->zhiYeUnlockList = levels({1, 3, 3, 2});
    b->zhiYeUnlockList = {};
    c->zhiYeUnlockList = levels({1, 3});
    a->liveSkillList.resize(1);
    a->liveSkillList[0].likeType = 3;
    // -1 marks a growth speed not set yet; the build replaces it with the starting value for type
    // 3.
    a->liveSkillList[0].growSpeed = -1;
    ASSERT_NE(build(ai), nullptr);
    ASSERT_NE(build(own), nullptr);
    ASSERT_TRUE(a->zhiYe);
    EXPECT_EQ(a->zhiYe->sId, 2) << "the first level-3 entry";
    // Either no profession at all or an empty one with id 0 counts as nothing taken.
    EXPECT_FALSE(b->zhiYe && b->zhiYe->sId != 0) << "nothing unlocked, nothing taken";
    EXPECT_FALSE(c->zhiYe && c->zhiYe->sId != 0) << "the player's disciples choose their own";
    EXPECT_EQ(a->liveSkillList[0].growSpeed, LiveSkill::getChuShiGrowSpeed(3));
}

TEST_F(MemberBuild, BodiesAreDrawnOnceAndKeptAndLairMembersHidden) {
    auto zm = record(ZongMen::kSect, "zm1", 0);
    auto kept = person(zm, "甲");
    auto fresh = person(zm, "乙");
    auto stale = person(zm, "丙");
    auto dead = person(zm, "丁");
    // Three cases of a saved body index: 3 is valid and kept, -1 has not been drawn yet, and 99
    // lies beyond the body table and is replaced.
    kept->shenTiUiIndex = 3;
    fresh->shenTiUiIndex = -1;
    stale->shenTiUiIndex = 99;
    dead->isDead = true;
    testing_support::LogCapture log;
    ZongMenCtrl* c = build(zm);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(kept->shenTiUiIndex, 3);
    EXPECT_GE(fresh->shenTiUiIndex, 0) << "drawn and stored";
    // The new index is random, so only the upper bound given by the body table is checked.
    EXPECT_LT(stale->shenTiUiIndex, static_cast<int>(RoleUiCtrl::roleYzts.size())) << "drawn anew";
    for (const auto& r : {kept, fresh, stale}) {
        MyRoleCtrl0* m = agentOf(r);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->object().tag(), "role");
        EXPECT_NE(m->object().find("shentiui/ui"), nullptr);
        EXPECT_EQ(m->shenTiUiCell.get(), m->object().find("shentiui"));
        EXPECT_TRUE(m->object().activeSelf());
    }
    EXPECT_EQ(agentOf(dead), nullptr) << "a dead member gets no figure";
    EXPECT_EQ(zm->roleList.size(), 4u) << "and stays in the record";
    // Four records but three figures: the dead member is skipped, so positions in roleCtrlList
    // need not match those in roleList.
    EXPECT_EQ(c->roleCtrlList.size(), 3u);

    auto lair = record(ZongMen::kMonsterLair, "cx1", 2);
    ASSERT_NE(build(lair), nullptr);
    for (const auto& r : lair->roleList) {
        ASSERT_NE(agentOf(r), nullptr);
        EXPECT_FALSE(agentOf(r)->object().activeSelf()) << "hidden until called into a battle";
        EXPECT_GE(r->shenTiUiIndex, 0);
        // A lair draws from the bodies 0 to 4, not from the whole table.
        EXPECT_LE(r->shenTiUiIndex, 4) << "a lair beast";
    }
}

TEST_F(MemberBuild, ANewMemberGetsItsFigureWithoutParentSiteOrItems) {
    auto ruin = record(ZongMen::kRuin, "yz1", 0);
    auto r = RecordRef<MyRole>::make(MyRole::createOneRole());
    // The person is linked to the ruin by record only. The ruin is never built, so no site
    // controller exists and zmCtrl stays null.
    r->zongMen = ruin.shared();
    r->bag.dyList.push_back(pill(1000, 1));
    MyRoleCtrl0* m = ZongMenCtrl::createMyRoleCtrl0(r);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->object().parent(), nullptr);
    EXPECT_EQ(m->zmCtrl.get(), nullptr);
    EXPECT_EQ(m->object().name(), "dizi_" + std::to_string(r->userId));
    EXPECT_LE(r->shenTiUiIndex, 4) << "the single builder gives a ruin a lair beast";
    // The pill is still in dyList, but bag slot 0 is empty: this builder makes the bag panel
    // without pouring the record into the slots.
    EXPECT_EQ(r->bag.slots.firstEmpty(), 0) << "no slot contents";
    EXPECT_NE(m->myBag.get(), nullptr);
}

}  // namespace
