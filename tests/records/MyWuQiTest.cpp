/*
 * Checks how weapons are created, named, copied, grown and saved. Creation takes its numbers from
 * the game generator in a fixed order: kind, affixes, growth and name, with a success roll first
 * and a quality roll after the kind when smithing. The scripts below follow that order, so adding
 * or moving a draw in the creation code breaks them. Growth works on a list of skill records
 * shared by pointer, and a loaded weapon must have its skills linked to those records again.
 * Chances of weapon skills come from the engine's generator instead.
 */
#include "records/MyWuQi.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/JsonRecord.h"
#include "records/WqSkillTypeListSO.h"
#include "support/LogCapture.h"
#include "support/ScopedDraws.h"

namespace {

using Draws = testing_support::GameDraws;

// The first draw is held against a limit that rises with s: 20 passes and 21 fails at 0, 40 passes
// and 41 fails at 1. A failed roll returns an empty optional and draws nothing more, so its script
// holds a single number.
TEST(MyWuQi, SmithingSuccessBoundary) {
    struct Case {
        int r;
        double s;
        bool ok;
    };
    for (const Case& c : {Case{20, 0, true}, Case{21, 0, false}, Case{0, 0, true}, Case{40, 1, true},
                          Case{41, 1, false}, Case{100, 10, true}}) {
        SCOPED_TRACE("r " + std::to_string(c.r) + " s " + std::to_string(c.s));
        Draws d({c.r});
        // kind, quality 1, no growth, name prefix
        if (c.ok) {
            d.then({604, 100, 2, 0});
        }
        auto w = MyWuQi::createWuQiRandom(1, c.s);
        ASSERT_EQ(w.has_value(), c.ok);
        if (w) {
            EXPECT_EQ(w->itemName, "破旧的盾牌");
        }
    }
}

// Draws that make a weapon of quality q come out of the smithing roll: distinct affix kinds 1, 2, ...
// at quality 1, no growth, first name words.
std::vector<int64_t> tailFor(int q) {
    std::vector<int64_t> t;
    // Quality q brings q - 1 affixes, each taking three draws: group, kind and quality. For q = 3
    // the whole tail is 1, 1, 1, 1, 2, 1, 2, 0.
    for (int i = 1; i < q; ++i)
        t.insert(t.end(), {1, i, 1});
    // Growth is granted on 1, so 2 refuses it and no slot count is drawn.
    t.push_back(2);
    t.push_back(0);
    // A quality 5 name is put together from two lists and needs a second index.
    if (q == 5)
        t.push_back(0);
    return t;
}

TEST(MyWuQi, QualityRollBands) {
    struct Case {
        double p;
        int r, q;
    };
    // At p = 1 the bands are 0-2, 3-8, 9-26, 27-53 and 54-100, from quality 5 down to 1. Their
    // limits scale with p: at 2 they double, so quality 2 reaches past 100 and quality 1 cannot
    // come up.
    const Case cases[] = {{1, 0, 5},  {1, 2, 5},  {1, 3, 4},  {1, 8, 4},   {1, 9, 3},  {1, 26, 3},
                          {1, 27, 2}, {1, 53, 2}, {1, 54, 1}, {1, 100, 1}, {2, 5, 5},  {2, 6, 4},
                          {2, 17, 4}, {2, 18, 3}, {2, 53, 3}, {2, 54, 2},  {2, 100, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("p " + std::to_string(c.p) + " r " + std::to_string(c.r));
        auto script = std::make_shared<testing_support::ScriptedRandom>();
        // The 0 passes the success roll, 605 picks the kind with base damage 20, and the third
        // number is the quality roll under test.
        script->ints({0, 605, c.r});
        for (int64_t v : tailFor(c.q))
            script->ints({v});
        auto old = MyUtils::setSource(script);
        auto w = MyWuQi::createWuQiRandom(c.p, 0);
        // The old source goes back before the assertions, so an ASSERT that returns early cannot
        // leave the script installed for later tests.
        MyUtils::setSource(old);
        // No number may be left over, which shows that the quality took as many affix and name
        // draws as planned.
        EXPECT_TRUE(script->exhausted());
        ASSERT_TRUE(w.has_value());
        EXPECT_EQ(w->pinZhi, c.q);
        EXPECT_EQ(w->wqDamage, 20 * c.q);
        EXPECT_EQ(w->ciTiaoList.size(), static_cast<size_t>(c.q - 1));
    }
}

TEST(MyWuQi, QualityOneWeaponHasNoAffixesAndTheRowPrice) {
    // This overload is given the quality, so it makes neither a success roll nor a quality roll,
    // and the script starts with the kind.
    Draws d({601, 1, 3, 0});  // kind, growth (yes), 3 skill slots, name
    const MyWuQi w = MyWuQi::createWuQiRandom(1);
    EXPECT_TRUE(w.ciTiaoList.empty());
    EXPECT_EQ(w.itemName, "破旧的匕首");
    EXPECT_EQ(w.itemType, 1);
    EXPECT_EQ(w.wQType, 1);
    EXPECT_EQ(w.wqDamage, 10);
    EXPECT_EQ(w.health, 200);
    EXPECT_EQ(w.maxAtackDistanse, 0.5);
    EXPECT_EQ(w.attackSpeed, 1.5);
    EXPECT_TRUE(w.isGrownAble);
    EXPECT_EQ(w.maxWqSkillCount, 3);
    EXPECT_EQ(w.itemPrice, 1000 + 3 * 5000);
    EXPECT_EQ(w.nums, 1);
}

TEST(MyWuQi, QualityThreeSpearPrice) {
    // kind; affix (group 2, kind 25, quality 2); affix (group 3, kind 41, quality 4); no growth; name
    Draws d({602, 2, 25, 2, 3, 41, 4, 2, 0});
    const MyWuQi w = MyWuQi::createWuQiRandom(3);
    // Base values times quality: 15 * 3 = 45 damage and 300 * 3 = 900 health. The price is 3 *
    // 1000 plus 1000 for each point of affix quality, 2 + 4, which makes 9000.
    EXPECT_EQ(w.wqDamage, 45);
    EXPECT_EQ(w.health, 900);
    EXPECT_EQ(w.itemPrice, 9000);
    EXPECT_EQ(w.itemName, "精致的长枪");
    ASSERT_EQ(w.ciTiaoList.size(), 2u);
    EXPECT_EQ(w.ciTiaoList[0].ctShuoMing, "减伤6点");
    EXPECT_EQ(w.ciTiaoList[1].ctShuoMing, "增加灵力上限200点");
}

TEST(MyWuQi, EpicNameAndOutOfRangeQuality) {
    // quality 9 is made as 5: four affixes, then the epic name from both lists
    Draws d({606, 1, 1, 1, 1, 2, 1, 1, 3, 1, 1, 4, 1, 2, 9, 4});
    const MyWuQi w = MyWuQi::createWuQiRandom(9);
    EXPECT_EQ(w.pinZhi, 5);
    EXPECT_EQ(w.ciTiaoList.size(), 4u);
    EXPECT_EQ(w.itemName, "冷漠的祝福");
    // The price uses the clamped quality: 5 * 1000, plus four affixes of quality 1.
    EXPECT_EQ(w.itemPrice, 5000 + 4000);
}

TEST(MyWuQi, MaxQualityBuilds) {
    {
        Draws d({603, 5, 4, 3, 2, 2, 0, 0});  // kind, four affix qualities, no growth, name
        // Here the affix kinds do not come from the generator, only their qualities do. Those add
        // up to 5 + 4 + 3 + 2 = 14, which is the 14000 in the price.
        const MyWuQi w = MyWuQi::createWuQi_maxPinZhi(15);
        ASSERT_EQ(w.ciTiaoList.size(), 4u);
        EXPECT_EQ(w.ciTiaoList[0].ctIndex, 41);
        EXPECT_EQ(w.ciTiaoList[3].ctIndex, 48);
        EXPECT_EQ(w.ciTiaoList[0].ctPinZhi, 5);
        EXPECT_EQ(w.wqDamage, 100);
        EXPECT_EQ(w.itemPrice, 5000 + 14000);
        EXPECT_EQ(w.itemName, "美杜莎的咆哮");
    }
    {
        Draws d({601, 2, 0, 0});
        // An argument of 0 gives no affixes, yet the weapon still has quality 5 and its price of
        // 5000.
        const MyWuQi w = MyWuQi::createWuQi_maxPinZhi(0);
        EXPECT_TRUE(w.ciTiaoList.empty());
        EXPECT_EQ(w.pinZhi, 5);
        EXPECT_EQ(w.itemName, "美杜莎的咆哮");
        EXPECT_EQ(w.itemPrice, 5000);
    }
}

// One weapon built by hand and what naming must do to it. The epic affixes are added first, so the
// factors in affix follow epicKinds and then otherKinds.
struct SetCase {
    int wQType;
    std::vector<int> epicKinds;   // affixes of quality 5
    std::vector<int> otherKinds;  // affixes of quality 4, which never count
    const char* name;             // null: the name stays
    double damage, speed;         // factors
    std::vector<double> affix;    // factor of each affix, epic ones first
};

TEST(MyWuQi, SetNamesOnHandBuiltWeapons) {
    // Widening 1.2f to double does not give 1.2. The exact comparisons below need the same float
    // constants.
    const double f12 = 1.2f, f18 = 1.8f;
    // A set needs its affixes at quality 5. With 3 and 4 both epic, type 1 becomes 巨人杀手; with 3 at
    // quality 4 only 4 counts and the name is 屠魔者. An extra epic kind can also prevent a match, as
    // 3, 4, 7 shows. A factor may still reach an affix that did not count: 太乙 raises kind 1 at
    // quality 4 as well.
    const SetCase cases[] = {
        {1, {3, 4}, {}, "巨人杀手", 1, 2, {1, 1}},
        {1, {3, 7}, {}, "七星", 1, 1.5, {1, 1}},
        {1, {4}, {3}, "屠魔者", 1, f12, {1, 1}},
        {1, {3, 4, 7}, {}, nullptr, 1, 1, {1, 1, 1}},
        {1, {7}, {}, nullptr, 1, 1, {1}},
        {2, {1, 2, 3, 4}, {}, "神杀枪", 1.5, 1.5, {1, 1, 1, 1}},
        {2, {1, 9, 10}, {2}, "龙胆", 1.25, 1.25, {1, 1, 1, 1}},
        {3, {1, 2, 47, 48}, {}, "时空错乱", 1, 1, {1, 1, f18, f18}},
        {3, {1, 47, 48}, {}, "轮回", 1, 1.5, {1, 2, 1}},
        {4, {21, 22, 23, 24}, {}, "鬼见愁", 1, 1, {1, f18, 1, f18}},
        {4, {21, 24, 23}, {}, "守护者", 1, 1, {1, 2, 1}},
        {5, {1, 2, 6, 5}, {}, "魔剑", 1, 1.5, {1, 1, 2, 1}},
        {5, {1, 2, 5}, {}, "屠龙", 1, 1.5, {1, 1, 1}},
        {6, {65, 69}, {1}, "太乙", 1, 1, {1.5, 1.5, 1.5}},
        {6, {69}, {65}, "丹神", 1, 1, {1.5, 1}},
        {7, {66, 70}, {}, "芭蕉扇", 1, 1, {1.5, 1.5}},
        {8, {1, 2, 3, 4}, {}, "盘古斧", 2, 1, {1, 1, 1, 1}},
        {8, {1, 2, 6}, {}, "刑天", 1.5, 1, {1, 1, 1}},
        {8, {3, 4}, {9}, "破坏者", f12, 1, {1, 1, 1}},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE("weapon kind " + std::to_string(c.wQType) + " " + (c.name ? c.name : "(none)"));
        MyWuQi w = *MyWuQi::getRow(600 + c.wQType);
        w.itemName = "手工";
        for (int k : c.epicKinds)
            w.ciTiaoList.push_back(CiTiao::getCiTiao(k, 5));
        for (int k : c.otherKinds)
            w.ciTiaoList.push_back(CiTiao::getCiTiao(k, 4));
        // Naming changes the affix values in place, so the values to multiply are saved first.
        const MyWuQi before = w;
        const double damage = w.wqDamage, speed = w.attackSpeed;
        w.createAndSetWqNameByPz(0);  // quality 0 keeps the name and draws nothing
        EXPECT_EQ(w.itemName, c.name ? c.name : "手工");
        EXPECT_EQ(w.wqDamage, damage * c.damage);
        EXPECT_EQ(w.attackSpeed, speed * c.speed);
        ASSERT_EQ(w.ciTiaoList.size(), c.affix.size());
        for (size_t i = 0; i < c.affix.size(); ++i) {
            EXPECT_EQ(w.ciTiaoList[i].ctValue, before.ciTiaoList[i].ctValue * c.affix[i]) << i;
            EXPECT_EQ(w.ciTiaoList[i].ctShuoMing, before.ciTiaoList[i].ctShuoMing) << i;
        }
        // Set factors change damage, speed and affix values but leave the price as it was.
        EXPECT_EQ(w.itemPrice, before.itemPrice);
    }
}

TEST(MyWuQi, CopyKeepsSerialAffixesAndSkills) {
    MyWuQi src = *MyWuQi::getRow(603);
    src.ciTiaoList.push_back(CiTiao::getCiTiao(1, 1));
    src.isGrownAble = true;
    src.maxWqSkillCount = 2;
    src.wqSkills.push_back(WqSkill{});
    MyWuQi dst;
    const int serial = dst.id0;
    // The copy takes over plain fields such as type, reach and growth, but the target keeps its
    // own serial and its empty affix and skill lists. The second call shows that a null source
    // changes nothing.
    MyWuQi::copyWuQi(&dst, &src);
    MyWuQi::copyWuQi(&dst, nullptr);
    EXPECT_EQ(dst.id0, serial);
    EXPECT_EQ(dst.wQType, 3);
    EXPECT_EQ(dst.maxAtackDistanse, 5);
    EXPECT_TRUE(dst.isGrownAble);
    EXPECT_TRUE(dst.ciTiaoList.empty());
    EXPECT_TRUE(dst.wqSkills.empty());
    // The row stores a float constant widened to double, so a comparison with plain 0.3 would
    // fail.
    EXPECT_EQ(MyWuQi::getRow(608)->attackSpeed, static_cast<double>(0.3f));
    EXPECT_FALSE(MyWuQi::getRow(609).has_value());

    const MyWuQi plain;
    EXPECT_EQ(plain.itemType, 1);
    EXPECT_EQ(plain.wqDamage, 2);
    EXPECT_EQ(plain.attackSpeed, 0.5);
}

// Makes a skill record. value is the gain per level, so a skill at level 2 of a 0.05 record is
// worth 0.1.
std::shared_ptr<WqSkillTypeSO> kind(WqSkillType t, int maxLevel, float value) {
    auto so = std::make_shared<WqSkillTypeSO>();
    so->wqSkillType = t;
    so->maxLevel = maxLevel;
    so->value = value;
    so->wqSkillName = "k" + std::to_string(static_cast<int>(t));
    return so;
}

// Three records in a fixed order: block (cap 3) at 0, revival (cap 1) at 1 and critical (cap 2) at
// 2. The scripted draws of the growth tests are indexes into this list.
struct GrowthList {
    WqSkillTypeListSO list;
    GrowthList() {
        list.list = {kind(WqSkillType::GeDang, 3, 0.05f), kind(WqSkillType::FuHuo, 1, 0.1f),
                     kind(WqSkillType::BaoJi, 2, 0.04f)};
    }
    std::shared_ptr<WqSkillTypeSO> at(int i) const { return list.list[static_cast<size_t>(i)]; }
};

// A growable weapon with no experience and none required. The round price makes the cost added by
// an upgrade easy to read.
MyWuQi growable(int skills) {
    MyWuQi w = *MyWuQi::getRow(605);
    w.isGrownAble = true;
    w.maxWqSkillCount = skills;
    w.itemPrice = 1000;
    return w;
}

TEST(MyWuQi, GrowthAndUpgradeOfAGrowableWeapon) {
    const GrowthList g;
    MyWuQi w = growable(2);
    // Zero experience of zero required counts as enough, so a new weapon can take its first
    // upgrade at once.
    ASSERT_TRUE(w.NeedUpgrade());  // 0 of 0
    std::vector<std::shared_ptr<WqSkillTypeSO>> choices;
    {
        Draws d({1, 1, 0});  // a repeated draw is skipped
        choices = w.GetUpgradeXuanXiang(g.list);
    }
    ASSERT_EQ(choices.size(), 2u);
    EXPECT_EQ(choices[0], g.at(1));
    EXPECT_EQ(choices[1], g.at(0));

    // The upgrade spends the experience, sets the next requirement to 1000 and adds 2000 to the
    // price. A kind the weapon lacks enters at level 1.
    w.Upgrade(g.at(0));
    EXPECT_EQ(w.currentLevel, 1);
    EXPECT_EQ(w.currentExperience, 0);
    EXPECT_EQ(w.maxExperience, 1000);
    EXPECT_EQ(w.itemPrice, 3000);
    ASSERT_EQ(w.wqSkills.size(), 1u);
    EXPECT_EQ(w.wqSkills[0].wqSkillType, WqSkillType::GeDang);
    EXPECT_EQ(w.wqSkills[0].level, 1);
    EXPECT_EQ(w.wqSkills[0].value, 0.05f);

    // Not enough experience: nothing.
    w.Upgrade(g.at(0));
    EXPECT_EQ(w.currentLevel, 1);
    // A null choice is ignored.
    w.Upgrade(nullptr);
    EXPECT_FALSE(w.NeedUpgrade());

    // These two kinds earn nothing, so the counter stays at 0.
    w.IncExpierientce(WqSkillType::JianQi);
    w.IncExpierientce(WqSkillType::BuNengCheTui);
    EXPECT_EQ(w.currentExperience, 0);
    w.currentExperience = 900;
    // Revival is worth 200, but 900 + 200 stops at the maximum of 1000. Reaching it exactly is
    // enough for the next upgrade.
    w.IncExpierientce(WqSkillType::FuHuo);
    EXPECT_EQ(w.currentExperience, 1000);
    ASSERT_TRUE(w.NeedUpgrade());

    // The kind is already held, so its entry rises to level 2 with value 2 * 0.05 instead of a
    // second entry being added.
    w.Upgrade(g.at(0));
    EXPECT_EQ(w.currentLevel, 2);
    EXPECT_EQ(w.maxExperience, 2000);
    ASSERT_EQ(w.wqSkills.size(), 1u);
    EXPECT_EQ(w.wqSkills[0].level, 2);
    EXPECT_EQ(w.wqSkills[0].value, 0.1f);
}

TEST(MyWuQi, UpgradeChoicesLeaveOutMaxedSkills) {
    const GrowthList g;
    MyWuQi w = growable(2);
    // Level 1 equals the cap of this record, so the kind can be neither raised nor offered again.
    w.wqSkills.push_back({WqSkillType::FuHuo, g.at(1), 1, 0.1f});  // at its cap
    {
        // draws: the maxed kind again (taken), then a new one; one new kind is enough
        Draws d({1, 2});
        const auto choices = w.GetUpgradeXuanXiang(g.list);
        ASSERT_EQ(choices.size(), 1u);
        EXPECT_EQ(choices[0], g.at(2));
    }
    w.wqSkills.push_back({WqSkillType::BaoJi, g.at(2), 2, 0.08f});  // also at its cap
    {
        Draws none;
        // Both slots now hold capped skills. The remaining kind is not offered, nothing is drawn,
        // and UpgradeRandom leaves the weapon alone.
        EXPECT_TRUE(w.GetUpgradeXuanXiang(g.list).empty());
        w.UpgradeRandom(g.list);
    }
    EXPECT_EQ(w.currentLevel, 0);
    EXPECT_EQ(w.wqSkills[1].level, 2);

    // A kind drawn ten times over gives one choice; the drawing stops after the tenth.
    MyWuQi fresh = growable(3);
    // Three slots ask for more than one kind, but index 0 keeps coming up. The limit of ten draws
    // is what ends the search.
    Draws d({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const auto choices = fresh.GetUpgradeXuanXiang(g.list);
    EXPECT_EQ(choices.size(), 1u);
}

TEST(MyWuQi, EmptySkillListGivesNoChoices) {
    const WqSkillTypeListSO empty;
    MyWuQi w = growable(2);
    // With an empty script, any draw would fail the test, so an empty list must be noticed before
    // an index is drawn.
    Draws none;
    EXPECT_TRUE(w.GetUpgradeXuanXiang(empty).empty());
    w.UpgradeRandom(empty);
    EXPECT_EQ(w.currentLevel, 0);
    EXPECT_TRUE(w.wqSkills.empty());
}

TEST(MyWuQi, RandomUpgradePicksAmongTheChoices) {
    const GrowthList g;
    MyWuQi w = growable(1);
    Draws d({2});  // the choice list is [BaoJi]; a pick among one draws nothing
    w.UpgradeRandom(g.list);
    ASSERT_EQ(w.wqSkills.size(), 1u);
    EXPECT_EQ(w.wqSkills[0].wqSkillTypeSO, g.at(2));
}

TEST(MyWuQi, SavedFormAndRoundTrip) {
    const auto keys = engine::json::fieldNames<MyWuQi>();
    const std::vector<std::string> expected = {
        "id0",         "itemId",       "itemType",          "sonType",       "pinZhi",    "itemName",
        "stackLimit",  "nums",         "shuoMing",          "icoPath",       "itemPrice", "isLocked",
        "wQType",      "wqDamage",     "maxAtackDistanse",  "attackSpeed",   "health",    "ciTiaoList",
        "isGrownAble", "currentLevel", "currentExperience", "maxExperience", "wqSkills",  "maxWqSkillCount"};
    // Vectors compare element by element, so the order of the saved fields is checked along with
    // their names.
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(engine::json::fieldNames<WqSkill>(),
              (std::vector<std::string>{"wqSkillType", "wqSkillTypeSO", "level", "value"}));

    const GrowthList g;
    MyWuQi w = growable(2);
    w.ciTiaoList.push_back(CiTiao::getCiTiao(22, 3));
    w.Upgrade(g.at(2));
    // The weapon's skill shares this record, so an id set after the upgrade still appears in the
    // JSON. Only the id is written for the record, not its content.
    g.at(2)->instanceID = 77;
    const auto j = engine::json::toJson(w);
    EXPECT_EQ(j["wqSkills"][0]["wqSkillTypeSO"].dump(), R"({"instanceID":77})");
    EXPECT_EQ(j["wqSkills"][0]["wqSkillType"], 11);
    const auto text = engine::json::dump(j);
    MyWuQi back;
    engine::json::fromJson(engine::json::parse(text), back);
    EXPECT_EQ(back.id0, w.id0);
    ASSERT_EQ(back.wqSkills.size(), 1u);
    EXPECT_EQ(back.wqSkills[0].wqSkillTypeSO, nullptr);  // linked again by the slot builders
    // The saved kind is enough to find the record again. Once it is linked, the weapon must dump
    // to the same text, including the id 77.
    back.wqSkills[0].wqSkillTypeSO = g.list.Get(back.wqSkills[0].wqSkillType);
    EXPECT_EQ(engine::json::dump(engine::json::toJson(back)), text);
    EXPECT_EQ(back.ciTiaoList[0].ctValue, w.ciTiaoList[0].ctValue);
}

TEST(MyWuQi, RelinkingDropsSkillsOfAKindTheListLacks) {
    GrowthList g;
    // A twin of the first kind further down: the first record wins.
    g.list.list.push_back(kind(WqSkillType::GeDang, 9, 0.5f));
    MyWuQi w = growable(5);
    // Four skills, of which two can be linked: BaoJi and GeDang are in the list, while 99 and
    // FanJi are not.
    w.wqSkills.resize(4);
    w.wqSkills[0].wqSkillType = WqSkillType::BaoJi;
    w.wqSkills[1].wqSkillType = static_cast<WqSkillType>(99);
    w.wqSkills[2].wqSkillType = WqSkillType::GeDang;
    w.wqSkills[2].level = 2;
    w.wqSkills[3].wqSkillType = WqSkillType::FanJi;  // a kind the list does not hold
    testing_support::LogCapture log;
    EXPECT_EQ(w.relinkWqSkills(g.list), 2);
    ASSERT_EQ(w.wqSkills.size(), 2u);
    EXPECT_EQ(w.wqSkills[0].wqSkillTypeSO, g.at(2));
    // The survivors close ranks in their old order, so the skill from index 2 now sits at index 1,
    // linked to the first GeDang record and not to its twin.
    EXPECT_EQ(w.wqSkills[1].wqSkillTypeSO, g.at(0));
    EXPECT_EQ(w.wqSkills[1].level, 2) << "the skill itself is kept as saved";
    int warned = 0;
    // Only lines with this text count, so other log output does not disturb the result of one
    // warning per dropped skill.
    for (const std::string& line : log.lines)
        warned += line.find("drops a weapon skill of unknown kind") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warned, 2);

    // Linking again finds everything linked; an empty list drops what it cannot link.
    EXPECT_EQ(w.relinkWqSkills(g.list), 0);
    EXPECT_EQ(w.wqSkills.size(), 2u);
    const WqSkillTypeListSO empty;
    MyWuQi plain = growable(1);
    plain.isGrownAble = false;
    plain.wqSkills.resize(1);
    plain.wqSkills[0].wqSkillType = static_cast<WqSkillType>(99);
    EXPECT_EQ(plain.relinkWqSkills(empty), 0) << "only a growable weapon's skills are linked";
    EXPECT_EQ(plain.wqSkills.size(), 1u);
    // The earlier links do not protect the skills: linking is decided by the list passed in, and
    // this one is empty.
    EXPECT_EQ(w.relinkWqSkills(empty), 2);
    EXPECT_TRUE(w.wqSkills.empty());
}

TEST(MyWuQi, AWeaponSkillThatFiresEarnsTheExperienceOfItsKind) {
    GrowthList g;
    MyWuQi w = growable(3);
    w.maxExperience = 1000;
    auto skillOf = [&](int i, float value) {
        WqSkill s;
        s.wqSkillTypeSO = g.at(i);
        s.wqSkillType = WqSkillType::GeDang;  // the kind is read from the linked record
        s.level = 1;
        s.value = value;
        return s;
    };
    struct Case {
        int record;
        float value, draw;
        bool fires;
        int experience;
    };
    // A skill fires when the draw is not above its value, so 0.1 against 0.1 fires and 0.11 does
    // not. Firing revival earns 200, the other two kinds earn 1, and a miss earns nothing.
    const Case cases[] = {
        {1, 0.1f, 0.1f, true, 200},  // revival, at the edge of its chance
        {1, 0.1f, 0.11f, false, 0},  // just out
        {2, 0.04f, 0.0f, true, 1},   // critical, the low end
        {0, 1.0f, 1.0f, true, 1},    // a sure block, the high end
        {0, 0.0f, 1.0f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        w.currentExperience = 0;
        testing_support::EngineDraws d;
        d->floats({c.draw});
        // Each skill carries the GeDang label, so the 200 for revival can only come from the
        // linked record.
        EXPECT_EQ(w.procWqSkill(skillOf(c.record, c.value)), c.fires);
        EXPECT_EQ(w.currentExperience, c.experience);
    }
    // Experience stops at the weapon's maximum.
    w.currentExperience = 950;
    testing_support::EngineDraws d;
    d->floats({0.0f});
    // 950 + 200 would be 1150, but the weapon holds at 1000.
    EXPECT_TRUE(w.procWqSkill(skillOf(1, 0.1f)));
    EXPECT_EQ(w.currentExperience, 1000);
    // An unlinked skill neither draws nor earns.
    WqSkill unlinked;
    unlinked.wqSkillType = WqSkillType::FuHuo;
    unlinked.value = 1.0f;
    // A value of 1 would be a sure hit for a linked skill, so the false result comes from the
    // missing record.
    EXPECT_FALSE(w.procWqSkill(unlinked));
}

}  // namespace
